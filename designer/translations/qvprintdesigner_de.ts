<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>QvPrintDesigner</name>
    <message>
        <source>QvPrint 排版软件</source>
        <translation>QvPrint-Designer</translation>
    </message>
    <message>
        <source>QvPrint Designer</source>
        <translation>QvPrint-Designer</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>插入(&amp;I)</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>最近打开(&amp;R)</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>另存为(&amp;A)…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>页面设置(&amp;U)…</source>
        <translation>Seite &amp;einrichten…</translation>
    </message>
    <message>
        <source>Page Set&amp;up…</source>
        <translation>Seite &amp;einrichten…</translation>
    </message>
    <message>
        <source>打印别名(&amp;A)…</source>
        <translation>Druck&amp;alias…</translation>
    </message>
    <message>
        <source>Printer &amp;Alias…</source>
        <translation>Druck&amp;alias…</translation>
    </message>
    <message>
        <source>导入模板文本(&amp;I)…</source>
        <translation>Auftragstext &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Import Job Text…</source>
        <translation>Auftragstext &amp;importieren…</translation>
    </message>
    <message>
        <source>导出模板文本(&amp;E)…</source>
        <translation>Auftragstext e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Export Job Text…</source>
        <translation>Auftragstext e&amp;xportieren…</translation>
    </message>
    <message>
        <source>复制模板文本(&amp;C)</source>
        <translation>Auftragstext &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy Job Text</source>
        <translation>Auftragstext &amp;kopieren</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>删除标签(&amp;D)</source>
        <translation>Element &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>Element &amp;löschen</translation>
    </message>
    <message>
        <source>清空标签(&amp;I)…</source>
        <translation>&amp;Alle Elemente entfernen…</translation>
    </message>
    <message>
        <source>Remove All &amp;Items…</source>
        <translation>&amp;Alle Elemente entfernen…</translation>
    </message>
    <message>
        <source>应用属性值(&amp;P)</source>
        <translation>&amp;Eigenschaften übernehmen</translation>
    </message>
    <message>
        <source>A&amp;pply Properties</source>
        <translation>&amp;Eigenschaften übernehmen</translation>
    </message>
    <message>
        <source>矩形(&amp;R)…</source>
        <translation>&amp;Rechteck…</translation>
    </message>
    <message>
        <source>&amp;Rectangle…</source>
        <translation>&amp;Rechteck…</translation>
    </message>
    <message>
        <source>圆形(&amp;C)…</source>
        <translation>&amp;Kreis…</translation>
    </message>
    <message>
        <source>&amp;Circle…</source>
        <translation>&amp;Kreis…</translation>
    </message>
    <message>
        <source>竖线(&amp;V)…</source>
        <translation>&amp;Senkrechte Linie…</translation>
    </message>
    <message>
        <source>&amp;Vertical Line…</source>
        <translation>&amp;Senkrechte Linie…</translation>
    </message>
    <message>
        <source>横线(&amp;H)…</source>
        <translation>&amp;Waagerechte Linie…</translation>
    </message>
    <message>
        <source>&amp;Horizontal Line…</source>
        <translation>&amp;Waagerechte Linie…</translation>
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
        <translation>&amp;Bild…</translation>
    </message>
    <message>
        <source>&amp;Picture…</source>
        <translation>&amp;Bild…</translation>
    </message>
    <message>
        <source>二维码(&amp;Q)…</source>
        <translation>&amp;QR-Code…</translation>
    </message>
    <message>
        <source>&amp;QR Code…</source>
        <translation>&amp;QR-Code…</translation>
    </message>
    <message>
        <source>条码(&amp;B)…</source>
        <translation>Bar&amp;code…</translation>
    </message>
    <message>
        <source>&amp;Barcode…</source>
        <translation>Bar&amp;code…</translation>
    </message>
    <message>
        <source>整体移动面板(&amp;M)</source>
        <translation>&amp;Panel „Alle verschieben“</translation>
    </message>
    <message>
        <source>&amp;Move-All Panel</source>
        <translation>&amp;Panel „Alle verschieben“</translation>
    </message>
    <message>
        <source>放大(&amp;I)</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>缩小(&amp;O)</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>适合页面(&amp;F)</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message>
        <source>&amp;Fit Page</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message>
        <source>实际大小(&amp;A)</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>对齐网格(&amp;G)</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Snap &amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>无网格(&amp;N)</source>
        <translation>&amp;Kein Raster</translation>
    </message>
    <message>
        <source>&amp;No Grid</source>
        <translation>&amp;Kein Raster</translation>
    </message>
    <message>
        <source>网格 0.5 毫米(&amp;0)</source>
        <translation>Raster &amp;0,5 mm</translation>
    </message>
    <message>
        <source>Grid &amp;0.5 mm</source>
        <translation>Raster &amp;0,5 mm</translation>
    </message>
    <message>
        <source>网格 1 毫米(&amp;1)</source>
        <translation>Raster &amp;1 mm</translation>
    </message>
    <message>
        <source>Grid &amp;1 mm</source>
        <translation>Raster &amp;1 mm</translation>
    </message>
    <message>
        <source>网格 5 毫米(&amp;5)</source>
        <translation>Raster &amp;5 mm</translation>
    </message>
    <message>
        <source>Grid &amp;5 mm</source>
        <translation>Raster &amp;5 mm</translation>
    </message>
    <message>
        <source>按打印效果预览(&amp;P)…</source>
        <translation>&amp;Druckvorschau…</translation>
    </message>
    <message>
        <source>&amp;Preview as Printed…</source>
        <translation>&amp;Druckvorschau…</translation>
    </message>
    <message>
        <source>按打印效果预览</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Preview as Printed</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>打印机分辨率：</source>
        <translation>Druckerauflösung:</translation>
    </message>
    <message>
        <source>Printer resolution:</source>
        <translation>Druckerauflösung:</translation>
    </message>
    <message>
        <source>结果：%1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>打印服务拒绝了此任务：不会打印任何内容。</source>
        <translation>Der Druckdienst hat den Auftrag abgelehnt: Es würde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The service refused the job: nothing would print.</source>
        <translation>Der Druckdienst hat den Auftrag abgelehnt: Es würde nichts gedruckt.</translation>
    </message>
    <message>
        <source>打印服务会拒绝此标签：此处按设计器的理解绘制。</source>
        <translation>Der Druckdienst würde dieses Element ablehnen: Es ist hier so gezeichnet, wie der Designer es versteht.</translation>
    </message>
    <message>
        <source>The printer service would refuse this item: it is drawn here as the designer sees it.</source>
        <translation>Der Druckdienst würde dieses Element ablehnen: Es ist hier so gezeichnet, wie der Designer es versteht.</translation>
    </message>
    <message>
        <source>此标签超出页面：打印时会被裁掉。</source>
        <translation>Dieses Element ragt über die Seite hinaus: Der Drucker würde es abschneiden.</translation>
    </message>
    <message>
        <source>This item reaches outside the page: the printer would cut it.</source>
        <translation>Dieses Element ragt über die Seite hinaus: Der Drucker würde es abschneiden.</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>新建一个空白设计</source>
        <translation>Einen neuen, leeren Entwurf beginnen</translation>
    </message>
    <message>
        <source>Start a new, empty design</source>
        <translation>Einen neuen, leeren Entwurf beginnen</translation>
    </message>
    <message>
        <source>打开设计文件</source>
        <translation>Eine Entwurfsdatei öffnen</translation>
    </message>
    <message>
        <source>Open a design file</source>
        <translation>Eine Entwurfsdatei öffnen</translation>
    </message>
    <message>
        <source>将设计保存到文件</source>
        <translation>Den Entwurf in seiner Datei speichern</translation>
    </message>
    <message>
        <source>Save the design to its file</source>
        <translation>Den Entwurf in seiner Datei speichern</translation>
    </message>
    <message>
        <source>将设计另存为新文件</source>
        <translation>Den Entwurf in einer neuen Datei speichern</translation>
    </message>
    <message>
        <source>Save the design to a new file</source>
        <translation>Den Entwurf in einer neuen Datei speichern</translation>
    </message>
    <message>
        <source>标签的纸张大小和方向</source>
        <translation>Papiergröße und Ausrichtung des Etiketts</translation>
    </message>
    <message>
        <source>Paper size and orientation of the label</source>
        <translation>Papiergröße und Ausrichtung des Etiketts</translation>
    </message>
    <message>
        <source>模板文本指定的打印机别名</source>
        <translation>Der Druckalias, den der Auftragstext nennt</translation>
    </message>
    <message>
        <source>The printer alias the job text names</source>
        <translation>Der Druckalias, den der Auftragstext nennt</translation>
    </message>
    <message>
        <source>添加模板文本中的标签</source>
        <translation>Die Elemente eines Auftragstexts hinzufügen</translation>
    </message>
    <message>
        <source>Add the items of a job text</source>
        <translation>Die Elemente eines Auftragstexts hinzufügen</translation>
    </message>
    <message>
        <source>以模板文本显示设计</source>
        <translation>Den Entwurf als Auftragstext anzeigen</translation>
    </message>
    <message>
        <source>Show the design as job text</source>
        <translation>Den Entwurf als Auftragstext anzeigen</translation>
    </message>
    <message>
        <source>将设计复制为一行模板文本</source>
        <translation>Den Entwurf als eine Zeile Auftragstext kopieren</translation>
    </message>
    <message>
        <source>Copy the design as one line of job text</source>
        <translation>Den Entwurf als eine Zeile Auftragstext kopieren</translation>
    </message>
    <message>
        <source>关闭排版软件</source>
        <translation>Den Designer schließen</translation>
    </message>
    <message>
        <source>Close the designer</source>
        <translation>Den Designer schließen</translation>
    </message>
    <message>
        <source>撤销上一次修改</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>重做上一次撤销的修改</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>删除选中的标签</source>
        <translation>Das ausgewählte Element löschen</translation>
    </message>
    <message>
        <source>Delete the selected item</source>
        <translation>Das ausgewählte Element löschen</translation>
    </message>
    <message>
        <source>删除页面上的所有标签</source>
        <translation>Alle Elemente von der Seite entfernen</translation>
    </message>
    <message>
        <source>Remove every item from the page</source>
        <translation>Alle Elemente von der Seite entfernen</translation>
    </message>
    <message>
        <source>应用属性页上的值</source>
        <translation>Die Werte der Eigenschaftenseite übernehmen</translation>
    </message>
    <message>
        <source>Apply the values of the property page</source>
        <translation>Die Werte der Eigenschaftenseite übernehmen</translation>
    </message>
    <message>
        <source>添加矩形</source>
        <translation>Ein Rechteck hinzufügen</translation>
    </message>
    <message>
        <source>Add a rectangle</source>
        <translation>Ein Rechteck hinzufügen</translation>
    </message>
    <message>
        <source>添加圆形或椭圆</source>
        <translation>Einen Kreis oder eine Ellipse hinzufügen</translation>
    </message>
    <message>
        <source>Add a circle or ellipse</source>
        <translation>Einen Kreis oder eine Ellipse hinzufügen</translation>
    </message>
    <message>
        <source>添加竖线</source>
        <translation>Eine senkrechte Linie hinzufügen</translation>
    </message>
    <message>
        <source>Add a vertical line</source>
        <translation>Eine senkrechte Linie hinzufügen</translation>
    </message>
    <message>
        <source>添加横线</source>
        <translation>Eine waagerechte Linie hinzufügen</translation>
    </message>
    <message>
        <source>Add a horizontal line</source>
        <translation>Eine waagerechte Linie hinzufügen</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Einen Text hinzufügen</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>Einen Text hinzufügen</translation>
    </message>
    <message>
        <source>从网址添加图片</source>
        <translation>Ein Bild von einer Webadresse hinzufügen</translation>
    </message>
    <message>
        <source>Add a picture from a web address</source>
        <translation>Ein Bild von einer Webadresse hinzufügen</translation>
    </message>
    <message>
        <source>添加二维码</source>
        <translation>Einen QR-Code hinzufügen</translation>
    </message>
    <message>
        <source>Add a QR code</source>
        <translation>Einen QR-Code hinzufügen</translation>
    </message>
    <message>
        <source>添加条码</source>
        <translation>Einen Barcode hinzufügen</translation>
    </message>
    <message>
        <source>Add a barcode</source>
        <translation>Einen Barcode hinzufügen</translation>
    </message>
    <message>
        <source>显示整体移动所有标签的面板</source>
        <translation>Das Panel zeigen, das alle Elemente auf einmal verschiebt</translation>
    </message>
    <message>
        <source>Show the panel that moves all items at once</source>
        <translation>Das Panel zeigen, das alle Elemente auf einmal verschiebt</translation>
    </message>
    <message>
        <source>关于排版软件</source>
        <translation>Über den Designer</translation>
    </message>
    <message>
        <source>About the designer</source>
        <translation>Über den Designer</translation>
    </message>
    <message>
        <source>添加矩形标签</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>添加圆形标签</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Add Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>添加竖线标签</source>
        <translation>Senkrechte</translation>
    </message>
    <message>
        <source>Add V-Line</source>
        <translation>Senkrechte</translation>
    </message>
    <message>
        <source>添加横线标签</source>
        <translation>Waagerechte</translation>
    </message>
    <message>
        <source>Add H-Line</source>
        <translation>Waagerechte</translation>
    </message>
    <message>
        <source>添加文字标签</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>添加图片标签</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>添加二维码标签</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Add QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>添加条码标签</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>清空标签</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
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
        <translation>Druckalias</translation>
    </message>
    <message>
        <source>Printer Alias</source>
        <translation>Druckalias</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>设计文件 (*.txt);;所有文件 (*)</source>
        <translation>Entwürfe (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Designs (*.txt);;All files (*)</source>
        <translation>Entwürfe (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>整体移动所有标签</source>
        <translation>Alle Elemente verschieben</translation>
    </message>
    <message>
        <source>Move all items</source>
        <translation>Alle Elemente verschieben</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>向左移动</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>向右移动</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>请选择或添加标签！</source>
        <translation>Element auswählen oder hinzufügen!</translation>
    </message>
    <message>
        <source>Select an item, or add one!</source>
        <translation>Element auswählen oder hinzufügen!</translation>
    </message>
    <message>
        <source>默认页</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>矩形标签</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>竖线标签</source>
        <translation>Senkrechte Linie</translation>
    </message>
    <message>
        <source>Vertical line</source>
        <translation>Senkrechte Linie</translation>
    </message>
    <message>
        <source>横线标签</source>
        <translation>Waagerechte Linie</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Waagerechte Linie</translation>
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
        <translation>Bild</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>二维码标签</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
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
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Left (mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>上边距(mm)</source>
        <translation>Oben (mm)</translation>
    </message>
    <message>
        <source>Top (mm)</source>
        <translation>Oben (mm)</translation>
    </message>
    <message>
        <source>宽度(mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>高度(mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>矩形宽度(mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>矩形高度(mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>图片宽度(mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>图片高度(mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>二维码左边距(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>二维码上边距(mm)</source>
        <translation>Oben (mm)</translation>
    </message>
    <message>
        <source>条码左边距(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>条码上边距(mm)</source>
        <translation>Oben (mm)</translation>
    </message>
    <message>
        <source>左边距(单位毫米)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>上边距(单位毫米)</source>
        <translation>Oben (mm)</translation>
    </message>
    <message>
        <source>宽度(单位毫米)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>高度(单位毫米)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>矩形宽度(单位毫米)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>矩形高度(单位毫米)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>图片宽度(单位毫米)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>图片高度(单位毫米)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>内填充颜色</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>边框宽度</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Border colour</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>竖线颜色</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>横线颜色</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>字体名称</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>字体背景颜色</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>字体样式</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>字体对齐方式</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>固定文字标签宽度（自动换行）</source>
        <translation>Feste Breite (mit Umbruch)</translation>
    </message>
    <message>
        <source>Fixed width (wraps lines)</source>
        <translation>Feste Breite (mit Umbruch)</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>使用图片原始大小</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Picture&apos;s own size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>图片URL地址</source>
        <translation>Bild-URL</translation>
    </message>
    <message>
        <source>Picture URL</source>
        <translation>Bild-URL</translation>
    </message>
    <message>
        <source>图片URL地址(http或https)</source>
        <translation>Bild-URL (http oder https)</translation>
    </message>
    <message>
        <source>Picture URL (http or https)</source>
        <translation>Bild-URL (http oder https)</translation>
    </message>
    <message>
        <source>二维码点大小(像素)</source>
        <translation>Modul (Punkte)</translation>
    </message>
    <message>
        <source>Module (dots)</source>
        <translation>Modul (Punkte)</translation>
    </message>
    <message>
        <source>二维码颜色</source>
        <translation>QR-Farbe</translation>
    </message>
    <message>
        <source>QR colour</source>
        <translation>QR-Farbe</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>条码类型</source>
        <translation>Barcode-Typ</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Barcode-Typ</translation>
    </message>
    <message>
        <source>条码高度(像素)</source>
        <translation>Höhe (Punkte)</translation>
    </message>
    <message>
        <source>Height (dots)</source>
        <translation>Höhe (Punkte)</translation>
    </message>
    <message>
        <source>条码线宽大小(像素)</source>
        <translation>Modul (Punkte)</translation>
    </message>
    <message>
        <source>条码旋转角度</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>是否使用校检</source>
        <translation>Prüfziffer</translation>
    </message>
    <message>
        <source>Check digit</source>
        <translation>Prüfziffer</translation>
    </message>
    <message>
        <source>  (必须是数字)</source>
        <translation>  (nur Ziffern)</translation>
    </message>
    <message>
        <source>  (digits only)</source>
        <translation>  (nur Ziffern)</translation>
    </message>
    <message>
        <source>  (必须是数字，且只能是8位)</source>
        <translation>  (genau 8 Ziffern)</translation>
    </message>
    <message>
        <source>  (8 digits only)</source>
        <translation>  (genau 8 Ziffern)</translation>
    </message>
    <message>
        <source>条码颜色</source>
        <translation>Strichfarbe</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <translation>Strichfarbe</translation>
    </message>
    <message>
        <source>条码内容</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>更新标签属性值</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>0 - 默认</source>
        <translation>0 - Normal</translation>
    </message>
    <message>
        <source>0 - Regular</source>
        <translation>0 - Normal</translation>
    </message>
    <message>
        <source>1 - 加粗</source>
        <translation>1 - Fett</translation>
    </message>
    <message>
        <source>1 - Bold</source>
        <translation>1 - Fett</translation>
    </message>
    <message>
        <source>2 - 加斜</source>
        <translation>2 - Kursiv</translation>
    </message>
    <message>
        <source>2 - Italic</source>
        <translation>2 - Kursiv</translation>
    </message>
    <message>
        <source>3 - 加下划线</source>
        <translation>3 - Unterstrichen</translation>
    </message>
    <message>
        <source>3 - Underline</source>
        <translation>3 - Unterstrichen</translation>
    </message>
    <message>
        <source>4 - 加删除线</source>
        <translation>4 - Durchgestrichen</translation>
    </message>
    <message>
        <source>4 - Strike out</source>
        <translation>4 - Durchgestrichen</translation>
    </message>
    <message>
        <source>0 - 左对齐</source>
        <translation>0 - Links</translation>
    </message>
    <message>
        <source>0 - Left</source>
        <translation>0 - Links</translation>
    </message>
    <message>
        <source>1 - 居中</source>
        <translation>1 - Zentriert</translation>
    </message>
    <message>
        <source>1 - Centre</source>
        <translation>1 - Zentriert</translation>
    </message>
    <message>
        <source>2 - 右对齐</source>
        <translation>2 - Rechts</translation>
    </message>
    <message>
        <source>2 - Right</source>
        <translation>2 - Rechts</translation>
    </message>
    <message>
        <source>0 - 不使用</source>
        <translation>0 - Nein</translation>
    </message>
    <message>
        <source>0 - No</source>
        <translation>0 - Nein</translation>
    </message>
    <message>
        <source>1 - 使用</source>
        <translation>1 - Ja</translation>
    </message>
    <message>
        <source>1 - Yes</source>
        <translation>1 - Ja</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>栗色</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>橄榄色</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>藏青色</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>蓝绿色</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>银色</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>酸橙色</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>钱绿色</source>
        <translation>Geldgrün</translation>
    </message>
    <message>
        <source>Money green</source>
        <translation>Geldgrün</translation>
    </message>
    <message>
        <source>天蓝色</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>奶油色</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>中灰色</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>Medium grey</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Eigene...</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Eigene...</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Eigene Farbe</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>打印别名</source>
        <translation>Druckalias</translation>
    </message>
    <message>
        <source>Printer alias</source>
        <translation>Druckalias</translation>
    </message>
    <message>
        <source>在毫米页面上排版文字、形状、图片、二维码和条码，
导出的模板文本由网页发送给 QvPrint 打印服务。</source>
        <translation>Setzt Texte, Formen, Bilder, QR-Codes und Barcodes auf eine Seite in Millimetern;
eine Webseite sendet den exportierten Auftragstext an den QvPrint-Druckdienst.</translation>
    </message>
    <message>
        <source>Lays out texts, shapes, pictures, QR codes and barcodes on a millimetre page;
a web page sends the exported job text to the QvPrint service.</source>
        <translation>Setzt Texte, Formen, Bilder, QR-Codes und Barcodes auf eine Seite in Millimetern;
eine Webseite sendet den exportierten Auftragstext an den QvPrint-Druckdienst.</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>纸张</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>标签 80 × 60 mm</source>
        <translation>Etikett 80 × 60 mm</translation>
    </message>
    <message>
        <source>Label 80 × 60 mm</source>
        <translation>Etikett 80 × 60 mm</translation>
    </message>
    <message>
        <source>标签 40 × 30 mm</source>
        <translation>Etikett 40 × 30 mm</translation>
    </message>
    <message>
        <source>Label 40 × 30 mm</source>
        <translation>Etikett 40 × 30 mm</translation>
    </message>
    <message>
        <source>58 mm 卷纸</source>
        <translation>Rolle 58 mm</translation>
    </message>
    <message>
        <source>Roll 58 mm</source>
        <translation>Rolle 58 mm</translation>
    </message>
    <message>
        <source>80 mm 卷纸</source>
        <translation>Rolle 80 mm</translation>
    </message>
    <message>
        <source>Roll 80 mm</source>
        <translation>Rolle 80 mm</translation>
    </message>
    <message>
        <source>标签名称仅允许英文+数字，且必须以英文字母开头。</source>
        <translation>Ein Elementname darf nur lateinische Buchstaben und Ziffern enthalten und muss mit einem Buchstaben beginnen.</translation>
    </message>
    <message>
        <source>An item name may hold only English letters and digits, and must begin with a letter.</source>
        <translation>Ein Elementname darf nur lateinische Buchstaben und Ziffern enthalten und muss mit einem Buchstaben beginnen.</translation>
    </message>
    <message>
        <source>标签名称已存在，请更换名称。</source>
        <translation>Dieser Elementname ist vergeben; bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>That item name is taken; please choose another.</source>
        <translation>Dieser Elementname ist vergeben; bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>条码内容不符合当前条码类型要求。</source>
        <translation>Der Barcode-Inhalt passt nicht zum Barcode-Typ.</translation>
    </message>
    <message>
        <source>The barcode content does not suit the barcode type.</source>
        <translation>Der Barcode-Inhalt passt nicht zum Barcode-Typ.</translation>
    </message>
    <message>
        <source>是否确定要删除标签[%1]？</source>
        <translation>Element [%1] löschen?</translation>
    </message>
    <message>
        <source>Delete the item [%1]?</source>
        <translation>Element [%1] löschen?</translation>
    </message>
    <message>
        <source>是否确定要清空标签？</source>
        <translation>Alle Elemente entfernen?</translation>
    </message>
    <message>
        <source>Remove all items?</source>
        <translation>Alle Elemente entfernen?</translation>
    </message>
    <message>
        <source>导入完成：成功 %1 个标签，跳过 %2 行。</source>
        <translation>Import abgeschlossen. Hinzugefügte Elemente: %1. Übersprungene Zeilen: %2.</translation>
    </message>
    <message>
        <source>Import done. Items added: %1. Lines skipped: %2.</source>
        <translation>Import abgeschlossen. Hinzugefügte Elemente: %1. Übersprungene Zeilen: %2.</translation>
    </message>
    <message>
        <source>以下条码过大，无法显示和打印：</source>
        <translation>Diese Symbole sind zu groß zum Anzeigen oder Drucken:</translation>
    </message>
    <message>
        <source>These symbols are too large to show or print:</source>
        <translation>Diese Symbole sind zu groß zum Anzeigen oder Drucken:</translation>
    </message>
    <message>
        <source>请先在报表上选中一个标签。</source>
        <translation>Bitte wählen Sie zuerst ein Element auf der Seite aus.</translation>
    </message>
    <message>
        <source>Please select an item on the page first.</source>
        <translation>Bitte wählen Sie zuerst ein Element auf der Seite aus.</translation>
    </message>
    <message>
        <source>当前属性页与选中的标签类型不一致。</source>
        <translation>Diese Eigenschaftenseite passt nicht zur Art des ausgewählten Elements.</translation>
    </message>
    <message>
        <source>This property page is not for the selected item&apos;s kind.</source>
        <translation>Diese Eigenschaftenseite passt nicht zur Art des ausgewählten Elements.</translation>
    </message>
    <message>
        <source>请输入要导入的内容。</source>
        <translation>Bitte geben Sie den zu importierenden Text ein.</translation>
    </message>
    <message>
        <source>Please enter the text to import.</source>
        <translation>Bitte geben Sie den zu importierenden Text ein.</translation>
    </message>
    <message>
        <source>设计“%1”有未保存的修改，是否先保存？</source>
        <translation>Der Entwurf „%1“ hat ungespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
    <message>
        <source>The design “%1” has changes that are not saved. Save them first?</source>
        <translation>Der Entwurf „%1“ hat ungespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>„%1“ lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Cannot open “%1”: %2</source>
        <translation>„%1“ lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>„%1“ lässt sich nicht speichern: %2</translation>
    </message>
    <message>
        <source>Cannot save “%1”: %2</source>
        <translation>„%1“ lässt sich nicht speichern: %2</translation>
    </message>
    <message>
        <source>“%1”中的以下行不是设计的记录，已略过：
%2</source>
        <translation>Diese Zeilen von „%1“ sind keine Datensätze eines Entwurfs und wurden ausgelassen:
%2</translation>
    </message>
    <message>
        <source>These lines of “%1” are no records of a design and were left out:
%2</source>
        <translation>Diese Zeilen von „%1“ sind keine Datensätze eines Entwurfs und wurden ausgelassen:
%2</translation>
    </message>
    <message>
        <source>文字“%1”含有%2，打印任务无法携带该字符：打印机会在此处截断文字。</source>
        <translation>Der Text „%1“ enthält %2. Ein Druckauftrag kann dieses Zeichen nicht übertragen: Der Drucker würde den Text dort abbrechen.</translation>
    </message>
    <message>
        <source>The text “%1” holds %2, which a print job cannot carry: the printer would stop the text there.</source>
        <translation>Der Text „%1“ enthält %2. Ein Druckauftrag kann dieses Zeichen nicht übertragen: Der Drucker würde den Text dort abbrechen.</translation>
    </message>
    <message>
        <source>换行符</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>请删除该字符。</source>
        <translation>Bitte entfernen Sie dieses Zeichen.</translation>
    </message>
    <message>
        <source>Please remove it.</source>
        <translation>Bitte entfernen Sie dieses Zeichen.</translation>
    </message>
    <message>
        <source>是否改用外形相似的全角字符“%1”？</source>
        <translation>Stattdessen das ähnlich aussehende Vollbreitenzeichen „%1“ verwenden?</translation>
    </message>
    <message>
        <source>Use the full-width look-alike “%1” instead?</source>
        <translation>Stattdessen das ähnlich aussehende Vollbreitenzeichen „%1“ verwenden?</translation>
    </message>
    <message>
        <source>请输入%2到%3之间的%1。</source>
        <translation>Geben Sie eine %1 von %2 bis %3 ein.</translation>
    </message>
    <message>
        <source>Type a %1 from %2 to %3.</source>
        <translation>Geben Sie eine %1 von %2 bis %3 ein.</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>ganze Zahl</translation>
    </message>
    <message>
        <source>whole number</source>
        <translation>ganze Zahl</translation>
    </message>
    <message>
        <source>毫米数</source>
        <translation>Anzahl Millimeter</translation>
    </message>
    <message>
        <source>number of millimetres</source>
        <translation>Anzahl Millimeter</translation>
    </message>
    <message>
        <source>模块：%2 dpi 时 %1 mm，%4 dpi 时 %3 mm；整个符号：%2 dpi 时 %5 × %6 mm，%4 dpi 时 %7 × %8 mm</source>
        <translation>Modul %1 mm bei %2 dpi, %3 mm bei %4 dpi; Symbol %5 × %6 mm bei %2 dpi, %7 × %8 mm bei %4 dpi</translation>
    </message>
    <message>
        <source>Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi</source>
        <translation>Modul %1 mm bei %2 dpi, %3 mm bei %4 dpi; Symbol %5 × %6 mm bei %2 dpi, %7 × %8 mm bei %4 dpi</translation>
    </message>
    <message>
        <source>内容不符合该符号的要求，无法计算尺寸。</source>
        <translation>Der Inhalt passt nicht zu diesem Symbol: Es hat keine Größe.</translation>
    </message>
    <message>
        <source>The content does not suit this symbol: it has no size.</source>
        <translation>Der Inhalt passt nicht zu diesem Symbol: Es hat keine Größe.</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>Put the selected item above all others: it prints over them</source>
        <translation>Das ausgewählte Element über alle anderen legen: Es wird über ihnen gedruckt</translation>
    </message>
    <message>
        <source>Put the selected item below all others: the others print over it</source>
        <translation>Das ausgewählte Element unter alle anderen legen: Die anderen werden über ihm gedruckt</translation>
    </message>
    <message>
        <source>改动 %1 行：设计器无法保留其中的值，打印会与原文不同。</source>
        <translation>%1 Zeilen geändert: Der Designer kann ihre Werte nicht beibehalten, sie würden anders gedruckt als im Text.</translation>
    </message>
    <message>
        <source>Label 60 × 40 mm</source>
        <translation>Etikett 60 × 40 mm</translation>
    </message>
    <message>
        <source>Label 100 × 150 mm</source>
        <translation>Etikett 100 × 150 mm</translation>
    </message>
    <message>
        <source>Change Page Size…</source>
        <translation>Seitengröße ändern…</translation>
    </message>
    <message>
        <source>Page: %1%2 × %3 mm, %4</source>
        <translation>Seite: %1%2 × %3 mm, %4</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Job text copied: %1 characters, ready to paste into the web page</source>
        <translation>Auftragstext kopiert: %1 Zeichen, bereit zum Einfügen in die Webseite</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print the design to a printer alias of the service</source>
        <translation>Den Entwurf auf einen Druckeralias des Dienstes drucken</translation>
    </message>
    <message>
        <source>Nothing printed: a part of the job was empty, or printing failed.</source>
        <translation>Nichts gedruckt: Ein Teil des Auftrags war leer, oder der Druck ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The paper header was refused.</source>
        <translation>Der Papierkopf wurde abgelehnt.</translation>
    </message>
    <message>
        <source>An item record was refused.</source>
        <translation>Ein Elementdatensatz wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The service closed the connection without a result.</source>
        <translation>Der Dienst hat die Verbindung ohne Ergebnis geschlossen.</translation>
    </message>
    <message>
        <source>The service gave no result within %1 s; the job may still print.</source>
        <translation>Der Dienst hat innerhalb von %1 s kein Ergebnis geliefert; der Auftrag kann noch gedruckt werden.</translation>
    </message>
    <message>
        <source>Sent to “%1” through the running service (port %2), without a result: %3</source>
        <translation>Über den laufenden Dienst (Port %2) an „%1“ gesendet, ohne Ergebnis: %3</translation>
    </message>
    <message>
        <source>Printed to “%1” through the running service (port %2).</source>
        <translation>Über den laufenden Dienst (Port %2) auf „%1“ gedruckt.</translation>
    </message>
    <message>
        <source>Printed to “%1” by the designer itself: no service answered on port %2.</source>
        <translation>Vom Designer selbst auf „%1“ gedruckt: Auf Port %2 hat kein Dienst geantwortet.</translation>
    </message>
    <message>
        <source>Not printed to “%1” through the running service (port %2): %3</source>
        <translation>Nicht über den laufenden Dienst (Port %2) auf „%1“ gedruckt: %3</translation>
    </message>
    <message>
        <source>Not printed to “%1” by the designer itself (no service answered on port %2): %3</source>
        <translation>Nicht vom Designer selbst auf „%1“ gedruckt (auf Port %2 hat kein Dienst geantwortet): %3</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer alias:</source>
        <translation>Druckeralias:</translation>
    </message>
    <message>
        <source>No line of printer.ini names this alias: the default printer prints it.</source>
        <translation>Keine Zeile der printer.ini nennt diesen Alias: Der Standarddrucker druckt.</translation>
    </message>
    <message>
        <source>Printer: %1 (%2)</source>
        <translation>Drucker: %1 (%2)</translation>
    </message>
</context>
</TS>
