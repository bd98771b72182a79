<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CTranslatorDlg</name>
    <message>
        <source>正在翻译，请稍候...</source>
        <translation>正在翻譯，請稍候...</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>大陆码本</source>
        <translation>大陸碼本</translation>
    </message>
    <message>
        <source>台湾码本</source>
        <translation>台灣碼本</translation>
    </message>
    <message>
        <source>标出两个码本不同的电码</source>
        <translation>標出兩個碼本不同的電碼</translation>
    </message>
    <message>
        <source>关于 brannic(&amp;A)...</source>
        <translation>關於 brannic(&amp;A)...</translation>
    </message>
    <message>
        <source>无法打开文件：%1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>已查找的文件夹：</source>
        <translation>已搜尋的資料夾：</translation>
    </message>
    <message>
        <source>%1 第 %2 行有误</source>
        <translation>%1 第 %2 行有誤</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>关闭时保留内容</source>
        <translation>關閉時保留內容</translation>
    </message>
    <message>
        <source>上次关闭时保留的内容无法读取：它来自较新的版本，已移到
%1
窗口从空白开始。</source>
        <translation>上次關閉時保留的內容無法讀取：它來自較新的版本，已移到
%1
視窗從空白開始。</translation>
    </message>
    <message>
        <source>上次关闭时保留的内容无法读取：它已损坏，已移到
%1
窗口从空白开始。</source>
        <translation>上次關閉時保留的內容無法讀取：它已損壞，已移到
%1
視窗從空白開始。</translation>
    </message>
    <message>
        <source>提示：上次关闭时两个窗口的内容已恢复。</source>
        <translation>提示：上次關閉時兩個視窗的內容已還原。</translation>
    </message>
    <message>
        <source>提示：文本中有代码页936（GBK）所没有的字符，已按UTF-8编码存盘。</source>
        <translation>提示：文字中有字碼頁936（GBK）所沒有的字元，已按UTF-8編碼存檔。</translation>
    </message>
    <message>
        <source>提示：文本中有%1所没有的字符，已按UTF-8编码存盘。</source>
        <translation>提示：文字中有%1所沒有的字元，已按UTF-8編碼存檔。</translation>
    </message>
    <message>
        <source>Text file(*.txt)</source>
        <translation>文字檔(*.txt)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>所有檔案(*.*)</translation>
    </message>
    <message>
        <source>文件“%1”太大，可用内存不够，没有载入。</source>
        <translation>檔案「%1」太大，可用記憶體不夠，沒有讀入。</translation>
    </message>
    <message>
        <source>按其他编码重新读入(&amp;R)</source>
        <translation>按其他編碼重新讀入(&amp;R)</translation>
    </message>
    <message>
        <source>两个窗口的内容保持不变。</source>
        <translation>兩個視窗的內容保持不變。</translation>
    </message>
    <message>
        <source>内存不足。</source>
        <translation>記憶體不足。</translation>
    </message>
    <message>
        <source>操作已撤销，两个窗口的内容与操作前相同。</source>
        <translation>操作已復原，兩個視窗的內容與操作前相同。</translation>
    </message>
    <message>
        <source>剪贴板中的文本太大，可用内存不够，没有粘贴。</source>
        <translation>剪貼簿中的文字太大，可用記憶體不夠，沒有貼上。</translation>
    </message>
    <message>
        <source>没有设置默认打印机!</source>
        <translation>沒有設定預設印表機！</translation>
    </message>
    <message>
        <source>存为PDF文件(&amp;S)...</source>
        <translation>存成PDF檔(&amp;S)...</translation>
    </message>
    <message>
        <source>存为PDF文件</source>
        <translation>存成PDF檔</translation>
    </message>
    <message>
        <source>把要打印的页面存为PDF文件</source>
        <translation>把要列印的頁面存成PDF檔</translation>
    </message>
    <message>
        <source>创建打印进程错误!</source>
        <translation>建立列印程序時發生錯誤！</translation>
    </message>
    <message>
        <source>生成PDF文件错误!</source>
        <translation>產生PDF檔時發生錯誤！</translation>
    </message>
    <message>
        <source>PDF file(*.pdf)</source>
        <translation>PDF檔(*.pdf)</translation>
    </message>
    <message>
        <source>汉字内容.pdf</source>
        <translation>漢字內容.pdf</translation>
    </message>
    <message>
        <source>电报码内容.pdf</source>
        <translation>電報碼內容.pdf</translation>
    </message>
    <message>
        <source>译报结果.pdf</source>
        <translation>譯報結果.pdf</translation>
    </message>
    <message>
        <source>剪贴板里没有文本，没有粘贴。</source>
        <translation>剪貼簿裡沒有文字，沒有貼上。</translation>
    </message>
