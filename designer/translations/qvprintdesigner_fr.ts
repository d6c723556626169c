<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>QvPrintDesigner</name>
    <message>
        <source>QvPrint 排版软件</source>
        <translation>Concepteur QvPrint</translation>
    </message>
    <message>
        <source>QvPrint Designer</source>
        <translation>Concepteur QvPrint</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>插入(&amp;I)</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>最近打开(&amp;R)</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>另存为(&amp;A)…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>页面设置(&amp;U)…</source>
        <translation>Mise en &amp;page…</translation>
    </message>
    <message>
        <source>Page Set&amp;up…</source>
        <translation>Mise en &amp;page…</translation>
    </message>
    <message>
        <source>打印别名(&amp;A)…</source>
        <translation>&amp;Alias d&apos;impression…</translation>
    </message>
    <message>
        <source>Printer &amp;Alias…</source>
        <translation>&amp;Alias d&apos;impression…</translation>
    </message>
    <message>
        <source>导入模板文本(&amp;I)…</source>
        <translation>&amp;Importer un texte de tâche…</translation>
    </message>
    <message>
        <source>&amp;Import Job Text…</source>
        <translation>&amp;Importer un texte de tâche…</translation>
    </message>
    <message>
        <source>导出模板文本(&amp;E)…</source>
        <translation>E&amp;xporter le texte de tâche…</translation>
    </message>
    <message>
        <source>&amp;Export Job Text…</source>
        <translation>E&amp;xporter le texte de tâche…</translation>
    </message>
    <message>
        <source>复制模板文本(&amp;C)</source>
        <translation>&amp;Copier le texte de tâche</translation>
    </message>
    <message>
        <source>&amp;Copy Job Text</source>
        <translation>&amp;Copier le texte de tâche</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>删除标签(&amp;D)</source>
        <translation>&amp;Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>清空标签(&amp;I)…</source>
        <translation>Supprimer &amp;tous les éléments…</translation>
    </message>
    <message>
        <source>Remove All &amp;Items…</source>
        <translation>Supprimer &amp;tous les éléments…</translation>
    </message>
    <message>
        <source>应用属性值(&amp;P)</source>
        <translation>A&amp;ppliquer les propriétés</translation>
    </message>
    <message>
        <source>A&amp;pply Properties</source>
        <translation>A&amp;ppliquer les propriétés</translation>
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
        <translation>&amp;Cercle…</translation>
    </message>
    <message>
        <source>&amp;Circle…</source>
        <translation>&amp;Cercle…</translation>
    </message>
    <message>
        <source>竖线(&amp;V)…</source>
        <translation>Ligne &amp;verticale…</translation>
    </message>
    <message>
        <source>&amp;Vertical Line…</source>
        <translation>Ligne &amp;verticale…</translation>
    </message>
    <message>
        <source>横线(&amp;H)…</source>
        <translation>Ligne &amp;horizontale…</translation>
    </message>
    <message>
        <source>&amp;Horizontal Line…</source>
        <translation>Ligne &amp;horizontale…</translation>
    </message>
    <message>
        <source>文字(&amp;T)…</source>
        <translation>&amp;Texte…</translation>
    </message>
    <message>
        <source>&amp;Text…</source>
        <translation>&amp;Texte…</translation>
    </message>
    <message>
        <source>图片(&amp;P)…</source>
        <translation>&amp;Image…</translation>
    </message>
    <message>
        <source>&amp;Picture…</source>
        <translation>&amp;Image…</translation>
    </message>
    <message>
        <source>二维码(&amp;Q)…</source>
        <translation>Code &amp;QR…</translation>
    </message>
    <message>
        <source>&amp;QR Code…</source>
        <translation>Code &amp;QR…</translation>
    </message>
    <message>
        <source>条码(&amp;B)…</source>
        <translation>Code-&amp;barres…</translation>
    </message>
    <message>
        <source>&amp;Barcode…</source>
        <translation>Code-&amp;barres…</translation>
    </message>
    <message>
        <source>整体移动面板(&amp;M)</source>
        <translation>Panneau de &amp;déplacement global</translation>
    </message>
    <message>
        <source>&amp;Move-All Panel</source>
        <translation>Panneau de &amp;déplacement global</translation>
    </message>
    <message>
        <source>放大(&amp;I)</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>缩小(&amp;O)</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>适合页面(&amp;F)</source>
        <translation>Page &amp;entière</translation>
    </message>
    <message>
        <source>&amp;Fit Page</source>
        <translation>Page &amp;entière</translation>
    </message>
    <message>
        <source>实际大小(&amp;A)</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>对齐网格(&amp;G)</source>
        <translation>&amp;Grille magnétique</translation>
    </message>
    <message>
        <source>Snap &amp;Grid</source>
        <translation>&amp;Grille magnétique</translation>
    </message>
    <message>
        <source>无网格(&amp;N)</source>
        <translation>&amp;Sans grille</translation>
    </message>
    <message>
        <source>&amp;No Grid</source>
        <translation>&amp;Sans grille</translation>
    </message>
    <message>
        <source>网格 0.5 毫米(&amp;0)</source>
        <translation>Grille &amp;0,5 mm</translation>
    </message>
    <message>
        <source>Grid &amp;0.5 mm</source>
        <translation>Grille &amp;0,5 mm</translation>
    </message>
    <message>
        <source>网格 1 毫米(&amp;1)</source>
        <translation>Grille &amp;1 mm</translation>
    </message>
    <message>
        <source>Grid &amp;1 mm</source>
        <translation>Grille &amp;1 mm</translation>
    </message>
    <message>
        <source>网格 5 毫米(&amp;5)</source>
        <translation>Grille &amp;5 mm</translation>
    </message>
    <message>
        <source>Grid &amp;5 mm</source>
        <translation>Grille &amp;5 mm</translation>
    </message>
    <message>
        <source>按打印效果预览(&amp;P)…</source>
        <translation>A&amp;perçu avant impression…</translation>
    </message>
    <message>
        <source>&amp;Preview as Printed…</source>
        <translation>A&amp;perçu avant impression…</translation>
    </message>
    <message>
        <source>按打印效果预览</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Preview as Printed</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>打印机分辨率：</source>
        <translation>Résolution de l&apos;imprimante :</translation>
    </message>
    <message>
        <source>Printer resolution:</source>
        <translation>Résolution de l&apos;imprimante :</translation>
    </message>
    <message>
        <source>结果：%1</source>
        <translation>Résultat : %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Résultat : %1</translation>
    </message>
    <message>
        <source>打印服务拒绝了此任务：不会打印任何内容。</source>
        <translation>Le service d&apos;impression a refusé la tâche : rien ne serait imprimé.</translation>
    </message>
    <message>
        <source>The service refused the job: nothing would print.</source>
        <translation>Le service d&apos;impression a refusé la tâche : rien ne serait imprimé.</translation>
    </message>
    <message>
        <source>打印服务会拒绝此标签：此处按设计器的理解绘制。</source>
        <translation>Le service d&apos;impression refuserait cet élément : il est dessiné ici tel que le concepteur le comprend.</translation>
    </message>
    <message>
        <source>The printer service would refuse this item: it is drawn here as the designer sees it.</source>
        <translation>Le service d&apos;impression refuserait cet élément : il est dessiné ici tel que le concepteur le comprend.</translation>
    </message>
    <message>
        <source>此标签超出页面：打印时会被裁掉。</source>
        <translation>Cet élément dépasse de la page : l&apos;imprimante le couperait.</translation>
    </message>
    <message>
        <source>This item reaches outside the page: the printer would cut it.</source>
        <translation>Cet élément dépasse de la page : l&apos;imprimante le couperait.</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>新建一个空白设计</source>
        <translation>Commencer une nouvelle maquette vide</translation>
    </message>
    <message>
        <source>Start a new, empty design</source>
        <translation>Commencer une nouvelle maquette vide</translation>
    </message>
    <message>
        <source>打开设计文件</source>
        <translation>Ouvrir un fichier de maquette</translation>
    </message>
    <message>
        <source>Open a design file</source>
        <translation>Ouvrir un fichier de maquette</translation>
    </message>
    <message>
        <source>将设计保存到文件</source>
        <translation>Enregistrer la maquette dans son fichier</translation>
    </message>
    <message>
        <source>Save the design to its file</source>
        <translation>Enregistrer la maquette dans son fichier</translation>
    </message>
    <message>
        <source>将设计另存为新文件</source>
        <translation>Enregistrer la maquette dans un nouveau fichier</translation>
    </message>
    <message>
        <source>Save the design to a new file</source>
        <translation>Enregistrer la maquette dans un nouveau fichier</translation>
    </message>
    <message>
        <source>标签的纸张大小和方向</source>
        <translation>Format et orientation du papier de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Paper size and orientation of the label</source>
        <translation>Format et orientation du papier de l&apos;étiquette</translation>
    </message>
    <message>
        <source>模板文本指定的打印机别名</source>
        <translation>L&apos;alias d&apos;impression indiqué dans le texte de tâche</translation>
    </message>
    <message>
        <source>The printer alias the job text names</source>
        <translation>L&apos;alias d&apos;impression indiqué dans le texte de tâche</translation>
    </message>
    <message>
        <source>添加模板文本中的标签</source>
        <translation>Ajouter les éléments d&apos;un texte de tâche</translation>
    </message>
    <message>
        <source>Add the items of a job text</source>
        <translation>Ajouter les éléments d&apos;un texte de tâche</translation>
    </message>
    <message>
        <source>以模板文本显示设计</source>
        <translation>Afficher la maquette en texte de tâche</translation>
    </message>
    <message>
        <source>Show the design as job text</source>
        <translation>Afficher la maquette en texte de tâche</translation>
    </message>
    <message>
        <source>将设计复制为一行模板文本</source>
        <translation>Copier la maquette en une ligne de texte de tâche</translation>
    </message>
    <message>
        <source>Copy the design as one line of job text</source>
        <translation>Copier la maquette en une ligne de texte de tâche</translation>
    </message>
    <message>
        <source>关闭排版软件</source>
        <translation>Fermer le concepteur</translation>
    </message>
    <message>
        <source>Close the designer</source>
        <translation>Fermer le concepteur</translation>
    </message>
    <message>
        <source>撤销上一次修改</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>重做上一次撤销的修改</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>删除选中的标签</source>
        <translation>Supprimer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Delete the selected item</source>
        <translation>Supprimer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>删除页面上的所有标签</source>
        <translation>Retirer tous les éléments de la page</translation>
    </message>
    <message>
        <source>Remove every item from the page</source>
        <translation>Retirer tous les éléments de la page</translation>
    </message>
    <message>
        <source>应用属性页上的值</source>
        <translation>Appliquer les valeurs de la page de propriétés</translation>
    </message>
    <message>
        <source>Apply the values of the property page</source>
        <translation>Appliquer les valeurs de la page de propriétés</translation>
    </message>
    <message>
        <source>添加矩形</source>
        <translation>Ajouter un rectangle</translation>
    </message>
    <message>
        <source>Add a rectangle</source>
        <translation>Ajouter un rectangle</translation>
    </message>
    <message>
        <source>添加圆形或椭圆</source>
        <translation>Ajouter un cercle ou une ellipse</translation>
    </message>
    <message>
        <source>Add a circle or ellipse</source>
        <translation>Ajouter un cercle ou une ellipse</translation>
    </message>
    <message>
        <source>添加竖线</source>
        <translation>Ajouter une ligne verticale</translation>
    </message>
    <message>
        <source>Add a vertical line</source>
        <translation>Ajouter une ligne verticale</translation>
    </message>
    <message>
        <source>添加横线</source>
        <translation>Ajouter une ligne horizontale</translation>
    </message>
    <message>
        <source>Add a horizontal line</source>
        <translation>Ajouter une ligne horizontale</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message>
        <source>从网址添加图片</source>
        <translation>Ajouter une image depuis une adresse web</translation>
    </message>
    <message>
        <source>Add a picture from a web address</source>
        <translation>Ajouter une image depuis une adresse web</translation>
    </message>
    <message>
        <source>添加二维码</source>
        <translation>Ajouter un code QR</translation>
    </message>
    <message>
        <source>Add a QR code</source>
        <translation>Ajouter un code QR</translation>
    </message>
    <message>
        <source>添加条码</source>
        <translation>Ajouter un code-barres</translation>
    </message>
    <message>
        <source>Add a barcode</source>
        <translation>Ajouter un code-barres</translation>
    </message>
    <message>
        <source>显示整体移动所有标签的面板</source>
        <translation>Afficher le panneau qui déplace tous les éléments à la fois</translation>
    </message>
    <message>
        <source>Show the panel that moves all items at once</source>
        <translation>Afficher le panneau qui déplace tous les éléments à la fois</translation>
    </message>
    <message>
        <source>关于排版软件</source>
        <translation>À propos du concepteur</translation>
    </message>
    <message>
        <source>About the designer</source>
        <translation>À propos du concepteur</translation>
    </message>
    <message>
        <source>添加矩形标签</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>添加圆形标签</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Add Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>添加竖线标签</source>
        <translation>Ligne V</translation>
    </message>
    <message>
        <source>Add V-Line</source>
        <translation>Ligne V</translation>
    </message>
    <message>
        <source>添加横线标签</source>
        <translation>Ligne H</translation>
    </message>
    <message>
        <source>Add H-Line</source>
        <translation>Ligne H</translation>
    </message>
    <message>
        <source>添加文字标签</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>添加图片标签</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>添加二维码标签</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Add QR Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>添加条码标签</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>清空标签</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>设置打印别名</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Printer Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>设计文件 (*.txt);;所有文件 (*)</source>
        <translation>Maquettes (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Designs (*.txt);;All files (*)</source>
        <translation>Maquettes (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>整体移动所有标签</source>
        <translation>Déplacer tous les éléments</translation>
    </message>
    <message>
        <source>Move all items</source>
        <translation>Déplacer tous les éléments</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>向左移动</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>向右移动</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>请选择或添加标签！</source>
        <translation>Sélectionnez un élément ou ajoutez-en un !</translation>
    </message>
    <message>
        <source>Select an item, or add one!</source>
        <translation>Sélectionnez un élément ou ajoutez-en un !</translation>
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
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>竖线标签</source>
        <translation>Ligne verticale</translation>
    </message>
    <message>
        <source>Vertical line</source>
        <translation>Ligne verticale</translation>
    </message>
    <message>
        <source>横线标签</source>
        <translation>Ligne horizontale</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Ligne horizontale</translation>
    </message>
    <message>
        <source>文字标签</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>图片标签</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>二维码标签</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>条码标签</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>左边距(mm)</source>
        <translation>Gauche (mm)</translation>
    </message>
    <message>
        <source>Left (mm)</source>
        <translation>Gauche (mm)</translation>
    </message>
    <message>
        <source>上边距(mm)</source>
        <translation>Haut (mm)</translation>
    </message>
    <message>
        <source>Top (mm)</source>
        <translation>Haut (mm)</translation>
    </message>
    <message>
        <source>宽度(mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>高度(mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>矩形宽度(mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>矩形高度(mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>图片宽度(mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>图片高度(mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>二维码左边距(mm)</source>
        <translation>Gauche (mm)</translation>
    </message>
    <message>
        <source>二维码上边距(mm)</source>
        <translation>Haut (mm)</translation>
    </message>
    <message>
        <source>条码左边距(mm)</source>
        <translation>Gauche (mm)</translation>
    </message>
    <message>
        <source>条码上边距(mm)</source>
        <translation>Haut (mm)</translation>
    </message>
    <message>
        <source>左边距(单位毫米)</source>
        <translation>Gauche (mm)</translation>
    </message>
    <message>
        <source>上边距(单位毫米)</source>
        <translation>Haut (mm)</translation>
    </message>
    <message>
        <source>宽度(单位毫米)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>高度(单位毫米)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>矩形宽度(单位毫米)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>矩形高度(单位毫米)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>图片宽度(单位毫米)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>图片高度(单位毫米)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>内填充颜色</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>边框宽度</source>
        <translation>Épaisseur du bord</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Épaisseur du bord</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Couleur du bord</translation>
    </message>
    <message>
        <source>Border colour</source>
        <translation>Couleur du bord</translation>
    </message>
    <message>
        <source>竖线颜色</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>横线颜色</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>字体名称</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>字体背景颜色</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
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
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>固定文字标签宽度（自动换行）</source>
        <translation>Largeur fixe (retour à la ligne)</translation>
    </message>
    <message>
        <source>Fixed width (wraps lines)</source>
        <translation>Largeur fixe (retour à la ligne)</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>使用图片原始大小</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Picture&apos;s own size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>图片URL地址</source>
        <translation>URL de l&apos;image</translation>
    </message>
    <message>
        <source>Picture URL</source>
        <translation>URL de l&apos;image</translation>
    </message>
    <message>
        <source>图片URL地址(http或https)</source>
        <translation>URL de l&apos;image (http ou https)</translation>
    </message>
    <message>
        <source>Picture URL (http or https)</source>
        <translation>URL de l&apos;image (http ou https)</translation>
    </message>
    <message>
        <source>二维码点大小(像素)</source>
        <translation>Module (points)</translation>
    </message>
    <message>
        <source>Module (dots)</source>
        <translation>Module (points)</translation>
    </message>
    <message>
        <source>二维码颜色</source>
        <translation>Couleur du QR</translation>
    </message>
    <message>
        <source>QR colour</source>
        <translation>Couleur du QR</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>条码类型</source>
        <translation>Type de code-barres</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Type de code-barres</translation>
    </message>
    <message>
        <source>条码高度(像素)</source>
        <translation>Hauteur (points)</translation>
    </message>
    <message>
        <source>Height (dots)</source>
        <translation>Hauteur (points)</translation>
    </message>
    <message>
        <source>条码线宽大小(像素)</source>
        <translation>Module (points)</translation>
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
        <translation>Chiffre de contrôle</translation>
    </message>
    <message>
        <source>Check digit</source>
        <translation>Chiffre de contrôle</translation>
    </message>
    <message>
        <source>  (必须是数字)</source>
        <translation>  (chiffres uniquement)</translation>
    </message>
    <message>
        <source>  (digits only)</source>
        <translation>  (chiffres uniquement)</translation>
    </message>
    <message>
        <source>  (必须是数字，且只能是8位)</source>
        <translation>  (exactement 8 chiffres)</translation>
    </message>
    <message>
        <source>  (8 digits only)</source>
        <translation>  (exactement 8 chiffres)</translation>
    </message>
    <message>
        <source>条码颜色</source>
        <translation>Couleur des barres</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <translation>Couleur des barres</translation>
    </message>
    <message>
        <source>条码内容</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>更新标签属性值</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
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
        <translation>1 - Gras</translation>
    </message>
    <message>
        <source>1 - Bold</source>
        <translation>1 - Gras</translation>
    </message>
    <message>
        <source>2 - 加斜</source>
        <translation>2 - Italique</translation>
    </message>
    <message>
        <source>2 - Italic</source>
        <translation>2 - Italique</translation>
    </message>
    <message>
        <source>3 - 加下划线</source>
        <translation>3 - Souligné</translation>
    </message>
    <message>
        <source>3 - Underline</source>
        <translation>3 - Souligné</translation>
    </message>
    <message>
        <source>4 - 加删除线</source>
        <translation>4 - Barré</translation>
    </message>
    <message>
        <source>4 - Strike out</source>
        <translation>4 - Barré</translation>
    </message>
    <message>
        <source>0 - 左对齐</source>
        <translation>0 - Gauche</translation>
    </message>
    <message>
        <source>0 - Left</source>
        <translation>0 - Gauche</translation>
    </message>
    <message>
        <source>1 - 居中</source>
        <translation>1 - Centré</translation>
    </message>
    <message>
        <source>1 - Centre</source>
        <translation>1 - Centré</translation>
    </message>
    <message>
        <source>2 - 右对齐</source>
        <translation>2 - Droite</translation>
    </message>
    <message>
        <source>2 - Right</source>
        <translation>2 - Droite</translation>
    </message>
    <message>
        <source>0 - 不使用</source>
        <translation>0 - Non</translation>
    </message>
    <message>
        <source>0 - No</source>
        <translation>0 - Non</translation>
    </message>
    <message>
        <source>1 - 使用</source>
        <translation>1 - Oui</translation>
    </message>
    <message>
        <source>1 - Yes</source>
        <translation>1 - Oui</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>栗色</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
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
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>蓝绿色</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>银色</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>酸橙色</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Blanc</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>钱绿色</source>
        <translation>Vert billet</translation>
    </message>
    <message>
        <source>Money green</source>
        <translation>Vert billet</translation>
    </message>
    <message>
        <source>天蓝色</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>奶油色</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>中灰色</source>
        <translation>Gris moyen</translation>
    </message>
    <message>
        <source>Medium grey</source>
        <translation>Gris moyen</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Personnalisée...</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée...</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Couleur personnalisée</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>打印别名</source>
        <translation>Alias d&apos;impression</translation>
    </message>
    <message>
        <source>Printer alias</source>
        <translation>Alias d&apos;impression</translation>
    </message>
    <message>
        <source>在毫米页面上排版文字、形状、图片、二维码和条码，
导出的模板文本由网页发送给 QvPrint 打印服务。</source>
        <translation>Met en page textes, formes, images, codes QR et codes-barres sur une page en millimètres ;
une page web envoie le texte de tâche exporté au service d&apos;impression QvPrint.</translation>
    </message>
    <message>
        <source>Lays out texts, shapes, pictures, QR codes and barcodes on a millimetre page;
a web page sends the exported job text to the QvPrint service.</source>
        <translation>Met en page textes, formes, images, codes QR et codes-barres sur une page en millimètres ;
une page web envoie le texte de tâche exporté au service d&apos;impression QvPrint.</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Mise en page</translation>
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
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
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
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>标签 80 × 60 mm</source>
        <translation>Étiquette 80 × 60 mm</translation>
    </message>
    <message>
        <source>Label 80 × 60 mm</source>
        <translation>Étiquette 80 × 60 mm</translation>
    </message>
    <message>
        <source>标签 40 × 30 mm</source>
        <translation>Étiquette 40 × 30 mm</translation>
    </message>
    <message>
        <source>Label 40 × 30 mm</source>
        <translation>Étiquette 40 × 30 mm</translation>
    </message>
    <message>
        <source>58 mm 卷纸</source>
        <translation>Rouleau 58 mm</translation>
    </message>
    <message>
        <source>Roll 58 mm</source>
        <translation>Rouleau 58 mm</translation>
    </message>
    <message>
        <source>80 mm 卷纸</source>
        <translation>Rouleau 80 mm</translation>
    </message>
    <message>
        <source>Roll 80 mm</source>
        <translation>Rouleau 80 mm</translation>
    </message>
    <message>
        <source>标签名称仅允许英文+数字，且必须以英文字母开头。</source>
        <translation>Un nom d&apos;élément ne peut contenir que des lettres latines et des chiffres, et doit commencer par une lettre.</translation>
    </message>
    <message>
        <source>An item name may hold only English letters and digits, and must begin with a letter.</source>
        <translation>Un nom d&apos;élément ne peut contenir que des lettres latines et des chiffres, et doit commencer par une lettre.</translation>
    </message>
    <message>
        <source>标签名称已存在，请更换名称。</source>
        <translation>Ce nom d&apos;élément est déjà pris ; veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>That item name is taken; please choose another.</source>
        <translation>Ce nom d&apos;élément est déjà pris ; veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>条码内容不符合当前条码类型要求。</source>
        <translation>Le contenu du code-barres ne convient pas à son type.</translation>
    </message>
    <message>
        <source>The barcode content does not suit the barcode type.</source>
        <translation>Le contenu du code-barres ne convient pas à son type.</translation>
    </message>
    <message>
        <source>是否确定要删除标签[%1]？</source>
        <translation>Supprimer l&apos;élément [%1] ?</translation>
    </message>
    <message>
        <source>Delete the item [%1]?</source>
        <translation>Supprimer l&apos;élément [%1] ?</translation>
    </message>
    <message>
        <source>是否确定要清空标签？</source>
        <translation>Retirer tous les éléments ?</translation>
    </message>
    <message>
        <source>Remove all items?</source>
        <translation>Retirer tous les éléments ?</translation>
    </message>
    <message>
        <source>导入完成：成功 %1 个标签，跳过 %2 行。</source>
        <translation>Import terminé. Éléments ajoutés : %1. Lignes ignorées : %2.</translation>
    </message>
    <message>
        <source>Import done. Items added: %1. Lines skipped: %2.</source>
        <translation>Import terminé. Éléments ajoutés : %1. Lignes ignorées : %2.</translation>
    </message>
    <message>
        <source>以下条码过大，无法显示和打印：</source>
        <translation>Ces symboles sont trop grands pour être affichés ou imprimés :</translation>
    </message>
    <message>
        <source>These symbols are too large to show or print:</source>
        <translation>Ces symboles sont trop grands pour être affichés ou imprimés :</translation>
    </message>
    <message>
        <source>请先在报表上选中一个标签。</source>
        <translation>Veuillez d&apos;abord sélectionner un élément sur la page.</translation>
    </message>
    <message>
        <source>Please select an item on the page first.</source>
        <translation>Veuillez d&apos;abord sélectionner un élément sur la page.</translation>
    </message>
    <message>
        <source>当前属性页与选中的标签类型不一致。</source>
        <translation>Cette page de propriétés ne correspond pas au type de l&apos;élément sélectionné.</translation>
    </message>
    <message>
        <source>This property page is not for the selected item&apos;s kind.</source>
        <translation>Cette page de propriétés ne correspond pas au type de l&apos;élément sélectionné.</translation>
    </message>
    <message>
        <source>请输入要导入的内容。</source>
        <translation>Veuillez saisir le texte à importer.</translation>
    </message>
    <message>
        <source>Please enter the text to import.</source>
        <translation>Veuillez saisir le texte à importer.</translation>
    </message>
    <message>
        <source>设计“%1”有未保存的修改，是否先保存？</source>
        <translation>La maquette « %1 » contient des modifications non enregistrées. Les enregistrer d&apos;abord ?</translation>
    </message>
    <message>
        <source>The design “%1” has changes that are not saved. Save them first?</source>
        <translation>La maquette « %1 » contient des modifications non enregistrées. Les enregistrer d&apos;abord ?</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot open “%1”: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot save “%1”: %2</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2</translation>
    </message>
    <message>
        <source>“%1”中的以下行不是设计的记录，已略过：
%2</source>
        <translation>Ces lignes de « %1 » ne sont pas des enregistrements de maquette et ont été ignorées :
%2</translation>
    </message>
    <message>
        <source>These lines of “%1” are no records of a design and were left out:
%2</source>
        <translation>Ces lignes de « %1 » ne sont pas des enregistrements de maquette et ont été ignorées :
%2</translation>
    </message>
    <message>
        <source>文字“%1”含有%2，打印任务无法携带该字符：打印机会在此处截断文字。</source>
        <translation>Le texte « %1 » contient %2, qu&apos;une tâche d&apos;impression ne peut pas transmettre : l&apos;imprimante couperait le texte à cet endroit.</translation>
    </message>
    <message>
        <source>The text “%1” holds %2, which a print job cannot carry: the printer would stop the text there.</source>
        <translation>Le texte « %1 » contient %2, qu&apos;une tâche d&apos;impression ne peut pas transmettre : l&apos;imprimante couperait le texte à cet endroit.</translation>
    </message>
    <message>
        <source>换行符</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>请删除该字符。</source>
        <translation>Veuillez supprimer ce caractère.</translation>
    </message>
    <message>
        <source>Please remove it.</source>
        <translation>Veuillez supprimer ce caractère.</translation>
    </message>
    <message>
        <source>是否改用外形相似的全角字符“%1”？</source>
        <translation>Utiliser plutôt le caractère pleine chasse similaire « %1 » ?</translation>
    </message>
    <message>
        <source>Use the full-width look-alike “%1” instead?</source>
        <translation>Utiliser plutôt le caractère pleine chasse similaire « %1 » ?</translation>
    </message>
    <message>
        <source>请输入%2到%3之间的%1。</source>
        <translation>Saisissez un %1 entre %2 et %3.</translation>
    </message>
    <message>
        <source>Type a %1 from %2 to %3.</source>
        <translation>Saisissez un %1 entre %2 et %3.</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>nombre entier</translation>
    </message>
    <message>
        <source>whole number</source>
        <translation>nombre entier</translation>
    </message>
    <message>
        <source>毫米数</source>
        <translation>nombre de millimètres</translation>
    </message>
    <message>
        <source>number of millimetres</source>
        <translation>nombre de millimètres</translation>
    </message>
    <message>
        <source>模块：%2 dpi 时 %1 mm，%4 dpi 时 %3 mm；整个符号：%2 dpi 时 %5 × %6 mm，%4 dpi 时 %7 × %8 mm</source>
        <translation>Module %1 mm à %2 dpi, %3 mm à %4 dpi ; symbole %5 × %6 mm à %2 dpi, %7 × %8 mm à %4 dpi</translation>
    </message>
    <message>
        <source>Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi</source>
        <translation>Module %1 mm à %2 dpi, %3 mm à %4 dpi ; symbole %5 × %6 mm à %2 dpi, %7 × %8 mm à %4 dpi</translation>
    </message>
    <message>
        <source>内容不符合该符号的要求，无法计算尺寸。</source>
        <translation>Le contenu ne convient pas à ce symbole : il n&apos;a pas de taille.</translation>
    </message>
    <message>
        <source>The content does not suit this symbol: it has no size.</source>
        <translation>Le contenu ne convient pas à ce symbole : il n&apos;a pas de taille.</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>&amp;Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Mettre à &amp;l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Put the selected item above all others: it prints over them</source>
        <translation>Placer l&apos;élément sélectionné au-dessus des autres : il s&apos;imprime par-dessus</translation>
    </message>
    <message>
        <source>Put the selected item below all others: the others print over it</source>
        <translation>Placer l&apos;élément sélectionné sous les autres : les autres s&apos;impriment par-dessus</translation>
    </message>
    <message>
        <source>改动 %1 行：设计器无法保留其中的值，打印会与原文不同。</source>
        <translation>%1 lignes modifiées : le concepteur ne peut pas garder leurs valeurs, elles s&apos;imprimeraient autrement que dans le texte.</translation>
    </message>
    <message>
        <source>Label 60 × 40 mm</source>
        <translation>Étiquette 60 × 40 mm</translation>
    </message>
    <message>
        <source>Label 100 × 150 mm</source>
        <translation>Étiquette 100 × 150 mm</translation>
    </message>
    <message>
        <source>Change Page Size…</source>
        <translation>Changer la taille de la page…</translation>
    </message>
    <message>
        <source>Page: %1%2 × %3 mm, %4</source>
        <translation>Page : %1%2 × %3 mm, %4</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Job text copied: %1 characters, ready to paste into the web page</source>
        <translation>Texte de la tâche copié : %1 caractères, prêt à coller dans la page web</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Impri&amp;mer…</translation>
    </message>
    <message>
        <source>Print the design to a printer alias of the service</source>
        <translation>Imprimer la maquette sur un alias d&apos;imprimante du service</translation>
    </message>
    <message>
        <source>Nothing printed: a part of the job was empty, or printing failed.</source>
        <translation>Rien n&apos;a été imprimé : une partie de la tâche était vide, ou l&apos;impression a échoué.</translation>
    </message>
    <message>
        <source>The paper header was refused.</source>
        <translation>L&apos;en-tête du papier a été refusé.</translation>
    </message>
    <message>
        <source>An item record was refused.</source>
        <translation>Un enregistrement d&apos;élément a été refusé.</translation>
    </message>
    <message>
        <source>The service closed the connection without a result.</source>
        <translation>Le service a fermé la connexion sans résultat.</translation>
    </message>
    <message>
        <source>The service gave no result within %1 s; the job may still print.</source>
        <translation>Le service n&apos;a donné aucun résultat en %1 s ; la tâche peut encore s&apos;imprimer.</translation>
    </message>
    <message>
        <source>Sent to “%1” through the running service (port %2), without a result: %3</source>
        <translation>Envoyé à « %1 » par le service en cours d&apos;exécution (port %2), sans résultat : %3</translation>
    </message>
    <message>
        <source>Printed to “%1” through the running service (port %2).</source>
        <translation>Imprimé sur « %1 » par le service en cours d&apos;exécution (port %2).</translation>
    </message>
    <message>
        <source>Printed to “%1” by the designer itself: no service answered on port %2.</source>
        <translation>Imprimé sur « %1 » par le concepteur lui-même : aucun service n&apos;a répondu sur le port %2.</translation>
    </message>
    <message>
        <source>Not printed to “%1” through the running service (port %2): %3</source>
        <translation>Non imprimé sur « %1 » par le service en cours d&apos;exécution (port %2) : %3</translation>
    </message>
    <message>
        <source>Not printed to “%1” by the designer itself (no service answered on port %2): %3</source>
        <translation>Non imprimé sur « %1 » par le concepteur lui-même (aucun service n&apos;a répondu sur le port %2) : %3</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer alias:</source>
        <translation>Alias d&apos;imprimante :</translation>
    </message>
    <message>
        <source>No line of printer.ini names this alias: the default printer prints it.</source>
        <translation>Aucune ligne de printer.ini ne nomme cet alias : l&apos;imprimante par défaut imprime.</translation>
    </message>
    <message>
        <source>Printer: %1 (%2)</source>
        <translation>Imprimante : %1 (%2)</translation>
    </message>
</context>
</TS>
