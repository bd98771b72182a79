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
    <message numerus="yes">
        <source>关闭时将不再保留内容，已保留的内容会被删除，其中有 %n 份其他窗口的内容，还没有在任何窗口中打开过。</source>
        <translation>
            <numerusform>關閉時將不再保留內容，已保留的內容會被刪除，其中有 %n 份其他視窗的內容，還沒有在任何視窗中開啟過。</numerusform>
        </translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>删除保留的内容</source>
        <translation>刪除保留的內容</translation>
    </message>
    <message>
        <source>两个窗口的内容不会保留。关闭窗口前，会先询问是否另存。</source>
        <translation>兩個視窗的內容不會保留。關閉視窗前，會先詢問是否另存。</translation>
    </message>
    <message>
        <source>窗口从空白开始。</source>
        <translation>視窗從空白開始。</translation>
    </message>
    <message>
        <source>两个窗口的内容没有保留下来，关闭后将会丢失。</source>
        <translation>兩個視窗的內容沒有保留下來，關閉後將會遺失。</translation>
    </message>
    <message>
        <source>把两个窗口的内容另存为文件</source>
        <translation>把兩個視窗的內容另存為檔案</translation>
    </message>
    <message>
        <source>保存汉字码窗口的内容</source>
        <translation>儲存漢字碼視窗的內容</translation>
    </message>
    <message>
        <source>保存电报码窗口的内容</source>
        <translation>儲存電報碼視窗的內容</translation>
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
        <translation>波段條件(&amp;B)</translation>
    </message>
    <message>
        <source>波段条件</source>
        <translation>波段條件</translation>
    </message>
    <message>
        <source>勾选后，练习的声音带有噪声，以及选中的衰落、邻近电台和天电干扰</source>
        <translation>勾選後，練習的聲音帶有雜訊，以及選中的衰落、鄰近電臺和天電干擾</translation>
    </message>
    <message>
        <source>信噪比（分贝）</source>
        <translation>訊雜比（分貝）</translation>
    </message>
    <message>
        <source>信号比 2500 赫兹带宽内的白噪声强多少；越小越难抄</source>
        <translation>訊號比 2500 赫茲頻寬內的白雜訊強多少；越小越難抄</translation>
    </message>
    <message>
        <source>信噪比(&amp;R)</source>
        <translation>訊雜比(&amp;R)</translation>
    </message>
    <message>
        <source>衰落(&amp;D)</source>
        <translation>衰落(&amp;D)</translation>
    </message>
    <message>
        <source>信号时强时弱，最弱时低 15 分贝</source>
        <translation>訊號時強時弱，最弱時低 15 分貝</translation>
    </message>
    <message>
        <source>邻近电台(&amp;O)</source>
        <translation>鄰近電臺(&amp;O)</translation>
    </message>
    <message>
        <source>高 250 赫兹处另有一个电台在呼叫，弱 6 分贝</source>
        <translation>高 250 赫茲處另有一個電臺在呼叫，弱 6 分貝</translation>
    </message>
    <message>
        <source>天电干扰(&amp;X)</source>
        <translation>天電干擾(&amp;X)</translation>
    </message>
    <message>
        <source>不时有雷电的噼啪声</source>
        <translation>不時有雷電的劈啪聲</translation>
    </message>
