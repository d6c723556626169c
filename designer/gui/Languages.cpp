#include "designer/gui/Languages.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include <array>

namespace {

// One row per text, one column per language in the service's order. Code writes the Simplified
// Chinese or the English column; the Chinese column holds today's captions exactly.
struct TextRow
{
    const char* zh;
    const char* zhTW;
    const char* en;
    const char* ru;
    const char* ja;
    const char* de;
    const char* fr;
};

constexpr auto kTexts = std::to_array<TextRow>({
    // Window, menus and the tool bar
    {"Quenvo云打印排版软件 v1.0", "Quenvo雲列印排版軟體 v1.0", "Quenvo Cloud Print Designer v1.0",
     "Дизайнер Quenvo Cloud Print v1.0", "Quenvo クラウド印刷デザイナー v1.0", "Quenvo Cloud-Print-Designer v1.0",
     "Concepteur Quenvo Cloud Print v1.0"},
    {"<b>Quenvo云打印排版软件 v1.0</b>", "<b>Quenvo雲列印排版軟體 v1.0</b>", "<b>Quenvo Cloud Print Designer v1.0</b>",
     "<b>Дизайнер Quenvo Cloud Print v1.0</b>", "<b>Quenvo クラウド印刷デザイナー v1.0</b>",
     "<b>Quenvo Cloud-Print-Designer v1.0</b>", "<b>Concepteur Quenvo Cloud Print v1.0</b>"},
    {"工具栏", "工具列", "Tools", "Инструменты", "ツール", "Werkzeuge", "Outils"},
    {"文件(&F)", "檔案(&F)", "&File", "&Файл", "ファイル(&F)", "&Datei", "&Fichier"},
    {"编辑(&E)", "編輯(&E)", "&Edit", "&Правка", "編集(&E)", "&Bearbeiten", "&Édition"},
    {"插入(&I)", "插入(&I)", "&Insert", "Вст&авка", "挿入(&I)", "&Einfügen", "&Insertion"},
    {"视图(&V)", "檢視(&V)", "&View", "&Вид", "表示(&V)", "&Ansicht", "&Affichage"},
    {"帮助(&H)", "說明(&H)", "&Help", "&Справка", "ヘルプ(&H)", "&Hilfe", "Ai&de"},
    {"语言(&L)", "語言(&L)", "&Language", "&Язык", "言語(&L)", "&Sprache", "&Langue"},
    {"新建(&N)", "新增(&N)", "&New", "&Создать", "新規作成(&N)", "&Neu", "&Nouveau"},
    {"打开(&O)…", "開啟(&O)…", "&Open…", "&Открыть…", "開く(&O)…", "Ö&ffnen…", "&Ouvrir…"},
    {"最近打开(&R)", "最近開啟(&R)", "Open &Recent", "&Недавние файлы", "最近使ったファイル(&R)", "&Zuletzt geöffnet",
     "Fichiers &récents"},
    {"保存(&S)", "儲存(&S)", "&Save", "Со&хранить", "上書き保存(&S)", "&Speichern", "&Enregistrer"},
    {"另存为(&A)…", "另存新檔(&A)…", "Save &As…", "Сохранить &как…", "名前を付けて保存(&A)…", "Speichern &unter…",
     "Enregistrer &sous…"},
    {"页面设置(&U)…", "版面設定(&U)…", "Page Set&up…", "&Параметры страницы…", "ページ設定(&U)…", "Seite &einrichten…",
     "Mise en &page…"},
    {"打印别名(&A)…", "列印別名(&L)…", "Printer &Alias…", "Псевдони&м печати…", "印刷エイリアス(&L)…", "Druck&alias…",
     "&Alias d'impression…"},
    {"导入模板文本(&I)…", "匯入範本文字(&I)…", "&Import Job Text…", "&Импорт текста задания…",
     "ジョブテキストをインポート(&I)…", "Auftragstext &importieren…", "&Importer un texte de tâche…"},
    {"导出模板文本(&E)…", "匯出範本文字(&E)…", "&Export Job Text…", "&Экспорт текста задания…",
     "ジョブテキストをエクスポート(&E)…", "Auftragstext e&xportieren…", "E&xporter le texte de tâche…"},
    {"复制模板文本(&C)", "複製範本文字(&C)", "&Copy Job Text", "Копировать &текст задания",
     "ジョブテキストをコピー(&C)", "Auftragstext &kopieren", "&Copier le texte de tâche"},
    {"退出(&Q)", "結束(&Q)", "&Quit", "В&ыход", "終了(&Q)", "&Beenden", "&Quitter"},
    {"撤销(&U)", "復原(&U)", "&Undo", "&Отменить", "元に戻す(&U)", "&Rückgängig", "&Annuler"},
    {"重做(&R)", "重做(&R)", "&Redo", "&Повторить", "やり直し(&R)", "&Wiederholen", "&Rétablir"},
    {"删除标签(&D)", "刪除標籤(&D)", "&Delete Item", "&Удалить элемент", "アイテムを削除(&D)", "Element &löschen",
     "&Supprimer l'élément"},
    {"清空标签(&I)…", "清空標籤(&I)…", "Remove All &Items…", "Удалить &все элементы…", "すべてのアイテムを削除(&I)…",
     "&Alle Elemente entfernen…", "Supprimer &tous les éléments…"},
    {"应用属性值(&P)", "套用屬性值(&P)", "A&pply Properties", "Пр&именить свойства", "プロパティを適用(&P)",
     "&Eigenschaften übernehmen", "A&ppliquer les propriétés"},
    {"矩形(&R)…", "矩形(&R)…", "&Rectangle…", "&Прямоугольник…", "四角形(&R)…", "&Rechteck…", "&Rectangle…"},
    {"圆形(&C)…", "圓形(&C)…", "&Circle…", "&Круг…", "円(&C)…", "&Kreis…", "&Cercle…"},
    {"竖线(&V)…", "垂直線(&V)…", "&Vertical Line…", "&Вертикальная линия…", "縦線(&V)…", "&Senkrechte Linie…",
     "Ligne &verticale…"},
    {"横线(&H)…", "水平線(&H)…", "&Horizontal Line…", "&Горизонтальная линия…", "横線(&H)…", "&Waagerechte Linie…",
     "Ligne &horizontale…"},
    {"文字(&T)…", "文字(&T)…", "&Text…", "&Текст…", "テキスト(&T)…", "&Text…", "&Texte…"},
    {"图片(&P)…", "圖片(&P)…", "&Picture…", "&Изображение…", "画像(&P)…", "&Bild…", "&Image…"},
    {"二维码(&Q)…", "QR 碼(&Q)…", "&QR Code…", "&QR-код…", "QRコード(&Q)…", "&QR-Code…", "Code &QR…"},
    {"条码(&B)…", "條碼(&B)…", "&Barcode…", "&Штрихкод…", "バーコード(&B)…", "Bar&code…", "Code-&barres…"},
    {"整体移动面板(&M)", "整體移動面板(&M)", "&Move-All Panel", "Панель с&двига всех элементов", "一括移動パネル(&M)",
     "&Panel „Alle verschieben“", "Panneau de &déplacement global"},
    {"放大(&I)", "放大(&I)", "Zoom &In", "&Увеличить", "拡大(&I)", "&Vergrößern", "Zoom &avant"},
    {"缩小(&O)", "縮小(&O)", "Zoom &Out", "У&меньшить", "縮小(&O)", "Ver&kleinern", "Zoom a&rrière"},
    {"适合页面(&F)", "符合頁面(&F)", "&Fit Page", "&Вписать страницу", "ページに合わせる(&F)", "&Ganze Seite",
     "Page &entière"},
    {"实际大小(&A)", "實際大小(&A)", "&Actual Size", "&Фактический размер", "実際のサイズ(&A)", "&Originalgröße",
     "&Taille réelle"},
    {"对齐网格(&G)", "對齊格線(&G)", "Snap &Grid", "&Сетка привязки", "グリッドに合わせる(&G)", "&Raster",
     "&Grille magnétique"},
    {"无网格(&N)", "無格線(&N)", "&No Grid", "&Без сетки", "グリッドなし(&N)", "&Kein Raster", "&Sans grille"},
    {"网格 0.5 毫米(&0)", "格線 0.5 公釐(&0)", "Grid &0.5 mm", "Сетка &0,5 мм", "グリッド 0.5 mm(&0)", "Raster &0,5 mm",
     "Grille &0,5 mm"},
    {"网格 1 毫米(&1)", "格線 1 公釐(&1)", "Grid &1 mm", "Сетка &1 мм", "グリッド 1 mm(&1)", "Raster &1 mm",
     "Grille &1 mm"},
    {"网格 5 毫米(&5)", "格線 5 公釐(&5)", "Grid &5 mm", "Сетка &5 мм", "グリッド 5 mm(&5)", "Raster &5 mm",
     "Grille &5 mm"},
    {"按打印效果预览(&P)…", "依列印效果預覽(&P)…", "&Preview as Printed…", "&Просмотр печати…",
     "印刷イメージでプレビュー(&P)…", "&Druckvorschau…", "A&perçu avant impression…"},
    {"按打印效果预览", "依列印效果預覽", "Preview as Printed", "Просмотр печати", "印刷イメージでプレビュー",
     "Druckvorschau", "Aperçu avant impression"},
    {"打印机分辨率：", "印表機解析度：", "Printer resolution:", "Разрешение принтера:", "プリンターの解像度：",
     "Druckerauflösung:", "Résolution de l'imprimante :"},
    {"结果：%1", "結果：%1", "Result: %1", "Результат: %1", "結果：%1", "Ergebnis: %1", "Résultat : %1"},
    {"打印服务拒绝了此任务：不会打印任何内容。", "列印服務拒絕了此任務：不會列印任何內容。",
     "The service refused the job: nothing would print.",
     "Служба печати отклонила задание: ничего не будет напечатано.",
     "印刷サービスがこのジョブを拒否しました。何も印刷されません。",
     "Der Druckdienst hat den Auftrag abgelehnt: Es würde nichts gedruckt.",
     "Le service d'impression a refusé la tâche : rien ne serait imprimé."},
    {"打印服务会拒绝此标签：此处按设计器的理解绘制。", "列印服務會拒絕此標籤：此處依設計器的理解繪製。",
     "The printer service would refuse this item: it is drawn here as the designer sees it.",
     "Служба печати отклонит этот элемент: здесь он нарисован так, как его понимает дизайнер.",
     "印刷サービスはこのアイテムを拒否します。ここではデザイナーの解釈で描画しています。",
     "Der Druckdienst würde dieses Element ablehnen: Es ist hier so gezeichnet, wie der Designer es versteht.",
     "Le service d'impression refuserait cet élément : il est dessiné ici tel que le concepteur le comprend."},
    {"此标签超出页面：打印时会被裁掉。", "此標籤超出頁面：列印時會被裁掉。",
     "This item reaches outside the page: the printer would cut it.",
     "Этот элемент выходит за край страницы: при печати он будет обрезан.",
     "このアイテムはページからはみ出しています。印刷時に切り取られます。",
     "Dieses Element ragt über die Seite hinaus: Der Drucker würde es abschneiden.",
     "Cet élément dépasse de la page : l'imprimante le couperait."},
    {"关于(&A)", "關於(&A)", "&About", "&О программе", "バージョン情報(&A)", "&Über", "À &propos"},
    {"新建一个空白设计", "新增一個空白設計", "Start a new, empty design", "Начать новый пустой макет",
     "新しい空のデザインを作成", "Einen neuen, leeren Entwurf beginnen", "Commencer une nouvelle maquette vide"},
    {"打开设计文件", "開啟設計檔案", "Open a design file", "Открыть файл макета", "デザインファイルを開く",
     "Eine Entwurfsdatei öffnen", "Ouvrir un fichier de maquette"},
    {"将设计保存到文件", "將設計儲存到檔案", "Save the design to its file", "Сохранить макет в его файл",
     "デザインをファイルに保存", "Den Entwurf in seiner Datei speichern", "Enregistrer la maquette dans son fichier"},
    {"将设计另存为新文件", "將設計另存為新檔案", "Save the design to a new file", "Сохранить макет в новый файл",
     "デザインを新しいファイルに保存", "Den Entwurf in einer neuen Datei speichern",
     "Enregistrer la maquette dans un nouveau fichier"},
    {"标签的纸张大小和方向", "標籤的紙張大小和方向", "Paper size and orientation of the label",
     "Размер и ориентация бумаги этикетки", "ラベルの用紙サイズと向き", "Papiergröße und Ausrichtung des Etiketts",
     "Format et orientation du papier de l'étiquette"},
    {"模板文本指定的打印机别名", "範本文字指定的印表機別名", "The printer alias the job text names",
     "Псевдоним печати, указанный в тексте задания", "ジョブテキストが指定する印刷エイリアス",
     "Der Druckalias, den der Auftragstext nennt", "L'alias d'impression indiqué dans le texte de tâche"},
    {"添加模板文本中的标签", "新增範本文字中的標籤", "Add the items of a job text",
     "Добавить элементы из текста задания", "ジョブテキストのアイテムを追加",
     "Die Elemente eines Auftragstexts hinzufügen", "Ajouter les éléments d'un texte de tâche"},
    {"以模板文本显示设计", "以範本文字顯示設計", "Show the design as job text", "Показать макет как текст задания",
     "デザインをジョブテキストで表示", "Den Entwurf als Auftragstext anzeigen",
     "Afficher la maquette en texte de tâche"},
    {"将设计复制为一行模板文本", "將設計複製為一行範本文字", "Copy the design as one line of job text",
     "Скопировать макет одной строкой текста задания", "デザインを1行のジョブテキストとしてコピー",
     "Den Entwurf als eine Zeile Auftragstext kopieren", "Copier la maquette en une ligne de texte de tâche"},
    {"关闭排版软件", "關閉排版軟體", "Close the designer", "Закрыть дизайнер", "デザイナーを終了",
     "Den Designer schließen", "Fermer le concepteur"},
    {"撤销上一次修改", "復原上一次修改", "Undo the last change", "Отменить последнее изменение", "最後の変更を元に戻す",
     "Die letzte Änderung rückgängig machen", "Annuler la dernière modification"},
    {"重做上一次撤销的修改", "重做上一次復原的修改", "Redo the change undone last",
     "Повторить последнее отменённое изменение", "最後に元に戻した変更をやり直す",
     "Die zuletzt rückgängig gemachte Änderung wiederholen", "Rétablir la dernière modification annulée"},
    {"删除选中的标签", "刪除選取的標籤", "Delete the selected item", "Удалить выбранный элемент",
     "選択したアイテムを削除", "Das ausgewählte Element löschen", "Supprimer l'élément sélectionné"},
    {"删除页面上的所有标签", "刪除頁面上的所有標籤", "Remove every item from the page",
     "Удалить все элементы со страницы", "ページ上のすべてのアイテムを削除", "Alle Elemente von der Seite entfernen",
     "Retirer tous les éléments de la page"},
    {"应用属性页上的值", "套用屬性頁上的值", "Apply the values of the property page",
     "Применить значения со страницы свойств", "プロパティページの値を適用",
     "Die Werte der Eigenschaftenseite übernehmen", "Appliquer les valeurs de la page de propriétés"},
    {"添加矩形", "新增矩形", "Add a rectangle", "Добавить прямоугольник", "四角形を追加", "Ein Rechteck hinzufügen",
     "Ajouter un rectangle"},
    {"添加圆形或椭圆", "新增圓形或橢圓", "Add a circle or ellipse", "Добавить круг или эллипс", "円または楕円を追加",
     "Einen Kreis oder eine Ellipse hinzufügen", "Ajouter un cercle ou une ellipse"},
    {"添加竖线", "新增垂直線", "Add a vertical line", "Добавить вертикальную линию", "縦線を追加",
     "Eine senkrechte Linie hinzufügen", "Ajouter une ligne verticale"},
    {"添加横线", "新增水平線", "Add a horizontal line", "Добавить горизонтальную линию", "横線を追加",
     "Eine waagerechte Linie hinzufügen", "Ajouter une ligne horizontale"},
    {"添加文字", "新增文字", "Add a text", "Добавить текст", "テキストを追加", "Einen Text hinzufügen",
     "Ajouter un texte"},
    {"从网址添加图片", "從網址新增圖片", "Add a picture from a web address", "Добавить изображение по веб-адресу",
     "Web アドレスから画像を追加", "Ein Bild von einer Webadresse hinzufügen",
     "Ajouter une image depuis une adresse web"},
    {"添加二维码", "新增 QR 碼", "Add a QR code", "Добавить QR-код", "QRコードを追加", "Einen QR-Code hinzufügen",
     "Ajouter un code QR"},
    {"添加条码", "新增條碼", "Add a barcode", "Добавить штрихкод", "バーコードを追加", "Einen Barcode hinzufügen",
     "Ajouter un code-barres"},
    {"显示整体移动所有标签的面板", "顯示整體移動所有標籤的面板", "Show the panel that moves all items at once",
     "Показать панель, которая сдвигает все элементы сразу", "すべてのアイテムを一度に動かすパネルを表示",
     "Das Panel zeigen, das alle Elemente auf einmal verschiebt",
     "Afficher le panneau qui déplace tous les éléments à la fois"},
    {"关于排版软件", "關於排版軟體", "About the designer", "О дизайнере", "デザイナーについて", "Über den Designer",
     "À propos du concepteur"},
    {"添加矩形标签", "新增矩形標籤", "Add Rectangle", "Прямоугольник", "四角形", "Rechteck", "Rectangle"},
    {"添加圆形标签", "新增圓形標籤", "Add Circle", "Круг", "円", "Kreis", "Cercle"},
    {"添加竖线标签", "新增垂直線標籤", "Add V-Line", "Вертикаль", "縦線", "Senkrechte", "Ligne V"},
    {"添加横线标签", "新增水平線標籤", "Add H-Line", "Горизонталь", "横線", "Waagerechte", "Ligne H"},
    {"添加文字标签", "新增文字標籤", "Add Text", "Текст", "テキスト", "Text", "Texte"},
    {"添加图片标签", "新增圖片標籤", "Add Picture", "Изображение", "画像", "Bild", "Image"},
    {"添加二维码标签", "新增 QR 碼標籤", "Add QR Code", "QR-код", "QRコード", "QR-Code", "Code QR"},
    {"添加条码标签", "新增條碼標籤", "Add Barcode", "Штрихкод", "バーコード", "Barcode", "Code-barres"},
    {"删除标签", "刪除標籤", "Delete Item", "Удалить", "削除", "Löschen", "Supprimer"},
    {"清空标签", "清空標籤", "Clear All", "Очистить", "すべて削除", "Alle entfernen", "Tout effacer"},
    {"导入", "匯入", "Import", "Импорт", "インポート", "Import", "Importer"},
    {"导出", "匯出", "Export", "Экспорт", "エクスポート", "Export", "Exporter"},
    {"设置打印别名", "設定列印別名", "Printer Alias", "Псевдоним", "エイリアス", "Druckalias", "Alias"},
    {"关于", "關於", "About", "О программе", "情報", "Über", "À propos"},
    {"未命名", "未命名", "Untitled", "Без имени", "無題", "Unbenannt", "Sans titre"},
    {"设计文件 (*.txt);;所有文件 (*)", "設計檔案 (*.txt);;所有檔案 (*)", "Designs (*.txt);;All files (*)",
     "Макеты (*.txt);;Все файлы (*)", "デザイン (*.txt);;すべてのファイル (*)", "Entwürfe (*.txt);;Alle Dateien (*)",
     "Maquettes (*.txt);;Tous les fichiers (*)"},
    // The move-all panel and the property pages
    {"整体移动所有标签", "整體移動所有標籤", "Move all items", "Сдвиг всех элементов", "すべてのアイテムを移動",
     "Alle Elemente verschieben", "Déplacer tous les éléments"},
    {"向上移动", "向上移動", "Up", "Вверх", "上へ", "Nach oben", "Haut"},
    {"向下移动", "向下移動", "Down", "Вниз", "下へ", "Nach unten", "Bas"},
    {"向左移动", "向左移動", "Left", "Влево", "左へ", "Nach links", "Gauche"},
    {"向右移动", "向右移動", "Right", "Вправо", "右へ", "Nach rechts", "Droite"},
    {"请选择或添加标签！", "請選擇或新增標籤！", "Select an item, or add one!", "Выберите элемент или добавьте новый!",
     "アイテムを選択するか、追加してください！", "Element auswählen oder hinzufügen!",
     "Sélectionnez un élément ou ajoutez-en un !"},
    {"默认页", "預設頁", "Page", "Страница", "ページ", "Seite", "Page"},
    {"矩形标签", "矩形標籤", "Rectangle", "Прямоугольник", "四角形", "Rechteck", "Rectangle"},
    {"圆形标签", "圓形標籤", "Circle", "Круг", "円", "Kreis", "Cercle"},
    {"竖线标签", "垂直線標籤", "Vertical line", "Вертикаль", "縦線", "Senkrechte Linie", "Ligne verticale"},
    {"横线标签", "水平線標籤", "Horizontal line", "Горизонталь", "横線", "Waagerechte Linie", "Ligne horizontale"},
    {"文字标签", "文字標籤", "Text", "Текст", "テキスト", "Text", "Texte"},
    {"图片标签", "圖片標籤", "Picture", "Изображение", "画像", "Bild", "Image"},
    {"二维码标签", "QR 碼標籤", "QR code", "QR-код", "QRコード", "QR-Code", "Code QR"},
    {"条码标签", "條碼標籤", "Barcode", "Штрихкод", "バーコード", "Barcode", "Code-barres"},
    {"标签名称", "標籤名稱", "Name", "Имя", "名前", "Name", "Nom"},
    {"左边距(mm)", "左邊距(mm)", "Left (mm)", "Слева (мм)", "左端 (mm)", "Links (mm)", "Gauche (mm)"},
    {"上边距(mm)", "上邊距(mm)", "Top (mm)", "Сверху (мм)", "上端 (mm)", "Oben (mm)", "Haut (mm)"},
    {"宽度(mm)", "寬度(mm)", "Width (mm)", "Ширина (мм)", "幅 (mm)", "Breite (mm)", "Largeur (mm)"},
    {"高度(mm)", "高度(mm)", "Height (mm)", "Высота (мм)", "高さ (mm)", "Höhe (mm)", "Hauteur (mm)"},
    {"矩形宽度(mm)", "矩形寬度(mm)", "Width (mm)", "Ширина (мм)", "幅 (mm)", "Breite (mm)", "Largeur (mm)"},
    {"矩形高度(mm)", "矩形高度(mm)", "Height (mm)", "Высота (мм)", "高さ (mm)", "Höhe (mm)", "Hauteur (mm)"},
    {"图片宽度(mm)", "圖片寬度(mm)", "Width (mm)", "Ширина (мм)", "幅 (mm)", "Breite (mm)", "Largeur (mm)"},
    {"图片高度(mm)", "圖片高度(mm)", "Height (mm)", "Высота (мм)", "高さ (mm)", "Höhe (mm)", "Hauteur (mm)"},
    {"二维码左边距(mm)", "QR 碼左邊距(mm)", "Left (mm)", "Слева (мм)", "左端 (mm)", "Links (mm)", "Gauche (mm)"},
    {"二维码上边距(mm)", "QR 碼上邊距(mm)", "Top (mm)", "Сверху (мм)", "上端 (mm)", "Oben (mm)", "Haut (mm)"},
    {"条码左边距(mm)", "條碼左邊距(mm)", "Left (mm)", "Слева (мм)", "左端 (mm)", "Links (mm)", "Gauche (mm)"},
    {"条码上边距(mm)", "條碼上邊距(mm)", "Top (mm)", "Сверху (мм)", "上端 (mm)", "Oben (mm)", "Haut (mm)"},
    {"左边距(单位毫米)", "左邊距(單位公釐)", "Left (mm)", "Слева (мм)", "左端 (mm)", "Links (mm)", "Gauche (mm)"},
    {"上边距(单位毫米)", "上邊距(單位公釐)", "Top (mm)", "Сверху (мм)", "上端 (mm)", "Oben (mm)", "Haut (mm)"},
    {"宽度(单位毫米)", "寬度(單位公釐)", "Width (mm)", "Ширина (мм)", "幅 (mm)", "Breite (mm)", "Largeur (mm)"},
    {"高度(单位毫米)", "高度(單位公釐)", "Height (mm)", "Высота (мм)", "高さ (mm)", "Höhe (mm)", "Hauteur (mm)"},
    {"矩形宽度(单位毫米)", "矩形寬度(單位公釐)", "Width (mm)", "Ширина (мм)", "幅 (mm)", "Breite (mm)", "Largeur (mm)"},
    {"矩形高度(单位毫米)", "矩形高度(單位公釐)", "Height (mm)", "Высота (мм)", "高さ (mm)", "Höhe (mm)",
     "Hauteur (mm)"},
    {"图片宽度(单位毫米)", "圖片寬度(單位公釐)", "Width (mm)", "Ширина (мм)", "幅 (mm)", "Breite (mm)", "Largeur (mm)"},
    {"图片高度(单位毫米)", "圖片高度(單位公釐)", "Height (mm)", "Высота (мм)", "高さ (mm)", "Höhe (mm)",
     "Hauteur (mm)"},
    {"内填充颜色", "內部填滿顏色", "Fill colour", "Цвет заливки", "塗りつぶしの色", "Füllfarbe", "Remplissage"},
    {"边框宽度", "框線寬度", "Border width", "Толщина рамки", "枠線の太さ", "Rahmenbreite", "Épaisseur du bord"},
    {"边框颜色", "框線顏色", "Border colour", "Цвет рамки", "枠線の色", "Rahmenfarbe", "Couleur du bord"},
    {"竖线颜色", "垂直線顏色", "Line colour", "Цвет линии", "線の色", "Linienfarbe", "Couleur du trait"},
    {"横线颜色", "水平線顏色", "Line colour", "Цвет линии", "線の色", "Linienfarbe", "Couleur du trait"},
    {"字体名称", "字型名稱", "Font", "Шрифт", "フォント", "Schriftart", "Police"},
    {"字体大小", "字型大小", "Font size", "Размер шрифта", "フォントサイズ", "Schriftgröße", "Taille de police"},
    {"字体颜色", "字型顏色", "Font colour", "Цвет шрифта", "文字の色", "Schriftfarbe", "Couleur du texte"},
    {"字体背景颜色", "字型背景顏色", "Background", "Фон", "背景色", "Hintergrund", "Arrière-plan"},
    {"字体样式", "字型樣式", "Style", "Начертание", "スタイル", "Stil", "Style"},
    {"字体对齐方式", "字型對齊方式", "Alignment", "Выравнивание", "文字揃え", "Ausrichtung", "Alignement"},
    {"固定文字标签宽度（自动换行）", "固定文字標籤寬度（自動換行）", "Fixed width (wraps lines)",
     "Постоянная ширина (перенос строк)", "幅を固定 (自動で折り返す)", "Feste Breite (mit Umbruch)",
     "Largeur fixe (retour à la ligne)"},
    {"文字内容", "文字內容", "Text", "Текст", "テキスト", "Text", "Texte"},
    {"使用图片原始大小", "使用圖片原始大小", "Picture's own size", "Исходный размер", "画像の元のサイズ",
     "Originalgröße", "Taille d'origine"},
    {"图片URL地址", "圖片URL網址", "Picture URL", "URL изображения", "画像のURL", "Bild-URL", "URL de l'image"},
    {"图片URL地址(http或https)", "圖片URL網址(http或https)", "Picture URL (http or https)",
     "URL изображения (http или https)", "画像のURL (http または https)", "Bild-URL (http oder https)",
     "URL de l'image (http ou https)"},
    {"二维码点大小(像素)", "QR 碼點大小(像素)", "Module (dots)", "Модуль (точки)", "モジュール (ドット)",
     "Modul (Punkte)", "Module (points)"},
    {"二维码颜色", "QR 碼顏色", "QR colour", "Цвет QR-кода", "QRコードの色", "QR-Farbe", "Couleur du QR"},
    {"背景颜色", "背景顏色", "Background", "Фон", "背景色", "Hintergrund", "Arrière-plan"},
    {"二维码内容", "QR 碼內容", "Content", "Содержимое", "内容", "Inhalt", "Contenu"},
    {"条码类型", "條碼類型", "Barcode type", "Тип штрихкода", "バーコードの種類", "Barcode-Typ", "Type de code-barres"},
    {"条码高度(像素)", "條碼高度(像素)", "Height (dots)", "Высота (точки)", "高さ (ドット)", "Höhe (Punkte)",
     "Hauteur (points)"},
    {"条码线宽大小(像素)", "條碼線寬大小(像素)", "Module (dots)", "Модуль (точки)", "モジュール (ドット)",
     "Modul (Punkte)", "Module (points)"},
    {"条码旋转角度", "條碼旋轉角度", "Rotation", "Поворот", "回転", "Drehung", "Rotation"},
    {"是否使用校检", "是否使用檢查碼", "Check digit", "Контрольная цифра", "チェックデジット", "Prüfziffer",
     "Chiffre de contrôle"},
    {"  (必须是数字)", "  (必須是數字)", "  (digits only)", "  (только цифры)", "  (数字のみ)", "  (nur Ziffern)",
     "  (chiffres uniquement)"},
    {"  (必须是数字，且只能是8位)", "  (必須是數字，且只能是8位)", "  (8 digits only)", "  (ровно 8 цифр)",
     "  (8桁の数字のみ)", "  (genau 8 Ziffern)", "  (exactement 8 chiffres)"},
    {"条码颜色", "條碼顏色", "Bar colour", "Цвет штрихов", "バーの色", "Strichfarbe", "Couleur des barres"},
    {"条码内容", "條碼內容", "Content", "Содержимое", "内容", "Inhalt", "Contenu"},
    {"更新标签属性值", "更新標籤屬性值", "Apply", "Применить", "適用", "Übernehmen", "Appliquer"},
    {"0 - 默认", "0 - 預設", "0 - Regular", "0 - Обычный", "0 - 標準", "0 - Normal", "0 - Normal"},
    {"1 - 加粗", "1 - 粗體", "1 - Bold", "1 - Жирный", "1 - 太字", "1 - Fett", "1 - Gras"},
    {"2 - 加斜", "2 - 斜體", "2 - Italic", "2 - Курсив", "2 - 斜体", "2 - Kursiv", "2 - Italique"},
    {"3 - 加下划线", "3 - 底線", "3 - Underline", "3 - Подчёркнутый", "3 - 下線", "3 - Unterstrichen", "3 - Souligné"},
    {"4 - 加删除线", "4 - 刪除線", "4 - Strike out", "4 - Зачёркнутый", "4 - 取り消し線", "4 - Durchgestrichen",
     "4 - Barré"},
    {"0 - 左对齐", "0 - 靠左對齊", "0 - Left", "0 - По левому краю", "0 - 左揃え", "0 - Links", "0 - Gauche"},
    {"1 - 居中", "1 - 置中", "1 - Centre", "1 - По центру", "1 - 中央揃え", "1 - Zentriert", "1 - Centré"},
    {"2 - 右对齐", "2 - 靠右對齊", "2 - Right", "2 - По правому краю", "2 - 右揃え", "2 - Rechts", "2 - Droite"},
    {"0 - 不使用", "0 - 不使用", "0 - No", "0 - Нет", "0 - なし", "0 - Nein", "0 - Non"},
    {"1 - 使用", "1 - 使用", "1 - Yes", "1 - Да", "1 - あり", "1 - Ja", "1 - Oui"},
    {"黑色", "黑色", "Black", "Чёрный", "黒", "Schwarz", "Noir"},
    {"栗色", "栗色", "Maroon", "Тёмно-бордовый", "マルーン", "Kastanienbraun", "Marron"},
    {"绿色", "綠色", "Green", "Зелёный", "緑", "Grün", "Vert"},
    {"橄榄色", "橄欖色", "Olive", "Оливковый", "オリーブ", "Oliv", "Olive"},
    {"藏青色", "藏青色", "Navy", "Тёмно-синий", "ネイビー", "Marineblau", "Bleu marine"},
    {"紫色", "紫色", "Purple", "Фиолетовый", "紫", "Violett", "Violet"},
    {"蓝绿色", "藍綠色", "Teal", "Сине-зелёный", "ティール", "Blaugrün", "Sarcelle"},
    {"灰色", "灰色", "Grey", "Серый", "グレー", "Grau", "Gris"},
    {"银色", "銀色", "Silver", "Серебристый", "シルバー", "Silber", "Argent"},
    {"红色", "紅色", "Red", "Красный", "赤", "Rot", "Rouge"},
    {"酸橙色", "萊姆色", "Lime", "Лаймовый", "ライム", "Hellgrün", "Citron vert"},
    {"黄色", "黃色", "Yellow", "Жёлтый", "黄", "Gelb", "Jaune"},
    {"蓝色", "藍色", "Blue", "Синий", "青", "Blau", "Bleu"},
    {"紫红色", "紫紅色", "Fuchsia", "Фуксия", "フクシア", "Fuchsia", "Fuchsia"},
    {"青色", "青色", "Aqua", "Голубой", "水色", "Cyan", "Cyan"},
    {"白色", "白色", "White", "Белый", "白", "Weiß", "Blanc"},
    {"钱绿色", "錢綠色", "Money green", "Светло-зелёный", "マネーグリーン", "Geldgrün", "Vert billet"},
    {"天蓝色", "天藍色", "Sky blue", "Небесно-голубой", "スカイブルー", "Himmelblau", "Bleu ciel"},
    {"奶油色", "奶油色", "Cream", "Кремовый", "クリーム", "Creme", "Crème"},
    {"中灰色", "中灰色", "Medium grey", "Средне-серый", "ミディアムグレー", "Mittelgrau", "Gris moyen"},
    {"自定义...", "自訂...", "Custom...", "Другой...", "カスタム...", "Eigene...", "Personnalisée..."},
    {"自定义颜色", "自訂顏色", "Custom colour", "Свой цвет", "カスタム色", "Eigene Farbe", "Couleur personnalisée"},
    // Dialogs
    {"确定", "確定", "OK", "ОК", "OK", "OK", "OK"},
    {"取消", "取消", "Cancel", "Отмена", "キャンセル", "Abbrechen", "Annuler"},
    {"关闭", "關閉", "Close", "Закрыть", "閉じる", "Schließen", "Fermer"},
    {"是", "是", "Yes", "Да", "はい", "Ja", "Oui"},
    {"否", "否", "No", "Нет", "いいえ", "Nein", "Non"},
    {"保存", "儲存", "Save", "Сохранить", "保存", "Speichern", "Enregistrer"},
    {"不保存", "不儲存", "Discard", "Не сохранять", "保存しない", "Nicht speichern", "Ne pas enregistrer"},
    {"确定导入", "確定匯入", "Import", "Импортировать", "インポートする", "Importieren", "Importer"},
    {"打印别名", "列印別名", "Printer alias", "Псевдоним печати", "印刷エイリアス", "Druckalias", "Alias d'impression"},
    {"在毫米页面上排版文字、形状、图片、二维码和条码，\n导出的模板文本由网页发送给 QvPrint 打印服务。",
     "在公釐頁面上排版文字、形狀、圖片、QR 碼和條碼，\n匯出的範本文字由網頁傳送給 QvPrint 列印服務。",
     "Lays out texts, shapes, pictures, QR codes and barcodes on a millimetre page;\n"
     "a web page sends the exported job text to the QvPrint service.",
     "Размещает тексты, фигуры, изображения, QR-коды и штрихкоды на странице в миллиметрах;\n"
     "веб-страница отправляет экспортированный текст задания службе печати QvPrint.",
     "ミリ単位のページにテキスト、図形、画像、QRコード、バーコードを配置します。\n"
     "エクスポートしたジョブテキストは、Web ページから QvPrint 印刷サービスへ送られます。",
     "Setzt Texte, Formen, Bilder, QR-Codes und Barcodes auf eine Seite in Millimetern;\n"
     "eine Webseite sendet den exportierten Auftragstext an den QvPrint-Druckdienst.",
     "Met en page textes, formes, images, codes QR et codes-barres sur une page en millimètres ;\n"
     "une page web envoie le texte de tâche exporté au service d'impression QvPrint."},
    {"页面设置", "版面設定", "Page setup", "Параметры страницы", "ページ設定", "Seite einrichten", "Mise en page"},
    {"纸张", "紙張", "Paper", "Бумага", "用紙", "Papier", "Papier"},
    {"宽度", "寬度", "Width", "Ширина", "幅", "Breite", "Largeur"},
    {"长度", "長度", "Length", "Длина", "長さ", "Länge", "Longueur"},
    {"方向", "方向", "Orientation", "Ориентация", "向き", "Ausrichtung", "Orientation"},
    {"纵向", "直向", "Portrait", "Книжная", "縦", "Hochformat", "Portrait"},
    {"横向", "橫向", "Landscape", "Альбомная", "横", "Querformat", "Paysage"},
    {"预设", "常用規格", "Presets", "Шаблоны", "プリセット", "Vorlagen", "Préréglages"},
    {"标签 80 × 60 mm", "標籤 80 × 60 mm", "Label 80 × 60 mm", "Этикетка 80 × 60 мм", "ラベル 80 × 60 mm",
     "Etikett 80 × 60 mm", "Étiquette 80 × 60 mm"},
    {"标签 40 × 30 mm", "標籤 40 × 30 mm", "Label 40 × 30 mm", "Этикетка 40 × 30 мм", "ラベル 40 × 30 mm",
     "Etikett 40 × 30 mm", "Étiquette 40 × 30 mm"},
    {"58 mm 卷纸", "58 mm 捲紙", "Roll 58 mm", "Рулон 58 мм", "ロール紙 58 mm", "Rolle 58 mm", "Rouleau 58 mm"},
    {"80 mm 卷纸", "80 mm 捲紙", "Roll 80 mm", "Рулон 80 мм", "ロール紙 80 mm", "Rolle 80 mm", "Rouleau 80 mm"},
    // Messages
    {"标签名称仅允许英文+数字，且必须以英文字母开头。", "標籤名稱僅允許英文+數字，且必須以英文字母開頭。",
     "An item name may hold only English letters and digits, and must begin with a letter.",
     "Имя элемента может содержать только латинские буквы и цифры и должно начинаться с буквы.",
     "アイテム名には英字と数字だけを使い、英字で始めてください。",
     "Ein Elementname darf nur lateinische Buchstaben und Ziffern enthalten und muss mit einem Buchstaben beginnen.",
     "Un nom d'élément ne peut contenir que des lettres latines et des chiffres, et doit commencer par une lettre."},
    {"标签名称已存在，请更换名称。", "標籤名稱已存在，請更換名稱。", "That item name is taken; please choose another.",
     "Такое имя элемента уже занято, выберите другое.", "このアイテム名は既に使われています。別の名前にしてください。",
     "Dieser Elementname ist vergeben; bitte wählen Sie einen anderen.",
     "Ce nom d'élément est déjà pris ; veuillez en choisir un autre."},
    {"条码内容不符合当前条码类型要求。", "條碼內容不符合目前條碼類型要求。",
     "The barcode content does not suit the barcode type.", "Содержимое штрихкода не подходит для его типа.",
     "バーコードの内容がバーコードの種類に合っていません。", "Der Barcode-Inhalt passt nicht zum Barcode-Typ.",
     "Le contenu du code-barres ne convient pas à son type."},
    {"是否确定要删除标签[%1]？", "是否確定要刪除標籤[%1]？", "Delete the item [%1]?", "Удалить элемент [%1]?",
     "アイテム[%1]を削除しますか？", "Element [%1] löschen?", "Supprimer l'élément [%1] ?"},
    {"是否确定要清空标签？", "是否確定要清空標籤？", "Remove all items?", "Удалить все элементы?",
     "すべてのアイテムを削除しますか？", "Alle Elemente entfernen?", "Retirer tous les éléments ?"},
    {"导入完成：成功 %1 个标签，跳过 %2 行。", "匯入完成：成功 %1 個標籤，略過 %2 行。",
     "Import done. Items added: %1. Lines skipped: %2.",
     "Импорт завершён. Добавлено элементов: %1. Пропущено строк: %2.",
     "インポートが完了しました。追加したアイテム：%1、スキップした行：%2。",
     "Import abgeschlossen. Hinzugefügte Elemente: %1. Übersprungene Zeilen: %2.",
     "Import terminé. Éléments ajoutés : %1. Lignes ignorées : %2."},
    {"以下条码过大，无法显示和打印：", "以下條碼過大，無法顯示和列印：",
     "These symbols are too large to show or print:", "Эти символы слишком велики, их нельзя показать или напечатать:",
     "次のシンボルは大きすぎて表示も印刷もできません：", "Diese Symbole sind zu groß zum Anzeigen oder Drucken:",
     "Ces symboles sont trop grands pour être affichés ou imprimés :"},
    {"请先在报表上选中一个标签。", "請先在報表上選取一個標籤。", "Please select an item on the page first.",
     "Сначала выберите элемент на странице.", "先にページ上のアイテムを選択してください。",
     "Bitte wählen Sie zuerst ein Element auf der Seite aus.", "Veuillez d'abord sélectionner un élément sur la page."},
    {"当前属性页与选中的标签类型不一致。", "目前屬性頁與選取的標籤類型不一致。",
     "This property page is not for the selected item's kind.",
     "Эта страница свойств не подходит для выбранного элемента.",
     "このプロパティページは選択したアイテムの種類に対応していません。",
     "Diese Eigenschaftenseite passt nicht zur Art des ausgewählten Elements.",
     "Cette page de propriétés ne correspond pas au type de l'élément sélectionné."},
    {"请输入要导入的内容。", "請輸入要匯入的內容。", "Please enter the text to import.", "Введите текст для импорта.",
     "インポートする内容を入力してください。", "Bitte geben Sie den zu importierenden Text ein.",
     "Veuillez saisir le texte à importer."},
    {"设计“%1”有未保存的修改，是否先保存？", "設計「%1」有未儲存的修改，是否先儲存？",
     "The design “%1” has changes that are not saved. Save them first?",
     "В макете «%1» есть несохранённые изменения. Сохранить их?",
     "デザイン「%1」には保存されていない変更があります。先に保存しますか？",
     "Der Entwurf „%1“ hat ungespeicherte Änderungen. Zuerst speichern?",
     "La maquette « %1 » contient des modifications non enregistrées. Les enregistrer d'abord ?"},
    {"无法打开“%1”：%2", "無法開啟「%1」：%2", "Cannot open “%1”: %2", "Не удалось открыть «%1»: %2",
     "「%1」を開けません：%2", "„%1“ lässt sich nicht öffnen: %2", "Impossible d'ouvrir « %1 » : %2"},
    {"无法保存“%1”：%2", "無法儲存「%1」：%2", "Cannot save “%1”: %2", "Не удалось сохранить «%1»: %2",
     "「%1」を保存できません：%2", "„%1“ lässt sich nicht speichern: %2", "Impossible d'enregistrer « %1 » : %2"},
    {"“%1”中的以下行不是设计的记录，已略过：\n%2", "「%1」中的以下行不是設計的記錄，已略過：\n%2",
     "These lines of “%1” are no records of a design and were left out:\n%2",
     "Эти строки «%1» не являются записями макета и пропущены:\n%2",
     "「%1」の次の行はデザインのレコードではないため、読み飛ばしました：\n%2",
     "Diese Zeilen von „%1“ sind keine Datensätze eines Entwurfs und wurden ausgelassen:\n%2",
     "Ces lignes de « %1 » ne sont pas des enregistrements de maquette et ont été ignorées :\n%2"},
    {"文字“%1”含有%2，打印任务无法携带该字符：打印机会在此处截断文字。",
     "文字「%1」含有%2，列印任務無法攜帶該字元：印表機會在此處截斷文字。",
     "The text “%1” holds %2, which a print job cannot carry: the printer would stop the text there.",
     "Текст «%1» содержит %2, а задание печати не может передать этот символ: принтер оборвёт текст на этом месте.",
     "テキスト「%1」に%2が含まれています。印刷ジョブではこの文字を送れないため、プリンターはそこで文字を打ち切ります。",
     "Der Text „%1“ enthält %2. Ein Druckauftrag kann dieses Zeichen nicht übertragen: Der Drucker würde den Text dort "
     "abbrechen.",
     "Le texte « %1 » contient %2, qu'une tâche d'impression ne peut pas transmettre : l'imprimante couperait le texte "
     "à cet endroit."},
    {"换行符", "換行字元", "a line break", "перенос строки", "改行", "einen Zeilenumbruch", "un saut de ligne"},
    {"请删除该字符。", "請刪除該字元。", "Please remove it.", "Удалите этот символ.", "その文字を削除してください。",
     "Bitte entfernen Sie dieses Zeichen.", "Veuillez supprimer ce caractère."},
    {"是否改用外形相似的全角字符“%1”？", "是否改用外形相似的全形字元「%1」？",
     "Use the full-width look-alike “%1” instead?", "Заменить его похожим полноширинным символом «%1»?",
     "代わりに形の似た全角文字「%1」を使いますか？",
     "Stattdessen das ähnlich aussehende Vollbreitenzeichen „%1“ verwenden?",
     "Utiliser plutôt le caractère pleine chasse similaire « %1 » ?"},
    {"请输入%2到%3之间的%1。", "請輸入%2到%3之間的%1。", "Type a %1 from %2 to %3.", "Введите %1 от %2 до %3.",
     "%2～%3の%1を入力してください。", "Geben Sie eine %1 von %2 bis %3 ein.", "Saisissez un %1 entre %2 et %3."},
    {"整数", "整數", "whole number", "целое число", "整数", "ganze Zahl", "nombre entier"},
    {"毫米数", "公釐數", "number of millimetres", "число миллиметров", "ミリメートル値", "Anzahl Millimeter",
     "nombre de millimètres"},
    {"模块：%2 dpi 时 %1 mm，%4 dpi 时 %3 mm；整个符号：%2 dpi 时 %5 × %6 mm，%4 dpi 时 %7 × %8 mm",
     "模組：%2 dpi 時 %1 mm，%4 dpi 時 %3 mm；整個符號：%2 dpi 時 %5 × %6 mm，%4 dpi 時 %7 × %8 mm",
     "Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi",
     "Модуль %1 мм при %2 dpi, %3 мм при %4 dpi; символ %5 × %6 мм при %2 dpi, %7 × %8 мм при %4 dpi",
     "モジュール：%2 dpi で %1 mm、%4 dpi で %3 mm／シンボル全体：%2 dpi で %5 × %6 mm、%4 dpi で %7 × %8 mm",
     "Modul %1 mm bei %2 dpi, %3 mm bei %4 dpi; Symbol %5 × %6 mm bei %2 dpi, %7 × %8 mm bei %4 dpi",
     "Module %1 mm à %2 dpi, %3 mm à %4 dpi ; symbole %5 × %6 mm à %2 dpi, %7 × %8 mm à %4 dpi"},
    {"内容不符合该符号的要求，无法计算尺寸。", "內容不符合該符號的要求，無法計算尺寸。",
     "The content does not suit this symbol: it has no size.",
     "Содержимое не подходит для этого символа: размер не определить.",
     "内容がこのシンボルの要件を満たさないため、サイズを計算できません。",
     "Der Inhalt passt nicht zu diesem Symbol: Es hat keine Größe.",
     "Le contenu ne convient pas à ce symbole : il n'a pas de taille."},
});

// Every cell filled: a row added without all its translations does not build.
constexpr bool EveryCellFilled()
{
    for (const TextRow& row : kTexts)
        for (const char* cell : {row.zh, row.zhTW, row.en, row.ru, row.ja, row.de, row.fr})
            if (!cell || !*cell)
                return false;
    return true;
}
static_assert(EveryCellFilled());

struct LanguageRow
{
    Language language;
    const char* code;
    const char* nativeName;
    const char* TextRow::*column;
};

// The service's seven, in its order. The first two codes are in settings already written.
constexpr std::array<LanguageRow, kLanguageCount> kLanguages{{
    {Language::ChineseSimplified, "zh_CN", "简体中文", &TextRow::zh},
    {Language::ChineseTraditional, "zh_TW", "繁體中文", &TextRow::zhTW},
    {Language::English, "en", "English", &TextRow::en},
    {Language::Russian, "ru", "Русский", &TextRow::ru},
    {Language::Japanese, "ja", "日本語", &TextRow::ja},
    {Language::German, "de", "Deutsch", &TextRow::de},
    {Language::French, "fr", "Français", &TextRow::fr},
}};

// One row per language, in the enum's order, so that a language is its row's index.
constexpr bool OneRowPerLanguage()
{
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].language != Language(i) || !kLanguages[i].code || !kLanguages[i].nativeName ||
            !kLanguages[i].column)
            return false;
    return true;
}
static_assert(OneRowPerLanguage());

