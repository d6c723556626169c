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

// One row per text: Simplified Chinese, English. Code writes either column; the Chinese column
// holds today's captions exactly.
struct TextRow
{
    const char* zh;
    const char* en;
};

constexpr auto kTexts = std::to_array<TextRow>({
    // Window, menus and the tool bar
    {"Quenvo云打印排版软件 v1.0", "Quenvo Cloud Print Designer v1.0"},
    {"<b>Quenvo云打印排版软件 v1.0</b>", "<b>Quenvo Cloud Print Designer v1.0</b>"},
    {"工具栏", "Tools"},
    {"文件(&F)", "&File"},
    {"编辑(&E)", "&Edit"},
    {"插入(&I)", "&Insert"},
    {"视图(&V)", "&View"},
    {"帮助(&H)", "&Help"},
    {"语言(&L)", "&Language"},
    {"新建(&N)", "&New"},
    {"打开(&O)…", "&Open…"},
    {"最近打开(&R)", "Open &Recent"},
    {"保存(&S)", "&Save"},
    {"另存为(&A)…", "Save &As…"},
    {"页面设置(&U)…", "Page Set&up…"},
    {"打印别名(&A)…", "Printer &Alias…"},
    {"导入模板文本(&I)…", "&Import Job Text…"},
    {"导出模板文本(&E)…", "&Export Job Text…"},
    {"复制模板文本(&C)", "&Copy Job Text"},
    {"退出(&Q)", "&Quit"},
    {"撤销(&U)", "&Undo"},
    {"重做(&R)", "&Redo"},
    {"删除标签(&D)", "&Delete Item"},
    {"清空标签(&I)…", "Remove All &Items…"},
    {"应用属性值(&P)", "A&pply Properties"},
    {"矩形(&R)…", "&Rectangle…"},
    {"圆形(&C)…", "&Circle…"},
    {"竖线(&V)…", "&Vertical Line…"},
    {"横线(&H)…", "&Horizontal Line…"},
    {"文字(&T)…", "&Text…"},
    {"图片(&P)…", "&Picture…"},
    {"二维码(&Q)…", "&QR Code…"},
    {"条码(&B)…", "&Barcode…"},
    {"整体移动面板(&M)", "&Move-All Panel"},
    {"放大(&I)", "Zoom &In"},
    {"缩小(&O)", "Zoom &Out"},
    {"适合页面(&F)", "&Fit Page"},
    {"实际大小(&A)", "&Actual Size"},
    {"对齐网格(&G)", "Snap &Grid"},
    {"无网格(&N)", "&No Grid"},
    {"网格 0.5 毫米(&0)", "Grid &0.5 mm"},
    {"网格 1 毫米(&1)", "Grid &1 mm"},
    {"网格 5 毫米(&5)", "Grid &5 mm"},
    {"按打印效果预览(&P)…", "&Preview as Printed…"},
    {"按打印效果预览", "Preview as Printed"},
    {"打印机分辨率：", "Printer resolution:"},
    {"结果：%1", "Result: %1"},
    {"打印服务拒绝了此任务：不会打印任何内容。", "The service refused the job: nothing would print."},
    {"打印服务会拒绝此标签：此处按设计器的理解绘制。",
     "The printer service would refuse this item: it is drawn here as the designer sees it."},
    {"此标签超出页面：打印时会被裁掉。", "This item reaches outside the page: the printer would cut it."},
    {"关于(&A)", "&About"},
    {"新建一个空白设计", "Start a new, empty design"},
    {"打开设计文件", "Open a design file"},
    {"将设计保存到文件", "Save the design to its file"},
    {"将设计另存为新文件", "Save the design to a new file"},
    {"标签的纸张大小和方向", "Paper size and orientation of the label"},
    {"模板文本指定的打印机别名", "The printer alias the job text names"},
    {"添加模板文本中的标签", "Add the items of a job text"},
    {"以模板文本显示设计", "Show the design as job text"},
    {"将设计复制为一行模板文本", "Copy the design as one line of job text"},
    {"关闭排版软件", "Close the designer"},
    {"撤销上一次修改", "Undo the last change"},
    {"重做上一次撤销的修改", "Redo the change undone last"},
    {"删除选中的标签", "Delete the selected item"},
    {"删除页面上的所有标签", "Remove every item from the page"},
    {"应用属性页上的值", "Apply the values of the property page"},
    {"添加矩形", "Add a rectangle"},
    {"添加圆形或椭圆", "Add a circle or ellipse"},
    {"添加竖线", "Add a vertical line"},
    {"添加横线", "Add a horizontal line"},
    {"添加文字", "Add a text"},
    {"从网址添加图片", "Add a picture from a web address"},
    {"添加二维码", "Add a QR code"},
    {"添加条码", "Add a barcode"},
    {"显示整体移动所有标签的面板", "Show the panel that moves all items at once"},
    {"关于排版软件", "About the designer"},
    {"添加矩形标签", "Add Rectangle"},
    {"添加圆形标签", "Add Circle"},
    {"添加竖线标签", "Add V-Line"},
    {"添加横线标签", "Add H-Line"},
    {"添加文字标签", "Add Text"},
    {"添加图片标签", "Add Picture"},
    {"添加二维码标签", "Add QR Code"},
    {"添加条码标签", "Add Barcode"},
    {"删除标签", "Delete Item"},
    {"清空标签", "Clear All"},
    {"导入", "Import"},
    {"导出", "Export"},
    {"设置打印别名", "Printer Alias"},
    {"关于", "About"},
    {"未命名", "Untitled"},
    {"设计文件 (*.txt);;所有文件 (*)", "Designs (*.txt);;All files (*)"},
    // The move-all panel and the property pages
    {"整体移动所有标签", "Move all items"},
    {"向上移动", "Up"},
    {"向下移动", "Down"},
    {"向左移动", "Left"},
    {"向右移动", "Right"},
    {"请选择或添加标签！", "Select an item, or add one!"},
    {"默认页", "Page"},
    {"矩形标签", "Rectangle"},
    {"圆形标签", "Circle"},
    {"竖线标签", "Vertical line"},
    {"横线标签", "Horizontal line"},
    {"文字标签", "Text"},
    {"图片标签", "Picture"},
    {"二维码标签", "QR code"},
    {"条码标签", "Barcode"},
    {"标签名称", "Name"},
    {"左边距(mm)", "Left (mm)"},
    {"上边距(mm)", "Top (mm)"},
    {"宽度(mm)", "Width (mm)"},
    {"高度(mm)", "Height (mm)"},
    {"矩形宽度(mm)", "Width (mm)"},
    {"矩形高度(mm)", "Height (mm)"},
    {"图片宽度(mm)", "Width (mm)"},
    {"图片高度(mm)", "Height (mm)"},
    {"二维码左边距(mm)", "Left (mm)"},
    {"二维码上边距(mm)", "Top (mm)"},
    {"条码左边距(mm)", "Left (mm)"},
    {"条码上边距(mm)", "Top (mm)"},
    {"左边距(单位毫米)", "Left (mm)"},
    {"上边距(单位毫米)", "Top (mm)"},
    {"宽度(单位毫米)", "Width (mm)"},
    {"高度(单位毫米)", "Height (mm)"},
    {"矩形宽度(单位毫米)", "Width (mm)"},
    {"矩形高度(单位毫米)", "Height (mm)"},
    {"图片宽度(单位毫米)", "Width (mm)"},
    {"图片高度(单位毫米)", "Height (mm)"},
    {"内填充颜色", "Fill colour"},
    {"边框宽度", "Border width"},
    {"边框颜色", "Border colour"},
    {"竖线颜色", "Line colour"},
    {"横线颜色", "Line colour"},
    {"字体名称", "Font"},
    {"字体大小", "Font size"},
    {"字体颜色", "Font colour"},
    {"字体背景颜色", "Background"},
    {"字体样式", "Style"},
    {"字体对齐方式", "Alignment"},
    {"固定文字标签宽度（自动换行）", "Fixed width (wraps lines)"},
    {"文字内容", "Text"},
    {"使用图片原始大小", "Picture's own size"},
    {"图片URL地址", "Picture URL"},
    {"图片URL地址(http或https)", "Picture URL (http or https)"},
    {"二维码点大小(像素)", "Module (dots)"},
    {"二维码颜色", "QR colour"},
    {"背景颜色", "Background"},
    {"二维码内容", "Content"},
    {"条码类型", "Barcode type"},
    {"条码高度(像素)", "Height (dots)"},
    {"条码线宽大小(像素)", "Module (dots)"},
    {"条码旋转角度", "Rotation"},
    {"是否使用校检", "Check digit"},
    {"  (必须是数字)", "  (digits only)"},
    {"  (必须是数字，且只能是8位)", "  (8 digits only)"},
    {"条码颜色", "Bar colour"},
    {"条码内容", "Content"},
    {"更新标签属性值", "Apply"},
    {"0 - 默认", "0 - Regular"},
    {"1 - 加粗", "1 - Bold"},
    {"2 - 加斜", "2 - Italic"},
    {"3 - 加下划线", "3 - Underline"},
    {"4 - 加删除线", "4 - Strike out"},
    {"0 - 左对齐", "0 - Left"},
    {"1 - 居中", "1 - Centre"},
    {"2 - 右对齐", "2 - Right"},
    {"0 - 不使用", "0 - No"},
    {"1 - 使用", "1 - Yes"},
    {"黑色", "Black"},
    {"栗色", "Maroon"},
    {"绿色", "Green"},
    {"橄榄色", "Olive"},
    {"藏青色", "Navy"},
    {"紫色", "Purple"},
    {"蓝绿色", "Teal"},
    {"灰色", "Grey"},
    {"银色", "Silver"},
    {"红色", "Red"},
    {"酸橙色", "Lime"},
    {"黄色", "Yellow"},
    {"蓝色", "Blue"},
    {"紫红色", "Fuchsia"},
    {"青色", "Aqua"},
    {"白色", "White"},
    {"钱绿色", "Money green"},
    {"天蓝色", "Sky blue"},
    {"奶油色", "Cream"},
    {"中灰色", "Medium grey"},
    {"自定义...", "Custom..."},
    {"自定义颜色", "Custom colour"},
    // Dialogs
    {"确定", "OK"},
    {"取消", "Cancel"},
    {"关闭", "Close"},
    {"是", "Yes"},
    {"否", "No"},
    {"保存", "Save"},
    {"不保存", "Discard"},
    {"确定导入", "Import"},
    {"打印别名", "Printer alias"},
    {"在毫米页面上排版文字、形状、图片、二维码和条码，\n导出的模板文本由网页发送给 QvPrint 打印服务。",
     "Lays out texts, shapes, pictures, QR codes and barcodes on a millimetre page;\n"
     "a web page sends the exported job text to the QvPrint service."},
    {"页面设置", "Page setup"},
    {"纸张", "Paper"},
    {"宽度", "Width"},
    {"长度", "Length"},
    {"方向", "Orientation"},
    {"纵向", "Portrait"},
    {"横向", "Landscape"},
    {"预设", "Presets"},
    {"标签 80 × 60 mm", "Label 80 × 60 mm"},
    {"标签 40 × 30 mm", "Label 40 × 30 mm"},
    {"58 mm 卷纸", "Roll 58 mm"},
    {"80 mm 卷纸", "Roll 80 mm"},
    // Messages
    {"标签名称仅允许英文+数字，且必须以英文字母开头。",
     "An item name may hold only English letters and digits, and must begin with a letter."},
    {"标签名称已存在，请更换名称。", "That item name is taken; please choose another."},
    {"条码内容不符合当前条码类型要求。", "The barcode content does not suit the barcode type."},
    {"是否确定要删除标签[%1]？", "Delete the item [%1]?"},
    {"是否确定要清空标签？", "Remove all items?"},
    {"导入完成：成功 %1 个标签，跳过 %2 行。", "Import done. Items added: %1. Lines skipped: %2."},
    {"以下条码过大，无法显示和打印：", "These symbols are too large to show or print:"},
    {"请先在报表上选中一个标签。", "Please select an item on the page first."},
    {"当前属性页与选中的标签类型不一致。", "This property page is not for the selected item's kind."},
    {"请输入要导入的内容。", "Please enter the text to import."},
    {"设计“%1”有未保存的修改，是否先保存？", "The design “%1” has changes that are not saved. Save them first?"},
    {"无法打开“%1”：%2", "Cannot open “%1”: %2"},
    {"无法保存“%1”：%2", "Cannot save “%1”: %2"},
    {"“%1”中的以下行不是设计的记录，已略过：\n%2",
     "These lines of “%1” are no records of a design and were left out:\n%2"},
    {"文字“%1”含有%2，打印任务无法携带该字符：打印机会在此处截断文字。",
     "The text “%1” holds %2, which a print job cannot carry: the printer would stop the text there."},
    {"换行符", "a line break"},
    {"请删除该字符。", "Please remove it."},
    {"是否改用外形相似的全角字符“%1”？", "Use the full-width look-alike “%1” instead?"},
    {"请输入%2到%3之间的%1。", "Type a %1 from %2 to %3."},
    {"整数", "whole number"},
    {"毫米数", "number of millimetres"},
    {"模块：%2 dpi 时 %1 mm，%4 dpi 时 %3 mm；整个符号：%2 dpi 时 %5 × %6 mm，%4 dpi 时 %7 × %8 mm",
     "Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi"},
    {"内容不符合该符号的要求，无法计算尺寸。", "The content does not suit this symbol: it has no size."},
});

struct LanguageRow
{
    Language language;
    const char* code;
    const char* nativeName;
};

constexpr std::array<LanguageRow, 2> kLanguages{{
    {Language::ChineseSimplified, "zh_CN", "简体中文"},
    {Language::English, "en", "English"},
}};

Language& Current()
{
    static Language language = Language::ChineseSimplified;
    return language;
}

const char* Column(const TextRow& row, Language language)
{
    return language == Language::English ? row.en : row.zh;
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
    return locale.language() == QLocale::Chinese ? Language::ChineseSimplified : Language::English;
}

QString code(Language language)
{
    for (const LanguageRow& row : kLanguages)
        if (row.language == language)
            return QLatin1String(row.code);
    return {};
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
    for (const LanguageRow& row : kLanguages)
        if (row.language == language)
            return QString::fromUtf8(row.nativeName);
    return {};
}

QString settingsKey()
{
    return QStringLiteral("language");
}

QString tx(const QString& text)
{
    // Each text to its row, Chinese first: the same English words stand for several captions.
    static const QHash<QString, int> rows = [] {
        QHash<QString, int> index;
        for (const Language language : {Language::English, Language::ChineseSimplified})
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
