// The designer window on real widgets: start-up, the add flow, names, selection, dragging,
// nudging, deleting, clearing, the alias, and the property pages.
#include "format/BuildInfo.h"
#include "tests/designer/DesignerFixture.h"

#include "designer/core/Conversions.h"
#include "designer/gui/TQvColorBox.h"
#include "designer/gui/TQvImage.h"
#include "designer/gui/TQvLabel.h"
#include "designer/gui/TQvReport.h"
#include "designer/gui/TQvShape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The product's name and the build's version.
const QString kTitle = QStringLiteral("QvPrint 排版软件 ") + QLatin1String(kQvPrintVersion);

// Delivers a mouse event straight to the widget, so the handlers have run by the time this
// returns. Positions are given in global coordinates because a dragged item moves under the
// pointer: its local coordinates change between two events while the global ones stay comparable.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton button)
{
    // Worked out afresh for each event, from where the target is now.
    const QPoint local = target->mapFromGlobal(global);
    // The buttons still held after the event: none once the button is released, the given one
    // during a press or a move.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // By Qt's convention a move has no button that caused it, so button() is NoButton there and
    // the held button shows in buttons() alone.
    QMouseEvent event(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// "field=caption" pairs: a field's caption is the text of the label whose buddy it is, or its own text.
QStringList CaptionPairs(QWidget& root, const QStringList& fields)
{
    QStringList pairs;
    for (const QString& field : fields) {
        QWidget* w = root.findChild<QWidget*>(field);
        // Remains when the widget does not exist or no label belongs to it, so a failed comparison
        // names the field at fault.
        QString caption = QStringLiteral("<missing>");
        // Covers check boxes as well as push buttons, since both derive from QAbstractButton.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            caption = b->text();
        } else if (w) {
            // A label's buddy may be a container around the field, so an ancestor of the field
            // counts too. The search does not stop at the first hit: with several matching labels
            // the last one wins.
            for (QLabel* label : root.findChildren<QLabel*>())
                if (label->buddy() == w || (label->buddy() && label->buddy()->isAncestorOf(w)))
                    caption = label->text();
        }
        // The result has one entry per requested field in the order of the request, which lets a
        // caller compare it with its expected list as a whole.
        pairs << field + u'=' + caption;
    }
    return pairs;
}

// Takes the names back out of an expected list, so one table gives both the fields to look up and
// the captions to compare. It cuts at the first equals sign: "btnBCType=..." gives "btnBCType".
QStringList FieldsOf(const QStringList& pairs)
{
    QStringList fields;
    for (const QString& p : pairs)
        fields << p.left(p.indexOf(u'='));
    return fields;
}

}   // namespace

// Each test function, and each row of a data-driven one, runs between init and cleanup and so
// starts with a new fixture and a new, empty form. The tests drive the form through its named
// buttons and fields, answer dialogs with handlers registered on the fixture beforehand, and read
// the outcome from the widgets, the model or the export lines.
class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUp();
    void captions_data();
    void captions();
    void sheetCaptions_data();
    void sheetCaptions();
    void dialogCaptions_data();
    void dialogCaptions();
    void addFlowDefaults_data();
    void addFlowDefaults();
    void addDialogReadsTypedValues_data();
    void addDialogReadsTypedValues();
    void addCancelled();
    void barcodeDialogRefusesContent();
    void barcodeDialogTypePicker();
    void imageDialogOriginalSize();
    void namesReused();
    void rename_data();
    void rename();
    void selectionAndFront();
    void dragClampsToBand_data();
    void dragClampsToBand();
    void dragThroughWindowSystem();
    void rightButtonDoesNothing();
    void doubleClickKeepsSelection();
    void nudgeFiveTimes();
    void deleteAsksWithName();
    void clearAsksAndKeepsPage();
    void alias();
    void propertyRoundTrip_data();
    void propertyRoundTrip();
    void applyRefusals();
    void barcodeContentRuleAfterRename();
    void textSheetSizingAndBackground();
    void imageOriginalSizeBox();
    void typePickerOnSheet();
    void fillingDoesNotApply();
    void colorBox();

private:
    // Presses an add button and accepts its dialog, after fill has changed it if given. Returns
    // the new item's widget, or null if not exactly one item was added.
    TQvPrintable* add(const char* button, std::function<void(QDialog&)> fill = {});
    // Looks an item up by its current name; null if there is none.
    TQvPrintable* item(const QString& name) const;

    // Declared before the form so that the form is destroyed first, the same order that cleanup
    // uses.
    std::unique_ptr<DesignerFixture> m_fx;
    std::unique_ptr<TForm1> m_form;
};

// The fixture must exist before the form is built and shown. A failure in here makes QtTest skip
// the test function.
void TestWindow::init()
{
    m_fx = std::make_unique<DesignerFixture>();
    m_form = std::make_unique<TForm1>();
    // A fixed size keeps the layout the same from run to run, which matters to the tests that
    // compare positions or click at a point.
    m_form->resize(1584, 861);
    m_form->show();
    // Geometry and mouse tests need a window that is really on the screen, and show() alone does
    // not wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// Takes things down in the reverse order of init, so the form never outlives the fixture.
void TestWindow::cleanup()
{
    m_form.reset();
    m_fx.reset();
}

// The click runs the whole add flow, dialog included, before it returns. That is why the handlers
// have to be registered first and the item count can be compared straight after.
TQvPrintable* TestWindow::add(const char* button, std::function<void(QDialog&)> fill)
{
    // The same handler is set for all eight item dialogs, so callers need not say which one their
    // button opens.
    for (const char* dlg :
         {"dlgRect", "dlgCircle", "dlgVLine", "dlgHLine", "dlgText", "dlgImage", "dlgQRCode", "dlgBarcode"})
        m_fx->okOn(QLatin1String(dlg), fill);
    const int before = int(m_form->items().size());
    DesignerFixture::click(*m_form, button);
    // A cancelled or refused dialog leaves the count unchanged; callers test for null before they
    // use the item.
    if (int(m_form->items().size()) != before + 1)
        return nullptr;
    // Relies on a new item being appended at the end of the list.
    return m_form->itemWidget(m_form->items().back().id);
}

TQvPrintable* TestWindow::item(const QString& name) const
{
    return m_form->findChild<TQvPrintable*>(name);
}

void TestWindow::startUp()
{
    QCOMPARE(m_form->windowTitle(), kTitle);
    auto* tabs = m_form->findChild<QTabWidget*>("PageControl1");
    QVERIFY(tabs);
    // With nothing selected the property pages rest on the default tab.
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tsDefault"));
    QCOMPARE(m_form->findChild<QLabel*>("lblPleaseSelect")->text(), QStringLiteral("请选择或添加标签！"));
    auto* del = m_form->findChild<QAbstractButton*>("btnDelete");
    QVERIFY(!del->isEnabled());
    QVERIFY(m_form->items().empty());
    QCOMPARE(m_form->printAlias(), QStringLiteral("default"));
    TQvReport* page = m_form->pageView()->report();
    // A new design starts on a common label, and the page tab says so.
    QCOMPARE(page->pageWidthMm(), 60.0);
    QCOMPARE(page->pageLengthMm(), 40.0);
    // The widget's size is the size in millimetres converted to screen pixels and rounded to whole
    // ones.
    QCOMPARE(page->width(), qRound(MmToScreenPx(60)));
    QCOMPARE(page->height(), qRound(MmToScreenPx(40)));
    QCOMPARE(m_form->findChild<QLabel*>("lblPageSize")->text(), QString::fromUtf8("页面：60 × 40 mm，纵向"));
    QCOMPARE(page->pos(), QPoint(16, 16));
    // The band covers the page completely, so the limits for dragging are the edges of the page.
    QCOMPARE(page->band()->size(), page->size());

    // On the tool bar delete and clear follow the add buttons, import follows them.
    const auto x = [this](const char* name) {
        auto* b = m_form->findChild<QToolButton*>(QLatin1String(name));
        // A button that is missing or sits outside tbMain gives -1. The first check asks for at
        // least 0 and each later button must lie further right than the one before, so a -1
        // anywhere breaks the chain.
        return b && b->parentWidget()->objectName() == QStringLiteral("tbMain") ? b->x() : -1;
    };
    QVERIFY(x("btnAddRect") >= 0);
    QVERIFY(x("btnAddBarcode") > x("btnAddRect"));
    QVERIFY(x("btnDelete") > x("btnAddBarcode"));
    QVERIFY(x("btnClear") > x("btnDelete"));
    QVERIFY(x("btnImport") > x("btnClear"));
    // The move-all panel sits beside the page, above the property pages.
    auto* nudge = m_form->findChild<QWidget*>("pnlNudge");
    QVERIFY(nudge->isVisible());
    // Both edges are mapped to the form's coordinates, because the panel and the tabs may have
    // different parents. The lower edge of the panel may touch the top of the tabs but not overlap
    // it.
    QVERIFY(nudge->mapTo(m_form.get(), QPoint(0, nudge->height())).y() <= tabs->mapTo(m_form.get(), QPoint()).y());
}

// The object names double as row names, so a failure tells which widget has the wrong caption. The
// second table holds tab pages, whose caption belongs to the tab control and not to the page.
void TestWindow::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const QList<std::pair<const char*, const char*>> rows{
        {"btnAlias", "设置打印别名"},
        {"btnAddRect", "添加矩形标签"},
        {"btnAddCircle", "添加圆形标签"},
        {"btnAddVLine", "添加竖线标签"},
        {"btnAddHLine", "添加横线标签"},
        {"btnAddText", "添加文字标签"},
        {"btnAddImage", "添加图片标签"},
        {"btnAddQR", "添加二维码标签"},
        {"btnAddBarcode", "添加条码标签"},
        {"btnDelete", "删除标签"},
        {"btnClear", "清空标签"},
        {"btnImport", "导入"},
        {"btnExport", "导出"},
        {"btnAbout", "关于"},
        {"btnMoveUp", "向上移动"},
        {"btnMoveDown", "向下移动"},
        {"btnMoveLeft", "向左移动"},
        {"btnMoveRight", "向右移动"},
        {"lblNudge", "整体移动所有标签"},
        {"btnUpdateRect", "更新标签属性值"},
        {"btnUpdateBarcode", "更新标签属性值"},
        {"chkTextFixWidth", "固定文字标签宽度（自动换行）"},
        {"chkImageOriginal", "使用图片原始大小"},
    };
    // Object names are plain ASCII, while the captions are UTF-8 and must be decoded as such.
    for (const auto& [name, caption] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
    const QList<std::pair<const char*, const char*>> tabs{
        {"tsDefault", "默认页"}, {"tsRect", "矩形标签"},  {"tsCircle", "圆形标签"},
        {"tsVLine", "竖线标签"}, {"tsHLine", "横线标签"}, {"tsText", "文字标签"},
        {"tsImage", "图片标签"}, {"tsQR", "二维码标签"},  {"tsBarcode", "条码标签"},
    };
    for (const auto& [name, caption] : tabs)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
}

void TestWindow::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // Searched for as a plain QObject, because the rows name buttons, labels and tab pages alike.
    QObject* o = m_form->findChild<QObject*>(name);
    QVERIFY2(o, qPrintable(name));
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        QCOMPARE(b->text(), caption);
    else if (auto* l = qobject_cast<QLabel*>(o))
        QCOMPARE(l->text(), caption);
    else {
        auto* tabs = m_form->findChild<QTabWidget*>("PageControl1");
        // What is neither button nor label is taken for a tab page. A widget that is no page gives
        // index -1, hence an empty text and a failed comparison.
        QCOMPARE(tabs->tabText(tabs->indexOf(qobject_cast<QWidget*>(o))), caption);
    }
}

