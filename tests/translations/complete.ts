<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Sample</name>
    <message>
        <source>存盘</source>
        <translation>存檔</translation>
    </message>
    <message>
        <source>没有找到 %1。</source>
        <translation>找不到 %1。</translation>
    </message>
    <message>
        <source>已删除的文字</source>
        <translation type="vanished"></translation>
    </message>
</context>
</TS>
