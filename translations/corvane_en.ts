<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CTranslatorDlg</name>
    <message>
        <source>正在翻译，请稍候...</source>
        <translation>Translating, please wait...</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>大陆码本</source>
        <translation>Mainland code book</translation>
    </message>
    <message>
        <source>台湾码本</source>
        <translation>Taiwan code book</translation>
    </message>
    <message>
        <source>标出两个码本不同的电码</source>
        <translation>Mark codes that differ between the books</translation>
    </message>
    <message>
        <source>关于 brannic(&amp;A)...</source>
        <translation>&amp;About brannic...</translation>
    </message>
    <message>
        <source>无法打开文件：%1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>已查找的文件夹：</source>
        <translation>Folders searched:</translation>
    </message>
    <message>
        <source>%1 第 %2 行有误</source>
        <translation>%1: line %2 is wrong</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>关闭时保留内容</source>
        <translation>Keep the text on closing</translation>
    </message>
    <message>
        <source>提示：上次关闭时两个窗口的内容已恢复。</source>
        <translation>Note: the text of both panes from the last time was restored.</translation>
    </message>
    <message>
        <source>提示：文本中有代码页936（GBK）所没有的字符，已按UTF-8编码存盘。</source>
        <translation>Note: the text has characters that code page 936 (GBK) lacks; it was saved as UTF-8.</translation>
    </message>
    <message>
        <source>提示：文本中有%1所没有的字符，已按UTF-8编码存盘。</source>
        <translation>Note: the text has characters that %1 lacks; it was saved as UTF-8.</translation>
    </message>
    <message>
        <source>Text file(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>文件“%1”太大，可用内存不够，没有载入。</source>
        <translation>The file &quot;%1&quot; is too large for the memory available; it was not loaded.</translation>
    </message>
    <message>
        <source>按其他编码重新读入(&amp;R)</source>
        <translation>&amp;Reload in another encoding</translation>
    </message>
    <message>
        <source>两个窗口的内容保持不变。</source>
        <translation>Both panes are unchanged.</translation>
    </message>
    <message>
        <source>内存不足。</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>操作已撤销，两个窗口的内容与操作前相同。</source>
        <translation>The command was undone; both panes are as they were before it.</translation>
    </message>
    <message>
        <source>剪贴板中的文本太大，可用内存不够，没有粘贴。</source>
        <translation>The text on the clipboard is too large for the memory available; it was not pasted.</translation>
    </message>
    <message>
        <source>没有设置默认打印机!</source>
        <translation>No default printer is set!</translation>
    </message>
    <message>
        <source>存为PDF文件(&amp;S)...</source>
        <translation>&amp;Save as PDF...</translation>
    </message>
    <message>
        <source>存为PDF文件</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>把要打印的页面存为PDF文件</source>
        <translation>Saves the pages to be printed as a PDF file</translation>
    </message>
    <message>
        <source>创建打印进程错误!</source>
        <translation>Could not start printing!</translation>
    </message>
    <message>
        <source>生成PDF文件错误!</source>
        <translation>Could not make the PDF file!</translation>
    </message>
    <message>
        <source>PDF file(*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>汉字内容.pdf</source>
        <translation>Chinese text.pdf</translation>
    </message>
    <message>
        <source>电报码内容.pdf</source>
        <translation>Telegraph codes.pdf</translation>
    </message>
    <message>
        <source>译报结果.pdf</source>
        <translation>Translated telegram.pdf</translation>
    </message>
    <message>
        <source>剪贴板里没有文本，没有粘贴。</source>
        <translation>The clipboard holds no text; nothing was pasted.</translation>
    </message>
    <message numerus="yes">
        <source>关闭时将不再保留内容，已保留的内容会被删除，其中有 %n 份其他窗口的内容，还没有在任何窗口中打开过。</source>
        <translation>
            <numerusform>The text will no longer be kept on closing, and what was kept will be deleted, including %n copy of another window that no window has shown yet.</numerusform>
            <numerusform>The text will no longer be kept on closing, and what was kept will be deleted, including %n copies of other windows that no window has shown yet.</numerusform>
        </translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>删除保留的内容</source>
        <translation>Delete the kept text</translation>
    </message>
    <message>
        <source>两个窗口的内容不会保留。关闭窗口前，会先询问是否另存。</source>
        <translation>The text of both panes will not be kept. Before the window closes, it will ask whether to save it elsewhere.</translation>
    </message>
    <message>
        <source>窗口从空白开始。</source>
        <translation>The window starts empty.</translation>
    </message>
    <message>
        <source>两个窗口的内容没有保留下来，关闭后将会丢失。</source>
        <translation>The text of both panes could not be kept; closing will lose it.</translation>
    </message>
    <message>
        <source>把两个窗口的内容另存为文件</source>
        <translation>Save the text of both panes to files</translation>
    </message>
    <message>
        <source>保存汉字码窗口的内容</source>
        <translation>Save the text of the Chinese text pane</translation>
    </message>
    <message>
        <source>保存电报码窗口的内容</source>
        <translation>Save the text of the telegraph code pane</translation>
    </message>
    <message>
        <source>Corvane - %1</source>
        <translation>Corvane - %1</translation>
    </message>
</context>
<context>
    <name>corvane::BandConditionsBox</name>
    <message>
        <source>波段条件(&amp;B)</source>
        <translation>&amp;Band conditions</translation>
    </message>
    <message>
        <source>波段条件</source>
        <translation>Band conditions</translation>
    </message>
    <message>
        <source>勾选后，练习的声音带有噪声，以及选中的衰落、邻近电台和天电干扰</source>
        <translation>When ticked, the practice sound carries noise and, as chosen, fading, a nearby station and static crashes</translation>
    </message>
    <message>
        <source>信噪比（分贝）</source>
        <translation>Signal-to-noise ratio (dB)</translation>
    </message>
    <message>
        <source>信号比 2500 赫兹带宽内的白噪声强多少；越小越难抄</source>
        <translation>How much stronger the signal is than white noise in 2,500 Hz; the lower, the harder to copy</translation>
    </message>
    <message>
        <source>信噪比(&amp;R)</source>
        <translation>SN&amp;R</translation>
    </message>
    <message>
        <source>衰落(&amp;D)</source>
        <translation>Fa&amp;ding</translation>
    </message>
    <message>
        <source>信号时强时弱，最弱时低 15 分贝</source>
        <translation>The signal swells and fades, down to 15 dB weaker</translation>
    </message>
    <message>
        <source>邻近电台(&amp;O)</source>
        <translation>Sec&amp;ond station nearby</translation>
    </message>
    <message>
        <source>高 250 赫兹处另有一个电台在呼叫，弱 6 分贝</source>
        <translation>Another station calls 250 Hz higher, 6 dB weaker</translation>
    </message>
    <message>
        <source>天电干扰(&amp;X)</source>
        <translation>Static crashes (&amp;X)</translation>
    </message>
    <message>
        <source>不时有雷电的噼啪声</source>
        <translation>Crackles of lightning now and then</translation>
    </message>
</context>
<context>
    <name>corvane::BandPanel</name>
    <message>
        <source>复制文字</source>
        <translation>Copy text</translation>
    </message>
    <message>
        <source>波段</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>信号列表</source>
        <translation>Signal list</translation>
    </message>
    <message>
        <source>波段里的每个信号一行：音调、速度、信噪比和解出的文字。选中一行，主解码就跟随那个信号；Ctrl+C 复制选中行的文字。</source>
        <translation>One row for each signal in the band: pitch, speed, signal-to-noise ratio and the decoded text. Select a row and the main decoding follows that signal; Ctrl+C copies the text of the selected rows.</translation>
    </message>
    <message>
        <source>复制信号的文字</source>
        <translation>Copy the signal&apos;s text</translation>
    </message>
    <message>
        <source>把信号列表里选中行的文字复制到剪贴板</source>
        <translation>Copies the text of the selected rows of the signal list to the clipboard</translation>
    </message>
    <message>
        <source>波段状态</source>
        <translation>Band status</translation>
    </message>
    <message>
        <source>信号(&amp;S)</source>
        <translation>&amp;Signals</translation>
    </message>
    <message numerus="yes">
        <source>波段已读完：%n 个信号。</source>
        <translation>
            <numerusform>The band has been read: %n signal.</numerusform>
            <numerusform>The band has been read: %n signals.</numerusform>
        </translation>
    </message>
    <message>
        <source>正在读取波段：%1</source>
        <translation>Reading the band: %1</translation>
    </message>
</context>
<context>
    <name>corvane::BandPart</name>
    <message>
        <source>波段</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>显示波段(&amp;B)</source>
        <translation>Show &amp;band</translation>
    </message>
    <message>
        <source>显示波段</source>
        <translation>Show band</translation>
    </message>
    <message>
        <source>显示或隐藏瀑布图和波段里所有信号的列表 (Ctrl+B)</source>
        <translation>Shows or hides the waterfall and the list of every signal in the band (Ctrl+B)</translation>
    </message>
    <message>
        <source>显示或隐藏瀑布图和信号列表 (Ctrl+B)</source>
        <translation>Show or hide the waterfall and the signal list (Ctrl+B)</translation>
    </message>
</context>
<context>
    <name>corvane::BookChoice</name>
    <message>
        <source>码本(&amp;B):</source>
        <translation>Code &amp;book:</translation>
    </message>
    <message>
        <source>码本</source>
        <translation>Code book</translation>
    </message>
    <message>
        <source>选择翻译所用的码本</source>
        <translation>Chooses the code book the translation uses</translation>
    </message>
    <message>
        <source>读法(&amp;R)...</source>
        <translation>&amp;Reading...</translation>
    </message>
    <message>
        <source>电报读法</source>
        <translation>Telegram reading</translation>
    </message>
    <message>
        <source>逐字列出电码、汉字、读音和释义，可复制、存盘或打印</source>
        <translation>Lists each character with its code, reading and meaning, to copy, save or print</translation>
    </message>
    <message>
        <source>台湾码本</source>
        <translation>Taiwan book</translation>
    </message>
    <message>
        <source>大陆码本</source>
        <translation>Mainland book</translation>
    </message>
</context>
<context>
    <name>corvane::BookNotes</name>
    <message>
        <source>大陆码本</source>
        <translation>mainland book</translation>
    </message>
    <message>
        <source>台湾码本</source>
        <translation>Taiwan book</translation>
    </message>
    <message>
        <source>两个码本</source>
        <translation>both books</translation>
    </message>
    <message>
        <source>（繁简或异体字）</source>
        <translation> (traditional/simplified or variant forms)</translation>
    </message>
    <message>
        <source>（不同的字）</source>
        <translation> (different characters)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>（按异体字 %1）</source>
        <translation> (by the variant %1)</translation>
    </message>
    <message>
        <source>两个码本都没有此码</source>
        <translation>in neither book</translation>
    </message>
    <message>
        <source>两个码本：%1</source>
        <translation>both books: %1</translation>
    </message>
    <message>
        <source>%1没有此码</source>
        <translation>not in the %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>两个码本都没有此字</source>
        <translation>in neither book</translation>
    </message>
    <message>
        <source>U+%1，代码页 936 没有此字</source>
        <translation>U+%1, not in code page 936</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>仅%1有此字</source>
        <translation>only in the %1</translation>
    </message>
    <message>
        <source>数字紧接着电码 %1，译回时整串都当作数字，%1 不会译回汉字</source>
        <translation>digits run into the code %1: translated back, the whole run stays digits and %1 gives no character</translation>
    </message>
</context>
<context>
    <name>corvane::CloseUnkeptBox</name>
    <message>
        <source>不关闭(&amp;K)</source>
        <translation>&amp;Keep open</translation>
    </message>
    <message>
        <source>不关闭窗口</source>
        <translation>Keep the window open</translation>
    </message>
    <message>
        <source>另存为(&amp;S)...</source>
        <translation>&amp;Save as...</translation>
    </message>
    <message>
        <source>仍然关闭(&amp;C)</source>
        <translation>&amp;Close anyway</translation>
    </message>
    <message>
        <source>不保留内容，仍然关闭窗口</source>
        <translation>Close the window anyway, without keeping the text</translation>
    </message>
</context>
<context>
    <name>corvane::CopyMarks</name>
    <message>
        <source>发送：</source>
        <translation>Sent:</translation>
    </message>
    <message>
        <source>抄收：</source>
        <translation>Copied:</translation>
    </message>
    <message>
        <source>%1 抄成 %2</source>
        <translation>%1 copied as %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>错 %1：%2</source>
        <translation>%1 wrong: %2</translation>
    </message>
    <message>
        <source>漏 %1：%2</source>
        <translation>%1 missed: %2</translation>
    </message>
    <message>
        <source>多 %1：%2</source>
        <translation>%1 extra: %2</translation>
    </message>
    <message>
        <source>每个字符都抄对了。</source>
        <translation>Every character copied right.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>得分 %1%（对 %2，错 %3，漏 %4，多 %5）</source>
        <translation>Score %1% (right %2, wrong %3, missed %4, extra %5)</translation>
    </message>
</context>
<context>
    <name>corvane::DialogTemplate</name>
    <message>
        <source>汉字码</source>
        <translation>Chinese text</translation>
    </message>
    <message>
        <source>输入汉字，译出的电报码显示在电报码窗口</source>
        <translation>Type Chinese characters; their telegraph codes appear in the code pane</translation>
    </message>
    <message>
        <source>电报码</source>
        <translation>Telegraph codes</translation>
    </message>
    <message>
        <source>输入四位电报码，译出的汉字显示在汉字码窗口</source>
        <translation>Type four-digit telegraph codes; their characters appear in the Chinese pane</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>关闭程序</source>
        <translation>Closes the program</translation>
    </message>
    <message>
        <source>&lt;&lt; 文件</source>
        <translation>&lt;&lt; File</translation>
    </message>
    <message>
        <source>载入汉字码文件</source>
        <translation>Open a Chinese text file</translation>
    </message>
    <message>
        <source>把文本文件载入汉字码窗口并翻译</source>
        <translation>Loads a text file into the Chinese pane and translates it</translation>
    </message>
    <message>
        <source>&lt;&lt; 粘贴</source>
        <translation>&lt;&lt; Paste</translation>
    </message>
    <message>
        <source>粘贴到汉字码</source>
        <translation>Paste into the Chinese pane</translation>
    </message>
    <message>
        <source>把剪贴板的文本粘贴到汉字码窗口</source>
        <translation>Pastes the clipboard text into the Chinese pane</translation>
    </message>
    <message>
        <source>&gt;&gt; 存盘</source>
        <translation>&gt;&gt; Save</translation>
    </message>
    <message>
        <source>汉字码存盘</source>
        <translation>Save the Chinese text</translation>
    </message>
    <message>
        <source>把汉字码窗口的内容存为文本文件</source>
        <translation>Saves the Chinese pane as a text file</translation>
    </message>
    <message>
        <source>&gt;&gt; 复制</source>
        <translation>&gt;&gt; Copy</translation>
    </message>
    <message>
        <source>复制汉字码</source>
        <translation>Copy the Chinese text</translation>
    </message>
    <message>
        <source>把汉字码窗口的全部内容复制到剪贴板</source>
        <translation>Copies all of the Chinese pane to the clipboard</translation>
    </message>
    <message>
        <source>打印汉字内容</source>
        <translation>Print Chinese</translation>
    </message>
    <message>
        <source>在默认打印机上打印汉字码窗口的内容</source>
        <translation>Prints the Chinese pane on the default printer</translation>
    </message>
    <message>
        <source>&lt;&lt;  文件</source>
        <translation>&lt;&lt;  File</translation>
    </message>
    <message>
        <source>载入电报码文件</source>
        <translation>Open a telegraph code file</translation>
    </message>
    <message>
        <source>把文本文件载入电报码窗口并翻译</source>
        <translation>Loads a text file into the code pane and translates it</translation>
    </message>
    <message>
        <source>粘贴到电报码</source>
        <translation>Paste into the code pane</translation>
    </message>
    <message>
        <source>把剪贴板的文本粘贴到电报码窗口</source>
        <translation>Pastes the clipboard text into the code pane</translation>
    </message>
    <message>
        <source>电报码存盘</source>
        <translation>Save the telegraph codes</translation>
    </message>
    <message>
        <source>把电报码窗口的内容存为文本文件</source>
        <translation>Saves the code pane as a text file</translation>
    </message>
    <message>
        <source>复制电报码</source>
        <translation>Copy the telegraph codes</translation>
    </message>
    <message>
        <source>把电报码窗口的全部内容复制到剪贴板</source>
        <translation>Copies all of the code pane to the clipboard</translation>
    </message>
    <message>
        <source>打印电报码内容</source>
        <translation>Print Codes</translation>
    </message>
    <message>
        <source>在默认打印机上打印电报码窗口的内容</source>
        <translation>Prints the code pane on the default printer</translation>
    </message>
    <message>
        <source>打印译报结果</source>
        <translation>Print Both</translation>
    </message>
    <message>
        <source>在默认打印机上打印两个窗口的内容</source>
        <translation>Prints both panes on the default printer</translation>
    </message>
    <message>
        <source>&lt;--- 汉字码</source>
        <translation>&lt;--- Chinese</translation>
    </message>
    <message>
        <source>汉字码窗口</source>
        <translation>Chinese pane</translation>
    </message>
    <message>
        <source>下面的按钮作用于汉字码窗口</source>
        <translation>The buttons below act on the Chinese pane</translation>
    </message>
    <message>
        <source>&lt;--- 电报码</source>
        <translation>&lt;--- Codes</translation>
    </message>
    <message>
        <source>电报码窗口</source>
        <translation>Code pane</translation>
    </message>
    <message>
        <source>下面的按钮作用于电报码窗口</source>
        <translation>The buttons below act on the code pane</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>把使用说明载入汉字码窗口</source>
        <translation>Shows the instructions in the Chinese pane</translation>
    </message>
    <message>
        <source>提示：在汉字码窗口输入汉字信息或在电报码窗口输入电报码，翻译后的电报码或汉字内容将在对应的窗口显示。并可存盘或打印译报后的汉字内容或电报码内容。</source>
        <translation>Type Chinese text in the upper pane or telegraph codes in the lower one; the translation appears in the other pane. Either can be saved or printed.</translation>
    </message>
    <message>
        <source>提示行</source>
        <translation>Hint line</translation>
    </message>
    <message>
        <source>程序图标</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Corvane1.0 版</source>
        <translation>Corvane version 1.0</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭关于窗口</source>
        <translation>Closes the About box</translation>
    </message>
    <message>
        <source>关于Corvane</source>
        <translation>About Corvane</translation>
    </message>
</context>
<context>
    <name>corvane::EncodingChoice</name>
    <message>
        <source>自动检测</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>打开文件的编码</source>
        <translation>Encoding of the file to open</translation>
    </message>
    <message>
        <source>编码(&amp;E):</source>
        <translation>&amp;Encoding:</translation>
    </message>
    <message>
        <source>提示：文件按%1编码读入；读错时可在窗口菜单中换一种编码重新读入。</source>
        <translation>Note: the file was read as %1; if it reads wrong, the window menu reloads it in another encoding.</translation>
    </message>
    <message>
        <source>保存文件的编码</source>
        <translation>Encoding of the file to save</translation>
    </message>
</context>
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
    <message>
        <source>%1 是命名管道，不是普通文件，没有读取。</source>
        <translation>%1 is a named pipe, not a regular file; nothing was read.</translation>
    </message>
    <message>
        <source>%1 是套接字，不是普通文件，没有读取。</source>
        <translation>%1 is a socket, not a regular file; nothing was read.</translation>
    </message>
    <message>
        <source>%1 是设备，不是普通文件，没有读取。</source>
        <translation>%1 is a device, not a regular file; nothing was read.</translation>
    </message>
</context>
<context>
    <name>corvane::KeptLines</name>
    <message>
        <source>保存两行的内容</source>
        <translation>Save the text of both lines</translation>
    </message>
    <message>
        <source>Text file(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>两行从空白开始。</source>
        <translation>Both lines start empty.</translation>
    </message>
    <message>
        <source>两行的内容不会保留。关闭窗口前，会先询问是否另存。</source>
        <translation>The text of both lines will not be kept. Before the window closes, it will ask whether to save it elsewhere.</translation>
    </message>
    <message>
        <source>两行的内容没有保留下来，关闭后将会丢失。</source>
        <translation>The text of both lines could not be kept; closing will lose it.</translation>
    </message>
    <message>
        <source>把两行的内容另存为文件</source>
        <translation>Save the text of both lines to a file</translation>
    </message>
</context>
<context>
    <name>corvane::ListeningPanel</name>
    <message>
        <source>收听用的声音输入设备</source>
        <translation>Sound input to listen to</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>输入电平</source>
        <translation>Input level</translation>
    </message>
    <message>
        <source>收听时声音输入的电平，满刻度以下 60 分贝到满刻度</source>
        <translation>The sound input&apos;s level while listening, from 60 dB below full scale to full scale</translation>
    </message>
    <message>
        <source>找到的信号</source>
        <translation>Signal found</translation>
    </message>
    <message>
        <source>（没有声音输入设备）</source>
        <translation>(no sound input)</translation>
    </message>
    <message>
        <source>尚未找到信号。</source>
        <translation>No signal found yet.</translation>
    </message>
    <message>
        <source>音调 %1 Hz</source>
        <translation>pitch %1 Hz</translation>
    </message>
    <message>
        <source>速度 %1 WPM</source>
        <translation>speed %1 WPM</translation>
    </message>
    <message>
        <source>速度未定</source>
        <translation>speed not yet known</translation>
    </message>
    <message>
        <source>信噪比 %1 dB（2500 Hz 内）</source>
        <translation>SNR %1 dB (in 2,500 Hz)</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1，%2，%3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>信噪比超过 %1 dB（2500 Hz 内）</source>
        <translation>SNR over %1 dB (in 2,500 Hz)</translation>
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
    <message>
        <source>剪贴板里没有文本，没有粘贴。</source>
        <translation>The clipboard holds no text; nothing was pasted.</translation>
    </message>
    <message>
        <source>明文(&amp;T)</source>
        <translation>Plain &amp;text</translation>
    </message>
    <message>
        <source>莫尔斯码(&amp;O)</source>
        <translation>M&amp;orse code</translation>
    </message>
</context>
<context>
    <name>corvane::MorseListener</name>
    <message>
        <source>没有声音输入设备，无法收听。</source>
        <translation>There is no sound input device; cannot listen.</translation>
    </message>
    <message>
        <source>无法打开声音输入设备，无法收听。</source>
        <translation>Cannot open the sound input device; cannot listen.</translation>
    </message>
    <message>
        <source>声音输入设备给出的声音格式无法读取，无法收听。</source>
        <translation>The sound input gives sound in a format that cannot be read; cannot listen.</translation>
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
    <message>
        <source>两行的内容保持不变。</source>
        <translation> Both lines are unchanged.</translation>
    </message>
    <message>
        <source>声音长约 %1 小时，而 WAV 文件在 %2 Hz 下最多只能存 %3 小时，没有保存。</source>
        <translation>The sound would last about %1 hours, but a WAV file at %2 Hz holds at most %3 hours; nothing was saved.</translation>
    </message>
    <message>
        <source>播放已停止。</source>
        <translation>Playing stopped.</translation>
    </message>
    <message>
        <source>播放完毕。</source>
        <translation>Playing ended.</translation>
    </message>
    <message>
        <source>正在播放：字符速度 %1 WPM，总速度 %2 WPM，%3 Hz。</source>
        <translation>Playing: characters at %1 WPM, overall %2 WPM (Farnsworth), %3 Hz.</translation>
    </message>
    <message>
        <source>“%1”不在 %2–%3 之间，%4仍是 %5。</source>
        <translation>“%1” is outside %2–%3: %4 stays at %5.</translation>
    </message>
</context>
<context>
    <name>corvane::PracticePanel</name>
    <message>
        <source>开始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>停止(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>评分(&amp;S)</source>
        <translation>&amp;Score</translation>
    </message>
    <message>
        <source>抄收练习</source>
        <translation>Copy practice</translation>
    </message>
    <message>
        <source>练习材料</source>
        <translation>Practice material</translation>
    </message>
    <message>
        <source>随机字组、常用词、呼号、通联用语或自己的文字</source>
        <translation>Random groups, common words, callsigns, QSO phrases or your own text</translation>
    </message>
    <message>
        <source>随机字组</source>
        <translation>Random groups</translation>
    </message>
    <message>
        <source>常用词</source>
        <translation>Common words</translation>
    </message>
    <message>
        <source>呼号</source>
        <translation>Callsigns</translation>
    </message>
    <message>
        <source>通联用语</source>
        <translation>QSO phrases</translation>
    </message>
    <message>
        <source>自己的文字</source>
        <translation>Your own text</translation>
    </message>
    <message>
        <source>课</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>第 1 课练 K 和 M，以后每课加一个新字符</source>
        <translation>Lesson 1 practises K and M; each later lesson adds one new character</translation>
    </message>
    <message>
        <source>本课的字符</source>
        <translation>The lesson&apos;s characters</translation>
    </message>
    <message>
        <source>字符速度（每分钟字数）</source>
        <translation>Character speed (words per minute)</translation>
    </message>
    <message>
        <source>总速度（加长字间和词间的间隔）</source>
        <translation>Overall speed (longer gaps between characters and words)</translation>
    </message>
    <message>
        <source>每组的字符数</source>
        <translation>Characters in a group</translation>
    </message>
    <message>
        <source>随机（%1–%2）</source>
        <translation>Random (%1–%2)</translation>
    </message>
    <message>
        <source>每轮的组数、词数或句数</source>
        <translation>Groups, words or phrases in a round</translation>
    </message>
    <message>
        <source>自己的练习文字</source>
        <translation>Your own practice text</translation>
    </message>
    <message>
        <source>选“自己的文字”时发送这段文字</source>
        <translation>Sent when the material is &quot;Your own text&quot;</translation>
    </message>
    <message>
        <source>开始或停止一轮练习</source>
        <translation>Start or stop a round</translation>
    </message>
    <message>
        <source>在抄收框里按回车也一样：开始、停止，播完后评分</source>
        <translation>Enter in the copy field does the same: start, stop, and score once the sound has ended</translation>
    </message>
    <message>
        <source>抄收</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>边听边打出听到的字符，按回车开始或结束</source>
        <translation>Type the characters as you hear them; Enter starts or ends the round</translation>
    </message>
    <message>
        <source>逐字符的抄收结果</source>
        <translation>The copy marked character by character</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>下一课(&amp;N)</source>
        <translation>&amp;Next lesson</translation>
    </message>
    <message>
        <source>进入下一课</source>
        <translation>Go to the next lesson</translation>
    </message>
    <message>
        <source>得分 90% 或以上时可以进入下一课</source>
        <translation>A score of 90% or better opens the next lesson</translation>
    </message>
    <message>
        <source>练习状态</source>
        <translation>Practice status</translation>
    </message>
    <message>
        <source>材料(&amp;M)</source>
        <translation>&amp;Material</translation>
    </message>
    <message>
        <source>课(&amp;L)</source>
        <translation>&amp;Lesson</translation>
    </message>
    <message>
        <source>字符速度(&amp;W)</source>
        <translation>Character speed (&amp;W)</translation>
    </message>
    <message>
        <source>总速度(&amp;F)</source>
        <translation>Overall speed (&amp;F)</translation>
    </message>
    <message>
        <source>每组字符(&amp;G)</source>
        <translation>&amp;Group length</translation>
    </message>
    <message>
        <source>数量(&amp;C)</source>
        <translation>&amp;Count</translation>
    </message>
    <message>
        <source>自己的文字(&amp;T)</source>
        <translation>Own &amp;text</translation>
    </message>
    <message>
        <source>抄收(&amp;A)</source>
        <translation>&amp;Answer</translation>
    </message>
    <message>
        <source>播放完毕。抄完后按回车评分。</source>
        <translation>Playing has ended. Press Enter when your copy is done to score it.</translation>
    </message>
    <message>
        <source>本课字符：%1（新字符 %2）</source>
        <translation>Characters: %1 (new: %2)</translation>
    </message>
    <message>
        <source>本课的字符还拼不出常用词，请选更后面的课或别的材料。</source>
        <translation>This lesson&apos;s characters spell no common word yet; choose a later lesson or other material.</translation>
    </message>
    <message>
        <source>呼号要用到数字，从第 %1 课起才有。</source>
        <translation>Callsigns need a digit, which comes with lesson %1.</translation>
    </message>
    <message>
        <source>本课的字符还拼不出通联用语。</source>
        <translation>This lesson&apos;s characters spell no QSO phrase yet.</translation>
    </message>
    <message>
        <source>自己的文字里没有可以发送的字符（字母、数字和 . , = / ?）。</source>
        <translation>Your own text has no character that can be sent (letters, digits and . , = / ?).</translation>
    </message>
    <message>
        <source>正在播放（文字太长，只发送前 %1 个字符）…</source>
        <translation>Playing (the text is long: only its first %1 characters are sent)…</translation>
    </message>
    <message>
        <source>正在播放：%1 WPM，总速度 %2 WPM。</source>
        <translation>Playing: %1 WPM, overall %2 WPM.</translation>
    </message>
    <message>
        <source>本轮已停止，没有评分，也没有记下。</source>
        <translation>Round stopped: not scored and not kept.</translation>
    </message>
    <message>
        <source>练习记录无法打开，这一轮没有记下。</source>
        <translation>The practice history cannot be opened: this round was not kept.</translation>
    </message>
    <message>
        <source>得分 %1% 以上：可以进入第 %2 课（新字符 %3）。</source>
        <translation>%1% or better: lesson %2 is open (new character %3).</translation>
    </message>
    <message>
        <source>这一轮已记下。按回车再练一轮。</source>
        <translation>Round kept. Press Enter for another.</translation>
    </message>
    <message>
        <source>第 %1 课。按回车开始。</source>
        <translation>Lesson %1. Press Enter to start.</translation>
    </message>
    <message>
        <source>开始一轮练习</source>
        <translation>Start a round</translation>
    </message>
    <message>
        <source>停止这一轮，不评分</source>
        <translation>Stop the round without scoring</translation>
    </message>
    <message>
        <source>给这一轮的抄收评分</source>
        <translation>Score the round&apos;s copy</translation>
    </message>
</context>
<context>
    <name>corvane::PracticeWindow</name>
    <message>
        <source>莫尔斯码抄收练习</source>
        <translation>Morse copy practice</translation>
    </message>
    <message>
        <source>练习和进度</source>
        <translation>Practice and progress</translation>
    </message>
    <message>
        <source>练习(&amp;P)</source>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>进度(&amp;H)</source>
        <translation>Progress &amp;history</translation>
    </message>
    <message>
        <source>可以照常练习，但各轮的成绩不会记下。</source>
        <translation>You can practise as usual, but the rounds&apos; scores will not be kept.</translation>
    </message>
</context>
<context>
    <name>corvane::PracticeWindowPart</name>
    <message>
        <source>练习(&amp;P)…</source>
        <translation>&amp;Practice…</translation>
    </message>
    <message>
        <source>抄收练习</source>
        <translation>Copy practice</translation>
    </message>
    <message>
        <source>打开练习窗口：科赫法课程、抄收评分和进度图表（Ctrl+L）</source>
        <translation>Opens the practice window: Koch lessons, scored copy practice and progress charts (Ctrl+L)</translation>
    </message>
</context>
<context>
    <name>corvane::ProgressStore</name>
    <message>
        <source>无法打开练习记录 %1：%2</source>
        <translation>Cannot open the practice history %1: %2</translation>
    </message>
    <message>
        <source>练习记录 %1 已损坏，也无法移开。</source>
        <translation>The practice history %1 is damaged and cannot be moved aside.</translation>
    </message>
    <message>
        <source>练习记录已损坏，已移到
%1
新的记录从空白开始。</source>
        <translation>The practice history was damaged and has been moved to
%1
A new history starts empty.</translation>
    </message>
    <message>
        <source>无法建立存放练习记录的文件夹 %1。</source>
        <translation>Cannot make the folder %1 for the practice history.</translation>
    </message>
    <message>
        <source>练习记录 %1 来自较新的版本，本次的练习不会记下。</source>
        <translation>The practice history %1 comes from a newer version: rounds practised now are not kept.</translation>
    </message>
    <message>
        <source>无法新建练习记录 %1。</source>
        <translation>Cannot start a new practice history %1.</translation>
    </message>
    <message>
        <source>无法记下这一轮练习：%1</source>
        <translation>Cannot keep this round: %1</translation>
    </message>
</context>
<context>
    <name>corvane::ProgressView</name>
    <message>
        <source>练习进度</source>
        <translation>Practice progress</translation>
    </message>
    <message>
        <source>练习进度摘要</source>
        <translation>Progress summary</translation>
    </message>
    <message>
        <source>各轮准确率</source>
        <translation>Accuracy by round</translation>
    </message>
    <message>
        <source>各字符的错误次数</source>
        <translation>Errors per character</translation>
    </message>
    <message>
        <source>各轮准确率图</source>
        <translation>Chart of accuracy by round</translation>
    </message>
    <message>
        <source>各字符错误次数图</source>
        <translation>Chart of errors per character</translation>
    </message>
    <message>
        <source>导出 CSV(&amp;E)...</source>
        <translation>&amp;Export CSV...</translation>
    </message>
    <message>
        <source>把练习记录导出为 CSV 文件</source>
        <translation>Export the practice history as a CSV file</translation>
    </message>
    <message>
        <source>每轮一行：日期、课、速度、字符数、错误和得分</source>
        <translation>A line per round: date, lesson, speeds, characters, errors and score</translation>
    </message>
    <message>
        <source>导出练习记录</source>
        <translation>Export practice history</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>准确率</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>升级线 %1%</source>
        <translation>Next lesson at %1%</translation>
    </message>
    <message>
        <source>得分 (%)</source>
        <translation>Score (%)</translation>
    </message>
    <message>
        <source>还没有练习记录。</source>
        <translation>No practice rounds yet.</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 轮；最近一轮：第 %1 课，得分 %2%。</source>
        <translation>
            <numerusform>%n round; the latest: lesson %1, score %2%.</numerusform>
            <numerusform>%n rounds; the latest: lesson %1, score %2%.</numerusform>
        </translation>
    </message>
    <message>
        <source>错误次数</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>还没有抄错的字符。</source>
        <translation>No character copied wrongly yet.</translation>
    </message>
    <message>
        <source>错误最多的字符：%1</source>
        <translation>Most errors: %1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>corvane::Reading</name>
    <message>
        <source>（无此码）</source>
        <translation>(no such code)</translation>
    </message>
    <message>
        <source>台湾码本</source>
        <translation>Taiwan book</translation>
    </message>
    <message>
        <source>大陆码本</source>
        <translation>mainland book</translation>
    </message>
    <message>
        <source>电报读法（%1）</source>
        <translation>Telegram reading (%1)</translation>
    </message>
    <message>
        <source>电码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>汉字</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>%1读作</source>
        <translation>In the %1</translation>
    </message>
    <message>
        <source>读音</source>
        <translation>Mandarin</translation>
    </message>
    <message>
        <source>英文释义</source>
        <translation>English gloss</translation>
    </message>
</context>
<context>
    <name>corvane::ReadingView</name>
    <message>
        <source>读法说明</source>
        <translation>About the reading</translation>
    </message>
    <message>
        <source>显示英文释义(&amp;G)</source>
        <translation>Show English &amp;glosses</translation>
    </message>
    <message>
        <source>显示英文释义</source>
        <translation>Show English glosses</translation>
    </message>
    <message>
        <source>电报读法表</source>
        <translation>Telegram reading table</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>复制读法</source>
        <translation>Copy the reading</translation>
    </message>
    <message>
        <source>保存(&amp;S)...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>保存读法为 CSV 或 HTML 文件</source>
        <translation>Save the reading as a CSV or HTML file</translation>
    </message>
    <message>
        <source>打印(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>打印读法</source>
        <translation>Print the reading</translation>
    </message>
    <message>
        <source>存为PDF文件(&amp;D)...</source>
        <translation>Save as P&amp;DF...</translation>
    </message>
    <message>
        <source>把读法存为PDF文件</source>
        <translation>Save the reading as a PDF file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关闭读法窗口</source>
        <translation>Close the reading window</translation>
    </message>
    <message>
        <source>只列出前 %1 个字。</source>
        <translation>Only the first %1 characters are listed.</translation>
    </message>
    <message>
        <source>汉字窗口中没有汉字。</source>
        <translation>The Chinese text pane holds no Chinese characters.</translation>
    </message>
    <message>
        <source>共 %1 个字。</source>
        <translation>%1 characters.</translation>
    </message>
    <message>
        <source>没有设置默认打印机!</source>
        <translation>No default printer is set!</translation>
    </message>
    <message>
        <source>存为PDF文件(&amp;S)...</source>
        <translation>&amp;Save as PDF...</translation>
    </message>
    <message>
        <source>存为PDF文件</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>HTML 文件 (*.html *.htm)</source>
        <translation>HTML files (*.html *.htm)</translation>
    </message>
    <message>
        <source>PDF file(*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>corvane::RecordingReader</name>
    <message>
        <source>%1 是文件夹，不是录音文件。</source>
        <translation>%1 is a folder, not a recording.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是命名管道、设备或套接字），没有读取。</source>
        <translation>%1 is not a regular file (a named pipe, a device or a socket); nothing was read.</translation>
    </message>
    <message>
        <source>录音 %1 里没有声音。</source>
        <translation>The recording %1 holds no sound.</translation>
    </message>
    <message>
        <source>录音 %1 的文件头声称采样率为 %2 Hz；能读的采样率是 1 Hz 到 4 MHz。</source>
        <translation>The header of the recording %1 claims a sample rate of %2 Hz; rates from 1 Hz to 4 MHz can be read.</translation>
    </message>
    <message>
        <source>无法读取录音 %1：%2</source>
        <translation>Cannot read the recording %1: %2</translation>
    </message>
</context>
<context>
    <name>corvane::SignalListModel</name>
    <message>
        <source>这个信号已经结束</source>
        <translation>This signal has ended</translation>
    </message>
    <message>
        <source>音调</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>信噪比</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>corvane::StateKeeper</name>
    <message>
        <source>无法保留窗口的内容：%1 不是文件夹，而是一个链接或文件，不会使用。</source>
        <translation>The window&apos;s text cannot be kept: %1 is not a folder but a link or a file, and will not be used.</translation>
    </message>
    <message>
        <source>无法保留窗口的内容：文件夹 %1 属于另一个用户（%2），不会使用。</source>
        <translation>The window&apos;s text cannot be kept: the folder %1 belongs to another user (%2) and will not be used.</translation>
    </message>
    <message>
        <source>无法保留窗口的内容：%1</source>
        <translation>The window&apos;s text cannot be kept: %1</translation>
    </message>
    <message>
        <source>上次关闭时保留的内容无法读取：它来自较新的版本，已移到
%1</source>
        <translation>The text kept when the window last closed cannot be read: it comes from a newer version. It was moved to
%1</translation>
    </message>
    <message>
        <source>上次关闭时保留的内容无法读取：它已损坏，已移到
%1</source>
        <translation>The text kept when the window last closed cannot be read: it is damaged. It was moved to
%1</translation>
    </message>
    <message>
        <source>上次关闭时保留的内容太大（%1），可用内存不够，没有读取。它仍在
%2
下次启动时会再读取。</source>
        <translation>The text kept when the window last closed is too large (%1) for the memory available; it was not read. It stays in
%2
and will be read again at the next start.</translation>
    </message>
</context>
<context>
    <name>corvane::WaterfallWidget</name>
    <message>
        <source>瀑布图</source>
        <translation>Waterfall</translation>
    </message>
    <message>
        <source>频率从左到右，时间从上往下，最新的在最上面；亮处是信号，标记是正在解码的信号及其速度。单击一个标记，主解码就跟随那个信号；也可以用左右方向键选择标记，按回车确认。</source>
        <translation>Frequency runs from left to right and time from top to bottom, the newest at the top; bright places are signals, and the marks are the signals being decoded, with their speed. Click a mark and the main decoding follows that signal; or pick a mark with the Left and Right arrow keys and press Enter.</translation>
    </message>
</context>
</TS>