</context>
<context>
    <name>corvane::BookNotes</name>
    <message>
        <source>大陆码本</source>
        <translation>大陸碼本</translation>
    </message>
    <message>
        <source>台湾码本</source>
        <translation>台灣碼本</translation>
    </message>
    <message>
        <source>两个码本</source>
        <translation>兩個碼本</translation>
    </message>
    <message>
        <source>（繁简或异体字）</source>
        <translation>（繁簡或異體字）</translation>
    </message>
    <message>
        <source>（不同的字）</source>
        <translation>（不同的字）</translation>
    </message>
    <message>
        <source>%1没有此字</source>
        <translation>%1沒有此字</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>（按异体字 %1）</source>
        <translation>（按異體字 %1）</translation>
    </message>
    <message>
        <source>两个码本都没有此码</source>
        <translation>兩個碼本都沒有此碼</translation>
    </message>
    <message>
        <source>两个码本：%1</source>
        <translation>兩個碼本：%1</translation>
    </message>
    <message>
        <source>%1没有此码</source>
        <translation>%1沒有此碼</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>两个码本都没有此字</source>
        <translation>兩個碼本都沒有此字</translation>
    </message>
    <message>
        <source>U+%1，代码页 936 没有此字</source>
        <translation>U+%1，字碼頁 936 沒有此字</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1　%2</translation>
    </message>