// Each row lists the fields of one property page as "field=caption". CaptionPairs looks at nothing
// but the fields named, so a new field goes unchecked until it is added to its row.
void TestWindow::sheetCaptions_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("pairs");
    // Decodes the literals as UTF-8 in one place.
    auto rows = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* p : list)
            out << QString::fromUtf8(p);
        return out;
    };
    QTest::newRow("rectangle") << "tsRect"
                               << rows({"edtRectName=标签名称", "edtRectLeft=左边距(mm)", "edtRectTop=上边距(mm)",
                                        "edtRectWidth=矩形宽度(mm)", "edtRectHeight=矩形高度(mm)",
                                        "cbRectFill=内填充颜色", "edtRectPenW=边框宽度", "cbRectPenC=边框颜色",
                                        "btnUpdateRect=更新标签属性值"});
    QTest::newRow("circle") << "tsCircle"
                            << rows({"edtCircleName=标签名称", "edtCircleLeft=左边距(mm)", "edtCircleTop=上边距(mm)",
                                     "edtCircleWidth=宽度(mm)", "edtCircleHeight=高度(mm)", "cbCircleFill=内填充颜色",
                                     "edtCirclePenW=边框宽度", "cbCirclePenC=边框颜色",
                                     "btnUpdateCircle=更新标签属性值"});
    QTest::newRow("vertical line") << "tsVLine"
                                   << rows({"edtVLineName=标签名称", "edtVLineLeft=左边距(mm)",
                                            "edtVLineTop=上边距(mm)", "edtVLineWidth=宽度(mm)",
                                            "edtVLineHeight=高度(mm)", "cbVLineColor=竖线颜色",
                                            "btnUpdateVLine=更新标签属性值"});
    QTest::newRow("horizontal line") << "tsHLine"
                                     << rows({"edtHLineName=标签名称", "edtHLineLeft=左边距(mm)",
                                              "edtHLineTop=上边距(mm)", "edtHLineWidth=宽度(mm)",
                                              "edtHLineHeight=高度(mm)", "cbHLineColor=横线颜色",
                                              "btnUpdateHLine=更新标签属性值"});
    QTest::newRow("text") << "tsText"
                          << rows({"edtTextName=标签名称", "edtTextContent=文字内容", "edtTextLeft=左边距(mm)",
                                   "edtTextTop=上边距(mm)", "edtTextWidth=宽度(mm)", "edtTextHeight=高度(mm)",
                                   "cboTextFont=字体名称", "edtTextSize=字体大小", "cbTextFontColor=字体颜色",
                                   "cbTextBack=字体背景颜色", "cboTextStyle=字体样式", "cboTextAlign=字体对齐方式",
                                   "chkTextFixWidth=固定文字标签宽度（自动换行）", "btnUpdateText=更新标签属性值"});
    QTest::newRow("picture") << "tsImage"
                             << rows({"edtImageName=标签名称", "edtImageLeft=左边距(mm)", "edtImageTop=上边距(mm)",
                                      "edtImageWidth=图片宽度(mm)", "edtImageHeight=图片高度(mm)",
                                      "edtImageUrl=图片URL地址", "chkImageOriginal=使用图片原始大小",
                                      "btnUpdateImage=更新标签属性值"});
    QTest::newRow("QR code") << "tsQR"
                             << rows({"edtQRName=标签名称", "edtQRLeft=二维码左边距(mm)", "edtQRTop=二维码上边距(mm)",
                                      "edtQRModule=二维码点大小(像素)", "cbQRColor=二维码颜色", "cbQRBack=背景颜色",
                                      "edtQRContent=二维码内容", "btnUpdateQR=更新标签属性值"});
    // The picker button's own text is three dots, so its pair reads "btnBCType=...". Height and
    // line width are in pixels here, unlike the millimetres of the margins.
    QTest::newRow("barcode") << "tsBarcode"
                             << rows({"edtBCName=标签名称", "edtBCLeft=条码左边距(mm)", "edtBCTop=条码上边距(mm)",
                                      "edtBCType=条码类型", "btnBCType=...", "edtBCHeight=条码高度(像素)",
                                      "edtBCLineW=条码线宽大小(像素)", "cboBCRotate=条码旋转角度",
                                      "cboBCCheck=是否使用校检", "cbBCColor=条码颜色", "cbBCBack=背景颜色",
                                      "edtBCContent=条码内容", "btnUpdateBarcode=更新标签属性值"});
}

void TestWindow::sheetCaptions()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, pairs);
    QWidget* page = m_form->findChild<QWidget*>(sheet);
    QVERIFY(page);
    // The order is that of the expected list, so moving fields about on the page does not break
    // the test.
    QCOMPARE(CaptionPairs(*page, FieldsOf(pairs)), pairs);
    if (sheet == "tsText") {
        auto* style = page->findChild<QComboBox*>("cboTextStyle");
        // The styles are numbered 0 to 4 and the number leads the text. The index is also what the
        // export writes, so the order of the entries is part of the file format.
        QCOMPARE(style->count(), 5);
        QCOMPARE(style->itemText(4), QStringLiteral("4 - 加删除线"));
        QCOMPARE(page->findChild<QComboBox*>("cboTextAlign")->itemText(1), QStringLiteral("1 - 居中"));
    }
    if (sheet == "tsBarcode") {
        // The type can be changed with the picker button alone, never by typing.
        QVERIFY(page->findChild<QLineEdit*>("edtBCType")->isReadOnly());
        QCOMPARE(page->findChild<QComboBox*>("cboBCRotate")->itemText(3), QStringLiteral("270"));
        QCOMPARE(page->findChild<QComboBox*>("cboBCCheck")->itemText(1), QStringLiteral("1 - 使用"));
    }
}

