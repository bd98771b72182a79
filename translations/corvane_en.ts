<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>corvane::FileException</name>
    <message>
        <source>在对 %1 进行访问时发生了一个不明错误。</source>
        <translation>An unknown error occurred while accessing %1.</translation>
    </message>
    <message>
        <source>没有找到 %1。</source>
        <translation>Could not find %1.</translation>
    </message>
    <message>
        <source>%1 中包含无效的路径。</source>
        <translation>The path of %1 is invalid.</translation>
    </message>
    <message>
        <source>无法打开 %1 因为太多文件已被打开。</source>
        <translation>Cannot open %1: too many files are open.</translation>
    </message>
    <message>
        <source>对 %1 的存取被拒绝。</source>
        <translation>Access to %1 was denied.</translation>
    </message>
    <message>
        <source>一个无效的文件柄与 %1 相关联。</source>
        <translation>An invalid file handle is associated with %1.</translation>
    </message>
    <message>
        <source>无法删除 %1 因为它是当前目录。</source>
        <translation>Cannot delete %1: it is the current folder.</translation>
    </message>
    <message>
        <source>该目录已满，无法创建 %1。</source>
        <translation>The folder is full; cannot create %1.</translation>
    </message>
    <message>
        <source>对 %1 进行查找失败。</source>
        <translation>Seeking in %1 failed.</translation>
    </message>
    <message>
        <source>在存取 %1 时一个硬件输入/输出错误被报告。</source>
        <translation>A hardware input/output error was reported while accessing %1.</translation>
    </message>
    <message>
        <source>在存取 %1 时发生共享违例。</source>
        <translation>A sharing violation occurred while accessing %1.</translation>
    </message>
    <message>
        <source>在存取 %1 时发生锁违例。</source>
        <translation>A lock violation occurred while accessing %1.</translation>
    </message>
    <message>
        <source>在存取 %1 时磁盘已满。</source>
        <translation>The disk was full while accessing %1.</translation>
    </message>
    <message>
        <source>试图越过其尾端对 %1 进行读写。</source>
        <translation>An attempt was made to read or write past the end of %1.</translation>
    </message>
    <message>
        <source>一未命名文件</source>
        <translation>an unnamed file</translation>
    </message>
</context>
<context>
    <name>corvane::MemoryRoom</name>
    <message>
        <source>文本大小：%1
约需内存：%2
可用内存：%3</source>
        <translation>Text size: %1
Memory needed: about %2
Memory available: %3</translation>
    </message>
</context>
<context>
    <name>corvane::MorseDialog</name>
    <message>
        <source>编码为莫尔斯码</source>
        <translation>Encode as Morse code</translation>
    </message>
    <message>
        <source>把明文转换为莫尔斯码，结果显示在莫尔斯码框</source>
        <translation>Converts the plain text to Morse code and shows it in the Morse code box</translation>
    </message>
    <message>
        <source>解码为明文</source>
        <translation>Decode as plain text</translation>
    </message>
    <message>
        <source>把莫尔斯码转换为明文，结果显示在明文框</source>
        <translation>Converts the Morse code to plain text and shows it in the plain text box</translation>
    </message>
    <message>
        <source>明文</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <source>莫尔斯码</source>
        <translation>Morse code</translation>
    </message>
    <message>
        <source>文本太大，可用内存不够，没有转换。两行的内容保持不变。</source>
        <translation>The text is too large for the memory available; nothing was converted. Both lines are unchanged.</translation>
    </message>
    <message>
        <source>内存不足。</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>转换已撤销，两行的内容与转换前相同。</source>
        <translation>The conversion was undone; both lines are as they were before it.</translation>
    </message>
</context>
<context>
    <name>corvane::MorseListener</name>
    <message>
        <source>没有声音输入设备，无法收听。</source>
        <translation>There is no sound input device; cannot listen.</translation>
    </message>
    <message>
        <source>声音输入设备不提供单声道 16 位的声音，无法收听。</source>
        <translation>The sound input device does not offer 16-bit mono sound; cannot listen.</translation>
    </message>
    <message>
        <source>无法打开声音输入设备，无法收听。</source>
        <translation>Cannot open the sound input device; cannot listen.</translation>
    </message>