</context>
<context>
    <name>corvane::DialogTemplate</name>
    <message>
        <source>汉字码</source>
        <translation>漢字碼</translation>
    </message>
    <message>
        <source>输入汉字，译出的电报码显示在电报码窗口</source>
        <translation>輸入漢字，譯出的電報碼顯示在電報碼視窗</translation>
    </message>
    <message>
        <source>电报码</source>
        <translation>電報碼</translation>
    </message>
    <message>
        <source>输入四位电报码，译出的汉字显示在汉字码窗口</source>
        <translation>輸入四位電報碼，譯出的漢字顯示在漢字碼視窗</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>離開(&amp;X)</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>关闭程序</source>
        <translation>關閉程式</translation>
    </message>
    <message>
        <source>&lt;&lt; 文件</source>
        <translation>&lt;&lt; 檔案</translation>
    </message>
    <message>
        <source>载入汉字码文件</source>
        <translation>開啟漢字碼檔案</translation>
    </message>
    <message>
        <source>把文本文件载入汉字码窗口并翻译</source>
        <translation>把文字檔讀入漢字碼視窗並翻譯</translation>
    </message>
    <message>
        <source>&lt;&lt; 粘贴</source>
        <translation>&lt;&lt; 貼上</translation>
    </message>
    <message>
        <source>粘贴到汉字码</source>
        <translation>貼到漢字碼</translation>
    </message>
    <message>
        <source>把剪贴板的文本粘贴到汉字码窗口</source>
        <translation>把剪貼簿的文字貼到漢字碼視窗</translation>
    </message>
    <message>
        <source>&gt;&gt; 存盘</source>
        <translation>&gt;&gt; 存檔</translation>
    </message>
    <message>
        <source>汉字码存盘</source>
        <translation>漢字碼存檔</translation>
    </message>
    <message>
        <source>把汉字码窗口的内容存为文本文件</source>
        <translation>把漢字碼視窗的內容存成文字檔</translation>
    </message>
    <message>
        <source>&gt;&gt; 复制</source>
        <translation>&gt;&gt; 複製</translation>
    </message>
    <message>
        <source>复制汉字码</source>
        <translation>複製漢字碼</translation>
    </message>
    <message>
        <source>把汉字码窗口的全部内容复制到剪贴板</source>
        <translation>把漢字碼視窗的全部內容複製到剪貼簿</translation>
    </message>
    <message>
        <source>打印汉字内容</source>
        <translation>列印漢字內容</translation>
    </message>
    <message>
        <source>在默认打印机上打印汉字码窗口的内容</source>
        <translation>在預設印表機上列印漢字碼視窗的內容</translation>
    </message>
    <message>
        <source>&lt;&lt;  文件</source>
        <translation>&lt;&lt;  檔案</translation>
    </message>
    <message>
        <source>载入电报码文件</source>
        <translation>開啟電報碼檔案</translation>
    </message>
    <message>
        <source>把文本文件载入电报码窗口并翻译</source>
        <translation>把文字檔讀入電報碼視窗並翻譯</translation>
    </message>
    <message>
        <source>粘贴到电报码</source>
        <translation>貼到電報碼</translation>
    </message>
    <message>
        <source>把剪贴板的文本粘贴到电报码窗口</source>
        <translation>把剪貼簿的文字貼到電報碼視窗</translation>
    </message>
    <message>
        <source>电报码存盘</source>
        <translation>電報碼存檔</translation>
    </message>
    <message>
        <source>把电报码窗口的内容存为文本文件</source>
        <translation>把電報碼視窗的內容存成文字檔</translation>
    </message>
    <message>
        <source>复制电报码</source>
        <translation>複製電報碼</translation>
    </message>
    <message>
        <source>把电报码窗口的全部内容复制到剪贴板</source>
        <translation>把電報碼視窗的全部內容複製到剪貼簿</translation>
    </message>
    <message>
        <source>打印电报码内容</source>
        <translation>列印電報碼內容</translation>
    </message>
    <message>
        <source>在默认打印机上打印电报码窗口的内容</source>
        <translation>在預設印表機上列印電報碼視窗的內容</translation>
    </message>
    <message>
        <source>打印译报结果</source>
        <translation>列印譯報結果</translation>
    </message>
    <message>
        <source>在默认打印机上打印两个窗口的内容</source>
        <translation>在預設印表機上列印兩個視窗的內容</translation>
    </message>
    <message>
        <source>&lt;--- 汉字码</source>
        <translation>&lt;--- 漢字碼</translation>
    </message>
    <message>
        <source>汉字码窗口</source>
        <translation>漢字碼視窗</translation>
    </message>
    <message>
        <source>下面的按钮作用于汉字码窗口</source>
        <translation>下面的按鈕作用於漢字碼視窗</translation>
    </message>
    <message>
        <source>&lt;--- 电报码</source>
        <translation>&lt;--- 電報碼</translation>
    </message>
    <message>
        <source>电报码窗口</source>
        <translation>電報碼視窗</translation>
    </message>
    <message>
        <source>下面的按钮作用于电报码窗口</source>
        <translation>下面的按鈕作用於電報碼視窗</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>使用說明</translation>
    </message>
    <message>
        <source>把使用说明载入汉字码窗口</source>
        <translation>把使用說明讀入漢字碼視窗</translation>
    </message>
    <message>
        <source>提示：在汉字码窗口输入汉字信息或在电报码窗口输入电报码，翻译后的电报码或汉字内容将在对应的窗口显示。并可存盘或打印译报后的汉字内容或电报码内容。</source>
        <translation>提示：在漢字碼視窗輸入漢字訊息或在電報碼視窗輸入電報碼，翻譯後的電報碼或漢字內容將在對應的視窗顯示。並可存檔或列印譯報後的漢字內容或電報碼內容。</translation>
    </message>
    <message>
        <source>提示行</source>
        <translation>提示列</translation>
    </message>
    <message>
        <source>程序图标</source>
        <translation>程式圖示</translation>
    </message>
    <message>
        <source>Corvane1.0 版</source>
        <translation>Corvane1.0 版</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>关闭关于窗口</source>
        <translation>關閉關於視窗</translation>
    </message>
    <message>
        <source>关于Corvane</source>
        <translation>關於Corvane</translation>
    </message>
