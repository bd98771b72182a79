<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>corvane::FileException</name>
    <message>
        <source>在对 %1 进行访问时发生了一个不明错误。</source>
        <translation>在對 %1 進行存取時發生了不明的錯誤。</translation>
    </message>
    <message>
        <source>没有找到 %1。</source>
        <translation>找不到 %1。</translation>
    </message>
    <message>
        <source>%1 中包含无效的路径。</source>
        <translation>%1 包含無效的路徑。</translation>
    </message>
    <message>
        <source>无法打开 %1 因为太多文件已被打开。</source>
        <translation>無法開啟 %1，因為已開啟太多檔案。</translation>
    </message>
    <message>
        <source>对 %1 的存取被拒绝。</source>
        <translation>對 %1 的存取遭到拒絕。</translation>
    </message>
    <message>
        <source>一个无效的文件柄与 %1 相关联。</source>
        <translation>有一個無效的檔案代碼與 %1 相關聯。</translation>
    </message>
    <message>
        <source>无法删除 %1 因为它是当前目录。</source>
        <translation>無法刪除 %1，因為它是目前的目錄。</translation>
    </message>
    <message>
        <source>该目录已满，无法创建 %1。</source>
        <translation>目錄已滿，無法建立 %1。</translation>
    </message>
    <message>
        <source>对 %1 进行查找失败。</source>
        <translation>在 %1 中定位失敗。</translation>
    </message>
    <message>
        <source>在存取 %1 时一个硬件输入/输出错误被报告。</source>
        <translation>存取 %1 時，硬體回報了輸入/輸出錯誤。</translation>
    </message>
    <message>
        <source>在存取 %1 时发生共享违例。</source>
        <translation>存取 %1 時發生共用違規。</translation>
    </message>
    <message>
        <source>在存取 %1 时发生锁违例。</source>
        <translation>存取 %1 時發生鎖定違規。</translation>
    </message>
    <message>
        <source>在存取 %1 时磁盘已满。</source>
        <translation>存取 %1 時磁碟已滿。</translation>
    </message>
    <message>
        <source>试图越过其尾端对 %1 进行读写。</source>
        <translation>試圖越過 %1 的結尾進行讀寫。</translation>
    </message>
    <message>
        <source>一未命名文件</source>
        <translation>一個未命名的檔案</translation>
    </message>
</context>
<context>
    <name>corvane::MemoryRoom</name>
    <message>
        <source>文本大小：%1
约需内存：%2
可用内存：%3</source>
        <translation>文字大小：%1
約需記憶體：%2
可用記憶體：%3</translation>
    </message>
</context>
<context>
    <name>corvane::MorseDialog</name>
    <message>
        <source>编码为莫尔斯码</source>
        <translation>編碼為摩斯電碼</translation>
    </message>
    <message>
        <source>把明文转换为莫尔斯码，结果显示在莫尔斯码框</source>
        <translation>把明文轉換為摩斯電碼，結果顯示在摩斯電碼框</translation>
    </message>
    <message>
        <source>解码为明文</source>
        <translation>解碼為明文</translation>
    </message>
    <message>
        <source>把莫尔斯码转换为明文，结果显示在明文框</source>
        <translation>把摩斯電碼轉換為明文，結果顯示在明文框</translation>
    </message>
    <message>
        <source>明文</source>
        <translation>明文</translation>
    </message>
    <message>
        <source>莫尔斯码</source>
        <translation>摩斯電碼</translation>
    </message>
    <message>
        <source>文本太大，可用内存不够，没有转换。两行的内容保持不变。</source>
        <translation>文字太大，可用記憶體不夠，沒有轉換。兩行的內容保持不變。</translation>
    </message>
    <message>
        <source>内存不足。</source>
        <translation>記憶體不足。</translation>
    </message>
    <message>
        <source>转换已撤销，两行的内容与转换前相同。</source>
        <translation>轉換已復原，兩行的內容與轉換前相同。</translation>
    </message>
</context>
<context>
    <name>corvane::MorseListener</name>
    <message>
        <source>没有声音输入设备，无法收听。</source>
        <translation>沒有聲音輸入裝置，無法收聽。</translation>
    </message>
    <message>
        <source>声音输入设备不提供单声道 16 位的声音，无法收听。</source>
        <translation>聲音輸入裝置不提供單聲道 16 位元的聲音，無法收聽。</translation>
    </message>
    <message>
        <source>无法打开声音输入设备，无法收听。</source>
        <translation>無法開啟聲音輸入裝置，無法收聽。</translation>
    </message>