const LanguageRow& RowOf(Language language)
{
    return kLanguages.at(std::size_t(language));
}

Language& Current()
{
    static Language language = Language::ChineseSimplified;
    return language;
}

const char* Column(const TextRow& row, Language language)
{
    return row.*RowOf(language).column;
}

// Property names on widgets and actions: the text they were written with, and what was shown.
QByteArray SourceKey(const char* what)
{
    return QByteArray("qvSource_") + what;
}

// The source of a text that is shown now: the remembered one while the text is still what this
// switch showed, else the text itself (the program wrote a new one).
QString Source(QObject* o, const char* what, const QString& shown)
{
    const QVariant source = o->property(SourceKey(what).constData());
    const QVariant last = o->property((SourceKey(what) + "_shown").constData());
    return source.isValid() && last.toString() == shown ? source.toString() : shown;
}

QString Switched(QObject* o, const char* what, const QString& shown)
{
    if (shown.isEmpty())
        return shown;
    const QString source = Source(o, what, shown);
    const QString text = Languages::tx(source);
    o->setProperty(SourceKey(what).constData(), source);
    o->setProperty((SourceKey(what) + "_shown").constData(), text);
    return text;
}

constexpr int kItemSourceRole = Qt::UserRole + 77;

void SwitchList(QComboBox* list)
{
    if (list->isEditable())
        return;   // typed values, such as font names
    for (int i = 0; i < list->count(); ++i) {
        const QVariant source = list->itemData(i, kItemSourceRole);
        const QString from = source.isValid() ? source.toString() : list->itemText(i);
        const QString text = Languages::tx(from);
        if (text == from && !source.isValid())
            continue;   // not a caption
        list->setItemData(i, from, kItemSourceRole);
        list->setItemText(i, text);
    }
}