</context>
<context>
    <name>corvane::EncodingChoice</name>
    <message>
        <source>自动检测</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>打开文件的编码</source>
        <translation>開啟檔案的編碼</translation>
    </message>
    <message>
        <source>编码(&amp;E):</source>
        <translation>編碼(&amp;E):</translation>
    </message>
    <message>
        <source>提示：文件按%1编码读入；读错时可在窗口菜单中换一种编码重新读入。</source>
        <translation>提示：檔案按%1編碼讀入；讀錯時可在視窗選單中換一種編碼重新讀入。</translation>
    </message>
</context>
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
    <message>
        <source>%1 是命名管道，不是普通文件，没有读取。</source>
        <translation>%1 是具名管道，不是一般檔案，沒有讀取。</translation>
    </message>
    <message>
        <source>%1 是套接字，不是普通文件，没有读取。</source>
        <translation>%1 是通訊端，不是一般檔案，沒有讀取。</translation>
    </message>
    <message>
        <source>%1 是设备，不是普通文件，没有读取。</source>
        <translation>%1 是裝置，不是一般檔案，沒有讀取。</translation>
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
    <message>
        <source>剪贴板里没有文本，没有粘贴。</source>
        <translation>剪貼簿裡沒有文字，沒有貼上。</translation>
    </message>
</context>
<context>
    <name>corvane::MorseListener</name>
    <message>
        <source>没有声音输入设备，无法收听。</source>
        <translation>沒有聲音輸入裝置，無法收聽。</translation>
    </message>
    <message>
        <source>无法打开声音输入设备，无法收听。</source>
        <translation>無法開啟聲音輸入裝置，無法收聽。</translation>
    </message>
    <message>
        <source>声音输入设备给出的声音格式无法读取，无法收听。</source>
        <translation>聲音輸入裝置給出的聲音格式無法讀取，無法收聽。</translation>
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
    <message>
        <source>两行的内容保持不变。</source>
        <translation>兩行的內容保持不變。</translation>
    </message>
    <message>
        <source>声音长约 %1 小时，而 WAV 文件在 %2 Hz 下最多只能存 %3 小时，没有保存。</source>
        <translation>聲音長約 %1 小時，而 WAV 檔在 %2 Hz 下最多只能存 %3 小時，沒有儲存。</translation>
    </message>
</context>
<context>
    <name>corvane::RecordingReader</name>
    <message>
        <source>%1 是文件夹，不是录音文件。</source>
        <translation>%1 是資料夾，不是錄音檔。</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是命名管道、设备或套接字），没有读取。</source>
        <translation>%1 不是一般檔案（是具名管道、裝置或通訊端），沒有讀取。</translation>
    </message>
    <message>
        <source>录音 %1 里没有声音。</source>
        <translation>錄音 %1 裡沒有聲音。</translation>
    </message>
    <message>
        <source>录音 %1 的文件头声称采样率为 %2 Hz；能读的采样率是 1 Hz 到 4 MHz。</source>
        <translation>錄音 %1 的檔頭聲稱取樣率為 %2 Hz；能讀的取樣率是 1 Hz 到 4 MHz。</translation>
    </message>
    <message>
        <source>无法读取录音 %1：%2</source>
        <translation>無法讀取錄音 %1：%2</translation>
    </message>
</context>
</TS>
