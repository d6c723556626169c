<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>QvPrintDesigner</name>
    <message>
        <source>QvPrint 排版软件</source>
        <translation>QvPrint 排版软件</translation>
    </message>
    <message>
        <source>QvPrint Designer</source>
        <translation>QvPrint 排版软件</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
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
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>最近打开(&amp;R)</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>另存为(&amp;A)…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>页面设置(&amp;U)…</source>
        <translation>页面设置(&amp;U)…</translation>
    </message>
    <message>
        <source>Page Set&amp;up…</source>
        <translation>页面设置(&amp;U)…</translation>
    </message>
    <message>
        <source>打印别名(&amp;A)…</source>
        <translation>打印别名(&amp;A)…</translation>
    </message>
    <message>
        <source>Printer &amp;Alias…</source>
        <translation>打印别名(&amp;A)…</translation>
    </message>
    <message>
        <source>导入模板文本(&amp;I)…</source>
        <translation>导入模板文本(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Import Job Text…</source>
        <translation>导入模板文本(&amp;I)…</translation>
    </message>
    <message>
        <source>导出模板文本(&amp;E)…</source>
        <translation>导出模板文本(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Export Job Text…</source>
        <translation>导出模板文本(&amp;E)…</translation>
    </message>
    <message>
        <source>复制模板文本(&amp;C)</source>
        <translation>复制模板文本(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Copy Job Text</source>
        <translation>复制模板文本(&amp;C)</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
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
        <translation>删除标签(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>删除标签(&amp;D)</translation>
    </message>
    <message>
        <source>清空标签(&amp;I)…</source>
        <translation>清空标签(&amp;I)…</translation>
    </message>
    <message>
        <source>Remove All &amp;Items…</source>
        <translation>清空标签(&amp;I)…</translation>
    </message>
    <message>
        <source>应用属性值(&amp;P)</source>
        <translation>应用属性值(&amp;P)</translation>
    </message>
    <message>
        <source>A&amp;pply Properties</source>
        <translation>应用属性值(&amp;P)</translation>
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
        <translation>圆形(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Circle…</source>
        <translation>圆形(&amp;C)…</translation>
    </message>
    <message>
        <source>竖线(&amp;V)…</source>
        <translation>竖线(&amp;V)…</translation>
    </message>
    <message>
        <source>&amp;Vertical Line…</source>
        <translation>竖线(&amp;V)…</translation>
    </message>
    <message>
        <source>横线(&amp;H)…</source>
        <translation>横线(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Horizontal Line…</source>
        <translation>横线(&amp;H)…</translation>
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
        <translation>图片(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Picture…</source>
        <translation>图片(&amp;P)…</translation>
    </message>
    <message>
        <source>二维码(&amp;Q)…</source>
        <translation>二维码(&amp;Q)…</translation>
    </message>
    <message>
        <source>&amp;QR Code…</source>
        <translation>二维码(&amp;Q)…</translation>
    </message>
    <message>
        <source>条码(&amp;B)…</source>
        <translation>条码(&amp;B)…</translation>
    </message>
    <message>
        <source>&amp;Barcode…</source>
        <translation>条码(&amp;B)…</translation>
    </message>
    <message>
        <source>整体移动面板(&amp;M)</source>
        <translation>整体移动面板(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Move-All Panel</source>
        <translation>整体移动面板(&amp;M)</translation>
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
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>适合页面(&amp;F)</source>
        <translation>适合页面(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Fit Page</source>
        <translation>适合页面(&amp;F)</translation>
    </message>
    <message>
        <source>实际大小(&amp;A)</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>对齐网格(&amp;G)</source>
        <translation>对齐网格(&amp;G)</translation>
    </message>
    <message>
        <source>Snap &amp;Grid</source>
        <translation>对齐网格(&amp;G)</translation>
    </message>
    <message>
        <source>无网格(&amp;N)</source>
        <translation>无网格(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;No Grid</source>
        <translation>无网格(&amp;N)</translation>
    </message>
    <message>
        <source>网格 0.5 毫米(&amp;0)</source>
        <translation>网格 0.5 毫米(&amp;0)</translation>
    </message>
    <message>
        <source>Grid &amp;0.5 mm</source>
        <translation>网格 0.5 毫米(&amp;0)</translation>
    </message>
    <message>
        <source>网格 1 毫米(&amp;1)</source>
        <translation>网格 1 毫米(&amp;1)</translation>
    </message>
    <message>
        <source>Grid &amp;1 mm</source>
        <translation>网格 1 毫米(&amp;1)</translation>
    </message>
    <message>
        <source>网格 5 毫米(&amp;5)</source>
        <translation>网格 5 毫米(&amp;5)</translation>
    </message>
    <message>
        <source>Grid &amp;5 mm</source>
        <translation>网格 5 毫米(&amp;5)</translation>
    </message>
    <message>
        <source>按打印效果预览(&amp;P)…</source>
        <translation>按打印效果预览(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Preview as Printed…</source>
        <translation>按打印效果预览(&amp;P)…</translation>
    </message>
    <message>
        <source>按打印效果预览</source>
        <translation>按打印效果预览</translation>
    </message>
    <message>
        <source>Preview as Printed</source>
        <translation>按打印效果预览</translation>
    </message>
    <message>
        <source>打印机分辨率：</source>
        <translation>打印机分辨率：</translation>
    </message>
    <message>
        <source>Printer resolution:</source>
        <translation>打印机分辨率：</translation>
    </message>
    <message>
        <source>结果：%1</source>
        <translation>结果：%1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>结果：%1</translation>
    </message>
    <message>
        <source>打印服务拒绝了此任务：不会打印任何内容。</source>
        <translation>打印服务拒绝了此任务：不会打印任何内容。</translation>
    </message>
    <message>
        <source>The service refused the job: nothing would print.</source>
        <translation>打印服务拒绝了此任务：不会打印任何内容。</translation>
    </message>
    <message>
        <source>打印服务会拒绝此标签：此处按设计器的理解绘制。</source>
        <translation>打印服务会拒绝此标签：此处按设计器的理解绘制。</translation>
    </message>
    <message>
        <source>The printer service would refuse this item: it is drawn here as the designer sees it.</source>
        <translation>打印服务会拒绝此标签：此处按设计器的理解绘制。</translation>
    </message>
    <message>
        <source>此标签超出页面：打印时会被裁掉。</source>
        <translation>此标签超出页面：打印时会被裁掉。</translation>
    </message>
    <message>
        <source>This item reaches outside the page: the printer would cut it.</source>
        <translation>此标签超出页面：打印时会被裁掉。</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>新建一个空白设计</source>
        <translation>新建一个空白设计</translation>
    </message>
    <message>
        <source>Start a new, empty design</source>
        <translation>新建一个空白设计</translation>
    </message>
    <message>
        <source>打开设计文件</source>
        <translation>打开设计文件</translation>
    </message>
    <message>
        <source>Open a design file</source>
        <translation>打开设计文件</translation>
    </message>
    <message>
        <source>将设计保存到文件</source>
        <translation>将设计保存到文件</translation>
    </message>
    <message>
        <source>Save the design to its file</source>
        <translation>将设计保存到文件</translation>
    </message>
    <message>
        <source>将设计另存为新文件</source>
        <translation>将设计另存为新文件</translation>
    </message>
    <message>
        <source>Save the design to a new file</source>
        <translation>将设计另存为新文件</translation>
    </message>
    <message>
        <source>标签的纸张大小和方向</source>
        <translation>标签的纸张大小和方向</translation>
    </message>
    <message>
        <source>Paper size and orientation of the label</source>
        <translation>标签的纸张大小和方向</translation>
    </message>
    <message>
        <source>模板文本指定的打印机别名</source>
        <translation>模板文本指定的打印机别名</translation>
    </message>
    <message>
        <source>The printer alias the job text names</source>
        <translation>模板文本指定的打印机别名</translation>
    </message>
    <message>
        <source>添加模板文本中的标签</source>
        <translation>添加模板文本中的标签</translation>
    </message>
    <message>
        <source>Add the items of a job text</source>
        <translation>添加模板文本中的标签</translation>
    </message>
    <message>
        <source>以模板文本显示设计</source>
        <translation>以模板文本显示设计</translation>
    </message>
    <message>
        <source>Show the design as job text</source>
        <translation>以模板文本显示设计</translation>
    </message>
    <message>
        <source>将设计复制为一行模板文本</source>
        <translation>将设计复制为一行模板文本</translation>
    </message>
    <message>
        <source>Copy the design as one line of job text</source>
        <translation>将设计复制为一行模板文本</translation>
    </message>
    <message>
        <source>关闭排版软件</source>
        <translation>关闭排版软件</translation>
    </message>
    <message>
        <source>Close the designer</source>
        <translation>关闭排版软件</translation>
    </message>
    <message>
        <source>撤销上一次修改</source>
        <translation>撤销上一次修改</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>撤销上一次修改</translation>
    </message>
    <message>
        <source>重做上一次撤销的修改</source>
        <translation>重做上一次撤销的修改</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>重做上一次撤销的修改</translation>
    </message>
    <message>
        <source>删除选中的标签</source>
        <translation>删除选中的标签</translation>
    </message>
    <message>
        <source>Delete the selected item</source>
        <translation>删除选中的标签</translation>
    </message>
    <message>
        <source>删除页面上的所有标签</source>
        <translation>删除页面上的所有标签</translation>
    </message>
    <message>
        <source>Remove every item from the page</source>
        <translation>删除页面上的所有标签</translation>
    </message>
    <message>
        <source>应用属性页上的值</source>
        <translation>应用属性页上的值</translation>
    </message>
    <message>
        <source>Apply the values of the property page</source>
        <translation>应用属性页上的值</translation>
    </message>
    <message>
        <source>添加矩形</source>
        <translation>添加矩形</translation>
    </message>
    <message>
        <source>Add a rectangle</source>
        <translation>添加矩形</translation>
    </message>
    <message>
        <source>添加圆形或椭圆</source>
        <translation>添加圆形或椭圆</translation>
    </message>
    <message>
        <source>Add a circle or ellipse</source>
        <translation>添加圆形或椭圆</translation>
    </message>
    <message>
        <source>添加竖线</source>
        <translation>添加竖线</translation>
    </message>
    <message>
        <source>Add a vertical line</source>
        <translation>添加竖线</translation>
    </message>
    <message>
        <source>添加横线</source>
        <translation>添加横线</translation>
    </message>
    <message>
        <source>Add a horizontal line</source>
        <translation>添加横线</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>添加文字</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>添加文字</translation>
    </message>
    <message>
        <source>从网址添加图片</source>
        <translation>从网址添加图片</translation>
    </message>
    <message>
        <source>Add a picture from a web address</source>
        <translation>从网址添加图片</translation>
    </message>
    <message>
        <source>添加二维码</source>
        <translation>添加二维码</translation>
    </message>
    <message>
        <source>Add a QR code</source>
        <translation>添加二维码</translation>
    </message>
    <message>
        <source>添加条码</source>
        <translation>添加条码</translation>
    </message>
    <message>
        <source>Add a barcode</source>
        <translation>添加条码</translation>
    </message>
    <message>
        <source>显示整体移动所有标签的面板</source>
        <translation>显示整体移动所有标签的面板</translation>
    </message>
    <message>
        <source>Show the panel that moves all items at once</source>
        <translation>显示整体移动所有标签的面板</translation>
    </message>
    <message>
        <source>关于排版软件</source>
        <translation>关于排版软件</translation>
    </message>
    <message>
        <source>About the designer</source>
        <translation>关于排版软件</translation>
    </message>
    <message>
        <source>添加矩形标签</source>
        <translation>添加矩形标签</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>添加矩形标签</translation>
    </message>
    <message>
        <source>添加圆形标签</source>
        <translation>添加圆形标签</translation>
    </message>
    <message>
        <source>Add Circle</source>
        <translation>添加圆形标签</translation>
    </message>
    <message>
        <source>添加竖线标签</source>
        <translation>添加竖线标签</translation>
    </message>
    <message>
        <source>Add V-Line</source>
        <translation>添加竖线标签</translation>
    </message>
    <message>
        <source>添加横线标签</source>
        <translation>添加横线标签</translation>
    </message>
    <message>
        <source>Add H-Line</source>
        <translation>添加横线标签</translation>
    </message>
    <message>
        <source>添加文字标签</source>
        <translation>添加文字标签</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文字标签</translation>
    </message>
    <message>
        <source>添加图片标签</source>
        <translation>添加图片标签</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>添加图片标签</translation>
    </message>
    <message>
        <source>添加二维码标签</source>
        <translation>添加二维码标签</translation>
    </message>
    <message>
        <source>Add QR Code</source>
        <translation>添加二维码标签</translation>
    </message>
    <message>
        <source>添加条码标签</source>
        <translation>添加条码标签</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>添加条码标签</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>删除标签</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除标签</translation>
    </message>
    <message>
        <source>清空标签</source>
        <translation>清空标签</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>清空标签</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>确定导入</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>设置打印别名</source>
        <translation>设置打印别名</translation>
    </message>
    <message>
        <source>Printer Alias</source>
        <translation>设置打印别名</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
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
        <translation>设计文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Designs (*.txt);;All files (*)</source>
        <translation>设计文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>整体移动所有标签</source>
        <translation>整体移动所有标签</translation>
    </message>
    <message>
        <source>Move all items</source>
        <translation>整体移动所有标签</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>向上移动</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上移动</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>向下移动</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下移动</translation>
    </message>
    <message>
        <source>向左移动</source>
        <translation>向左移动</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>向左移动</translation>
    </message>
    <message>
        <source>向右移动</source>
        <translation>向右移动</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>向右移动</translation>
    </message>
    <message>
        <source>请选择或添加标签！</source>
        <translation>请选择或添加标签！</translation>
    </message>
    <message>
        <source>Select an item, or add one!</source>
        <translation>请选择或添加标签！</translation>
    </message>
    <message>
        <source>默认页</source>
        <translation>默认页</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>默认页</translation>
    </message>
    <message>
        <source>矩形标签</source>
        <translation>矩形标签</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形标签</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>圆形标签</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形标签</translation>
    </message>
    <message>
        <source>竖线标签</source>
        <translation>竖线标签</translation>
    </message>
    <message>
        <source>Vertical line</source>
        <translation>竖线标签</translation>
    </message>
    <message>
        <source>横线标签</source>
        <translation>横线标签</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>横线标签</translation>
    </message>
    <message>
        <source>文字标签</source>
        <translation>文字标签</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字内容</translation>
    </message>
    <message>
        <source>图片标签</source>
        <translation>图片标签</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片标签</translation>
    </message>
    <message>
        <source>二维码标签</source>
        <translation>二维码标签</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>二维码标签</translation>
    </message>
    <message>
        <source>条码标签</source>
        <translation>条码标签</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码标签</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>左边距(mm)</source>
        <translation>左边距(mm)</translation>
    </message>
    <message>
        <source>Left (mm)</source>
        <translation>左边距(单位毫米)</translation>
    </message>
    <message>
        <source>上边距(mm)</source>
        <translation>上边距(mm)</translation>
    </message>
    <message>
        <source>Top (mm)</source>
        <translation>上边距(单位毫米)</translation>
    </message>
    <message>
        <source>宽度(mm)</source>
        <translation>宽度(mm)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>图片宽度(单位毫米)</translation>
    </message>
    <message>
        <source>高度(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>图片高度(单位毫米)</translation>
    </message>
    <message>
        <source>矩形宽度(mm)</source>
        <translation>矩形宽度(mm)</translation>
    </message>
    <message>
        <source>矩形高度(mm)</source>
        <translation>矩形高度(mm)</translation>
    </message>
    <message>
        <source>图片宽度(mm)</source>
        <translation>图片宽度(mm)</translation>
    </message>
    <message>
        <source>图片高度(mm)</source>
        <translation>图片高度(mm)</translation>
    </message>
    <message>
        <source>二维码左边距(mm)</source>
        <translation>二维码左边距(mm)</translation>
    </message>
    <message>
        <source>二维码上边距(mm)</source>
        <translation>二维码上边距(mm)</translation>
    </message>
    <message>
        <source>条码左边距(mm)</source>
        <translation>条码左边距(mm)</translation>
    </message>
    <message>
        <source>条码上边距(mm)</source>
        <translation>条码上边距(mm)</translation>
    </message>
    <message>
        <source>左边距(单位毫米)</source>
        <translation>左边距(单位毫米)</translation>
    </message>
    <message>
        <source>上边距(单位毫米)</source>
        <translation>上边距(单位毫米)</translation>
    </message>
    <message>
        <source>宽度(单位毫米)</source>
        <translation>宽度(单位毫米)</translation>
    </message>
    <message>
        <source>高度(单位毫米)</source>
        <translation>高度(单位毫米)</translation>
    </message>
    <message>
        <source>矩形宽度(单位毫米)</source>
        <translation>矩形宽度(单位毫米)</translation>
    </message>
    <message>
        <source>矩形高度(单位毫米)</source>
        <translation>矩形高度(单位毫米)</translation>
    </message>
    <message>
        <source>图片宽度(单位毫米)</source>
        <translation>图片宽度(单位毫米)</translation>
    </message>
    <message>
        <source>图片高度(单位毫米)</source>
        <translation>图片高度(单位毫米)</translation>
    </message>
    <message>
        <source>内填充颜色</source>
        <translation>内填充颜色</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>内填充颜色</translation>
    </message>
    <message>
        <source>边框宽度</source>
        <translation>边框宽度</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>边框宽度</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Border colour</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>竖线颜色</source>
        <translation>竖线颜色</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>横线颜色</translation>
    </message>
    <message>
        <source>横线颜色</source>
        <translation>横线颜色</translation>
    </message>
    <message>
        <source>字体名称</source>
        <translation>字体名称</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体名称</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>字体背景颜色</source>
        <translation>字体背景颜色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>字体样式</source>
        <translation>字体样式</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>字体样式</translation>
    </message>
    <message>
        <source>字体对齐方式</source>
        <translation>字体对齐方式</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>字体对齐方式</translation>
    </message>
    <message>
        <source>固定文字标签宽度（自动换行）</source>
        <translation>固定文字标签宽度（自动换行）</translation>
    </message>
    <message>
        <source>Fixed width (wraps lines)</source>
        <translation>固定文字标签宽度（自动换行）</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>文字内容</translation>
    </message>
    <message>
        <source>使用图片原始大小</source>
        <translation>使用图片原始大小</translation>
    </message>
    <message>
        <source>Picture&apos;s own size</source>
        <translation>使用图片原始大小</translation>
    </message>
    <message>
        <source>图片URL地址</source>
        <translation>图片URL地址</translation>
    </message>
    <message>
        <source>Picture URL</source>
        <translation>图片URL地址</translation>
    </message>
    <message>
        <source>图片URL地址(http或https)</source>
        <translation>图片URL地址(http或https)</translation>
    </message>
    <message>
        <source>Picture URL (http or https)</source>
        <translation>图片URL地址(http或https)</translation>
    </message>
    <message>
        <source>二维码点大小(像素)</source>
        <translation>二维码点大小(像素)</translation>
    </message>
    <message>
        <source>Module (dots)</source>
        <translation>条码线宽大小(像素)</translation>
    </message>
    <message>
        <source>二维码颜色</source>
        <translation>二维码颜色</translation>
    </message>
    <message>
        <source>QR colour</source>
        <translation>二维码颜色</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>二维码内容</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>条码内容</translation>
    </message>
    <message>
        <source>条码类型</source>
        <translation>条码类型</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>条码类型</translation>
    </message>
    <message>
        <source>条码高度(像素)</source>
        <translation>条码高度(像素)</translation>
    </message>
    <message>
        <source>Height (dots)</source>
        <translation>条码高度(像素)</translation>
    </message>
    <message>
        <source>条码线宽大小(像素)</source>
        <translation>条码线宽大小(像素)</translation>
    </message>
    <message>
        <source>条码旋转角度</source>
        <translation>条码旋转角度</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>条码旋转角度</translation>
    </message>
    <message>
        <source>是否使用校检</source>
        <translation>是否使用校检</translation>
    </message>
    <message>
        <source>Check digit</source>
        <translation>是否使用校检</translation>
    </message>
    <message>
        <source>  (必须是数字)</source>
        <translation>  (必须是数字)</translation>
    </message>
    <message>
        <source>  (digits only)</source>
        <translation>  (必须是数字)</translation>
    </message>
    <message>
        <source>  (必须是数字，且只能是8位)</source>
        <translation>  (必须是数字，且只能是8位)</translation>
    </message>
    <message>
        <source>  (8 digits only)</source>
        <translation>  (必须是数字，且只能是8位)</translation>
    </message>
    <message>
        <source>条码颜色</source>
        <translation>条码颜色</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <translation>条码颜色</translation>
    </message>
    <message>
        <source>条码内容</source>
        <translation>条码内容</translation>
    </message>
    <message>
        <source>更新标签属性值</source>
        <translation>更新标签属性值</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>更新标签属性值</translation>
    </message>
    <message>
        <source>0 - 默认</source>
        <translation>0 - 默认</translation>
    </message>
    <message>
        <source>0 - Regular</source>
        <translation>0 - 默认</translation>
    </message>
    <message>
        <source>1 - 加粗</source>
        <translation>1 - 加粗</translation>
    </message>
    <message>
        <source>1 - Bold</source>
        <translation>1 - 加粗</translation>
    </message>
    <message>
        <source>2 - 加斜</source>
        <translation>2 - 加斜</translation>
    </message>
    <message>
        <source>2 - Italic</source>
        <translation>2 - 加斜</translation>
    </message>
    <message>
        <source>3 - 加下划线</source>
        <translation>3 - 加下划线</translation>
    </message>
    <message>
        <source>3 - Underline</source>
        <translation>3 - 加下划线</translation>
    </message>
    <message>
        <source>4 - 加删除线</source>
        <translation>4 - 加删除线</translation>
    </message>
    <message>
        <source>4 - Strike out</source>
        <translation>4 - 加删除线</translation>
    </message>
    <message>
        <source>0 - 左对齐</source>
        <translation>0 - 左对齐</translation>
    </message>
    <message>
        <source>0 - Left</source>
        <translation>0 - 左对齐</translation>
    </message>
    <message>
        <source>1 - 居中</source>
        <translation>1 - 居中</translation>
    </message>
    <message>
        <source>1 - Centre</source>
        <translation>1 - 居中</translation>
    </message>
    <message>
        <source>2 - 右对齐</source>
        <translation>2 - 右对齐</translation>
    </message>
    <message>
        <source>2 - Right</source>
        <translation>2 - 右对齐</translation>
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
        <translation>绿色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>橄榄色</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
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
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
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
        <translation>银色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>酸橙色</source>
        <translation>酸橙色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>酸橙色</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>紫红色</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫红色</translation>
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
        <translation>钱绿色</translation>
    </message>
    <message>
        <source>Money green</source>
        <translation>钱绿色</translation>
    </message>
    <message>
        <source>天蓝色</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>天蓝色</translation>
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
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>确定导入</translation>
    </message>
    <message>
        <source>打印别名</source>
        <translation>打印别名</translation>
    </message>
    <message>
        <source>Printer alias</source>
        <translation>打印别名</translation>
    </message>
    <message>
        <source>在毫米页面上排版文字、形状、图片、二维码和条码，
导出的模板文本由网页发送给 QvPrint 打印服务。</source>
        <translation>在毫米页面上排版文字、形状、图片、二维码和条码，
导出的模板文本由网页发送给 QvPrint 打印服务。</translation>
    </message>
    <message>
        <source>Lays out texts, shapes, pictures, QR codes and barcodes on a millimetre page;
a web page sends the exported job text to the QvPrint service.</source>
        <translation>在毫米页面上排版文字、形状、图片、二维码和条码，
导出的模板文本由网页发送给 QvPrint 打印服务。</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>纸张</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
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
        <translation>纵向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>标签 80 × 60 mm</source>
        <translation>标签 80 × 60 mm</translation>
    </message>
    <message>
        <source>Label 80 × 60 mm</source>
        <translation>标签 80 × 60 mm</translation>
    </message>
    <message>
        <source>标签 40 × 30 mm</source>
        <translation>标签 40 × 30 mm</translation>
    </message>
    <message>
        <source>Label 40 × 30 mm</source>
        <translation>标签 40 × 30 mm</translation>
    </message>
    <message>
        <source>58 mm 卷纸</source>
        <translation>58 mm 卷纸</translation>
    </message>
    <message>
        <source>Roll 58 mm</source>
        <translation>58 mm 卷纸</translation>
    </message>
    <message>
        <source>80 mm 卷纸</source>
        <translation>80 mm 卷纸</translation>
    </message>
    <message>
        <source>Roll 80 mm</source>
        <translation>80 mm 卷纸</translation>
    </message>
    <message>
        <source>标签名称仅允许英文+数字，且必须以英文字母开头。</source>
        <translation>标签名称仅允许英文+数字，且必须以英文字母开头。</translation>
    </message>
    <message>
        <source>An item name may hold only English letters and digits, and must begin with a letter.</source>
        <translation>标签名称仅允许英文+数字，且必须以英文字母开头。</translation>
    </message>
    <message>
        <source>标签名称已存在，请更换名称。</source>
        <translation>标签名称已存在，请更换名称。</translation>
    </message>
    <message>
        <source>That item name is taken; please choose another.</source>
        <translation>标签名称已存在，请更换名称。</translation>
    </message>
    <message>
        <source>条码内容不符合当前条码类型要求。</source>
        <translation>条码内容不符合当前条码类型要求。</translation>
    </message>
    <message>
        <source>The barcode content does not suit the barcode type.</source>
        <translation>条码内容不符合当前条码类型要求。</translation>
    </message>
    <message>
        <source>是否确定要删除标签[%1]？</source>
        <translation>是否确定要删除标签[%1]？</translation>
    </message>
    <message>
        <source>Delete the item [%1]?</source>
        <translation>是否确定要删除标签[%1]？</translation>
    </message>
    <message>
        <source>是否确定要清空标签？</source>
        <translation>是否确定要清空标签？</translation>
    </message>
    <message>
        <source>Remove all items?</source>
        <translation>是否确定要清空标签？</translation>
    </message>
    <message>
        <source>导入完成：成功 %1 个标签，跳过 %2 行。</source>
        <translation>导入完成：成功 %1 个标签，跳过 %2 行。</translation>
    </message>
    <message>
        <source>Import done. Items added: %1. Lines skipped: %2.</source>
        <translation>导入完成：成功 %1 个标签，跳过 %2 行。</translation>
    </message>
    <message>
        <source>以下条码过大，无法显示和打印：</source>
        <translation>以下条码过大，无法显示和打印：</translation>
    </message>
    <message>
        <source>These symbols are too large to show or print:</source>
        <translation>以下条码过大，无法显示和打印：</translation>
    </message>
    <message>
        <source>请先在报表上选中一个标签。</source>
        <translation>请先在报表上选中一个标签。</translation>
    </message>
    <message>
        <source>Please select an item on the page first.</source>
        <translation>请先在报表上选中一个标签。</translation>
    </message>
    <message>
        <source>当前属性页与选中的标签类型不一致。</source>
        <translation>当前属性页与选中的标签类型不一致。</translation>
    </message>
    <message>
        <source>This property page is not for the selected item&apos;s kind.</source>
        <translation>当前属性页与选中的标签类型不一致。</translation>
    </message>
    <message>
        <source>请输入要导入的内容。</source>
        <translation>请输入要导入的内容。</translation>
    </message>
    <message>
        <source>Please enter the text to import.</source>
        <translation>请输入要导入的内容。</translation>
    </message>
    <message>
        <source>设计“%1”有未保存的修改，是否先保存？</source>
        <translation>设计“%1”有未保存的修改，是否先保存？</translation>
    </message>
    <message>
        <source>The design “%1” has changes that are not saved. Save them first?</source>
        <translation>设计“%1”有未保存的修改，是否先保存？</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot open “%1”: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot save “%1”: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
    <message>
        <source>“%1”中的以下行不是设计的记录，已略过：
%2</source>
        <translation>“%1”中的以下行不是设计的记录，已略过：
%2</translation>
    </message>
    <message>
        <source>These lines of “%1” are no records of a design and were left out:
%2</source>
        <translation>“%1”中的以下行不是设计的记录，已略过：
%2</translation>
    </message>
    <message>
        <source>文字“%1”含有%2，打印任务无法携带该字符：打印机会在此处截断文字。</source>
        <translation>文字“%1”含有%2，打印任务无法携带该字符：打印机会在此处截断文字。</translation>
    </message>
    <message>
        <source>The text “%1” holds %2, which a print job cannot carry: the printer would stop the text there.</source>
        <translation>文字“%1”含有%2，打印任务无法携带该字符：打印机会在此处截断文字。</translation>
    </message>
    <message>
        <source>换行符</source>
        <translation>换行符</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>换行符</translation>
    </message>
    <message>
        <source>请删除该字符。</source>
        <translation>请删除该字符。</translation>
    </message>
    <message>
        <source>Please remove it.</source>
        <translation>请删除该字符。</translation>
    </message>
    <message>
        <source>是否改用外形相似的全角字符“%1”？</source>
        <translation>是否改用外形相似的全角字符“%1”？</translation>
    </message>
    <message>
        <source>Use the full-width look-alike “%1” instead?</source>
        <translation>是否改用外形相似的全角字符“%1”？</translation>
    </message>
    <message>
        <source>请输入%2到%3之间的%1。</source>
        <translation>请输入%2到%3之间的%1。</translation>
    </message>
    <message>
        <source>Type a %1 from %2 to %3.</source>
        <translation>请输入%2到%3之间的%1。</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>毫米数</source>
        <translation>毫米数</translation>
    </message>
    <message>
        <source>number of millimetres</source>
        <translation>毫米数</translation>
    </message>
    <message>
        <source>模块：%2 dpi 时 %1 mm，%4 dpi 时 %3 mm；整个符号：%2 dpi 时 %5 × %6 mm，%4 dpi 时 %7 × %8 mm</source>
        <translation>模块：%2 dpi 时 %1 mm，%4 dpi 时 %3 mm；整个符号：%2 dpi 时 %5 × %6 mm，%4 dpi 时 %7 × %8 mm</translation>
    </message>
    <message>
        <source>Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi</source>
        <translation>模块：%2 dpi 时 %1 mm，%4 dpi 时 %3 mm；整个符号：%2 dpi 时 %5 × %6 mm，%4 dpi 时 %7 × %8 mm</translation>
    </message>
    <message>
        <source>内容不符合该符号的要求，无法计算尺寸。</source>
        <translation>内容不符合该符号的要求，无法计算尺寸。</translation>
    </message>
    <message>
        <source>The content does not suit this symbol: it has no size.</source>
        <translation>内容不符合该符号的要求，无法计算尺寸。</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>置于顶层(&amp;F)</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>置于底层(&amp;B)</translation>
    </message>
    <message>
        <source>Put the selected item above all others: it prints over them</source>
        <translation>将选中的标签放在最上层：打印时盖在其他标签之上</translation>
    </message>
    <message>
        <source>Put the selected item below all others: the others print over it</source>
        <translation>将选中的标签放在最下层：其他标签打印时盖在它之上</translation>
    </message>
    <message>
        <source>改动 %1 行：设计器无法保留其中的值，打印会与原文不同。</source>
        <translation>改动 %1 行：设计器无法保留其中的值，打印会与原文不同。</translation>
    </message>
    <message>
        <source>Label 60 × 40 mm</source>
        <translation>标签 60 × 40 mm</translation>
    </message>
    <message>
        <source>Label 100 × 150 mm</source>
        <translation>标签 100 × 150 mm</translation>
    </message>
    <message>
        <source>Change Page Size…</source>
        <translation>更改页面大小…</translation>
    </message>
    <message>
        <source>Page: %1%2 × %3 mm, %4</source>
        <translation>页面：%1%2 × %3 mm，%4</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <source>Job text copied: %1 characters, ready to paste into the web page</source>
        <translation>已复制打印任务文本：%1 个字符，可粘贴到网页中</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Print the design to a printer alias of the service</source>
        <translation>把设计打印到服务的某个打印别名</translation>
    </message>
    <message>
        <source>Nothing printed: a part of the job was empty, or printing failed.</source>
        <translation>未打印：任务的某一部分为空，或打印失败。</translation>
    </message>
    <message>
        <source>The paper header was refused.</source>
        <translation>纸张头部被拒绝。</translation>
    </message>
    <message>
        <source>An item record was refused.</source>
        <translation>某个项目记录被拒绝。</translation>
    </message>
    <message>
        <source>The service closed the connection without a result.</source>
        <translation>服务未返回结果就关闭了连接。</translation>
    </message>
    <message>
        <source>The service gave no result within %1 s; the job may still print.</source>
        <translation>服务在 %1 秒内没有返回结果；任务仍可能会打印。</translation>
    </message>
    <message>
        <source>Sent to “%1” through the running service (port %2), without a result: %3</source>
        <translation>已通过正在运行的服务（端口 %2）发送到“%1”，但没有结果：%3</translation>
    </message>
    <message>
        <source>Printed to “%1” through the running service (port %2).</source>
        <translation>已通过正在运行的服务（端口 %2）打印到“%1”。</translation>
    </message>
    <message>
        <source>Printed to “%1” by the designer itself: no service answered on port %2.</source>
        <translation>已由设计器自己打印到“%1”：端口 %2 上没有服务应答。</translation>
    </message>
    <message>
        <source>Not printed to “%1” through the running service (port %2): %3</source>
        <translation>未能通过正在运行的服务（端口 %2）打印到“%1”：%3</translation>
    </message>
    <message>
        <source>Not printed to “%1” by the designer itself (no service answered on port %2): %3</source>
        <translation>设计器自己未能打印到“%1”（端口 %2 上没有服务应答）：%3</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Printer alias:</source>
        <translation>打印别名：</translation>
    </message>
    <message>
        <source>No line of printer.ini names this alias: the default printer prints it.</source>
        <translation>printer.ini 中没有这个别名：由默认打印机打印。</translation>
    </message>
    <message>
        <source>Printer: %1 (%2)</source>
        <translation>打印机：%1（%2）</translation>
    </message>
</context>
</TS>