void TestWindow::dialogCaptions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("pairs");
    // Starts each list with the two buttons the add and alias dialogs share. Import, export and
    // about have other buttons and spell out their lists.
    auto rows = [](std::initializer_list<const char*> list) {
        QStringList out{"btnOK=确定", "btnCancel=取消"};
        for (const char* p : list)
            out << QString::fromUtf8(p);
        return out;
    };
    QTest::newRow("rectangle") << "btnAddRect"
                               << "dlgRect"
                               << "添加矩形标签"
                               << rows({"edtLeft=左边距(单位毫米)", "edtTop=上边距(单位毫米)",
                                        "edtWidth=矩形宽度(单位毫米)", "edtHeight=矩形高度(单位毫米)",
                                        "cbFill=内填充颜色", "edtPenW=边框宽度", "cbPenC=边框颜色"});
    // Not all fields are listed: the dialog has margins and a border width too, which this row
    // leaves unchecked.
    QTest::newRow("circle") << "btnAddCircle"
                            << "dlgCircle"
                            << "添加圆形标签"
                            << rows({"edtWidth=宽度(单位毫米)", "edtHeight=高度(单位毫米)", "cbFill=内填充颜色"});
    QTest::newRow("vertical line") << "btnAddVLine"
                                   << "dlgVLine"
                                   << "添加竖线标签"
                                   << rows({"edtLeft=左边距(单位毫米)", "edtWidth=宽度(单位毫米)", "cbColor=竖线颜色"});
    QTest::newRow("horizontal line") << "btnAddHLine"
                                     << "dlgHLine"
                                     << "添加横线标签" << rows({"edtHeight=高度(单位毫米)", "cbColor=横线颜色"});
    QTest::newRow("text") << "btnAddText"
                          << "dlgText"
                          << "添加文字标签"
                          << rows({"edtLeft=左边距(单位毫米)", "edtTop=上边距(单位毫米)", "edtWidth=宽度(单位毫米)",
                                   "edtHeight=高度(单位毫米)", "cboFontName=字体名称", "edtFontSize=字体大小",
                                   "cbFontColor=字体颜色", "cbBackColor=字体背景颜色", "cboStyle=字体样式",
                                   "cboAlign=字体对齐方式", "edtContent=文字内容",
                                   "chkFixWidth=固定文字标签宽度（自动换行）"});
    QTest::newRow("picture") << "btnAddImage"
                             << "dlgImage"
                             << "添加图片标签"
                             << rows({"edtWidth=图片宽度(单位毫米)", "edtHeight=图片高度(单位毫米)",
                                      "edtUrl=图片URL地址(http或https)", "chkOriginalSize=使用图片原始大小"});
    QTest::newRow("QR code") << "btnAddQR"
                             << "dlgQRCode"
                             << "添加二维码标签"
                             << rows({"edtModule=二维码点大小(像素)", "cbColor=二维码颜色", "cbBack=背景颜色",
                                      "edtContent=二维码内容"});
    QTest::newRow("barcode") << "btnAddBarcode"
                             << "dlgBarcode"
                             << "添加条码标签"
                             << rows({"edtType=条码类型", "btnPickType=...", "edtHeight=条码高度(像素)",
                                      "edtLineWidth=条码线宽大小(像素)", "cboRotate=条码旋转角度",
                                      "cboCheck=是否使用校检", "cbColor=条码颜色", "cbBack=背景颜色",
                                      "edtContent=条码内容"});
    QTest::newRow("alias") << "btnAlias"
                           << "dlgAlias"
                           << "设置打印别名" << rows({"edtAlias=打印别名"});
    QTest::newRow("import") << "btnImport"
                            << "dlgImport"
                            << "导入"
                            << QStringList{QString::fromUtf8("btnConfirm=确定导入"),
                                           QString::fromUtf8("btnClose=关闭")};
    QTest::newRow("export") << "btnExport"
                            << "dlgExport"
                            << "导出" << QStringList{QString::fromUtf8("btnClose=关闭")};
    QTest::newRow("about") << "btnAbout"
                           << "dlgAbout"
                           << "关于" << QStringList{QString::fromUtf8("btnOK=确定")};
}

void TestWindow::dialogCaptions()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    QFETCH(QStringList, pairs);
    // The comparisons sit in a handler that runs when the dialog opens. Without this flag a button
    // that opens nothing would pass the test.
    bool opened = false;
    // The handler captures local variables by reference, which works because it runs inside the
    // click below, while they are still alive.
    m_fx->on(dialog, [&](QDialog& d) {
        opened = true;
        QCOMPARE(d.windowTitle(), title);
        QCOMPARE(CaptionPairs(d, FieldsOf(pairs)), pairs);
    });
    DesignerFixture::click(*m_form, qPrintable(button));
    QVERIFY(opened);
    // The handler presses no button of the dialog, so looking at a dialog must not add an item.
    QVERIFY(m_form->items().empty());
}

// The last column is the export line for an item accepted with its start values. For the rectangle
// that is left 20, top 10, width 40, height 10, white filling, border width 1 and black border.
void TestWindow::addFlowDefaults_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("line");
    QTest::newRow("rectangle") << "btnAddRect"
                               << "Rectangle1"
                               << "tsRect"
                               << "Rectangle|20|10|40|10|FFFFFF|1|000000";
    QTest::newRow("circle") << "btnAddCircle"
                            << "Circle1"
                            << "tsCircle"
                            << "Circle|20|20|20|20|FFFFFF|1|000000";
    QTest::newRow("vertical line") << "btnAddVLine"
                                   << "VerticalLine1"
                                   << "tsVLine"
                                   << "VerticalLine|10|10|2|30|000000";
    QTest::newRow("horizontal line") << "btnAddHLine"
                                     << "HorizontalLine1"
                                     << "tsHLine"
                                     << "HorizontalLine|10|10|30|2|000000";
    // Width and height 0 stand for a text that sizes itself. The empty field after the font colour
    // is a transparent background, and the line ends in a separator because the content is empty.
    QTest::newRow("text") << "btnAddText"
                          << "Label1"
                          << "tsText" << QString::fromUtf8("Label|10|10|0|0|WenQuanYi Micro Hei|12|000000||0|0|");
    QTest::newRow("picture") << "btnAddImage"
                             << "Image1"
                             << "tsImage"
                             << "Image|20|12|22|7|";
    QTest::newRow("QR code") << "btnAddQR"
                             << "QRCode1"
                             << "tsQR"
                             << "QRCode|10|10|3|000000|FFFFFF|";
    // After the margins come type 3, height 60, line width 2, rotation 0, check option 0 and the
    // two colours; the content is empty.
    QTest::newRow("barcode") << "btnAddBarcode"
                             << "Barcode1"
                             << "tsBarcode"
                             << "Barcode|10|10|3|60|2|0|0|000000|FFFFFF|";
}

void TestWindow::addFlowDefaults()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, sheet);
    QFETCH(QString, line);
    TQvPrintable* c = add(qPrintable(button));
    QVERIFY(c);
    QCOMPARE(c->objectName(), name);
    // Adding selects the new item, and the checks below follow from that: the frame, the item's
    // own property page, and a delete button that is enabled and bold.
    QCOMPARE(m_form->selected(), c);
    QVERIFY(c->frameShown());
    QCOMPARE(m_form->findChild<QTabWidget*>("PageControl1")->currentWidget()->objectName(), sheet);
    QVERIFY(m_form->findChild<QAbstractButton*>("btnDelete")->isEnabled());
    QVERIFY(m_form->findChild<QAbstractButton*>("btnDelete")->font().bold());
    QCOMPARE(ItemLines(*m_form), QStringList{line});
}