void SwitchTabs(QTabWidget* tabs)
{
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        const QVariant source = bar->tabData(i);
        const QString from = source.isValid() ? source.toString() : tabs->tabText(i);
        bar->setTabData(i, from);
        tabs->setTabText(i, Languages::tx(from));
    }
}

void SwitchAction(QAction* action)
{
    if (action->isSeparator())
        return;
    // The caption on the tool bar first: once the text changes, an unset one would follow it.
    const QString iconText = Switched(action, "iconText", action->iconText());
    action->setText(Switched(action, "text", action->text()));
    action->setIconText(iconText);
    action->setToolTip(Switched(action, "toolTip", action->toolTip()));
}

void SwitchWidget(QWidget* w)
{
    if (w->isWindow())
        w->setWindowTitle(Switched(w, "windowTitle", w->windowTitle()));
    w->setToolTip(Switched(w, "toolTip", w->toolTip()));
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(Switched(w, "text", label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        auto* tool = qobject_cast<QToolButton*>(w);
        if (!tool || !tool->defaultAction())   // a tool button shows its action's caption
            button->setText(Switched(w, "text", button->text()));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(Switched(w, "title", group->title()));
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        SwitchList(list);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        SwitchTabs(tabs);
    } else if (auto* menu = qobject_cast<QMenu*>(w)) {
        menu->setTitle(Switched(w, "title", menu->title()));
    }
}

constexpr char kKeepTexts[] = "qvKeepTexts";

// Under a holder of texts that are the person's own (the page's items, recent file names).
bool WithinKept(const QObject* o, const QObject* root)
{
    for (const QObject* p = o->parent(); p && p != root->parent(); p = p->parent())
        if (p->property(kKeepTexts).toBool())
            return true;
    return false;
}

}   // namespace