</context>
<context>
    <name>corvane::BandPanel</name>
    <message>
        <source>复制文字</source>
        <translation>複製文字</translation>
    </message>
    <message>
        <source>波段</source>
        <translation>波段</translation>
    </message>
    <message>
        <source>信号列表</source>
        <translation>訊號列表</translation>
    </message>
    <message>
        <source>波段里的每个信号一行：音调、速度、信噪比和解出的文字。选中一行，主解码就跟随那个信号；Ctrl+C 复制选中行的文字。</source>
        <translation>波段裡的每個訊號一行：音調、速度、訊雜比和解出的文字。選取一行，主解碼就跟隨那個訊號；Ctrl+C 複製選取行的文字。</translation>
    </message>
    <message>
        <source>复制信号的文字</source>
        <translation>複製訊號的文字</translation>
    </message>
    <message>
        <source>把信号列表里选中行的文字复制到剪贴板</source>
        <translation>把訊號列表裡選取行的文字複製到剪貼簿</translation>
    </message>
    <message>
        <source>波段状态</source>
        <translation>波段狀態</translation>
    </message>
    <message>
        <source>信号(&amp;S)</source>
        <translation>訊號(&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>波段已读完：%n 个信号。</source>
        <translation>
            <numerusform>波段已讀完：%n 個訊號。</numerusform>
        </translation>
    </message>
    <message>
        <source>正在读取波段：%1</source>
        <translation>正在讀取波段：%1</translation>
    </message>
</context>
<context>
    <name>corvane::BandPart</name>
    <message>
        <source>波段</source>
        <translation>波段</translation>
    </message>
    <message>
        <source>显示波段(&amp;B)</source>
        <translation>顯示波段(&amp;B)</translation>
    </message>
    <message>
        <source>显示波段</source>
        <translation>顯示波段</translation>
    </message>
    <message>
        <source>显示或隐藏瀑布图和波段里所有信号的列表 (Ctrl+B)</source>
        <translation>顯示或隱藏瀑布圖和波段裡所有訊號的列表 (Ctrl+B)</translation>
    </message>
    <message>
        <source>显示或隐藏瀑布图和信号列表 (Ctrl+B)</source>
        <translation>顯示或隱藏瀑布圖和訊號列表 (Ctrl+B)</translation>
    </message>
</context>
<context>
    <name>corvane::BookChoice</name>
    <message>
        <source>码本(&amp;B):</source>
        <translation>碼本(&amp;B):</translation>
    </message>
    <message>
        <source>码本</source>
        <translation>碼本</translation>
    </message>
    <message>
        <source>选择翻译所用的码本</source>
        <translation>選擇翻譯所用的碼本</translation>
    </message>
    <message>
        <source>读法(&amp;R)...</source>
        <translation>讀法(&amp;R)...</translation>
    </message>
    <message>
        <source>电报读法</source>
        <translation>電報讀法</translation>
    </message>
    <message>
        <source>逐字列出电码、汉字、读音和释义，可复制、存盘或打印</source>
        <translation>逐字列出電碼、漢字、讀音和釋義，可複製、存檔或列印</translation>
    </message>
    <message>
        <source>台湾码本</source>
        <translation>台灣碼本</translation>
    </message>
    <message>
        <source>大陆码本</source>
        <translation>大陸碼本</translation>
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
        <translation>%1&#x3000;%2</translation>
    </message>
    <message>
        <source>仅%1有此字</source>
        <translation>僅%1有此字</translation>
    </message>
    <message>
        <source>数字紧接着电码 %1，译回时整串都当作数字，%1 不会译回汉字</source>
        <translation>數字緊接著電碼 %1，譯回時整串都當作數字，%1 不會譯回漢字</translation>
    </message>
</context>
<context>
    <name>corvane::CloseUnkeptBox</name>
    <message>
        <source>不关闭(&amp;K)</source>
        <translation>不關閉(&amp;K)</translation>
    </message>
    <message>
        <source>不关闭窗口</source>
        <translation>不關閉視窗</translation>
    </message>
    <message>
        <source>另存为(&amp;S)...</source>
        <translation>另存新檔(&amp;S)...</translation>
    </message>
    <message>
        <source>仍然关闭(&amp;C)</source>
        <translation>仍然關閉(&amp;C)</translation>
    </message>
    <message>
        <source>不保留内容，仍然关闭窗口</source>
        <translation>不保留內容，仍然關閉視窗</translation>
    </message>
</context>
<context>
    <name>corvane::CopyMarks</name>
    <message>
        <source>发送：</source>
        <translation>傳送：</translation>
    </message>
    <message>
        <source>抄收：</source>
        <translation>抄收：</translation>
    </message>
    <message>
        <source>%1 抄成 %2</source>
        <translation>%1 抄成 %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <source>错 %1：%2</source>
        <translation>錯 %1：%2</translation>
    </message>
    <message>
        <source>漏 %1：%2</source>
        <translation>漏 %1：%2</translation>
    </message>
    <message>
        <source>多 %1：%2</source>
        <translation>多 %1：%2</translation>
    </message>
    <message>
        <source>每个字符都抄对了。</source>
        <translation>每個字元都抄對了。</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>得分 %1%（对 %2，错 %3，漏 %4，多 %5）</source>
        <translation>得分 %1%（對 %2，錯 %3，漏 %4，多 %5）</translation>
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
    <message>
        <source>保存文件的编码</source>
        <translation>儲存檔案的編碼</translation>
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
    <name>corvane::KeptLines</name>
    <message>
        <source>保存两行的内容</source>
        <translation>儲存兩行的內容</translation>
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
        <source>两行从空白开始。</source>
        <translation>兩行從空白開始。</translation>
    </message>
    <message>
        <source>两行的内容不会保留。关闭窗口前，会先询问是否另存。</source>
        <translation>兩行的內容不會保留。關閉視窗前，會先詢問是否另存。</translation>
    </message>
    <message>
        <source>两行的内容没有保留下来，关闭后将会丢失。</source>
        <translation>兩行的內容沒有保留下來，關閉後將會遺失。</translation>
    </message>
    <message>
        <source>把两行的内容另存为文件</source>
        <translation>把兩行的內容另存為檔案</translation>
    </message>
</context>
<context>
    <name>corvane::ListeningPanel</name>
    <message>
        <source>收听用的声音输入设备</source>
        <translation>收聽用的聲音輸入裝置</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>输入电平</source>
        <translation>輸入電平</translation>
    </message>
    <message>
        <source>收听时声音输入的电平，满刻度以下 60 分贝到满刻度</source>
        <translation>收聽時聲音輸入的電平，滿刻度以下 60 分貝到滿刻度</translation>
    </message>
    <message>
        <source>找到的信号</source>
        <translation>找到的訊號</translation>
    </message>
    <message>
        <source>（没有声音输入设备）</source>
        <translation>（沒有聲音輸入裝置）</translation>
    </message>
    <message>
        <source>尚未找到信号。</source>
        <translation>尚未找到訊號。</translation>
    </message>
    <message>
        <source>音调 %1 Hz</source>
        <translation>音調 %1 Hz</translation>
    </message>
    <message>
        <source>速度 %1 WPM</source>
        <translation>速度 %1 WPM</translation>
    </message>
    <message>
        <source>速度未定</source>
        <translation>速度未定</translation>
    </message>
    <message>
        <source>信噪比 %1 dB（2500 Hz 内）</source>
        <translation>訊噪比 %1 dB（2500 Hz 內）</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1，%2，%3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>信噪比超过 %1 dB（2500 Hz 内）</source>
        <translation>訊噪比超過 %1 dB（2500 Hz 內）</translation>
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
    <message>
        <source>明文(&amp;T)</source>
        <translation>明文(&amp;T)</translation>
    </message>
    <message>
        <source>莫尔斯码(&amp;O)</source>
        <translation>摩斯電碼(&amp;O)</translation>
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
    <message>
        <source>播放已停止。</source>
        <translation>播放已停止。</translation>
    </message>
    <message>
        <source>播放完毕。</source>
        <translation>播放完畢。</translation>
    </message>
    <message>
        <source>正在播放：字符速度 %1 WPM，总速度 %2 WPM，%3 Hz。</source>
        <translation>正在播放：字元速度 %1 WPM，總速度 %2 WPM，%3 Hz。</translation>
    </message>
    <message>
        <source>“%1”不在 %2–%3 之间，%4仍是 %5。</source>
        <translation>「%1」不在 %2–%3 之間，%4仍是 %5。</translation>
    </message>
</context>
<context>
    <name>corvane::PracticePanel</name>
    <message>
        <source>开始(&amp;S)</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>停止(&amp;S)</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>评分(&amp;S)</source>
        <translation>評分(&amp;S)</translation>
    </message>
    <message>
        <source>抄收练习</source>
        <translation>抄收練習</translation>
    </message>
    <message>
        <source>练习材料</source>
        <translation>練習材料</translation>
    </message>
    <message>
        <source>随机字组、常用词、呼号、通联用语或自己的文字</source>
        <translation>隨機字組、常用詞、呼號、通聯用語或自己的文字</translation>
    </message>
    <message>
        <source>随机字组</source>
        <translation>隨機字組</translation>
    </message>
    <message>
        <source>常用词</source>
        <translation>常用詞</translation>
    </message>
    <message>
        <source>呼号</source>
        <translation>呼號</translation>
    </message>
    <message>
        <source>通联用语</source>
        <translation>通聯用語</translation>
    </message>
    <message>
        <source>自己的文字</source>
        <translation>自己的文字</translation>
    </message>
    <message>
        <source>课</source>
        <translation>課</translation>
    </message>
    <message>
        <source>第 1 课练 K 和 M，以后每课加一个新字符</source>
        <translation>第 1 課練 K 和 M，以後每課加一個新字元</translation>
    </message>
    <message>
        <source>本课的字符</source>
        <translation>本課的字元</translation>
    </message>
    <message>
        <source>字符速度（每分钟字数）</source>
        <translation>字元速度（每分鐘字數）</translation>
    </message>
    <message>
        <source>总速度（加长字间和词间的间隔）</source>
        <translation>總速度（加長字元間和字詞間的間隔）</translation>
    </message>
    <message>
        <source>每组的字符数</source>
        <translation>每組的字元數</translation>
    </message>
    <message>
        <source>随机（%1–%2）</source>
        <translation>隨機（%1–%2）</translation>
    </message>
    <message>
        <source>每轮的组数、词数或句数</source>
        <translation>每輪的組數、詞數或句數</translation>
    </message>
    <message>
        <source>自己的练习文字</source>
        <translation>自己的練習文字</translation>
    </message>
    <message>
        <source>选“自己的文字”时发送这段文字</source>
        <translation>選「自己的文字」時傳送這段文字</translation>
    </message>
    <message>
        <source>开始或停止一轮练习</source>
        <translation>開始或停止一輪練習</translation>
    </message>
    <message>
        <source>在抄收框里按回车也一样：开始、停止，播完后评分</source>
        <translation>在抄收框裡按 Enter 也一樣：開始、停止，播完後評分</translation>
    </message>
    <message>
        <source>抄收</source>
        <translation>抄收</translation>
    </message>
    <message>
        <source>边听边打出听到的字符，按回车开始或结束</source>
        <translation>邊聽邊打出聽到的字元，按 Enter 開始或結束</translation>
    </message>
    <message>
        <source>逐字符的抄收结果</source>
        <translation>逐字元的抄收結果</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>下一课(&amp;N)</source>
        <translation>下一課(&amp;N)</translation>
    </message>
    <message>
        <source>进入下一课</source>
        <translation>進入下一課</translation>
    </message>
    <message>
        <source>得分 90% 或以上时可以进入下一课</source>
        <translation>得分 90% 或以上時可以進入下一課</translation>
    </message>
    <message>
        <source>练习状态</source>
        <translation>練習狀態</translation>
    </message>
    <message>
        <source>材料(&amp;M)</source>
        <translation>材料(&amp;M)</translation>
    </message>
    <message>
        <source>课(&amp;L)</source>
        <translation>課(&amp;L)</translation>
    </message>
    <message>
        <source>字符速度(&amp;W)</source>
        <translation>字元速度(&amp;W)</translation>
    </message>
    <message>
        <source>总速度(&amp;F)</source>
        <translation>總速度(&amp;F)</translation>
    </message>
    <message>
        <source>每组字符(&amp;G)</source>
        <translation>每組字元(&amp;G)</translation>
    </message>
    <message>
        <source>数量(&amp;C)</source>
        <translation>數量(&amp;C)</translation>
    </message>
    <message>
        <source>自己的文字(&amp;T)</source>
        <translation>自己的文字(&amp;T)</translation>
    </message>
    <message>
        <source>抄收(&amp;A)</source>
        <translation>抄收(&amp;A)</translation>
    </message>
    <message>
        <source>播放完毕。抄完后按回车评分。</source>
        <translation>播放完畢。抄完後按 Enter 評分。</translation>
    </message>
    <message>
        <source>本课字符：%1（新字符 %2）</source>
        <translation>本課字元：%1（新字元 %2）</translation>
    </message>
    <message>
        <source>本课的字符还拼不出常用词，请选更后面的课或别的材料。</source>
        <translation>本課的字元還拼不出常用詞，請選更後面的課或別的材料。</translation>
    </message>
    <message>
        <source>呼号要用到数字，从第 %1 课起才有。</source>
        <translation>呼號要用到數字，從第 %1 課起才有。</translation>
    </message>
    <message>
        <source>本课的字符还拼不出通联用语。</source>
        <translation>本課的字元還拼不出通聯用語。</translation>
    </message>
    <message>
        <source>自己的文字里没有可以发送的字符（字母、数字和 . , = / ?）。</source>
        <translation>自己的文字裡沒有可以傳送的字元（字母、數字和 . , = / ?）。</translation>
    </message>
    <message>
        <source>正在播放（文字太长，只发送前 %1 个字符）…</source>
        <translation>正在播放（文字太長，只傳送前 %1 個字元）…</translation>
    </message>
    <message>
        <source>正在播放：%1 WPM，总速度 %2 WPM。</source>
        <translation>正在播放：%1 WPM，總速度 %2 WPM。</translation>
    </message>
    <message>
        <source>本轮已停止，没有评分，也没有记下。</source>
        <translation>本輪已停止，沒有評分，也沒有記下。</translation>
    </message>
    <message>
        <source>练习记录无法打开，这一轮没有记下。</source>
        <translation>練習紀錄無法開啟，這一輪沒有記下。</translation>
    </message>
    <message>
        <source>得分 %1% 以上：可以进入第 %2 课（新字符 %3）。</source>
        <translation>得分 %1% 以上：可以進入第 %2 課（新字元 %3）。</translation>
    </message>
    <message>
        <source>这一轮已记下。按回车再练一轮。</source>
        <translation>這一輪已記下。按 Enter 再練一輪。</translation>
    </message>
    <message>
        <source>第 %1 课。按回车开始。</source>
        <translation>第 %1 課。按 Enter 開始。</translation>
    </message>
    <message>
        <source>开始一轮练习</source>
        <translation>開始一輪練習</translation>
    </message>
    <message>
        <source>停止这一轮，不评分</source>
        <translation>停止這一輪，不評分</translation>
    </message>
    <message>
        <source>给这一轮的抄收评分</source>
        <translation>給這一輪的抄收評分</translation>
    </message>
</context>
<context>
    <name>corvane::PracticeWindow</name>
    <message>
        <source>莫尔斯码抄收练习</source>
        <translation>摩斯電碼抄收練習</translation>
    </message>
    <message>
        <source>练习和进度</source>
        <translation>練習和進度</translation>
    </message>
    <message>
        <source>练习(&amp;P)</source>
        <translation>練習(&amp;P)</translation>
    </message>
    <message>
        <source>进度(&amp;H)</source>
        <translation>進度(&amp;H)</translation>
    </message>
    <message>
        <source>可以照常练习，但各轮的成绩不会记下。</source>
        <translation>可以照常練習，但各輪的成績不會記下。</translation>
    </message>
</context>
<context>
    <name>corvane::PracticeWindowPart</name>
    <message>
        <source>练习(&amp;P)…</source>
        <translation>練習(&amp;P)…</translation>
    </message>
    <message>
        <source>抄收练习</source>
        <translation>抄收練習</translation>
    </message>
    <message>
        <source>打开练习窗口：科赫法课程、抄收评分和进度图表（Ctrl+L）</source>
        <translation>開啟練習視窗：科赫法課程、抄收評分和進度圖表（Ctrl+L）</translation>
    </message>
</context>
<context>
    <name>corvane::ProgressStore</name>
    <message>
        <source>无法打开练习记录 %1：%2</source>
        <translation>無法開啟練習紀錄 %1：%2</translation>
    </message>
    <message>
        <source>练习记录 %1 已损坏，也无法移开。</source>
        <translation>練習紀錄 %1 已損壞，也無法移開。</translation>
    </message>
    <message>
        <source>练习记录已损坏，已移到
%1
新的记录从空白开始。</source>
        <translation>練習紀錄已損壞，已移到
%1
新的紀錄從空白開始。</translation>
    </message>
    <message>
        <source>无法建立存放练习记录的文件夹 %1。</source>
        <translation>無法建立存放練習紀錄的資料夾 %1。</translation>
    </message>
    <message>
        <source>练习记录 %1 来自较新的版本，本次的练习不会记下。</source>
        <translation>練習紀錄 %1 來自較新的版本，本次的練習不會記下。</translation>
    </message>
    <message>
        <source>无法新建练习记录 %1。</source>
        <translation>無法新建練習紀錄 %1。</translation>
    </message>
    <message>
        <source>无法记下这一轮练习：%1</source>
        <translation>無法記下這一輪練習：%1</translation>
    </message>
</context>
<context>
    <name>corvane::ProgressView</name>
    <message>
        <source>练习进度</source>
        <translation>練習進度</translation>
    </message>
    <message>
        <source>练习进度摘要</source>
        <translation>練習進度摘要</translation>
    </message>
    <message>
        <source>各轮准确率</source>
        <translation>各輪準確率</translation>
    </message>
    <message>
        <source>各字符的错误次数</source>
        <translation>各字元的錯誤次數</translation>
    </message>
    <message>
        <source>各轮准确率图</source>
        <translation>各輪準確率圖</translation>
    </message>
    <message>
        <source>各字符错误次数图</source>
        <translation>各字元錯誤次數圖</translation>
    </message>
    <message>
        <source>导出 CSV(&amp;E)...</source>
        <translation>匯出 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>把练习记录导出为 CSV 文件</source>
        <translation>把練習紀錄匯出為 CSV 檔案</translation>
    </message>
    <message>
        <source>每轮一行：日期、课、速度、字符数、错误和得分</source>
        <translation>每輪一行：日期、課、速度、字元數、錯誤和得分</translation>
    </message>
    <message>
        <source>导出练习记录</source>
        <translation>匯出練習紀錄</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>准确率</source>
        <translation>準確率</translation>
    </message>
    <message>
        <source>升级线 %1%</source>
        <translation>升級線 %1%</translation>
    </message>
    <message>
        <source>得分 (%)</source>
        <translation>得分 (%)</translation>
    </message>
    <message>
        <source>还没有练习记录。</source>
        <translation>還沒有練習紀錄。</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 轮；最近一轮：第 %1 课，得分 %2%。</source>
        <translation>
            <numerusform>共 %n 輪；最近一輪：第 %1 課，得分 %2%。</numerusform>
        </translation>
    </message>
    <message>
        <source>错误次数</source>
        <translation>錯誤次數</translation>
    </message>
    <message>
        <source>还没有抄错的字符。</source>
        <translation>還沒有抄錯的字元。</translation>
    </message>
    <message>
        <source>错误最多的字符：%1</source>
        <translation>錯誤最多的字元：%1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
</context>
<context>
    <name>corvane::Reading</name>
    <message>
        <source>（无此码）</source>
        <translation>（無此碼）</translation>
    </message>
    <message>
        <source>台湾码本</source>
        <translation>台灣碼本</translation>
    </message>
    <message>
        <source>大陆码本</source>
        <translation>大陸碼本</translation>
    </message>
    <message>
        <source>电报读法（%1）</source>
        <translation>電報讀法（%1）</translation>
    </message>
    <message>
        <source>电码</source>
        <translation>電碼</translation>
    </message>
    <message>
        <source>汉字</source>
        <translation>漢字</translation>
    </message>
    <message>
        <source>%1读作</source>
        <translation>%1讀作</translation>
    </message>
    <message>
        <source>读音</source>
        <translation>讀音</translation>
    </message>
    <message>
        <source>英文释义</source>
        <translation>英文釋義</translation>
    </message>
</context>
<context>
    <name>corvane::ReadingView</name>
    <message>
        <source>读法说明</source>
        <translation>讀法說明</translation>
    </message>
    <message>
        <source>显示英文释义(&amp;G)</source>
        <translation>顯示英文釋義(&amp;G)</translation>
    </message>
    <message>
        <source>显示英文释义</source>
        <translation>顯示英文釋義</translation>
    </message>
    <message>
        <source>电报读法表</source>
        <translation>電報讀法表</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>复制读法</source>
        <translation>複製讀法</translation>
    </message>
    <message>
        <source>保存(&amp;S)...</source>
        <translation>儲存(&amp;S)...</translation>
    </message>
    <message>
        <source>保存读法为 CSV 或 HTML 文件</source>
        <translation>把讀法存成 CSV 或 HTML 檔案</translation>
    </message>
    <message>
        <source>打印(&amp;P)</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <source>打印读法</source>
        <translation>列印讀法</translation>
    </message>
    <message>
        <source>存为PDF文件(&amp;D)...</source>
        <translation>存成PDF檔案(&amp;D)...</translation>
    </message>
    <message>
        <source>把读法存为PDF文件</source>
        <translation>把讀法存成PDF檔案</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>关闭读法窗口</source>
        <translation>關閉讀法視窗</translation>
    </message>
    <message>
        <source>只列出前 %1 个字。</source>
        <translation>只列出前 %1 個字。</translation>
    </message>
    <message>
        <source>汉字窗口中没有汉字。</source>
        <translation>漢字視窗中沒有漢字。</translation>
    </message>
    <message>
        <source>共 %1 个字。</source>
        <translation>共 %1 個字。</translation>
    </message>
    <message>
        <source>没有设置默认打印机!</source>
        <translation>沒有設定預設印表機!</translation>
    </message>
    <message>
        <source>存为PDF文件(&amp;S)...</source>
        <translation>存成PDF檔案(&amp;S)...</translation>
    </message>
    <message>
        <source>存为PDF文件</source>
        <translation>存成PDF檔案</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>HTML 文件 (*.html *.htm)</source>
        <translation>HTML 檔案 (*.html *.htm)</translation>
    </message>
    <message>
        <source>PDF file(*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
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
<context>
    <name>corvane::SignalListModel</name>
    <message>
        <source>这个信号已经结束</source>
        <translation>這個訊號已經結束</translation>
    </message>
    <message>
        <source>音调</source>
        <translation>音調</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>信噪比</source>
        <translation>訊雜比</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>文字</translation>
    </message>
</context>
<context>
    <name>corvane::StateKeeper</name>
    <message>
        <source>无法保留窗口的内容：%1 不是文件夹，而是一个链接或文件，不会使用。</source>
        <translation>無法保留視窗的內容：%1 不是資料夾，而是一個連結或檔案，不會使用。</translation>
    </message>
    <message>
        <source>无法保留窗口的内容：文件夹 %1 属于另一个用户（%2），不会使用。</source>
        <translation>無法保留視窗的內容：資料夾 %1 屬於另一個使用者（%2），不會使用。</translation>
    </message>
    <message>
        <source>无法保留窗口的内容：%1</source>
        <translation>無法保留視窗的內容：%1</translation>
    </message>
    <message>
        <source>上次关闭时保留的内容无法读取：它来自较新的版本，已移到
%1</source>
        <translation>上次關閉時保留的內容無法讀取：它來自較新的版本，已移到
%1</translation>
    </message>
    <message>
        <source>上次关闭时保留的内容无法读取：它已损坏，已移到
%1</source>
        <translation>上次關閉時保留的內容無法讀取：它已損壞，已移到
%1</translation>
    </message>
    <message>
        <source>上次关闭时保留的内容太大（%1），可用内存不够，没有读取。它仍在
%2
下次启动时会再读取。</source>
        <translation>上次關閉時保留的內容太大（%1），可用記憶體不夠，沒有讀取。它仍在
%2
下次啟動時會再讀取。</translation>
    </message>
</context>
<context>
    <name>corvane::WaterfallWidget</name>
    <message>
        <source>瀑布图</source>
        <translation>瀑布圖</translation>
    </message>
    <message>
        <source>频率从左到右，时间从上往下，最新的在最上面；亮处是信号，标记是正在解码的信号及其速度。单击一个标记，主解码就跟随那个信号；也可以用左右方向键选择标记，按回车确认。</source>
        <translation>頻率從左到右，時間從上往下，最新的在最上面；亮處是訊號，標記是正在解碼的訊號及其速度。按一下標記，主解碼就跟隨那個訊號；也可以用左右方向鍵選擇標記，按 Enter 確認。</translation>
    </message>
</context>
</TS>