// The edits are typed into the add dialog before OK is pressed. A row with refused fields adds no
// item, so its expected line stays empty and is not compared.
void TestWindow::addDialogReadsTypedValues_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("edits");     // name=value
    QTest::addColumn<QStringList>("refused");   // fields marked in error: the dialog stays open
    QTest::addColumn<QString>("line");
    // Nothing after the equals sign clears the field; an empty measure is refused and not replaced
    // by the start value.
    QTest::newRow("rectangle height cleared is refused")
        << "btnAddRect" << QStringList{"edtHeight="} << QStringList{"edtHeight"} << "";
    QTest::newRow("border width -3 is refused")
        << "btnAddRect" << QStringList{"edtPenW=-3"} << QStringList{"edtPenW"} << "";
    // The refused names are in alphabetical order because the test sorts the marks it finds; the
    // order of the edits does not matter.
    QTest::newRow("letters are refused") << "btnAddCircle" << QStringList{"edtPenW=ab", "edtLeft=x"}
                                         << QStringList{"edtLeft", "edtPenW"} << "";
    // A trailing unit is accepted, and a decimal comma is read as a point: "12,5" is exported as
    // 12.5.
    QTest::newRow("line with unit and comma") << "btnAddHLine" << QStringList{"edtLeft=5 mm", "edtWidth=12,5"}
                                              << QStringList{} << "HorizontalLine|5|10|12.5|2|000000";
    // Typing just a width turns off the automatic size, and the height becomes 8 instead of 0. The
    // blanks around the content are kept.
    QTest::newRow("text width 30 fixes the width")
        << "btnAddText" << QStringList{"edtWidth=30", "edtContent= Hi ", "edtFontSize=9"} << QStringList{}
        << QString::fromUtf8("Label|10|10|30|8|WenQuanYi Micro Hei|9|000000||0|0| Hi ");
    QTest::newRow("text font size letters are refused")
        << "btnAddText" << QStringList{"edtFontSize=big"} << QStringList{"edtFontSize"} << "";
    QTest::newRow("text font size 0 is refused")
        << "btnAddText" << QStringList{"edtFontSize=0"} << QStringList{"edtFontSize"} << "";
    // The content is valid, so a single field is marked, yet nothing is added: one bad field holds
    // back the whole item.
    QTest::newRow("QR module 0 is refused")
        << "btnAddQR" << QStringList{"edtModule=0", "edtContent= abc "} << QStringList{"edtModule"} << "";
    QTest::newRow("QR module 50 is the largest")
        << "btnAddQR" << QStringList{"edtModule=50"} << QStringList{} << "QRCode|10|10|50|000000|FFFFFF|";
    QTest::newRow("barcode below the minimums") << "btnAddBarcode" << QStringList{"edtHeight=0", "edtLineWidth=x"}
                                                << QStringList{"edtHeight", "edtLineWidth"} << "";
    // Both values are typed together and just the height is marked, which shows that 500 passed
    // and 1001 did not.
    QTest::newRow("a 500 mm wide picture is accepted, 1001 mm is not")
        << "btnAddImage" << QStringList{"edtWidth=500", "edtHeight=1001"} << QStringList{"edtHeight"} << "";
}

void TestWindow::addDialogReadsTypedValues()
{
    QFETCH(QString, button);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, refused);
    QFETCH(QString, line);
    QStringList marked;
    // One handler for the dialogs that the rows open, so a row names its button and not its
    // dialog.
    for (const char* dlg : {"dlgRect", "dlgCircle", "dlgHLine", "dlgText", "dlgImage", "dlgQRCode", "dlgBarcode"}) {
        m_fx->on(QLatin1String(dlg), [&](QDialog& d) {
            for (const QString& e : edits) {
                // Splits at the first equals sign, so a value may contain another one, and its
                // blanks are passed on untouched.
                const qsizetype eq = e.indexOf(u'=');
                DesignerFixture::setText(d, qPrintable(e.left(eq)), e.mid(eq + 1));
            }
            DesignerFixture::click(d, "btnOK");
            // A refused field carries its explanation as a tool tip, so a line edit with a tool
            // tip counts as marked. This has to be read inside the handler, while the dialog still
            // exists.
            for (QLineEdit* edit : d.findChildren<QLineEdit*>())
                if (!edit->toolTip().isEmpty())
                    marked << edit->objectName();
        });
    }
    DesignerFixture::click(*m_form, qPrintable(button));
    // The children come in the order they were created, so the names are sorted before they are
    // compared with the table.
    marked.sort();
    QCOMPARE(marked, refused);
    // Either the one expected line, or no item at all if something was refused.
    QCOMPARE(ItemLines(*m_form), refused.isEmpty() ? QStringList{line} : QStringList{});
    QVERIFY(m_fx->boxTexts().isEmpty());   // the marks say it, no message box
}

void TestWindow::addCancelled()
{
    m_fx->on(QStringLiteral("dlgRect"), [](QDialog& d) {
        // The dialog opens with the start values.
        QCOMPARE(DesignerFixture::text(d, "edtLeft"), QStringLiteral("20"));
        QCOMPARE(DesignerFixture::text(d, "edtTop"), QStringLiteral("10"));
        QCOMPARE(DesignerFixture::text(d, "edtWidth"), QStringLiteral("40"));
        QCOMPARE(DesignerFixture::text(d, "edtHeight"), QStringLiteral("10"));
        QCOMPARE(DesignerFixture::text(d, "edtPenW"), QStringLiteral("1"));
        // The colour boxes hold no text to read, so their values are compared as colours.
        QCOMPARE(d.findChild<TQvColorBox*>("cbFill")->colorValue(), clWhite);
        QCOMPARE(d.findChild<TQvColorBox*>("cbPenC")->colorValue(), clBlack);
        QCOMPARE(d.windowTitle(), QStringLiteral("添加矩形标签"));
        DesignerFixture::click(d, "btnCancel");
    });
    DesignerFixture::click(*m_form, "btnAddRect");
    // The log shows that exactly one dialog opened: cancelling neither asks again nor opens
    // another.
    QCOMPARE(m_fx->dialogs, QStringList{"dlgRect"});
    QVERIFY(m_form->items().empty());
    QVERIFY(!m_form->selected());
}

void TestWindow::barcodeDialogRefusesContent()
{
    // Counts the runs of the handler. One run shows that the refused content was corrected in the
    // same dialog and that the form did not open it a second time.
    int attempts = 0;
    m_fx->on(QStringLiteral("dlgBarcode"), [&attempts](QDialog& d) {
        QCOMPARE(DesignerFixture::text(d, "edtType"), QStringLiteral("3 = Code 39"));
        QVERIFY(d.findChild<QLineEdit*>("edtType")->isReadOnly());
        // Opens the type dialog on top of this one. Its handler is registered further down but
        // before the form's button is clicked, so it is in place when this line runs.
        d.findChild<QPushButton*>("btnPickType")->click();   // picks EAN-13 below
        // The A is what breaks the rule, as EAN-13 takes digits only.
        DesignerFixture::setText(d, "edtContent", QStringLiteral("12A4"));
        DesignerFixture::click(d, "btnOK");
        ++attempts;
        // Rejected is also the result of a dialog that has not been closed yet, so this says that
        // OK did not accept it.
        QCOMPARE(d.result(), int(QDialog::Rejected));   // still open
        // The last digit is the EAN check digit: with weights 1 and 3 in turn the first twelve add
        // up to 83, and 7 more make 90. The blanks around the number are gone in the exported
        // line.
        DesignerFixture::setText(d, "edtContent", QStringLiteral(" 5901234123457 "));
        DesignerFixture::click(d, "btnOK");
    });
    m_fx->on(QStringLiteral("dlgBarcodeType"), [](QDialog& d) {
        // Row numbers are type numbers: row 14 is exported as type 14.
        d.findChild<QListWidget*>("lstTypes")->setCurrentRow(14);
        DesignerFixture::click(d, "btnOK");
    });
    DesignerFixture::click(*m_form, "btnAddBarcode");
    QCOMPARE(attempts, 1);
    // Exactly one box, so the corrected content was accepted without a further message.
    QCOMPARE(m_fx->boxTexts(), QStringList{QStringLiteral("条码内容不符合当前条码类型要求。")});
    QCOMPARE(m_fx->boxes.first().icon, MessageBoxes::Icon::Warning);
    QCOMPARE(ItemLines(*m_form), QStringList{"Barcode|10|10|14|60|2|0|0|000000|FFFFFF|5901234123457"});
}

