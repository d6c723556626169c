<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>QvPrintDesigner</name>
    <message>
        <source>QvPrint 排版软件</source>
        <translation>QvPrint Designer</translation>
    </message>
    <message>
        <source>QvPrint Designer</source>
        <translation>QvPrint Designer</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>插入(&amp;I)</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>最近打开(&amp;R)</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>页面设置(&amp;U)…</source>
        <translation>Page Set&amp;up…</translation>
    </message>
    <message>
        <source>Page Set&amp;up…</source>
        <translation>Page Set&amp;up…</translation>
    </message>
    <message>
        <source>打印别名(&amp;A)…</source>
        <translation>Printer &amp;Alias…</translation>
    </message>
    <message>
        <source>Printer &amp;Alias…</source>
        <translation>Printer &amp;Alias…</translation>
    </message>
    <message>
        <source>导入模板文本(&amp;I)…</source>
        <translation>&amp;Import Job Text…</translation>
    </message>
    <message>
        <source>&amp;Import Job Text…</source>
        <translation>&amp;Import Job Text…</translation>
    </message>
    <message>
        <source>导出模板文本(&amp;E)…</source>
        <translation>&amp;Export Job Text…</translation>
    </message>
    <message>
        <source>&amp;Export Job Text…</source>
        <translation>&amp;Export Job Text…</translation>
    </message>
    <message>
        <source>复制模板文本(&amp;C)</source>
        <translation>&amp;Copy Job Text</translation>
    </message>
    <message>
        <source>&amp;Copy Job Text</source>
        <translation>&amp;Copy Job Text</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>删除标签(&amp;D)</source>
        <translation>&amp;Delete Item</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Delete Item</translation>
    </message>
    <message>
        <source>清空标签(&amp;I)…</source>
        <translation>Remove All &amp;Items…</translation>
    </message>
    <message>
        <source>Remove All &amp;Items…</source>
        <translation>Remove All &amp;Items…</translation>
    </message>
    <message>
        <source>应用属性值(&amp;P)</source>
        <translation>A&amp;pply Properties</translation>
    </message>
    <message>
        <source>A&amp;pply Properties</source>
        <translation>A&amp;pply Properties</translation>
    </message>
    <message>
        <source>矩形(&amp;R)…</source>
        <translation>&amp;Rectangle…</translation>
    </message>
    <message>
        <source>&amp;Rectangle…</source>
        <translation>&amp;Rectangle…</translation>
    </message>
    <message>
        <source>圆形(&amp;C)…</source>
        <translation>&amp;Circle…</translation>
    </message>
    <message>
        <source>&amp;Circle…</source>
        <translation>&amp;Circle…</translation>
    </message>
    <message>
        <source>竖线(&amp;V)…</source>
        <translation>&amp;Vertical Line…</translation>
    </message>
    <message>
        <source>&amp;Vertical Line…</source>
        <translation>&amp;Vertical Line…</translation>
    </message>
    <message>
        <source>横线(&amp;H)…</source>
        <translation>&amp;Horizontal Line…</translation>
    </message>
    <message>
        <source>&amp;Horizontal Line…</source>
        <translation>&amp;Horizontal Line…</translation>
    </message>
    <message>
        <source>文字(&amp;T)…</source>
        <translation>&amp;Text…</translation>
    </message>
    <message>
        <source>&amp;Text…</source>
        <translation>&amp;Text…</translation>
    </message>
    <message>
        <source>图片(&amp;P)…</source>
        <translation>&amp;Picture…</translation>
    </message>
    <message>
        <source>&amp;Picture…</source>
        <translation>&amp;Picture…</translation>
    </message>
    <message>
        <source>二维码(&amp;Q)…</source>
        <translation>&amp;QR Code…</translation>
    </message>
    <message>
        <source>&amp;QR Code…</source>
        <translation>&amp;QR Code…</translation>
    </message>
    <message>
        <source>条码(&amp;B)…</source>
        <translation>&amp;Barcode…</translation>
    </message>
    <message>
        <source>&amp;Barcode…</source>
        <translation>&amp;Barcode…</translation>
    </message>
    <message>
        <source>整体移动面板(&amp;M)</source>
        <translation>&amp;Move-All Panel</translation>
    </message>
    <message>
        <source>&amp;Move-All Panel</source>
        <translation>&amp;Move-All Panel</translation>
    </message>
    <message>
        <source>放大(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>缩小(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>适合页面(&amp;F)</source>
        <translation>&amp;Fit Page</translation>
    </message>
    <message>
        <source>&amp;Fit Page</source>
        <translation>&amp;Fit Page</translation>
    </message>
    <message>
        <source>实际大小(&amp;A)</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>对齐网格(&amp;G)</source>
        <translation>Snap &amp;Grid</translation>
    </message>
    <message>
        <source>Snap &amp;Grid</source>
        <translation>Snap &amp;Grid</translation>
    </message>
    <message>
        <source>无网格(&amp;N)</source>
        <translation>&amp;No Grid</translation>
    </message>
    <message>
        <source>&amp;No Grid</source>
        <translation>&amp;No Grid</translation>
    </message>
    <message>
        <source>网格 0.5 毫米(&amp;0)</source>
        <translation>Grid &amp;0.5 mm</translation>
    </message>
    <message>
        <source>Grid &amp;0.5 mm</source>
        <translation>Grid &amp;0.5 mm</translation>
    </message>
    <message>
        <source>网格 1 毫米(&amp;1)</source>
        <translation>Grid &amp;1 mm</translation>
    </message>
    <message>
        <source>Grid &amp;1 mm</source>
        <translation>Grid &amp;1 mm</translation>
    </message>
    <message>
        <source>网格 5 毫米(&amp;5)</source>
        <translation>Grid &amp;5 mm</translation>
    </message>
    <message>
        <source>Grid &amp;5 mm</source>
        <translation>Grid &amp;5 mm</translation>
    </message>
    <message>
        <source>按打印效果预览(&amp;P)…</source>
        <translation>&amp;Preview as Printed…</translation>
    </message>
    <message>
        <source>&amp;Preview as Printed…</source>
        <translation>&amp;Preview as Printed…</translation>
    </message>
    <message>
        <source>按打印效果预览</source>
        <translation>Preview as Printed</translation>
    </message>
    <message>
        <source>Preview as Printed</source>
        <translation>Preview as Printed</translation>
    </message>
    <message>
        <source>打印机分辨率：</source>
        <translation>Printer resolution:</translation>
    </message>
    <message>
        <source>Printer resolution:</source>
        <translation>Printer resolution:</translation>
    </message>
    <message>
        <source>结果：%1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>打印服务拒绝了此任务：不会打印任何内容。</source>
        <translation>The service refused the job: nothing would print.</translation>
    </message>
    <message>
        <source>The service refused the job: nothing would print.</source>
        <translation>The service refused the job: nothing would print.</translation>
    </message>
    <message>
        <source>打印服务会拒绝此标签：此处按设计器的理解绘制。</source>
        <translation>The printer service would refuse this item: it is drawn here as the designer sees it.</translation>
    </message>
    <message>
        <source>The printer service would refuse this item: it is drawn here as the designer sees it.</source>
        <translation>The printer service would refuse this item: it is drawn here as the designer sees it.</translation>
    </message>
    <message>
        <source>此标签超出页面：打印时会被裁掉。</source>
        <translation>This item reaches outside the page: the printer would cut it.</translation>
    </message>
    <message>
        <source>This item reaches outside the page: the printer would cut it.</source>
        <translation>This item reaches outside the page: the printer would cut it.</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>新建一个空白设计</source>
        <translation>Start a new, empty design</translation>
    </message>
    <message>
        <source>Start a new, empty design</source>
        <translation>Start a new, empty design</translation>
    </message>
    <message>
        <source>打开设计文件</source>
        <translation>Open a design file</translation>
    </message>
    <message>
        <source>Open a design file</source>
        <translation>Open a design file</translation>
    </message>
    <message>
        <source>将设计保存到文件</source>
        <translation>Save the design to its file</translation>
    </message>
    <message>
        <source>Save the design to its file</source>
        <translation>Save the design to its file</translation>
    </message>
    <message>
        <source>将设计另存为新文件</source>
        <translation>Save the design to a new file</translation>
    </message>
    <message>
        <source>Save the design to a new file</source>
        <translation>Save the design to a new file</translation>
    </message>
    <message>
        <source>标签的纸张大小和方向</source>
        <translation>Paper size and orientation of the label</translation>
    </message>
    <message>
        <source>Paper size and orientation of the label</source>
        <translation>Paper size and orientation of the label</translation>
    </message>
    <message>
        <source>模板文本指定的打印机别名</source>
        <translation>The printer alias the job text names</translation>
    </message>
    <message>
        <source>The printer alias the job text names</source>
        <translation>The printer alias the job text names</translation>
    </message>
    <message>
        <source>添加模板文本中的标签</source>
        <translation>Add the items of a job text</translation>
    </message>
    <message>
        <source>Add the items of a job text</source>
        <translation>Add the items of a job text</translation>
    </message>
    <message>
        <source>以模板文本显示设计</source>
        <translation>Show the design as job text</translation>
    </message>
    <message>
        <source>Show the design as job text</source>
        <translation>Show the design as job text</translation>
    </message>
    <message>
        <source>将设计复制为一行模板文本</source>
        <translation>Copy the design as one line of job text</translation>
    </message>
    <message>
        <source>Copy the design as one line of job text</source>
        <translation>Copy the design as one line of job text</translation>
    </message>
    <message>
        <source>关闭排版软件</source>
        <translation>Close the designer</translation>
    </message>
    <message>
        <source>Close the designer</source>
        <translation>Close the designer</translation>
    </message>
    <message>
        <source>撤销上一次修改</source>
        <translation>Undo the last change</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Undo the last change</translation>
    </message>
    <message>
        <source>重做上一次撤销的修改</source>
        <translation>Redo the change undone last</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Redo the change undone last</translation>
    </message>
    <message>
        <source>删除选中的标签</source>
        <translation>Delete the selected item</translation>
    </message>
    <message>
        <source>Delete the selected item</source>
        <translation>Delete the selected item</translation>
    </message>
    <message>
        <source>删除页面上的所有标签</source>
        <translation>Remove every item from the page</translation>
    </message>
    <message>
        <source>Remove every item from the page</source>
        <translation>Remove every item from the page</translation>
    </message>
    <message>
        <source>应用属性页上的值</source>
        <translation>Apply the values of the property page</translation>
    </message>
    <message>
        <source>Apply the values of the property page</source>
        <translation>Apply the values of the property page</translation>
    </message>
    <message>
        <source>添加矩形</source>
        <translation>Add a rectangle</translation>
    </message>
    <message>
        <source>Add a rectangle</source>
        <translation>Add a rectangle</translation>
    </message>
    <message>
        <source>添加圆形或椭圆</source>
        <translation>Add a circle or ellipse</translation>
    </message>
    <message>
        <source>Add a circle or ellipse</source>
        <translation>Add a circle or ellipse</translation>
    </message>
    <message>
        <source>添加竖线</source>
        <translation>Add a vertical line</translation>
    </message>
    <message>
        <source>Add a vertical line</source>
        <translation>Add a vertical line</translation>
    </message>
    <message>
        <source>添加横线</source>
        <translation>Add a horizontal line</translation>
    </message>
    <message>
        <source>Add a horizontal line</source>
        <translation>Add a horizontal line</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Add a text</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>Add a text</translation>
    </message>
    <message>
        <source>从网址添加图片</source>
        <translation>Add a picture from a web address</translation>
    </message>
    <message>
        <source>Add a picture from a web address</source>
        <translation>Add a picture from a web address</translation>
    </message>
    <message>
        <source>添加二维码</source>
        <translation>Add a QR code</translation>
    </message>
    <message>
        <source>Add a QR code</source>
        <translation>Add a QR code</translation>
    </message>
    <message>
        <source>添加条码</source>
        <translation>Add a barcode</translation>
    </message>
    <message>
        <source>Add a barcode</source>
        <translation>Add a barcode</translation>
    </message>
    <message>
        <source>显示整体移动所有标签的面板</source>
        <translation>Show the panel that moves all items at once</translation>
    </message>
    <message>
        <source>Show the panel that moves all items at once</source>
        <translation>Show the panel that moves all items at once</translation>
    </message>
    <message>
        <source>关于排版软件</source>
        <translation>About the designer</translation>
    </message>
    <message>
        <source>About the designer</source>
        <translation>About the designer</translation>
    </message>
    <message>
        <source>添加矩形标签</source>
        <translation>Add Rectangle</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Add Rectangle</translation>
    </message>
    <message>
        <source>添加圆形标签</source>
        <translation>Add Circle</translation>
    </message>
    <message>
        <source>Add Circle</source>
        <translation>Add Circle</translation>
    </message>
    <message>
        <source>添加竖线标签</source>
        <translation>Add V-Line</translation>
    </message>
    <message>
        <source>Add V-Line</source>
        <translation>Add V-Line</translation>
    </message>
    <message>
        <source>添加横线标签</source>
        <translation>Add H-Line</translation>
    </message>
    <message>
        <source>Add H-Line</source>
        <translation>Add H-Line</translation>
    </message>
    <message>
        <source>添加文字标签</source>
        <translation>Add Text</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Add Text</translation>
    </message>
    <message>
        <source>添加图片标签</source>
        <translation>Add Picture</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Add Picture</translation>
    </message>
    <message>
        <source>添加二维码标签</source>
        <translation>Add QR Code</translation>
    </message>
    <message>
        <source>Add QR Code</source>
        <translation>Add QR Code</translation>
    </message>
    <message>
        <source>添加条码标签</source>
        <translation>Add Barcode</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Add Barcode</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>清空标签</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>设置打印别名</source>
        <translation>Printer Alias</translation>
    </message>
    <message>
        <source>Printer Alias</source>
        <translation>Printer Alias</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>设计文件 (*.txt);;所有文件 (*)</source>
        <translation>Designs (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Designs (*.txt);;All files (*)</source>
        <translation>Designs (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>整体移动所有标签</source>
        <translation>Move all items</translation>
    </message>
    <message>
        <source>Move all items</source>
        <translation>Move all items</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向左移动</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右移动</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>请选择或添加标签！</source>
        <translation>Select an item, or add one!</translation>
    </message>
    <message>
        <source>Select an item, or add one!</source>
        <translation>Select an item, or add one!</translation>
    </message>
    <message>
        <source>默认页</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>矩形标签</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>竖线标签</source>
        <translation>Vertical line</translation>
    </message>
    <message>
        <source>Vertical line</source>
        <translation>Vertical line</translation>
    </message>
    <message>
        <source>横线标签</source>
        <translation>Horizontal line</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Horizontal line</translation>
    </message>
    <message>
        <source>文字标签</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>图片标签</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>二维码标签</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>条码标签</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>左边距(mm)</source>
        <translation>Left (mm)</translation>
    </message>
    <message>
        <source>Left (mm)</source>
        <translation>Left (mm)</translation>
    </message>
    <message>
        <source>上边距(mm)</source>
        <translation>Top (mm)</translation>
    </message>
    <message>
        <source>Top (mm)</source>
        <translation>Top (mm)</translation>
    </message>
    <message>
        <source>宽度(mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>高度(mm)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>矩形宽度(mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>矩形高度(mm)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>图片宽度(mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>图片高度(mm)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>二维码左边距(mm)</source>
        <translation>Left (mm)</translation>
    </message>
    <message>
        <source>二维码上边距(mm)</source>
        <translation>Top (mm)</translation>
    </message>
    <message>
        <source>条码左边距(mm)</source>
        <translation>Left (mm)</translation>
    </message>
    <message>
        <source>条码上边距(mm)</source>
        <translation>Top (mm)</translation>
    </message>
    <message>
        <source>左边距(单位毫米)</source>
        <translation>Left (mm)</translation>
    </message>
    <message>
        <source>上边距(单位毫米)</source>
        <translation>Top (mm)</translation>
    </message>
    <message>
        <source>宽度(单位毫米)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>高度(单位毫米)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>矩形宽度(单位毫米)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>矩形高度(单位毫米)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>图片宽度(单位毫米)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>图片高度(单位毫米)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>内填充颜色</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>边框宽度</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>Border colour</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>竖线颜色</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>横线颜色</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>字体名称</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>字体背景颜色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>字体样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>字体对齐方式</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>固定文字标签宽度（自动换行）</source>
        <translation>Fixed width (wraps lines)</translation>
    </message>
    <message>
        <source>Fixed width (wraps lines)</source>
        <translation>Fixed width (wraps lines)</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>使用图片原始大小</source>
        <translation>Picture&apos;s own size</translation>
    </message>
    <message>
        <source>Picture&apos;s own size</source>
        <translation>Picture&apos;s own size</translation>
    </message>
    <message>
        <source>图片URL地址</source>
        <translation>Picture URL</translation>
    </message>
    <message>
        <source>Picture URL</source>
        <translation>Picture URL</translation>
    </message>
    <message>
        <source>图片URL地址(http或https)</source>
        <translation>Picture URL (http or https)</translation>
    </message>
    <message>
        <source>Picture URL (http or https)</source>
        <translation>Picture URL (http or https)</translation>
    </message>
    <message>
        <source>二维码点大小(像素)</source>
        <translation>Module (dots)</translation>
    </message>
    <message>
        <source>Module (dots)</source>
        <translation>Module (dots)</translation>
    </message>
    <message>
        <source>二维码颜色</source>
        <translation>QR colour</translation>
    </message>
    <message>
        <source>QR colour</source>
        <translation>QR colour</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>条码类型</source>
        <translation>Barcode type</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Barcode type</translation>
    </message>
    <message>
        <source>条码高度(像素)</source>
        <translation>Height (dots)</translation>
    </message>
    <message>
        <source>Height (dots)</source>
        <translation>Height (dots)</translation>
    </message>
    <message>
        <source>条码线宽大小(像素)</source>
        <translation>Module (dots)</translation>
    </message>
    <message>
        <source>条码旋转角度</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>是否使用校检</source>
        <translation>Check digit</translation>
    </message>
    <message>
        <source>Check digit</source>
        <translation>Check digit</translation>
    </message>
    <message>
        <source>  (必须是数字)</source>
        <translation>  (digits only)</translation>
    </message>
    <message>
        <source>  (digits only)</source>
        <translation>  (digits only)</translation>
    </message>
    <message>
        <source>  (必须是数字，且只能是8位)</source>
        <translation>  (8 digits only)</translation>
    </message>
    <message>
        <source>  (8 digits only)</source>
        <translation>  (8 digits only)</translation>
    </message>
    <message>
        <source>条码颜色</source>
        <translation>Bar colour</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <translation>Bar colour</translation>
    </message>
    <message>
        <source>条码内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>更新标签属性值</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>0 - 默认</source>
        <translation>0 - Regular</translation>
    </message>
    <message>
        <source>0 - Regular</source>
        <translation>0 - Regular</translation>
    </message>
    <message>
        <source>1 - 加粗</source>
        <translation>1 - Bold</translation>
    </message>
    <message>
        <source>1 - Bold</source>
        <translation>1 - Bold</translation>
    </message>
    <message>
        <source>2 - 加斜</source>
        <translation>2 - Italic</translation>
    </message>
    <message>
        <source>2 - Italic</source>
        <translation>2 - Italic</translation>
    </message>
    <message>
        <source>3 - 加下划线</source>
        <translation>3 - Underline</translation>
    </message>
    <message>
        <source>3 - Underline</source>
        <translation>3 - Underline</translation>
    </message>
    <message>
        <source>4 - 加删除线</source>
        <translation>4 - Strike out</translation>
    </message>
    <message>
        <source>4 - Strike out</source>
        <translation>4 - Strike out</translation>
    </message>
    <message>
        <source>0 - 左对齐</source>
        <translation>0 - Left</translation>
    </message>
    <message>
        <source>0 - Left</source>
        <translation>0 - Left</translation>
    </message>
    <message>
        <source>1 - 居中</source>
        <translation>1 - Centre</translation>
    </message>
    <message>
        <source>1 - Centre</source>
        <translation>1 - Centre</translation>
    </message>
    <message>
        <source>2 - 右对齐</source>
        <translation>2 - Right</translation>
    </message>
    <message>
        <source>2 - Right</source>
        <translation>2 - Right</translation>
    </message>
    <message>
        <source>0 - 不使用</source>
        <translation>0 - No</translation>
    </message>
    <message>
        <source>0 - No</source>
        <translation>0 - No</translation>
    </message>
    <message>
        <source>1 - 使用</source>
        <translation>1 - Yes</translation>
    </message>
    <message>
        <source>1 - Yes</source>
        <translation>1 - Yes</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>栗色</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>橄榄色</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>藏青色</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>蓝绿色</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>银色</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>酸橙色</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>紫红色</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>钱绿色</source>
        <translation>Money green</translation>
    </message>
    <message>
        <source>Money green</source>
        <translation>Money green</translation>
    </message>
    <message>
        <source>天蓝色</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>奶油色</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>中灰色</source>
        <translation>Medium grey</translation>
    </message>
    <message>
        <source>Medium grey</source>
        <translation>Medium grey</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Custom colour</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Custom colour</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>打印别名</source>
        <translation>Printer alias</translation>
    </message>
    <message>
        <source>Printer alias</source>
        <translation>Printer alias</translation>
    </message>
    <message>
        <source>在毫米页面上排版文字、形状、图片、二维码和条码，
导出的模板文本由网页发送给 QvPrint 打印服务。</source>
        <translation>Lays out texts, shapes, pictures, QR codes and barcodes on a millimetre page;
a web page sends the exported job text to the QvPrint service.</translation>
    </message>
    <message>
        <source>Lays out texts, shapes, pictures, QR codes and barcodes on a millimetre page;
a web page sends the exported job text to the QvPrint service.</source>
        <translation>Lays out texts, shapes, pictures, QR codes and barcodes on a millimetre page;
a web page sends the exported job text to the QvPrint service.</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>纸张</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>标签 80 × 60 mm</source>
        <translation>Label 80 × 60 mm</translation>
    </message>
    <message>
        <source>Label 80 × 60 mm</source>
        <translation>Label 80 × 60 mm</translation>
    </message>
    <message>
        <source>标签 40 × 30 mm</source>
        <translation>Label 40 × 30 mm</translation>
    </message>
    <message>
        <source>Label 40 × 30 mm</source>
        <translation>Label 40 × 30 mm</translation>
    </message>
    <message>
        <source>58 mm 卷纸</source>
        <translation>Roll 58 mm</translation>
    </message>
    <message>
        <source>Roll 58 mm</source>
        <translation>Roll 58 mm</translation>
    </message>
    <message>
        <source>80 mm 卷纸</source>
        <translation>Roll 80 mm</translation>
    </message>
    <message>
        <source>Roll 80 mm</source>
        <translation>Roll 80 mm</translation>
    </message>
    <message>
        <source>标签名称仅允许英文+数字，且必须以英文字母开头。</source>
        <translation>An item name may hold only English letters and digits, and must begin with a letter.</translation>
    </message>
    <message>
        <source>An item name may hold only English letters and digits, and must begin with a letter.</source>
        <translation>An item name may hold only English letters and digits, and must begin with a letter.</translation>
    </message>
    <message>
        <source>标签名称已存在，请更换名称。</source>
        <translation>That item name is taken; please choose another.</translation>
    </message>
    <message>
        <source>That item name is taken; please choose another.</source>
        <translation>That item name is taken; please choose another.</translation>
    </message>
    <message>
        <source>条码内容不符合当前条码类型要求。</source>
        <translation>The barcode content does not suit the barcode type.</translation>
    </message>
    <message>
        <source>The barcode content does not suit the barcode type.</source>
        <translation>The barcode content does not suit the barcode type.</translation>
    </message>
    <message>
        <source>是否确定要删除标签[%1]？</source>
        <translation>Delete the item [%1]?</translation>
    </message>
    <message>
        <source>Delete the item [%1]?</source>
        <translation>Delete the item [%1]?</translation>
    </message>
    <message>
        <source>是否确定要清空标签？</source>
        <translation>Remove all items?</translation>
    </message>
    <message>
        <source>Remove all items?</source>
        <translation>Remove all items?</translation>
    </message>
    <message>
        <source>导入完成：成功 %1 个标签，跳过 %2 行。</source>
        <translation>Import done. Items added: %1. Lines skipped: %2.</translation>
    </message>
    <message>
        <source>Import done. Items added: %1. Lines skipped: %2.</source>
        <translation>Import done. Items added: %1. Lines skipped: %2.</translation>
    </message>
    <message>
        <source>以下条码过大，无法显示和打印：</source>
        <translation>These symbols are too large to show or print:</translation>
    </message>
    <message>
        <source>These symbols are too large to show or print:</source>
        <translation>These symbols are too large to show or print:</translation>
    </message>
    <message>
        <source>请先在报表上选中一个标签。</source>
        <translation>Please select an item on the page first.</translation>
    </message>
    <message>
        <source>Please select an item on the page first.</source>
        <translation>Please select an item on the page first.</translation>
    </message>
    <message>
        <source>当前属性页与选中的标签类型不一致。</source>
        <translation>This property page is not for the selected item&apos;s kind.</translation>
    </message>
    <message>
        <source>This property page is not for the selected item&apos;s kind.</source>
        <translation>This property page is not for the selected item&apos;s kind.</translation>
    </message>
    <message>
        <source>请输入要导入的内容。</source>
        <translation>Please enter the text to import.</translation>
    </message>
    <message>
        <source>Please enter the text to import.</source>
        <translation>Please enter the text to import.</translation>
    </message>
    <message>
        <source>设计“%1”有未保存的修改，是否先保存？</source>
        <translation>The design “%1” has changes that are not saved. Save them first?</translation>
    </message>
    <message>
        <source>The design “%1” has changes that are not saved. Save them first?</source>
        <translation>The design “%1” has changes that are not saved. Save them first?</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>Cannot open “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot open “%1”: %2</source>
        <translation>Cannot open “%1”: %2</translation>
    </message>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Cannot save “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot save “%1”: %2</source>
        <translation>Cannot save “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”中的以下行不是设计的记录，已略过：
%2</source>
        <translation>These lines of “%1” are no records of a design and were left out:
%2</translation>
    </message>
    <message>
        <source>These lines of “%1” are no records of a design and were left out:
%2</source>
        <translation>These lines of “%1” are no records of a design and were left out:
%2</translation>
    </message>
    <message>
        <source>文字“%1”含有%2，打印任务无法携带该字符：打印机会在此处截断文字。</source>
        <translation>The text “%1” holds %2, which a print job cannot carry: the printer would stop the text there.</translation>
    </message>
    <message>
        <source>The text “%1” holds %2, which a print job cannot carry: the printer would stop the text there.</source>
        <translation>The text “%1” holds %2, which a print job cannot carry: the printer would stop the text there.</translation>
    </message>
    <message>
        <source>换行符</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>请删除该字符。</source>
        <translation>Please remove it.</translation>
    </message>
    <message>
        <source>Please remove it.</source>
        <translation>Please remove it.</translation>
    </message>
    <message>
        <source>是否改用外形相似的全角字符“%1”？</source>
        <translation>Use the full-width look-alike “%1” instead?</translation>
    </message>
    <message>
        <source>Use the full-width look-alike “%1” instead?</source>
        <translation>Use the full-width look-alike “%1” instead?</translation>
    </message>
    <message>
        <source>请输入%2到%3之间的%1。</source>
        <translation>Type a %1 from %2 to %3.</translation>
    </message>
    <message>
        <source>Type a %1 from %2 to %3.</source>
        <translation>Type a %1 from %2 to %3.</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>whole number</translation>
    </message>
    <message>
        <source>whole number</source>
        <translation>whole number</translation>
    </message>
    <message>
        <source>毫米数</source>
        <translation>number of millimetres</translation>
    </message>
    <message>
        <source>number of millimetres</source>
        <translation>number of millimetres</translation>
    </message>
    <message>
        <source>模块：%2 dpi 时 %1 mm，%4 dpi 时 %3 mm；整个符号：%2 dpi 时 %5 × %6 mm，%4 dpi 时 %7 × %8 mm</source>
        <translation>Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi</translation>
    </message>
    <message>
        <source>Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi</source>
        <translation>Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi</translation>
    </message>
    <message>
        <source>内容不符合该符号的要求，无法计算尺寸。</source>
        <translation>The content does not suit this symbol: it has no size.</translation>
    </message>
    <message>
        <source>The content does not suit this symbol: it has no size.</source>
        <translation>The content does not suit this symbol: it has no size.</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>Bring to &amp;Front</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Send to &amp;Back</translation>
    </message>
    <message>
        <source>Put the selected item above all others: it prints over them</source>
        <translation>Put the selected item above all others: it prints over them</translation>
    </message>
    <message>
        <source>Put the selected item below all others: the others print over it</source>
        <translation>Put the selected item below all others: the others print over it</translation>
    </message>
    <message>
        <source>改动 %1 行：设计器无法保留其中的值，打印会与原文不同。</source>
        <translation>Changed %1 lines: the designer cannot keep their values, so they would print differently from the text.</translation>
    </message>
    <message>
        <source>Label 60 × 40 mm</source>
        <translation>Label 60 × 40 mm</translation>
    </message>
    <message>
        <source>Label 100 × 150 mm</source>
        <translation>Label 100 × 150 mm</translation>
    </message>
    <message>
        <source>Change Page Size…</source>
        <translation>Change Page Size…</translation>
    </message>
    <message>
        <source>Page: %1%2 × %3 mm, %4</source>
        <translation>Page: %1%2 × %3 mm, %4</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Choose a Picture</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
    <message>
        <source>Job text copied: %1 characters, ready to paste into the web page</source>
        <translation>Job text copied: %1 characters, ready to paste into the web page</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Print the design to a printer alias of the service</source>
        <translation>Print the design to a printer alias of the service</translation>
    </message>
    <message>
        <source>Nothing printed: a part of the job was empty, or printing failed.</source>
        <translation>Nothing printed: a part of the job was empty, or printing failed.</translation>
    </message>
    <message>
        <source>The paper header was refused.</source>
        <translation>The paper header was refused.</translation>
    </message>
    <message>
        <source>An item record was refused.</source>
        <translation>An item record was refused.</translation>
    </message>
    <message>
        <source>The service closed the connection without a result.</source>
        <translation>The service closed the connection without a result.</translation>
    </message>
    <message>
        <source>The service gave no result within %1 s; the job may still print.</source>
        <translation>The service gave no result within %1 s; the job may still print.</translation>
    </message>
    <message>
        <source>Sent to “%1” through the running service (port %2), without a result: %3</source>
        <translation>Sent to “%1” through the running service (port %2), without a result: %3</translation>
    </message>
    <message>
        <source>Printed to “%1” through the running service (port %2).</source>
        <translation>Printed to “%1” through the running service (port %2).</translation>
    </message>
    <message>
        <source>Printed to “%1” by the designer itself: no service answered on port %2.</source>
        <translation>Printed to “%1” by the designer itself: no service answered on port %2.</translation>
    </message>
    <message>
        <source>Not printed to “%1” through the running service (port %2): %3</source>
        <translation>Not printed to “%1” through the running service (port %2): %3</translation>
    </message>
    <message>
        <source>Not printed to “%1” by the designer itself (no service answered on port %2): %3</source>
        <translation>Not printed to “%1” by the designer itself (no service answered on port %2): %3</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Printer alias:</source>
        <translation>Printer alias:</translation>
    </message>
    <message>
        <source>No line of printer.ini names this alias: the default printer prints it.</source>
        <translation>No line of printer.ini names this alias: the default printer prints it.</translation>
    </message>
    <message>
        <source>Printer: %1 (%2)</source>
        <translation>Printer: %1 (%2)</translation>
    </message>
</context>
</TS>