namespace Languages {

Language current()
{
    return Current();
}

void setCurrent(Language language)
{
    Current() = language;
}

Language forLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese: {
        // The script when the locale names one (zh_Hans_HK), else where traditional characters are written.
        if (locale.script() == QLocale::SimplifiedChineseScript)
            return Language::ChineseSimplified;
        const QLocale::Territory where = locale.territory();
        const bool traditional = locale.script() == QLocale::TraditionalChineseScript || where == QLocale::Taiwan ||
                                 where == QLocale::HongKong || where == QLocale::Macao;
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    case QLocale::Russian:
        return Language::Russian;
    case QLocale::Japanese:
        return Language::Japanese;
    case QLocale::German:
        return Language::German;
    case QLocale::French:
        return Language::French;
    default:
        return Language::English;
    }
}

std::array<Language, kLanguageCount> all()
{
    std::array<Language, kLanguageCount> languages{};
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        languages[i] = kLanguages[i].language;
    return languages;
}

QString code(Language language)
{
    return QLatin1String(RowOf(language).code);
}

std::optional<Language> fromCode(const QString& code)
{
    for (const LanguageRow& row : kLanguages)
        if (code == QLatin1String(row.code))
            return row.language;
    return std::nullopt;
}

QString nativeName(Language language)
{
    return QString::fromUtf8(RowOf(language).nativeName);
}