void TestWindow::barcodeDialogTypePicker()
{
    // Empty content is accepted for any type; the picker opened on a type out of range shows 3.
    m_fx->on(QStringLiteral("dlgBarcodeType"), [](QDialog& d) {
        // The list has 23 rows, so the types run from 0 to 22.
        QCOMPARE(d.findChild<QListWidget*>("lstTypes")->count(), 23);
        QCOMPARE(d.findChild<QListWidget*>("lstTypes")->currentRow(), 3);
        DesignerFixture::click(d, "btnCancel");
    });
    QVERIFY(add("btnAddBarcode", [](QDialog& d) {
        // Index 2 stands for 180 degrees and is exported as the angle, while the check option
        // below is exported as its index.
        d.findChild<QComboBox*>("cboRotate")->setCurrentIndex(2);
        d.findChild<QComboBox*>("cboCheck")->setCurrentIndex(1);
        // The picker is cancelled by the handler above, so the type stays at 3.
        d.findChild<QPushButton*>("btnPickType")->click();
    }));
    QCOMPARE(ItemLines(*m_form), QStringList{"Barcode|10|10|3|60|2|180|1|000000|FFFFFF|"});
    m_fx->on(QStringLiteral("dlgBarcodeType"), [](QDialog& d) {
        QCOMPARE(d.findChild<QListWidget*>("lstTypes")->currentRow(), 3);
        DesignerFixture::click(d, "btnCancel");
    });
    // Puts a type into the model that no row of the picker stands for: 40 is past the last row,
    // 22. The picker must then start on row 3 and not without a current row.
    m_form->model().setBarcodeType(m_form->items().back().id, 40);
    m_form->SelectItem(m_form->itemWidget(m_form->items().back().id));
    DesignerFixture::click(*m_form, "btnBCType");
    // Shows that the picker did open; its checks are in the handler and would otherwise be skipped
    // unnoticed.
    QCOMPARE(m_fx->dialogs.last(), QStringLiteral("dlgBarcodeType"));
}

void TestWindow::imageDialogOriginalSize()
{
    TQvPrintable* c = add("btnAddImage", [](QDialog& d) {
        auto* box = d.findChild<QCheckBox*>("chkOriginalSize");
        // Ticking the box sets the size to 0 and locks both fields, because the size is then taken
        // from the picture.
        box->click();
        QCOMPARE(DesignerFixture::text(d, "edtWidth"), QStringLiteral("0"));
        QVERIFY(!d.findChild<QLineEdit*>("edtWidth")->isEnabled());
        QVERIFY(!d.findChild<QLineEdit*>("edtHeight")->isEnabled());
        box->click();   // unticked with no picture to measure: 22 and 7 come back
        QCOMPARE(DesignerFixture::text(d, "edtWidth"), QStringLiteral("22"));
        QCOMPARE(DesignerFixture::text(d, "edtHeight"), QStringLiteral("7"));
        // Ticked a third time, so the dialog is accepted with the original size chosen.
        box->click();
    });
    QVERIFY(c);
    // The cast holds because this button adds pictures and nothing else.
    QVERIFY(static_cast<TQvImage*>(c)->autoSize());
    // 0|0 in the width and height fields is how the original size is written.
    QCOMPARE(ItemLines(*m_form), QStringList{"Image|20|12|0|0|"});
}

void TestWindow::namesReused()
{
    for (int i = 0; i < 3; ++i)
        QVERIFY(add("btnAddRect"));
    QVERIFY(item("Rectangle1") && item("Rectangle2") && item("Rectangle3"));
    // Removes the middle one, which leaves a gap between 1 and 3.
    m_form->SelectItem(item("Rectangle2"));
    // Deleting asks first. No answer is set here, so the test relies on the fixture's default
    // answer confirming it.
    DesignerFixture::click(*m_form, "btnDelete");
    QVERIFY(!item("Rectangle2"));
    // The lowest free number is used: with 1 and 3 taken the next rectangle is 2, and with 1, 2
    // and 3 taken it is 4.
    QCOMPARE(add("btnAddRect")->objectName(), QStringLiteral("Rectangle2"));
    QCOMPARE(add("btnAddRect")->objectName(), QStringLiteral("Rectangle4"));
}

// Item names share one set with the names of the window's own widgets, since both are object names
// looked up in the same form. The comparison ignores case, and the item being renamed is left out
// of it.
void TestWindow::rename_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("message");   // empty: accepted
    const QString taken = QStringLiteral("标签名称已存在，请更换名称。");
    const QString rule = QStringLiteral("标签名称仅允许英文+数字，且必须以英文字母开头。");
    QTest::newRow("window's button") << "btnAlias" << taken;
    QTest::newRow("button in other case") << "BTNALIAS" << taken;
    QTest::newRow("the report") << "quickRep1" << taken;
    QTest::newRow("a property field") << "edtRectName" << taken;
    QTest::newRow("another item") << "rectangle2" << taken;
    QTest::newRow("begins with digit") << "1abc" << rule;
    QTest::newRow("Chinese character") << QString::fromUtf8("Box标签") << rule;
    QTest::newRow("empty") << "" << rule;
    // An underscore is accepted after the first letter.
    QTest::newRow("letter underscore digit") << "a_1"
                                             << "";
    // Differs from the current name in case alone. This is no clash, because the item does not
    // count as its own rival.
    QTest::newRow("own name in other case") << "RECTANGLE1"
                                            << "";
}