</context>
<context>
    <name>corvane::MorsePlayer</name>
    <message>
        <source>没有声音设备，无法播放。</source>
        <translation>沒有聲音裝置，無法播放。</translation>
    </message>
    <message>
        <source>声音设备不接受单声道 16 位的声音，无法播放。</source>
        <translation>聲音裝置不接受單聲道 16 位元的聲音，無法播放。</translation>
    </message>
    <message>
        <source>声音设备出错，播放停止。</source>
        <translation>聲音裝置發生錯誤，播放停止。</translation>
    </message>
    <message>
        <source>无法打开声音设备，无法播放。</source>
        <translation>無法開啟聲音裝置，無法播放。</translation>
    </message>
</context>
<context>
    <name>corvane::MorseSound</name>
    <message>
        <source>播放</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>收听</source>
        <translation>收聽</translation>
    </message>
    <message>
        <source>停止收听</source>
        <translation>停止收聽</translation>
    </message>
    <message>
        <source>打开录音</source>
        <translation>開啟錄音</translation>
    </message>
    <message>
        <source>停止读取</source>
        <translation>停止讀取</translation>
    </message>
    <message>
        <source>解码用的字母表</source>
        <translation>解碼用的字母表</translation>
    </message>
    <message>
        <source>拉丁字母（国际）</source>
        <translation>拉丁字母（國際）</translation>
    </message>
    <message>
        <source>西里尔字母（俄文）</source>
        <translation>西里爾字母（俄文）</translation>
    </message>
    <message>
        <source>希腊字母</source>
        <translation>希臘字母</translation>
    </message>
    <message>
        <source>日文假名（和文）</source>
        <translation>日文假名（和文）</translation>
    </message>
    <message>
        <source>字母表</source>
        <translation>字母表</translation>
    </message>
    <message>
        <source>信号灯</source>
        <translation>信號燈</translation>
    </message>
    <message>
        <source>随音调闪亮</source>
        <translation>隨音調閃爍</translation>
    </message>
    <message>
        <source>字符速度（每分钟字数）</source>
        <translation>字元速度（每分鐘字數）</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>总速度（加长字间和词间的间隔）</source>
        <translation>總速度（加長字元間和字詞間的間隔）</translation>
    </message>
    <message>
        <source>总速度</source>
        <translation>總速度</translation>
    </message>
    <message>
        <source>音调（赫兹）</source>
        <translation>音調（赫茲）</translation>
    </message>
    <message>
        <source>音调</source>
        <translation>音調</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>把莫尔斯码框的内容播放成声音</source>
        <translation>把摩斯電碼框的內容播放成聲音</translation>
    </message>
    <message>
        <source>存为 WAV</source>
        <translation>存成 WAV</translation>
    </message>
    <message>
        <source>把莫尔斯码的声音存为 WAV 文件</source>
        <translation>把摩斯電碼的聲音存成 WAV 檔案</translation>
    </message>
    <message>
        <source>存为 WAV 声音文件</source>
        <translation>存成 WAV 聲音檔</translation>
    </message>
    <message>
        <source>从录音文件读出莫尔斯码和明文</source>
        <translation>從錄音檔讀出摩斯電碼和明文</translation>
    </message>
    <message>
        <source>从声音输入收听莫尔斯码</source>
        <translation>從聲音輸入收聽摩斯電碼</translation>
    </message>
    <message>
        <source>声音状态</source>
        <translation>聲音狀態</translation>
    </message>
    <message>
        <source>正在读取录音：%1%</source>
        <translation>正在讀取錄音：%1%</translation>
    </message>
    <message>
        <source>录音里没有找到莫尔斯码。</source>
        <translation>錄音裡沒有找到摩斯電碼。</translation>
    </message>
    <message>
        <source>读取已停止。</source>
        <translation>讀取已停止。</translation>
    </message>
    <message>
        <source>录音已读完。</source>
        <translation>錄音已讀完。</translation>
    </message>
    <message>
        <source>WAV 声音文件 (*.wav)</source>
        <translation>WAV 聲音檔 (*.wav)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>声音文件 (*.wav *.flac *.ogg *.oga *.mp3)</source>
        <translation>聲音檔 (*.wav *.flac *.ogg *.oga *.mp3)</translation>
    </message>
    <message>
        <source>莫尔斯码框里没有可播放的点和划。</source>
        <translation>摩斯電碼框裡沒有可播放的點和劃。</translation>
    </message>
    <message>
        <source>正在播放：%1 WPM，%2 Hz。</source>
        <translation>正在播放：%1 WPM，%2 Hz。</translation>
    </message>
    <message>
        <source>莫尔斯码框里没有可保存的点和划。</source>
        <translation>摩斯電碼框裡沒有可儲存的點和劃。</translation>
    </message>
    <message>
        <source>已存为 %1。</source>
        <translation>已存成 %1。</translation>
    </message>
    <message>
        <source>收听已停止。</source>
        <translation>收聽已停止。</translation>
    </message>
    <message>
        <source>正在收听声音输入……</source>
        <translation>正在收聽聲音輸入……</translation>
    </message>
</context>
</TS>