QString settingsKey()
{
    return QStringLiteral("language");
}

int textCount()
{
    return int(kTexts.size());
}

QString text(int row, Language language)
{
    return row >= 0 && row < textCount() ? QString::fromUtf8(Column(kTexts[row], language)) : QString();
}

QString tx(const QString& text)
{
    // Each text to its row. The same words stand for several captions in one language, and a
    // word may be another row's word in another language: what code writes, Simplified Chinese
    // and then English, wins.
    static const QHash<QString, int> rows = [] {
        QHash<QString, int> index;
        for (const Language language : {Language::French, Language::German, Language::Japanese, Language::Russian,
                                        Language::ChineseTraditional, Language::English, Language::ChineseSimplified})
            for (int i = 0; i < int(kTexts.size()); ++i)
                index.insert(QString::fromUtf8(Column(kTexts[i], language)), i);
        return index;
    }();
    const Language to = Current();
    const auto row = rows.constFind(text);
    if (row == rows.cend() || text == QString::fromUtf8(Column(kTexts[*row], to)))
        return text;
    return QString::fromUtf8(Column(kTexts[*row], to));
}

void keepTextsWithin(QObject* holder)
{
    holder->setProperty(kKeepTexts, true);
}

void translateTree(QWidget* root)
{
    SwitchWidget(root);
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!WithinKept(w, root))
            SwitchWidget(w);
    for (QAction* action : root->findChildren<QAction*>())
        if (!WithinKept(action, root))
            SwitchAction(action);
}

}   // namespace Languages