</context>
<context>
    <name>corvane::MorsePlayer</name>
    <message>
        <source>没有声音设备，无法播放。</source>
        <translation>There is no sound device; cannot play.</translation>
    </message>
    <message>
        <source>声音设备不接受单声道 16 位的声音，无法播放。</source>
        <translation>The sound device does not accept 16-bit mono sound; cannot play.</translation>
    </message>
    <message>
        <source>声音设备出错，播放停止。</source>
        <translation>The sound device failed; playing stopped.</translation>
    </message>
    <message>
        <source>无法打开声音设备，无法播放。</source>
        <translation>Cannot open the sound device; cannot play.</translation>
    </message>
</context>
<context>
    <name>corvane::MorseSound</name>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>收听</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>停止收听</source>
        <translation>Stop listening</translation>
    </message>
    <message>
        <source>打开录音</source>
        <translation>Open recording</translation>
    </message>
    <message>
        <source>停止读取</source>
        <translation>Stop reading</translation>
    </message>
    <message>
        <source>解码用的字母表</source>
        <translation>Alphabet for decoding</translation>
    </message>
    <message>
        <source>拉丁字母（国际）</source>
        <translation>Latin (international)</translation>
    </message>
    <message>
        <source>西里尔字母（俄文）</source>
        <translation>Cyrillic (Russian)</translation>
    </message>
    <message>
        <source>希腊字母</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>日文假名（和文）</source>
        <translation>Japanese kana (Wabun)</translation>
    </message>
    <message>
        <source>字母表</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>信号灯</source>
        <translation>Signal lamp</translation>
    </message>
    <message>
        <source>随音调闪亮</source>
        <translation>Lights up with the tone</translation>
    </message>
    <message>
        <source>字符速度（每分钟字数）</source>
        <translation>Character speed (words per minute)</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>总速度（加长字间和词间的间隔）</source>
        <translation>Overall speed (longer gaps between characters and words)</translation>
    </message>
    <message>
        <source>总速度</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>音调（赫兹）</source>
        <translation>Tone (hertz)</translation>
    </message>
    <message>
        <source>音调</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>把莫尔斯码框的内容播放成声音</source>
        <translation>Plays the Morse code box as sound</translation>
    </message>
    <message>
        <source>存为 WAV</source>
        <translation>Save WAV</translation>
    </message>
    <message>
        <source>把莫尔斯码的声音存为 WAV 文件</source>
        <translation>Saves the sound of the Morse code as a WAV file</translation>
    </message>
    <message>
        <source>存为 WAV 声音文件</source>
        <translation>Save as WAV sound file</translation>
    </message>
    <message>
        <source>从录音文件读出莫尔斯码和明文</source>
        <translation>Reads Morse code and plain text from a recording</translation>
    </message>
    <message>
        <source>从声音输入收听莫尔斯码</source>
        <translation>Listens for Morse code on the sound input</translation>
    </message>
    <message>
        <source>声音状态</source>
        <translation>Sound status</translation>
    </message>
    <message>
        <source>正在读取录音：%1%</source>
        <translation>Reading the recording: %1%</translation>
    </message>
    <message>
        <source>录音里没有找到莫尔斯码。</source>
        <translation>No Morse code was found in the recording.</translation>
    </message>
    <message>
        <source>读取已停止。</source>
        <translation>Reading stopped.</translation>
    </message>
    <message>
        <source>录音已读完。</source>
        <translation>The whole recording has been read.</translation>
    </message>
    <message>
        <source>WAV 声音文件 (*.wav)</source>
        <translation>WAV sound files (*.wav)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>声音文件 (*.wav *.flac *.ogg *.oga *.mp3)</source>
        <translation>Sound files (*.wav *.flac *.ogg *.oga *.mp3)</translation>
    </message>
    <message>
        <source>莫尔斯码框里没有可播放的点和划。</source>
        <translation>The Morse code box has no dots or dashes to play.</translation>
    </message>
    <message>
        <source>正在播放：%1 WPM，%2 Hz。</source>
        <translation>Playing: %1 WPM, %2 Hz.</translation>
    </message>
    <message>
        <source>莫尔斯码框里没有可保存的点和划。</source>
        <translation>The Morse code box has no dots or dashes to save.</translation>
    </message>
    <message>
        <source>已存为 %1。</source>
        <translation>Saved as %1.</translation>
    </message>
    <message>
        <source>收听已停止。</source>
        <translation>Listening stopped.</translation>
    </message>
    <message>
        <source>正在收听声音输入……</source>
        <translation>Listening to the sound input…</translation>
    </message>
</context>
</TS>