void TestWindow::rename()
{
    QFETCH(QString, newName);
    QFETCH(QString, message);
    TQvPrintable* first = add("btnAddRect");
    // The second rectangle is there for the row that tries to take over its name, Rectangle2.
    QVERIFY(add("btnAddRect"));
    const bool ok = m_form->TryRenameItem(first, newName);
    QCOMPARE(ok, message.isEmpty());
    // A refusal shows exactly one box with the right reason; an accepted name shows none.
    QCOMPARE(m_fx->boxTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
    // The new name is stored as typed, with its case; a refused one leaves the old name in place.
    QCOMPARE(first->objectName(), ok ? newName : QStringLiteral("Rectangle1"));
}

void TestWindow::selectionAndFront()
{
    TQvPrintable* a = add("btnAddRect");
    TQvPrintable* b = add("btnAddCircle");
    // Adding the circle moved the selection to it, so the rectangle has lost its frame.
    QVERIFY(!a->frameShown());
    QVERIFY(b->frameShown());
    m_form->SelectItem(a);
    QVERIFY(a->frameShown());
    QVERIFY(!b->frameShown());
    QCOMPARE(m_form->pageView()->bandItems(), (QList<TQvPrintable*>{a, b}));   // selecting keeps the order
    // Clicking the empty band deselects.
    QWidget* band = m_form->pageView()->report()->band();
    // A point 3 pixels inside the lower right corner is free: on the 60 by 40 mm page the
    // rectangle reaches the right edge but ends 20 mm from the top, and the circle ends 40 mm from
    // the left.
    QTest::mouseClick(band, Qt::LeftButton, {}, QPoint(band->width() - 3, band->height() - 3));
    QVERIFY(!m_form->selected());
    QVERIFY(!a->frameShown());
    // Without a selection the form goes back to the state it had at start-up.
    QCOMPARE(m_form->findChild<QTabWidget*>("PageControl1")->currentWidget()->objectName(),
             QStringLiteral("tsDefault"));
    QVERIFY(!m_form->findChild<QAbstractButton*>("btnDelete")->isEnabled());
}

void TestWindow::dragClampsToBand_data()
{
    // In screen pixels. 5000 is far more than the band measures, so those rows must end at an
    // edge.
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QString>("expect");   // "right", "bottom", "left", "top", "moved"
    QTest::newRow("past the right edge") << QPoint(5000, 0) << "right";
    QTest::newRow("past the bottom edge") << QPoint(0, 5000) << "bottom";
    QTest::newRow("past the left edge") << QPoint(-5000, 0) << "left";
    QTest::newRow("past the top edge") << QPoint(0, -5000) << "top";
    // Small enough to stay clear of the edges, so the item must move by exactly this much.
    QTest::newRow("inside") << QPoint(7, 5) << "moved";
}

void TestWindow::dragClampsToBand()
{
    QFETCH(QPoint, delta);
    QFETCH(QString, expect);
    // On the starting page, 60 mm wide, a rectangle at 20 mm that is 40 mm wide already touches
    // the right edge, and the row that moves it 7 pixels to the right would be stopped.
    DesignerFixture::useLargePage(*m_form);
    TQvPrintable* c = add("btnAddRect");
    // Deselects the item that was just added, so that the check below shows the press selecting
    // it.
    m_form->SelectItem(nullptr);
    QWidget* band = m_form->pageView()->report()->band();
    const QPoint start0 = c->pos();
    // Taken before the drag in global coordinates; the later events are offsets from this point,
    // wherever the item has moved by then.
    const QPoint grab = c->mapToGlobal(QPoint(4, 4));
    SendMouse(c, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    QVERIFY(m_form->pageMouse()->dragging());
    QCOMPARE(m_form->selected(), c);
    // Goes half the way first. The last position must depend on the distance from the press, not
    // on a sum of steps: for (7, 5) the half is (3, 2) and the item still has to end at (7, 5).
    SendMouse(c, QEvent::MouseMove, grab + QPoint(delta.x() / 2, delta.y() / 2), Qt::LeftButton);
    SendMouse(c, QEvent::MouseMove, grab + delta, Qt::LeftButton);
    // The sheet follows while the mouse moves.
    QCOMPARE(DesignerFixture::text(*m_form, "edtRectLeft"), FormatMm(c->leftMm()));
    QCOMPARE(DesignerFixture::text(*m_form, "edtRectTop"), FormatMm(c->topMm()));
    // The release comes at the last position, so it ends the drag without moving the item further.
    SendMouse(c, QEvent::MouseButtonRelease, grab + delta, Qt::LeftButton);
    QVERIFY(!m_form->pageMouse()->dragging());

    // Works out the expected corner: an edge row changes one coordinate and leaves the other at
    // its start value.
    QPoint want = start0;
    if (expect == "right")
        want.setX(band->width() - c->width());
    else if (expect == "bottom")
        want.setY(band->height() - c->height());
    else if (expect == "left")
        want.setX(0);
    else if (expect == "top")
        want.setY(0);
    else
        want += delta;
    QCOMPARE(c->pos(), want);
    // The stored measure is the one that belongs to the clamped pixel, not to the place the mouse
    // went to.
    QCOMPARE(c->leftMm(), ScreenPxToMm(want.x()));
    QCOMPARE(c->topMm(), ScreenPxToMm(want.y()));
}

void TestWindow::dragThroughWindowSystem()
{
    DesignerFixture::useLargePage(*m_form);
    // Moves that leave the item still reach it while the button is held.
    TQvPrintable* c = add("btnAddRect");
    QWidget* band = m_form->pageView()->report()->band();
    const QPoint start = c->pos();
    // Uses QTest's mouse functions instead of SendMouse, so here the positions are local to the
    // item.
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(m_form->pageMouse()->dragging());
    // 30 to the right and 20 down from the point where it was grabbed, so the item moves by just
    // that.
    QTest::mouseMove(c, QPoint(3 + 30, 3 + 20));
    QCOMPARE(c->pos(), start + QPoint(30, 20));
    // The pointer goes 400 pixels past the right edge and 3 below the top of the band. The item
    // stops at the edge and, having been grabbed 3 pixels from its own top, lands at 0. The local
    // position is worked out anew because the item has moved since the press.
    QTest::mouseMove(c, c->mapFromGlobal(band->mapToGlobal(QPoint(band->width() + 400, 3))));
    QCOMPARE(c->pos(), QPoint(band->width() - c->width(), 0));
    QTest::mouseRelease(c, Qt::LeftButton, {}, c->mapFromGlobal(band->mapToGlobal(QPoint(band->width() + 400, 3))));
    QVERIFY(!m_form->pageMouse()->dragging());
    QCOMPARE(DesignerFixture::text(*m_form, "edtRectLeft"), FormatMm(ScreenPxToMm(band->width() - c->width())));
}

void TestWindow::rightButtonDoesNothing()
{
    TQvPrintable* c = add("btnAddRect");
    // Needed so that a selection made by the right button would be noticed.
    m_form->SelectItem(nullptr);
    const QPoint at = c->mapToGlobal(QPoint(3, 3));
    SendMouse(c, QEvent::MouseButtonPress, at, Qt::RightButton);
    SendMouse(c, QEvent::MouseMove, at + QPoint(30, 30), Qt::RightButton);
    // Neither the press nor the move with the right button may select the item, start a drag or
    // shift it.
    QVERIFY(!m_form->selected());
    QVERIFY(!m_form->pageMouse()->dragging());
    QCOMPARE(c->leftMm(), 20.0);
}

void TestWindow::doubleClickKeepsSelection()
{
    // The second press of a double-click is a press on the item, not on the band behind it.
    TQvPrintable* c = add("btnAddRect");
    m_form->SelectItem(nullptr);
    const QPoint at = c->mapToGlobal(QPoint(3, 3));
    SendMouse(c, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(c, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    // Qt sends the second press of a double-click as an event type of its own in place of a normal
    // press, so the code has to handle it separately.
    SendMouse(c, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    QCOMPARE(m_form->selected(), c);
    // The second press starts a drag like the first one did, and it needs a release of its own to
    // end.
    QVERIFY(m_form->pageMouse()->dragging());
    SendMouse(c, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    QCOMPARE(m_form->selected(), c);
    QVERIFY(!m_form->pageMouse()->dragging());
    QVERIFY(m_form->findChild<QAbstractButton*>("btnDelete")->isEnabled());
}

void TestWindow::nudgeFiveTimes()
{
    TQvPrintable* a = add("btnAddRect");
    TQvPrintable* b = add("btnAddVLine");
    // Set through the model to put the line right at the left edge before it is moved further out.
    m_form->model().moveItem(b->itemId(), 0, b->topMm());
    for (int i = 0; i < 5; ++i)
        DesignerFixture::click(*m_form, "btnMoveLeft");
    // Repeated steps of 0.2 are not exact in binary, so the sums are compared with a tolerance.
    QVERIFY(qFuzzyCompare(a->leftMm(), 19.0));
    QVERIFY(qFuzzyCompare(b->leftMm() + 2, 1.0));   // -1 mm: past the page edge
    // The line was added last and is the selected item, so its page follows the move. Unlike
    // dragging, this does not stop at the edge of the page.
    QCOMPARE(DesignerFixture::text(*m_form, "edtVLineLeft"), QStringLiteral("-1"));
    DesignerFixture::click(*m_form, "btnMoveDown");
    DesignerFixture::click(*m_form, "btnMoveDown");
    // Two steps down from 10 give 10.4. The rectangle is not selected, which shows that the
    // buttons move all items.
    QCOMPARE(FormatMm(a->topMm()), QStringLiteral("10.4"));
    DesignerFixture::click(*m_form, "btnMoveUp");
    DesignerFixture::click(*m_form, "btnMoveRight");
    QCOMPARE(FormatMm(a->topMm()), QStringLiteral("10.2"));
    QCOMPARE(FormatMm(a->leftMm()), QStringLiteral("19.2"));
}

void TestWindow::deleteAsksWithName()
{
    QVERIFY(add("btnAddText"));
    TQvPrintable* c = item("Label1");
    // The answer is set before the click because the box is answered while the click is running.
    m_fx->answer = QMessageBox::Cancel;
    DesignerFixture::click(*m_form, "btnDelete");
    // The question names the item by its current name.
    QCOMPARE(m_fx->boxTexts(), QStringList{QStringLiteral("是否确定要删除标签[Label1]？")});
    QCOMPARE(m_fx->boxes.first().icon, MessageBoxes::Icon::Question);
    QCOMPARE(m_fx->boxes.first().title, kTitle);
    // Cancelling keeps the item and its selection, so the second click asks about the same one.
    QCOMPARE(m_form->selected(), c);
    m_fx->answer = QMessageBox::Ok;
    DesignerFixture::click(*m_form, "btnDelete");
    QVERIFY(!item("Label1"));
    QVERIFY(m_form->items().empty());
    // With the selected item gone the form must drop every trace of it: the button is disabled and
    // the default tab is back.
    QVERIFY(!m_form->findChild<QAbstractButton*>("btnDelete")->isEnabled());
    QCOMPARE(m_form->findChild<QTabWidget*>("PageControl1")->currentWidget()->objectName(),
             QStringLiteral("tsDefault"));
}

void TestWindow::clearAsksAndKeepsPage()
{
    // Gives the page settings that differ from a new design, so that losing them to the clearing
    // would be noticed. The size fields are 0 and the lines end in a plain line feed.
    m_form->ImportTemplateText(QStringLiteral("QvPrintPaper|Kitchen|A5|0|0|2\nRectangle|1|1|5|5|FFFFFF|1|000000\n"));
    QVERIFY(add("btnAddQR"));
    m_fx->answer = QMessageBox::Cancel;
    DesignerFixture::click(*m_form, "btnClear");
    QCOMPARE(m_fx->boxTexts(), QStringList{QStringLiteral("是否确定要清空标签？")});
    // One item from the template and one added by hand; the cancelled question removed neither.
    QCOMPARE(m_form->items().size(), size_t(2));
    m_fx->answer = QMessageBox::Ok;
    DesignerFixture::click(*m_form, "btnClear");
    QVERIFY(m_form->items().empty());
    // The widgets have to go along with the entries in the list.
    QVERIFY(m_form->pageView()->bandItems().isEmpty());
    QVERIFY(!m_form->selected());
    // The page line survives the clearing with its name, format and last field. A5 imported with
    // 0|0 is written with its real size, 148 by 210 mm, and the export ends its lines with a
    // carriage return and line feed.
    QCOMPARE(m_form->BuildTemplateText(), QStringLiteral("QvPrintPaper|Kitchen|A5|148|210|2\r\n"));
}

void TestWindow::alias()
{
    m_fx->okOn(QStringLiteral("dlgAlias"), [](QDialog& d) {
        QCOMPARE(DesignerFixture::text(d, "edtAlias"), QStringLiteral("default"));
        // The blanks at both ends are dropped and the one inside the name stays.
        DesignerFixture::setText(d, "edtAlias", QStringLiteral("  Counter 2 "));
    });
    DesignerFixture::click(*m_form, "btnAlias");
    QCOMPARE(m_form->printAlias(), QStringLiteral("Counter 2"));
    m_fx->on(QStringLiteral("dlgAlias"), [](QDialog& d) {
        DesignerFixture::setText(d, "edtAlias", QStringLiteral("changed"));
        DesignerFixture::click(d, "btnCancel");
    });
    DesignerFixture::click(*m_form, "btnAlias");
    // The text typed before cancelling is thrown away.
    QCOMPARE(m_form->printAlias(), QStringLiteral("Counter 2"));
    m_fx->okOn(QStringLiteral("dlgAlias"),
               [](QDialog& d) { DesignerFixture::setText(d, "edtAlias", QStringLiteral("  ")); });
    DesignerFixture::click(*m_form, "btnAlias");
    // An alias of blanks is trimmed to nothing and accepted: it clears the alias and does not
    // bring back "default".
    QCOMPARE(m_form->printAlias(), QString());
}

// The edits are typed on the property page of a freshly added item, and the line is the export
// after the update. Fields without an edit must come out with their start values.
void TestWindow::propertyRoundTrip_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("line");
    // The new name does not show in the line, as names are not part of it. The unit and the
    // decimal comma are read as in the add dialog, and the height stays at 10.
    QTest::newRow("rectangle") << "btnAddRect"
                               << "btnUpdateRect"
                               << QStringList{"edtRectName=Box_1", "edtRectLeft=15 mm", "edtRectTop=12,5",
                                              "edtRectWidth=35", "edtRectPenW=2"}
                               << "Rectangle|15|12.5|35|10|FFFFFF|2|000000";
    // A border width of 0 is allowed, whereas a negative one is refused in the add dialog.
    QTest::newRow("circle") << "btnAddCircle"
                            << "btnUpdateCircle" << QStringList{"edtCircleWidth=30", "edtCirclePenW=0"}
                            << "Circle|20|20|30|20|FFFFFF|0|000000";
    // Two decimals survive the way through the field and back.
    QTest::newRow("vertical line") << "btnAddVLine"
                                   << "btnUpdateVLine" << QStringList{"edtVLineHeight=44.25"}
                                   << "VerticalLine|10|10|2|44.25|000000";
    // The unit may be in capitals and needs no blank before it.
    QTest::newRow("horizontal line") << "btnAddHLine"
                                     << "btnUpdateHLine" << QStringList{"edtHLineTop=3MM"}
                                     << "HorizontalLine|10|3|30|2|000000";
    // A text keeps the blanks around it, unlike the address, QR and barcode contents in the rows
    // below, which are trimmed.
    QTest::newRow("text") << "btnAddText"
                          << "btnUpdateText" << QStringList{"edtTextContent= a/b ", "edtTextSize=9", "edtTextLeft=1"}
                          << QString::fromUtf8("Label|1|10|0|0|WenQuanYi Micro Hei|9|000000||0|0| a/b ");
    // The path leads to no picture. It is stored all the same, and the size typed remains in
    // force.
    QTest::newRow("picture") << "btnAddImage"
                             << "btnUpdateImage" << QStringList{"edtImageUrl= /no/such.png ", "edtImageWidth=30"}
                             << "Image|20|12|30|7|/no/such.png";
    QTest::newRow("QR code") << "btnAddQR"
                             << "btnUpdateQR" << QStringList{"edtQRModule=1", "edtQRContent= Hi ", "edtQRTop=2"}
                             << "QRCode|10|2|1|000000|FFFFFF|Hi";
    QTest::newRow("barcode") << "btnAddBarcode"
                             << "btnUpdateBarcode"
                             << QStringList{"edtBCHeight=1", "edtBCLineW=3", "edtBCContent= AB-1 "}
                             << "Barcode|10|10|3|1|3|0|0|000000|FFFFFF|AB-1";
}

void TestWindow::propertyRoundTrip()
{
    QFETCH(QString, button);
    QFETCH(QString, update);
    QFETCH(QStringList, edits);
    QFETCH(QString, line);
    TQvPrintable* c = add(qPrintable(button));
    QVERIFY(c);
    // Taken before the first update, to compare against.
    const QString before = ItemLines(*m_form).first();
    // Filling the sheet shows exactly what the export writes.
    m_form->FillPropertyPage(c);
    // An update without edits. If a value were rounded or reformatted on its way into the fields,
    // the line would change here.
    DesignerFixture::click(*m_form, qPrintable(update));
    QCOMPARE(ItemLines(*m_form).first(), before);
    for (const QString& e : edits) {
        const qsizetype eq = e.indexOf(u'=');
        // The page belongs to the form, so its fields are looked up by name in the whole window;
        // that is why they carry the kind of item in their names.
        DesignerFixture::setText(*m_form, qPrintable(e.left(eq)), e.mid(eq + 1));
    }
    DesignerFixture::click(*m_form, qPrintable(update));
    // None of these edits may raise a message, not even the unusual spellings.
    QCOMPARE(m_fx->boxTexts(), QStringList{});
    QCOMPARE(ItemLines(*m_form), QStringList{line});
    QVERIFY(c->frameShown());
    QCOMPARE(m_form->pageView()->bandItems().last(), c);
}

void TestWindow::applyRefusals()
{
    // Only the selected item's sheet can be edited: with nothing selected, none.
    auto* tabs = m_form->findChild<QTabWidget*>("PageControl1");
    for (const char* sheet : {"tsRect", "tsCircle", "tsText", "tsBarcode"})
        QVERIFY2(!m_form->findChild<QWidget*>(sheet)->isEnabled(), sheet);
    // The button sits on a disabled page, so the click does nothing and shows no message.
    DesignerFixture::click(*m_form, "btnUpdateRect");
    QCOMPARE(m_fx->boxTexts(), QStringList{});
    TQvPrintable* c = add("btnAddRect");
    QVERIFY(m_form->findChild<QWidget*>("tsRect")->isEnabled());
    QVERIFY(tabs->isTabEnabled(tabs->indexOf(m_form->findChild<QWidget*>("tsRect"))));
    // Selecting a rectangle opens its page and leaves the others closed.
    QVERIFY(!tabs->isTabEnabled(tabs->indexOf(m_form->findChild<QWidget*>("tsCircle"))));
    // Writes to a field on a page that belongs to no selected item; the rectangle must stay at 20
    // mm although the circle's update button is clicked afterwards.
    DesignerFixture::setText(*m_form, "edtCircleLeft", QStringLiteral("1"));
    DesignerFixture::click(*m_form, "btnUpdateCircle");
    QCOMPARE(m_fx->boxTexts(), QStringList{});
    QCOMPARE(c->leftMm(), 20.0);
    // A refused name leaves everything else as it was.
    m_form->SelectItem(c);
    // The name of one of the form's own buttons, so it is taken.
    DesignerFixture::setText(*m_form, "edtRectName", QStringLiteral("btnClear"));
    // Valid in itself, but typed together with a refused name; the name is checked before anything
    // is applied.
    DesignerFixture::setText(*m_form, "edtRectLeft", QStringLiteral("1"));
    DesignerFixture::click(*m_form, "btnUpdateRect");
    QCOMPARE(m_fx->boxTexts().last(), QStringLiteral("标签名称已存在，请更换名称。"));
    QCOMPARE(c->leftMm(), 20.0);
    QCOMPARE(c->objectName(), QStringLiteral("Rectangle1"));
}

void TestWindow::barcodeContentRuleAfterRename()
{
    TQvPrintable* c = add("btnAddBarcode");
    // Changed through the model, which spares the test a trip through the type dialog.
    m_form->model().setBarcodeType(m_form->items().back().id, 13);
    DesignerFixture::setText(*m_form, "edtBCName", QStringLiteral("Ean8"));
    // Not valid for type 13, so the update stops at this field.
    DesignerFixture::setText(*m_form, "edtBCContent", QStringLiteral("12345"));
    DesignerFixture::setText(*m_form, "edtBCLeft", QStringLiteral("3"));
    DesignerFixture::click(*m_form, "btnUpdateBarcode");
    QCOMPARE(m_fx->boxTexts(), QStringList{QStringLiteral("条码内容不符合当前条码类型要求。")});
    QCOMPARE(c->objectName(), QStringLiteral("Ean8"));   // the name was applied first
    // The margin typed as 3 is not applied: the refused content holds back what comes after the
    // name.
    QCOMPARE(c->leftMm(), 10.0);
    // The refused content is not stored either.
    QCOMPARE(m_form->items().back().values.barcodeContent, QString());
}

void TestWindow::textSheetSizingAndBackground()
{
    auto* label = static_cast<TQvLabel*>(add("btnAddText", [](QDialog& d) {
        DesignerFixture::setText(d, "edtContent", QStringLiteral("A fairly long text"));
    }));
    QVERIFY(label);
    // The page shows 0 by 0 for a text that sizes itself, though the label on the page has a real
    // size.
    QCOMPARE(DesignerFixture::text(*m_form, "edtTextWidth"), QStringLiteral("0"));
    QCOMPARE(DesignerFixture::text(*m_form, "edtTextHeight"), QStringLiteral("0"));
    QVERIFY(label->autoSize());
    QVERIFY(label->transparent());
    m_form->findChild<QCheckBox*>("chkTextFixWidth")->setChecked(true);
    // TColor holds blue, green and red from the highest byte down, so 0x00FFFF is full green and
    // full red. The export writes red first: FFFF00.
    m_form->findChild<TQvColorBox*>("cbTextBack")->setColorValue(0x00FFFF);   // yellow
    m_form->findChild<QComboBox*>("cboTextStyle")->setCurrentIndex(2);
    m_form->findChild<QComboBox*>("cboTextAlign")->setCurrentIndex(1);
    // The changes above sit in the page's fields and reach the label with this click.
    DesignerFixture::click(*m_form, "btnUpdateText");
    QVERIFY(!label->autoSize());
    QVERIFY(label->wordWrap());
    // Fixing the width while the size fields read 0 falls back on 40 by 8 mm.
    QCOMPARE(label->widthMm(), 40.0);
    QCOMPARE(label->heightMm(), 8.0);
    QVERIFY(!label->transparent());
    QVERIFY(label->labelFont().italic());
    QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignHCenter));
    // Style index 2 is italic and alignment index 1 is centred, and both are exported as their
    // index. The background field, empty for a transparent text, now holds a colour.
    QCOMPARE(ItemLines(*m_form).first(),
             QString::fromUtf8("Label|10|10|40|8|WenQuanYi Micro Hei|12|000000|FFFF00|2|1|A fairly long text"));
    // White makes it transparent again; the sheet shows white.
    m_form->findChild<TQvColorBox*>("cbTextBack")->setColorValue(clWhite);
    DesignerFixture::click(*m_form, "btnUpdateText");
    // White stands for no background at all, so white and transparent cannot be told apart once
    // applied.
    QVERIFY(label->transparent());
    m_form->FillPropertyPage(label);
    QCOMPARE(m_form->findChild<TQvColorBox*>("cbTextBack")->colorValue(), clWhite);
}

void TestWindow::imageOriginalSizeBox()
{
    auto* image = static_cast<TQvImage*>(add("btnAddImage"));
    QVERIFY(!image->autoSize());
    QCOMPARE(image->widthMm(), 22.0);
    auto* box = m_form->findChild<QCheckBox*>("chkImageOriginal");
    QVERIFY(!box->isChecked());
    box->click();
    // The tick takes effect at once, without the update button.
    QVERIFY(image->autoSize());
    QCOMPARE(DesignerFixture::text(*m_form, "edtImageWidth"), QStringLiteral("0"));
    // While the original size is in use there is nothing to type, so the field is locked.
    QVERIFY(!m_form->findChild<QLineEdit*>("edtImageWidth")->isEnabled());
    QCOMPARE(ItemLines(*m_form).first(), QStringLiteral("Image|20|12|0|0|"));
    // Unticked: the natural size that the item shows becomes the box.
    box->click();
    QVERIFY(!image->autoSize());
    QVERIFY(image->stretch());
    // The size taken over from the item is also filled into the page, so a later update does not
    // put back the 0.
    QCOMPARE(DesignerFixture::text(*m_form, "edtImageWidth"), FormatMm(image->widthMm()));
    QVERIFY(image->widthMm() > 0);
    // With no picture item selected the sheet cannot be edited at all.
    m_form->SelectItem(nullptr);
    QVERIFY(!box->isEnabled());
}

void TestWindow::typePickerOnSheet()
{
    QVERIFY(add("btnAddBarcode"));
    m_fx->on(QStringLiteral("dlgBarcodeType"), [](QDialog& d) {
        auto* list = d.findChild<QListWidget*>("lstTypes");
        QCOMPARE(list->currentRow(), 3);
        // Moves from type 3 to type 6 to have a change that shows in the field and in the export.
        list->setCurrentRow(6);
        DesignerFixture::click(d, "btnOK");
    });
    DesignerFixture::click(*m_form, "btnBCType");
    QCOMPARE(DesignerFixture::text(*m_form, "edtBCType"), QStringLiteral("6 = Code 128 B"));
    // The type takes effect at once: the export writes it before any update.
    QCOMPARE(ItemLines(*m_form).first(), QStringLiteral("Barcode|10|10|6|60|2|0|0|000000|FFFFFF|"));
}

void TestWindow::fillingDoesNotApply()
{
    // Selecting another item applies what was typed for the one selected before, then fills the
    // sheet with the other; the filling alone changes nothing.
    TQvPrintable* a = add("btnAddImage");
    TQvPrintable* b = add("btnAddImage");
    const double aLeft = a->leftMm();
    // The second picture was added last and is selected, so this edit is meant for it. 99 mm is
    // beyond the 60 mm page and still accepted.
    DesignerFixture::setText(*m_form, "edtImageLeft", QStringLiteral("99"));
    // Leaving the second picture applies its pending edit before the page is filled for the first
    // one.
    m_form->SelectItem(a);
    QCOMPARE(DesignerFixture::text(*m_form, "edtImageName"), QStringLiteral("Image1"));
    QCOMPARE(DesignerFixture::text(*m_form, "edtImageLeft"), FormatMm(aLeft));
    QCOMPARE(b->leftMm(), 99.0);
    // The 99 must not leak into the picture being selected.
    QCOMPARE(a->leftMm(), aLeft);
    QVERIFY(m_fx->boxTexts().isEmpty());
    // Typing that cannot be applied keeps the selection where it is.
    DesignerFixture::setText(*m_form, "edtImageLeft", QStringLiteral("left"));
    m_form->SelectItem(b);
    // The change of selection is given up and the text stays as typed, so it can be put right.
    QCOMPARE(m_form->selected(), a);
    QCOMPARE(DesignerFixture::text(*m_form, "edtImageLeft"), QStringLiteral("left"));
}

void TestWindow::colorBox()
{
    TQvColorBox box(nullptr, clWhite);
    QCOMPARE(box.colorValue(), clWhite);
    QCOMPARE(box.currentText(), QStringLiteral("白色"));
    // The number of entries before a colour without a name is set.
    const int named = box.count();
    // Red sits in the lowest byte of a TColor.
    box.setColorValue(0x0000FF);
    QCOMPARE(box.currentText(), QStringLiteral("红色"));
    // A colour without a name gets an entry of its own, once.
    box.setColorValue(0x563412);
    QCOMPARE(box.currentText(), QStringLiteral("#123456"));
    QCOMPARE(box.colorValue(), TColor(0x563412));
    // Setting the same colour again must find the entry made before; the count grows by one in
    // all.
    box.setColorValue(0x563412);
    QCOMPARE(box.count(), named + 1);
    // New colours are inserted ahead of the entry for choosing one, which stays last.
    QCOMPARE(box.itemText(box.count() - 1), QStringLiteral("自定义..."));
    box.setCurrentIndex(0);
    QCOMPARE(box.colorValue(), clBlack);
}

// Supplies main() and the application object. The moc include after it is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
