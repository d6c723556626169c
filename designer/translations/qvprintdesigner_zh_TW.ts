<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>QvPrintDesigner</name>
    <message>
        <source>QvPrint 排版软件</source>
        <translation>QvPrint 排版軟體</translation>
    </message>
    <message>
        <source>QvPrint Designer</source>
        <translation>QvPrint 排版軟體</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>插入(&amp;I)</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <translation>開啟(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開啟(&amp;O)…</translation>
    </message>
    <message>
        <source>最近打开(&amp;R)</source>
        <translation>最近開啟(&amp;R)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近開啟(&amp;R)</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>另存为(&amp;A)…</source>
        <translation>另存新檔(&amp;A)…</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存新檔(&amp;A)…</translation>
    </message>
    <message>
        <source>页面设置(&amp;U)…</source>
        <translation>版面設定(&amp;U)…</translation>
    </message>
    <message>
        <source>Page Set&amp;up…</source>
        <translation>版面設定(&amp;U)…</translation>
    </message>
    <message>
        <source>打印别名(&amp;A)…</source>
        <translation>列印別名(&amp;L)…</translation>
    </message>
    <message>
        <source>Printer &amp;Alias…</source>
        <translation>列印別名(&amp;L)…</translation>
    </message>
    <message>
        <source>导入模板文本(&amp;I)…</source>
        <translation>匯入範本文字(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Import Job Text…</source>
        <translation>匯入範本文字(&amp;I)…</translation>
    </message>
    <message>
        <source>导出模板文本(&amp;E)…</source>
        <translation>匯出範本文字(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Export Job Text…</source>
        <translation>匯出範本文字(&amp;E)…</translation>
    </message>
    <message>
        <source>复制模板文本(&amp;C)</source>
        <translation>複製範本文字(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Copy Job Text</source>
        <translation>複製範本文字(&amp;C)</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>删除标签(&amp;D)</source>
        <translation>刪除標籤(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>刪除標籤(&amp;D)</translation>
    </message>
    <message>
        <source>清空标签(&amp;I)…</source>
        <translation>清空標籤(&amp;I)…</translation>
    </message>
    <message>
        <source>Remove All &amp;Items…</source>
        <translation>清空標籤(&amp;I)…</translation>
    </message>
    <message>
        <source>应用属性值(&amp;P)</source>
        <translation>套用屬性值(&amp;P)</translation>
    </message>
    <message>
        <source>A&amp;pply Properties</source>
        <translation>套用屬性值(&amp;P)</translation>
    </message>
    <message>
        <source>矩形(&amp;R)…</source>
        <translation>矩形(&amp;R)…</translation>
    </message>
    <message>
        <source>&amp;Rectangle…</source>
        <translation>矩形(&amp;R)…</translation>
    </message>
    <message>
        <source>圆形(&amp;C)…</source>
        <translation>圓形(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Circle…</source>
        <translation>圓形(&amp;C)…</translation>
    </message>
    <message>
        <source>竖线(&amp;V)…</source>
        <translation>垂直線(&amp;V)…</translation>
    </message>
    <message>
        <source>&amp;Vertical Line…</source>
        <translation>垂直線(&amp;V)…</translation>
    </message>
    <message>
        <source>横线(&amp;H)…</source>
        <translation>水平線(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Horizontal Line…</source>
        <translation>水平線(&amp;H)…</translation>
    </message>
    <message>
        <source>文字(&amp;T)…</source>
        <translation>文字(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Text…</source>
        <translation>文字(&amp;T)…</translation>
    </message>
    <message>
        <source>图片(&amp;P)…</source>
        <translation>圖片(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Picture…</source>
        <translation>圖片(&amp;P)…</translation>
    </message>
    <message>
        <source>二维码(&amp;Q)…</source>
        <translation>QR 碼(&amp;Q)…</translation>
    </message>
    <message>
        <source>&amp;QR Code…</source>
        <translation>QR 碼(&amp;Q)…</translation>
    </message>
    <message>
        <source>条码(&amp;B)…</source>
        <translation>條碼(&amp;B)…</translation>
    </message>
    <message>
        <source>&amp;Barcode…</source>
        <translation>條碼(&amp;B)…</translation>
    </message>
    <message>
        <source>整体移动面板(&amp;M)</source>
        <translation>整體移動面板(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Move-All Panel</source>
        <translation>整體移動面板(&amp;M)</translation>
    </message>
    <message>
        <source>放大(&amp;I)</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>缩小(&amp;O)</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>适合页面(&amp;F)</source>
        <translation>符合頁面(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Fit Page</source>
        <translation>符合頁面(&amp;F)</translation>
    </message>
    <message>
        <source>实际大小(&amp;A)</source>
        <translation>實際大小(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>實際大小(&amp;A)</translation>
    </message>
    <message>
        <source>对齐网格(&amp;G)</source>
        <translation>對齊格線(&amp;G)</translation>
    </message>
    <message>
        <source>Snap &amp;Grid</source>
        <translation>對齊格線(&amp;G)</translation>
    </message>
    <message>
        <source>无网格(&amp;N)</source>
        <translation>無格線(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;No Grid</source>
        <translation>無格線(&amp;N)</translation>
    </message>
    <message>
        <source>网格 0.5 毫米(&amp;0)</source>
        <translation>格線 0.5 公釐(&amp;0)</translation>
    </message>
    <message>
        <source>Grid &amp;0.5 mm</source>
        <translation>格線 0.5 公釐(&amp;0)</translation>
    </message>
    <message>
        <source>网格 1 毫米(&amp;1)</source>
        <translation>格線 1 公釐(&amp;1)</translation>
    </message>
    <message>
        <source>Grid &amp;1 mm</source>
        <translation>格線 1 公釐(&amp;1)</translation>
    </message>
    <message>
        <source>网格 5 毫米(&amp;5)</source>
        <translation>格線 5 公釐(&amp;5)</translation>
    </message>
    <message>
        <source>Grid &amp;5 mm</source>
        <translation>格線 5 公釐(&amp;5)</translation>
    </message>
    <message>
        <source>按打印效果预览(&amp;P)…</source>
        <translation>依列印效果預覽(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Preview as Printed…</source>
        <translation>依列印效果預覽(&amp;P)…</translation>
    </message>
    <message>
        <source>按打印效果预览</source>
        <translation>依列印效果預覽</translation>
    </message>
    <message>
        <source>Preview as Printed</source>
        <translation>依列印效果預覽</translation>
    </message>
    <message>
        <source>打印机分辨率：</source>
        <translation>印表機解析度：</translation>
    </message>
    <message>
        <source>Printer resolution:</source>
        <translation>印表機解析度：</translation>
    </message>
    <message>
        <source>结果：%1</source>
        <translation>結果：%1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>結果：%1</translation>
    </message>
    <message>
        <source>打印服务拒绝了此任务：不会打印任何内容。</source>
        <translation>列印服務拒絕了此任務：不會列印任何內容。</translation>
    </message>
    <message>
        <source>The service refused the job: nothing would print.</source>
        <translation>列印服務拒絕了此任務：不會列印任何內容。</translation>
    </message>
    <message>
        <source>打印服务会拒绝此标签：此处按设计器的理解绘制。</source>
        <translation>列印服務會拒絕此標籤：此處依設計器的理解繪製。</translation>
    </message>
    <message>
        <source>The printer service would refuse this item: it is drawn here as the designer sees it.</source>
        <translation>列印服務會拒絕此標籤：此處依設計器的理解繪製。</translation>
    </message>
    <message>
        <source>此标签超出页面：打印时会被裁掉。</source>
        <translation>此標籤超出頁面：列印時會被裁掉。</translation>
    </message>
    <message>
        <source>This item reaches outside the page: the printer would cut it.</source>
        <translation>此標籤超出頁面：列印時會被裁掉。</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>新建一个空白设计</source>
        <translation>新增一個空白設計</translation>
    </message>
    <message>
        <source>Start a new, empty design</source>
        <translation>新增一個空白設計</translation>
    </message>
    <message>
        <source>打开设计文件</source>
        <translation>開啟設計檔案</translation>
    </message>
    <message>
        <source>Open a design file</source>
        <translation>開啟設計檔案</translation>
    </message>
    <message>
        <source>将设计保存到文件</source>
        <translation>將設計儲存到檔案</translation>
    </message>
    <message>
        <source>Save the design to its file</source>
        <translation>將設計儲存到檔案</translation>
    </message>
    <message>
        <source>将设计另存为新文件</source>
        <translation>將設計另存為新檔案</translation>
    </message>
    <message>
        <source>Save the design to a new file</source>
        <translation>將設計另存為新檔案</translation>
    </message>
    <message>
        <source>标签的纸张大小和方向</source>
        <translation>標籤的紙張大小和方向</translation>
    </message>
    <message>
        <source>Paper size and orientation of the label</source>
        <translation>標籤的紙張大小和方向</translation>
    </message>
    <message>
        <source>模板文本指定的打印机别名</source>
        <translation>範本文字指定的印表機別名</translation>
    </message>
    <message>
        <source>The printer alias the job text names</source>
        <translation>範本文字指定的印表機別名</translation>
    </message>
    <message>
        <source>添加模板文本中的标签</source>
        <translation>新增範本文字中的標籤</translation>
    </message>
    <message>
        <source>Add the items of a job text</source>
        <translation>新增範本文字中的標籤</translation>
    </message>
    <message>
        <source>以模板文本显示设计</source>
        <translation>以範本文字顯示設計</translation>
    </message>
    <message>
        <source>Show the design as job text</source>
        <translation>以範本文字顯示設計</translation>
    </message>
    <message>
        <source>将设计复制为一行模板文本</source>
        <translation>將設計複製為一行範本文字</translation>
    </message>
    <message>
        <source>Copy the design as one line of job text</source>
        <translation>將設計複製為一行範本文字</translation>
    </message>
    <message>
        <source>关闭排版软件</source>
        <translation>關閉排版軟體</translation>
    </message>
    <message>
        <source>Close the designer</source>
        <translation>關閉排版軟體</translation>
    </message>
    <message>
        <source>撤销上一次修改</source>
        <translation>復原上一次修改</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>復原上一次修改</translation>
    </message>
    <message>
        <source>重做上一次撤销的修改</source>
        <translation>重做上一次復原的修改</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>重做上一次復原的修改</translation>
    </message>
    <message>
        <source>删除选中的标签</source>
        <translation>刪除選取的標籤</translation>
    </message>
    <message>
        <source>Delete the selected item</source>
        <translation>刪除選取的標籤</translation>
    </message>
    <message>
        <source>删除页面上的所有标签</source>
        <translation>刪除頁面上的所有標籤</translation>
    </message>
    <message>
        <source>Remove every item from the page</source>
        <translation>刪除頁面上的所有標籤</translation>
    </message>
    <message>
        <source>应用属性页上的值</source>
        <translation>套用屬性頁上的值</translation>
    </message>
    <message>
        <source>Apply the values of the property page</source>
        <translation>套用屬性頁上的值</translation>
    </message>
    <message>
        <source>添加矩形</source>
        <translation>新增矩形</translation>
    </message>
    <message>
        <source>Add a rectangle</source>
        <translation>新增矩形</translation>
    </message>
    <message>
        <source>添加圆形或椭圆</source>
        <translation>新增圓形或橢圓</translation>
    </message>
    <message>
        <source>Add a circle or ellipse</source>
        <translation>新增圓形或橢圓</translation>
    </message>
    <message>
        <source>添加竖线</source>
        <translation>新增垂直線</translation>
    </message>
    <message>
        <source>Add a vertical line</source>
        <translation>新增垂直線</translation>
    </message>
    <message>
        <source>添加横线</source>
        <translation>新增水平線</translation>
    </message>
    <message>
        <source>Add a horizontal line</source>
        <translation>新增水平線</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>新增文字</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>新增文字</translation>
    </message>
    <message>
        <source>从网址添加图片</source>
        <translation>從網址新增圖片</translation>
    </message>
    <message>
        <source>Add a picture from a web address</source>
        <translation>從網址新增圖片</translation>
    </message>
    <message>
        <source>添加二维码</source>
        <translation>新增 QR 碼</translation>
    </message>
    <message>
        <source>Add a QR code</source>
        <translation>新增 QR 碼</translation>
    </message>
    <message>
        <source>添加条码</source>
        <translation>新增條碼</translation>
    </message>
    <message>
        <source>Add a barcode</source>
        <translation>新增條碼</translation>
    </message>
    <message>
        <source>显示整体移动所有标签的面板</source>
        <translation>顯示整體移動所有標籤的面板</translation>
    </message>
    <message>
        <source>Show the panel that moves all items at once</source>
        <translation>顯示整體移動所有標籤的面板</translation>
    </message>
    <message>
        <source>关于排版软件</source>
        <translation>關於排版軟體</translation>
    </message>
    <message>
        <source>About the designer</source>
        <translation>關於排版軟體</translation>
    </message>
    <message>
        <source>添加矩形标签</source>
        <translation>新增矩形標籤</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>新增矩形標籤</translation>
    </message>
    <message>
        <source>添加圆形标签</source>
        <translation>新增圓形標籤</translation>
    </message>
    <message>
        <source>Add Circle</source>
        <translation>新增圓形標籤</translation>
    </message>
    <message>
        <source>添加竖线标签</source>
        <translation>新增垂直線標籤</translation>
    </message>
    <message>
        <source>Add V-Line</source>
        <translation>新增垂直線標籤</translation>
    </message>
    <message>
        <source>添加横线标签</source>
        <translation>新增水平線標籤</translation>
    </message>
    <message>
        <source>Add H-Line</source>
        <translation>新增水平線標籤</translation>
    </message>
    <message>
        <source>添加文字标签</source>
        <translation>新增文字標籤</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>新增文字標籤</translation>
    </message>
    <message>
        <source>添加图片标签</source>
        <translation>新增圖片標籤</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>新增圖片標籤</translation>
    </message>
    <message>
        <source>添加二维码标签</source>
        <translation>新增 QR 碼標籤</translation>
    </message>
    <message>
        <source>Add QR Code</source>
        <translation>新增 QR 碼標籤</translation>
    </message>
    <message>
        <source>添加条码标签</source>
        <translation>新增條碼標籤</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>新增條碼標籤</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>刪除標籤</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>刪除標籤</translation>
    </message>
    <message>
        <source>清空标签</source>
        <translation>清空標籤</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>清空標籤</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>確定匯入</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>设置打印别名</source>
        <translation>設定列印別名</translation>
    </message>
    <message>
        <source>Printer Alias</source>
        <translation>設定列印別名</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>设计文件 (*.txt);;所有文件 (*)</source>
        <translation>設計檔案 (*.txt);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Designs (*.txt);;All files (*)</source>
        <translation>設計檔案 (*.txt);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>整体移动所有标签</source>
        <translation>整體移動所有標籤</translation>
    </message>
    <message>
        <source>Move all items</source>
        <translation>整體移動所有標籤</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>向上移動</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上移動</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>向下移動</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下移動</translation>
    </message>
    <message>
        <source>向左移动</source>
        <translation>向左移動</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>向左移動</translation>
    </message>
    <message>
        <source>向右移动</source>
        <translation>向右移動</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>向右移動</translation>
    </message>
    <message>
        <source>请选择或添加标签！</source>
        <translation>請選擇或新增標籤！</translation>
    </message>
    <message>
        <source>Select an item, or add one!</source>
        <translation>請選擇或新增標籤！</translation>
    </message>
    <message>
        <source>默认页</source>
        <translation>預設頁</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>預設頁</translation>
    </message>
    <message>
        <source>矩形标签</source>
        <translation>矩形標籤</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形標籤</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>圓形標籤</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圓形標籤</translation>
    </message>
    <message>
        <source>竖线标签</source>
        <translation>垂直線標籤</translation>
    </message>
    <message>
        <source>Vertical line</source>
        <translation>垂直線標籤</translation>
    </message>
    <message>
        <source>横线标签</source>
        <translation>水平線標籤</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>水平線標籤</translation>
    </message>
    <message>
        <source>文字标签</source>
        <translation>文字標籤</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字內容</translation>
    </message>
    <message>
        <source>图片标签</source>
        <translation>圖片標籤</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片標籤</translation>
    </message>
    <message>
        <source>二维码标签</source>
        <translation>QR 碼標籤</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR 碼標籤</translation>
    </message>
    <message>
        <source>条码标签</source>
        <translation>條碼標籤</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>條碼標籤</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>標籤名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>標籤名稱</translation>
    </message>
    <message>
        <source>左边距(mm)</source>
        <translation>左邊距(mm)</translation>
    </message>
    <message>
        <source>Left (mm)</source>
        <translation>左邊距(單位公釐)</translation>
    </message>
    <message>
        <source>上边距(mm)</source>
        <translation>上邊距(mm)</translation>
    </message>
    <message>
        <source>Top (mm)</source>
        <translation>上邊距(單位公釐)</translation>
    </message>
    <message>
        <source>宽度(mm)</source>
        <translation>寬度(mm)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>圖片寬度(單位公釐)</translation>
    </message>
    <message>
        <source>高度(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>圖片高度(單位公釐)</translation>
    </message>
    <message>
        <source>矩形宽度(mm)</source>
        <translation>矩形寬度(mm)</translation>
    </message>
    <message>
        <source>矩形高度(mm)</source>
        <translation>矩形高度(mm)</translation>
    </message>
    <message>
        <source>图片宽度(mm)</source>
        <translation>圖片寬度(mm)</translation>
    </message>
    <message>
        <source>图片高度(mm)</source>
        <translation>圖片高度(mm)</translation>
    </message>
    <message>
        <source>二维码左边距(mm)</source>
        <translation>QR 碼左邊距(mm)</translation>
    </message>
    <message>
        <source>二维码上边距(mm)</source>
        <translation>QR 碼上邊距(mm)</translation>
    </message>
    <message>
        <source>条码左边距(mm)</source>
        <translation>條碼左邊距(mm)</translation>
    </message>
    <message>
        <source>条码上边距(mm)</source>
        <translation>條碼上邊距(mm)</translation>
    </message>
    <message>
        <source>左边距(单位毫米)</source>
        <translation>左邊距(單位公釐)</translation>
    </message>
    <message>
        <source>上边距(单位毫米)</source>
        <translation>上邊距(單位公釐)</translation>
    </message>
    <message>
        <source>宽度(单位毫米)</source>
        <translation>寬度(單位公釐)</translation>
    </message>
    <message>
        <source>高度(单位毫米)</source>
        <translation>高度(單位公釐)</translation>
    </message>
    <message>
        <source>矩形宽度(单位毫米)</source>
        <translation>矩形寬度(單位公釐)</translation>
    </message>
    <message>
        <source>矩形高度(单位毫米)</source>
        <translation>矩形高度(單位公釐)</translation>
    </message>
    <message>
        <source>图片宽度(单位毫米)</source>
        <translation>圖片寬度(單位公釐)</translation>
    </message>
    <message>
        <source>图片高度(单位毫米)</source>
        <translation>圖片高度(單位公釐)</translation>
    </message>
    <message>
        <source>内填充颜色</source>
        <translation>內部填滿顏色</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>內部填滿顏色</translation>
    </message>
    <message>
        <source>边框宽度</source>
        <translation>框線寬度</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>框線寬度</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>框線顏色</translation>
    </message>
    <message>
        <source>Border colour</source>
        <translation>框線顏色</translation>
    </message>
    <message>
        <source>竖线颜色</source>
        <translation>垂直線顏色</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>水平線顏色</translation>
    </message>
    <message>
        <source>横线颜色</source>
        <translation>水平線顏色</translation>
    </message>
    <message>
        <source>字体名称</source>
        <translation>字型名稱</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型名稱</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <source>字体背景颜色</source>
        <translation>字型背景顏色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>字体样式</source>
        <translation>字型樣式</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>字型樣式</translation>
    </message>
    <message>
        <source>字体对齐方式</source>
        <translation>字型對齊方式</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>字型對齊方式</translation>
    </message>
    <message>
        <source>固定文字标签宽度（自动换行）</source>
        <translation>固定文字標籤寬度（自動換行）</translation>
    </message>
    <message>
        <source>Fixed width (wraps lines)</source>
        <translation>固定文字標籤寬度（自動換行）</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>文字內容</translation>
    </message>
    <message>
        <source>使用图片原始大小</source>
        <translation>使用圖片原始大小</translation>
    </message>
    <message>
        <source>Picture&apos;s own size</source>
        <translation>使用圖片原始大小</translation>
    </message>
    <message>
        <source>图片URL地址</source>
        <translation>圖片URL網址</translation>
    </message>
    <message>
        <source>Picture URL</source>
        <translation>圖片URL網址</translation>
    </message>
    <message>
        <source>图片URL地址(http或https)</source>
        <translation>圖片URL網址(http或https)</translation>
    </message>
    <message>
        <source>Picture URL (http or https)</source>
        <translation>圖片URL網址(http或https)</translation>
    </message>
    <message>
        <source>二维码点大小(像素)</source>
        <translation>QR 碼點大小(像素)</translation>
    </message>
    <message>
        <source>Module (dots)</source>
        <translation>條碼線寬大小(像素)</translation>
    </message>
    <message>
        <source>二维码颜色</source>
        <translation>QR 碼顏色</translation>
    </message>
    <message>
        <source>QR colour</source>
        <translation>QR 碼顏色</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>QR 碼內容</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>條碼內容</translation>
    </message>
    <message>
        <source>条码类型</source>
        <translation>條碼類型</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>條碼類型</translation>
    </message>
    <message>
        <source>条码高度(像素)</source>
        <translation>條碼高度(像素)</translation>
    </message>
    <message>
        <source>Height (dots)</source>
        <translation>條碼高度(像素)</translation>
    </message>
    <message>
        <source>条码线宽大小(像素)</source>
        <translation>條碼線寬大小(像素)</translation>
    </message>
    <message>
        <source>条码旋转角度</source>
        <translation>條碼旋轉角度</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>條碼旋轉角度</translation>
    </message>
    <message>
        <source>是否使用校检</source>
        <translation>是否使用檢查碼</translation>
    </message>
    <message>
        <source>Check digit</source>
        <translation>是否使用檢查碼</translation>
    </message>
    <message>
        <source>  (必须是数字)</source>
        <translation>  (必須是數字)</translation>
    </message>
    <message>
        <source>  (digits only)</source>
        <translation>  (必須是數字)</translation>
    </message>
    <message>
        <source>  (必须是数字，且只能是8位)</source>
        <translation>  (必須是數字，且只能是8位)</translation>
    </message>
    <message>
        <source>  (8 digits only)</source>
        <translation>  (必須是數字，且只能是8位)</translation>
    </message>
    <message>
        <source>条码颜色</source>
        <translation>條碼顏色</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <translation>條碼顏色</translation>
    </message>
    <message>
        <source>条码内容</source>
        <translation>條碼內容</translation>
    </message>
    <message>
        <source>更新标签属性值</source>
        <translation>更新標籤屬性值</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>更新標籤屬性值</translation>
    </message>
    <message>
        <source>0 - 默认</source>
        <translation>0 - 預設</translation>
    </message>
    <message>
        <source>0 - Regular</source>
        <translation>0 - 預設</translation>
    </message>
    <message>
        <source>1 - 加粗</source>
        <translation>1 - 粗體</translation>
    </message>
    <message>
        <source>1 - Bold</source>
        <translation>1 - 粗體</translation>
    </message>
    <message>
        <source>2 - 加斜</source>
        <translation>2 - 斜體</translation>
    </message>
    <message>
        <source>2 - Italic</source>
        <translation>2 - 斜體</translation>
    </message>
    <message>
        <source>3 - 加下划线</source>
        <translation>3 - 底線</translation>
    </message>
    <message>
        <source>3 - Underline</source>
        <translation>3 - 底線</translation>
    </message>
    <message>
        <source>4 - 加删除线</source>
        <translation>4 - 刪除線</translation>
    </message>
    <message>
        <source>4 - Strike out</source>
        <translation>4 - 刪除線</translation>
    </message>
    <message>
        <source>0 - 左对齐</source>
        <translation>0 - 靠左對齊</translation>
    </message>
    <message>
        <source>0 - Left</source>
        <translation>0 - 靠左對齊</translation>
    </message>
    <message>
        <source>1 - 居中</source>
        <translation>1 - 置中</translation>
    </message>
    <message>
        <source>1 - Centre</source>
        <translation>1 - 置中</translation>
    </message>
    <message>
        <source>2 - 右对齐</source>
        <translation>2 - 靠右對齊</translation>
    </message>
    <message>
        <source>2 - Right</source>
        <translation>2 - 靠右對齊</translation>
    </message>
    <message>
        <source>0 - 不使用</source>
        <translation>0 - 不使用</translation>
    </message>
    <message>
        <source>0 - No</source>
        <translation>0 - 不使用</translation>
    </message>
    <message>
        <source>1 - 使用</source>
        <translation>1 - 使用</translation>
    </message>
    <message>
        <source>1 - Yes</source>
        <translation>1 - 使用</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>栗色</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>橄榄色</source>
        <translation>橄欖色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄欖色</translation>
    </message>
    <message>
        <source>藏青色</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>蓝绿色</source>
        <translation>藍綠色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>藍綠色</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>银色</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>酸橙色</source>
        <translation>萊姆色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>萊姆色</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>紫红色</source>
        <translation>紫紅色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫紅色</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>钱绿色</source>
        <translation>錢綠色</translation>
    </message>
    <message>
        <source>Money green</source>
        <translation>錢綠色</translation>
    </message>
    <message>
        <source>天蓝色</source>
        <translation>天藍色</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>天藍色</translation>
    </message>
    <message>
        <source>奶油色</source>
        <translation>奶油色</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>奶油色</translation>
    </message>
    <message>
        <source>中灰色</source>
        <translation>中灰色</translation>
    </message>
    <message>
        <source>Medium grey</source>
        <translation>中灰色</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>自訂...</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自訂...</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>自訂顏色</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>自訂顏色</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>不儲存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>不儲存</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>確定匯入</translation>
    </message>
    <message>
        <source>打印别名</source>
        <translation>列印別名</translation>
    </message>
    <message>
        <source>Printer alias</source>
        <translation>列印別名</translation>
    </message>
    <message>
        <source>在毫米页面上排版文字、形状、图片、二维码和条码，
导出的模板文本由网页发送给 QvPrint 打印服务。</source>
        <translation>在公釐頁面上排版文字、形狀、圖片、QR 碼和條碼，
匯出的範本文字由網頁傳送給 QvPrint 列印服務。</translation>
    </message>
    <message>
        <source>Lays out texts, shapes, pictures, QR codes and barcodes on a millimetre page;
a web page sends the exported job text to the QvPrint service.</source>
        <translation>在公釐頁面上排版文字、形狀、圖片、QR 碼和條碼，
匯出的範本文字由網頁傳送給 QvPrint 列印服務。</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>版面設定</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>版面設定</translation>
    </message>
    <message>
        <source>纸张</source>
        <translation>紙張</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>紙張</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>常用規格</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>常用規格</translation>
    </message>
    <message>
        <source>标签 80 × 60 mm</source>
        <translation>標籤 80 × 60 mm</translation>
    </message>
    <message>
        <source>Label 80 × 60 mm</source>
        <translation>標籤 80 × 60 mm</translation>
    </message>
    <message>
        <source>标签 40 × 30 mm</source>
        <translation>標籤 40 × 30 mm</translation>
    </message>
    <message>
        <source>Label 40 × 30 mm</source>
        <translation>標籤 40 × 30 mm</translation>
    </message>
    <message>
        <source>58 mm 卷纸</source>
        <translation>58 mm 捲紙</translation>
    </message>
    <message>
        <source>Roll 58 mm</source>
        <translation>58 mm 捲紙</translation>
    </message>
    <message>
        <source>80 mm 卷纸</source>
        <translation>80 mm 捲紙</translation>
    </message>
    <message>
        <source>Roll 80 mm</source>
        <translation>80 mm 捲紙</translation>
    </message>
    <message>
        <source>标签名称仅允许英文+数字，且必须以英文字母开头。</source>
        <translation>標籤名稱僅允許英文+數字，且必須以英文字母開頭。</translation>
    </message>
    <message>
        <source>An item name may hold only English letters and digits, and must begin with a letter.</source>
        <translation>標籤名稱僅允許英文+數字，且必須以英文字母開頭。</translation>
    </message>
    <message>
        <source>标签名称已存在，请更换名称。</source>
        <translation>標籤名稱已存在，請更換名稱。</translation>
    </message>
    <message>
        <source>That item name is taken; please choose another.</source>
        <translation>標籤名稱已存在，請更換名稱。</translation>
    </message>
    <message>
        <source>条码内容不符合当前条码类型要求。</source>
        <translation>條碼內容不符合目前條碼類型要求。</translation>
    </message>
    <message>
        <source>The barcode content does not suit the barcode type.</source>
        <translation>條碼內容不符合目前條碼類型要求。</translation>
    </message>
    <message>
        <source>是否确定要删除标签[%1]？</source>
        <translation>是否確定要刪除標籤[%1]？</translation>
    </message>
    <message>
        <source>Delete the item [%1]?</source>
        <translation>是否確定要刪除標籤[%1]？</translation>
    </message>
    <message>
        <source>是否确定要清空标签？</source>
        <translation>是否確定要清空標籤？</translation>
    </message>
    <message>
        <source>Remove all items?</source>
        <translation>是否確定要清空標籤？</translation>
    </message>
    <message>
        <source>导入完成：成功 %1 个标签，跳过 %2 行。</source>
        <translation>匯入完成：成功 %1 個標籤，略過 %2 行。</translation>
    </message>
    <message>
        <source>Import done. Items added: %1. Lines skipped: %2.</source>
        <translation>匯入完成：成功 %1 個標籤，略過 %2 行。</translation>
    </message>
    <message>
        <source>以下条码过大，无法显示和打印：</source>
        <translation>以下條碼過大，無法顯示和列印：</translation>
    </message>
    <message>
        <source>These symbols are too large to show or print:</source>
        <translation>以下條碼過大，無法顯示和列印：</translation>
    </message>
    <message>
        <source>请先在报表上选中一个标签。</source>
        <translation>請先在報表上選取一個標籤。</translation>
    </message>
    <message>
        <source>Please select an item on the page first.</source>
        <translation>請先在報表上選取一個標籤。</translation>
    </message>
    <message>
        <source>当前属性页与选中的标签类型不一致。</source>
        <translation>目前屬性頁與選取的標籤類型不一致。</translation>
    </message>
    <message>
        <source>This property page is not for the selected item&apos;s kind.</source>
        <translation>目前屬性頁與選取的標籤類型不一致。</translation>
    </message>
    <message>
        <source>请输入要导入的内容。</source>
        <translation>請輸入要匯入的內容。</translation>
    </message>
    <message>
        <source>Please enter the text to import.</source>
        <translation>請輸入要匯入的內容。</translation>
    </message>
    <message>
        <source>设计“%1”有未保存的修改，是否先保存？</source>
        <translation>設計「%1」有未儲存的修改，是否先儲存？</translation>
    </message>
    <message>
        <source>The design “%1” has changes that are not saved. Save them first?</source>
        <translation>設計「%1」有未儲存的修改，是否先儲存？</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>無法開啟「%1」：%2</translation>
    </message>
    <message>
        <source>Cannot open “%1”: %2</source>
        <translation>無法開啟「%1」：%2</translation>
    </message>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>無法儲存「%1」：%2</translation>
    </message>
    <message>
        <source>Cannot save “%1”: %2</source>
        <translation>無法儲存「%1」：%2</translation>
    </message>
    <message>
        <source>“%1”中的以下行不是设计的记录，已略过：
%2</source>
        <translation>「%1」中的以下行不是設計的記錄，已略過：
%2</translation>
    </message>
    <message>
        <source>These lines of “%1” are no records of a design and were left out:
%2</source>
        <translation>「%1」中的以下行不是設計的記錄，已略過：
%2</translation>
    </message>
    <message>
        <source>文字“%1”含有%2，打印任务无法携带该字符：打印机会在此处截断文字。</source>
        <translation>文字「%1」含有%2，列印任務無法攜帶該字元：印表機會在此處截斷文字。</translation>
    </message>
    <message>
        <source>The text “%1” holds %2, which a print job cannot carry: the printer would stop the text there.</source>
        <translation>文字「%1」含有%2，列印任務無法攜帶該字元：印表機會在此處截斷文字。</translation>
    </message>
    <message>
        <source>换行符</source>
        <translation>換行字元</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>換行字元</translation>
    </message>
    <message>
        <source>请删除该字符。</source>
        <translation>請刪除該字元。</translation>
    </message>
    <message>
        <source>Please remove it.</source>
        <translation>請刪除該字元。</translation>
    </message>
    <message>
        <source>是否改用外形相似的全角字符“%1”？</source>
        <translation>是否改用外形相似的全形字元「%1」？</translation>
    </message>
    <message>
        <source>Use the full-width look-alike “%1” instead?</source>
        <translation>是否改用外形相似的全形字元「%1」？</translation>
    </message>
    <message>
        <source>请输入%2到%3之间的%1。</source>
        <translation>請輸入%2到%3之間的%1。</translation>
    </message>
    <message>
        <source>Type a %1 from %2 to %3.</source>
        <translation>請輸入%2到%3之間的%1。</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>整數</translation>
    </message>
    <message>
        <source>whole number</source>
        <translation>整數</translation>
    </message>
    <message>
        <source>毫米数</source>
        <translation>公釐數</translation>
    </message>
    <message>
        <source>number of millimetres</source>
        <translation>公釐數</translation>
    </message>
    <message>
        <source>模块：%2 dpi 时 %1 mm，%4 dpi 时 %3 mm；整个符号：%2 dpi 时 %5 × %6 mm，%4 dpi 时 %7 × %8 mm</source>
        <translation>模組：%2 dpi 時 %1 mm，%4 dpi 時 %3 mm；整個符號：%2 dpi 時 %5 × %6 mm，%4 dpi 時 %7 × %8 mm</translation>
    </message>
    <message>
        <source>Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi</source>
        <translation>模組：%2 dpi 時 %1 mm，%4 dpi 時 %3 mm；整個符號：%2 dpi 時 %5 × %6 mm，%4 dpi 時 %7 × %8 mm</translation>
    </message>
    <message>
        <source>内容不符合该符号的要求，无法计算尺寸。</source>
        <translation>內容不符合該符號的要求，無法計算尺寸。</translation>
    </message>
    <message>
        <source>The content does not suit this symbol: it has no size.</source>
        <translation>內容不符合該符號的要求，無法計算尺寸。</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>移到最上層(&amp;F)</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>移到最下層(&amp;B)</translation>
    </message>
    <message>
        <source>Put the selected item above all others: it prints over them</source>
        <translation>將選取的標籤放在最上層：列印時蓋在其他標籤之上</translation>
    </message>
    <message>
        <source>Put the selected item below all others: the others print over it</source>
        <translation>將選取的標籤放在最下層：其他標籤列印時蓋在它之上</translation>
    </message>
    <message>
        <source>改动 %1 行：设计器无法保留其中的值，打印会与原文不同。</source>
        <translation>改動 %1 行：設計器無法保留其中的值，列印會與原文不同。</translation>
    </message>
    <message>
        <source>Label 60 × 40 mm</source>
        <translation>標籤 60 × 40 mm</translation>
    </message>
    <message>
        <source>Label 100 × 150 mm</source>
        <translation>標籤 100 × 150 mm</translation>
    </message>
    <message>
        <source>Change Page Size…</source>
        <translation>變更頁面大小…</translation>
    </message>
    <message>
        <source>Page: %1%2 × %3 mm, %4</source>
        <translation>頁面：%1%2 × %3 mm，%4</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>圖片 (%1)</translation>
    </message>
    <message>
        <source>Job text copied: %1 characters, ready to paste into the web page</source>
        <translation>已複製列印工作文字：%1 個字元，可貼到網頁中</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>列印(&amp;P)…</translation>
    </message>
    <message>
        <source>Print the design to a printer alias of the service</source>
        <translation>將設計列印到服務的某個列印別名</translation>
    </message>
    <message>
        <source>Nothing printed: a part of the job was empty, or printing failed.</source>
        <translation>未列印：工作的某一部分為空，或列印失敗。</translation>
    </message>
    <message>
        <source>The paper header was refused.</source>
        <translation>紙張標頭被拒絕。</translation>
    </message>
    <message>
        <source>An item record was refused.</source>
        <translation>某個項目記錄被拒絕。</translation>
    </message>
    <message>
        <source>The service closed the connection without a result.</source>
        <translation>服務未傳回結果就關閉了連線。</translation>
    </message>
    <message>
        <source>The service gave no result within %1 s; the job may still print.</source>
        <translation>服務在 %1 秒內沒有傳回結果；工作仍可能會列印。</translation>
    </message>
    <message>
        <source>Sent to “%1” through the running service (port %2), without a result: %3</source>
        <translation>已透過正在執行的服務（連接埠 %2）傳送到「%1」，但沒有結果：%3</translation>
    </message>
    <message>
        <source>Printed to “%1” through the running service (port %2).</source>
        <translation>已透過正在執行的服務（連接埠 %2）列印到「%1」。</translation>
    </message>
    <message>
        <source>Printed to “%1” by the designer itself: no service answered on port %2.</source>
        <translation>已由設計器自己列印到「%1」：連接埠 %2 上沒有服務回應。</translation>
    </message>
    <message>
        <source>Not printed to “%1” through the running service (port %2): %3</source>
        <translation>未能透過正在執行的服務（連接埠 %2）列印到「%1」：%3</translation>
    </message>
    <message>
        <source>Not printed to “%1” by the designer itself (no service answered on port %2): %3</source>
        <translation>設計器自己未能列印到「%1」（連接埠 %2 上沒有服務回應）：%3</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Printer alias:</source>
        <translation>列印別名：</translation>
    </message>
    <message>
        <source>No line of printer.ini names this alias: the default printer prints it.</source>
        <translation>printer.ini 中沒有這個別名：由預設印表機列印。</translation>
    </message>
    <message>
        <source>Printer: %1 (%2)</source>
        <translation>印表機：%1（%2）</translation>
    </message>
</context>
</TS>
