// Editing in the designer window on real widgets: numbers and texts refused where they are
// typed, applying on Enter and on leaving a field, the shortcuts, undo and redo, items outside
// the page, the page setup, design files with the unsaved-changes question, and the job text
// on the clipboard.
#include "format/BuildInfo.h"
#include "tests/designer/DesignerFixture.h"

#include "designer/core/Conversions.h"
#include "designer/gui/TQvPrintable.h"
#include "designer/gui/TQvReport.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The product's name and the build's version.
const QString kTitle = QStringLiteral("QvPrint 排版软件 ") + QLatin1String(kQvPrintVersion);

}   // namespace

// Each test drives a real TForm1 through its buttons, fields, shortcuts and menu actions, then
// checks the result from several sides: the item values, the exported template text, the widgets
// on the page and the message boxes the fixture recorded. Dialogs are answered by handlers
// registered on the fixture by dialog name, so a handler has to be in place before the click that
// opens its dialog. Form and fixture are new for every test and every data row, while the
// temporary folder lasts for the whole run.
class TestWindowEditing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sheetRefusesNumbers_data();
    void sheetRefusesNumbers();
    void textRefusedWithLookAlike_data();
    void textRefusedWithLookAlike();
    void appliesOnEnterAndFocusOut();
    void numberFieldsStep_data();
    void numberFieldsStep();
    void numberFieldsWheel();
    void barcodeTypeOnSheetRefused();
    void shortcuts_data();
    void shortcuts();
    void undoRedoShowsDesign();
    void outsidePageMarked();
    void newItemsInFreeSpace();
    void selectingKeepsWhatPrints();
    void stackingCommands();
    void pageSetupPreset();
    void shopLabelFromTheWindow();
    void unsavedQuestion_data();
    void unsavedQuestion();
    void saveOpenAndRecent();
    void copyAndImportSingleLine();

private:
    // Clicks the button and returns the widget of the item it added, or null if the number of
    // items did not rise by exactly one. Tests that rely on an item check for null first.
    TQvPrintable* add(const char* button);
    QAction* action(const char* name) const { return m_form->findChild<QAction*>(QLatin1String(name)); }

    // Declared before m_form, so that the fixture also outlives the form when members are
    // destroyed in reverse order.
    std::unique_ptr<DesignerFixture> m_fx;
    std::unique_ptr<TForm1> m_form;
    // Shared by all tests and rows, unlike the form. A file written by one row is still there for
    // the next, so each test uses a file name of its own.
    QTemporaryDir m_dir;
};

// Qt Test calls this before each test function and again for each data row. If a QVERIFY in here
// fails, the test function itself is not run.
void TestWindowEditing::init()
{
    m_fx = std::make_unique<DesignerFixture>();
    m_form = std::make_unique<TForm1>();
    // Puts a callback in place of asking for a file name. Tests that save or open a design set
    // their own.
    m_form->setPathAsker([](bool) { return QString(); });
    m_form->resize(1584, 861);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->activateWindow();
    // Keyboard focus and window shortcuts work only in an active window, so the key, wheel and
    // focus tests depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestWindowEditing::cleanup()
{
    // The form goes first, while the fixture it was created under still exists. Destroying a
    // widget sends no close event, so a test that ends with unsaved changes raises no question
    // here.
    m_form.reset();
    m_fx.reset();
}

TQvPrintable* TestWindowEditing::add(const char* button)
{
    // Whichever add dialog the button opens is confirmed with its start values.
    // shopLabelFromTheWindow clicks the buttons itself instead, because it registers its own
    // handlers under these same names.
    for (const char* dlg :
         {"dlgRect", "dlgCircle", "dlgVLine", "dlgHLine", "dlgText", "dlgImage", "dlgQRCode", "dlgBarcode"})
        m_fx->okOn(QLatin1String(dlg));
    const size_t before = m_form->items().size();
    DesignerFixture::click(*m_form, button);
    // The new item is taken from the back of the list, which holds only because the count has just
    // been seen to grow by one.
    return m_form->items().size() == before + 1 ? m_form->itemWidget(m_form->items().back().id) : nullptr;
}

// Each row names the button that adds an item, one field of its sheet, a value that must be
// refused there, and the button that applies that sheet.
void TestWindowEditing::sheetRefusesNumbers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("update");
    QTest::newRow("width in letters") << "btnAddRect"
                                      << "edtRectWidth"
                                      << "abc"
                                      << "btnUpdateRect";
    QTest::newRow("left far off the page") << "btnAddRect"
                                           << "edtRectLeft"
                                           << "5000"
                                           << "btnUpdateRect";
    QTest::newRow("negative border") << "btnAddCircle"
                                     << "edtCirclePenW"
                                     << "-4"
                                     << "btnUpdateCircle";
    QTest::newRow("font size in words") << "btnAddText"
                                        << "edtTextSize"
                                        << "big"
                                        << "btnUpdateText";
    QTest::newRow("font size 0") << "btnAddText"
                                 << "edtTextSize"
                                 << "0"
                                 << "btnUpdateText";
    QTest::newRow("QR module 0") << "btnAddQR"
                                 << "edtQRModule"
                                 << "0"
                                 << "btnUpdateQR";
    QTest::newRow("barcode height -5") << "btnAddBarcode"
                                       << "edtBCHeight"
                                       << "-5"
                                       << "btnUpdateBarcode";
    // 1.5 is a valid number, but this field counts whole pixels, so a fraction is refused just
    // like letters are.
    QTest::newRow("half a pixel") << "btnAddBarcode"
                                  << "edtBCLineW"
                                  << "1.5"
                                  << "btnUpdateBarcode";
}

// Goes through refusal and recovery on the same item: the bad value leaves the exported text as it
// was and marks the field, then a good value clears the mark and changes the text.
void TestWindowEditing::sheetRefusesNumbers()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, update);
    TQvPrintable* item = add(qPrintable(button));
    QVERIFY(item);
    const QString before = m_form->BuildTemplateText();
    auto* edit = m_form->findChild<QLineEdit*>(field);
    // QLineEdit::setText does not run a validator, so the bad value stands in the field whatever
    // the keyboard would have let through.
    edit->setText(typed);
    DesignerFixture::click(*m_form, qPrintable(update));
    QCOMPARE(m_form->BuildTemplateText(), before);   // no fallback reaches the design
    QVERIFY(!edit->toolTip().isEmpty());             // the reason stands at the field
    QCOMPARE(edit->text(), typed);                   // and what was typed stays to be corrected
    QVERIFY(m_fx->boxTexts().isEmpty());
    edit->setText(QStringLiteral("7"));   // within every limit and no start value
    DesignerFixture::click(*m_form, qPrintable(update));
    QVERIFY(edit->toolTip().isEmpty());
    // This is why the good value must differ from every start value: applying an unchanged number
    // would leave the text equal and fail here.
    QVERIFY(m_form->BuildTemplateText() != before);
}

// The characters & and | separate lines and fields in the job text, so they cannot stand in a
// caption. With Yes each is replaced by its full-width form, as in "Fish & Chips | 2", where the
// message names both in one pair of quotes: “&”.
void TestWindowEditing::textRefusedWithLookAlike_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("named");     // in the message
    QTest::addColumn<QString>("applied");   // the text afterwards
    QTest::newRow("look-alikes taken") << "Fish & Chips | 2" << int(QMessageBox::Yes) << "“&”"
                                       << QString::fromUtf8("Fish ＆ Chips ｜ 2");
    QTest::newRow("look-alikes declined") << "Price | 2 EUR" << int(QMessageBox::No) << "“|”"
                                          << "";
    QTest::newRow("grave accent") << "caf`e" << int(QMessageBox::Yes) << "“`”" << QString::fromUtf8("caf｀e");
}

void TestWindowEditing::textRefusedWithLookAlike()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, named);
    QFETCH(QString, applied);
    QVERIFY(add("btnAddText"));
    // The answer the fixture gives to message boxes. It is set after the item has been added, so
    // that it serves the question raised by the update button.
    m_fx->answer = QMessageBox::StandardButton(answer);
    DesignerFixture::setText(*m_form, "edtTextContent", typed);
    DesignerFixture::click(*m_form, "btnUpdateText");
    QCOMPARE(m_fx->boxTexts().size(), 1);
    QVERIFY2(m_fx->boxTexts().first().contains(named), qPrintable(m_fx->boxTexts().first()));
    QCOMPARE(m_form->items().back().values.caption, applied);
    const QString exported = m_form->BuildTemplateText();
    QVERIFY(!exported.contains(u'&') && exported.count(u'|') == 5 + 11);
    if (!applied.isEmpty())
        QCOMPARE(DesignerFixture::text(*m_form, "edtTextContent"), applied);
}

// Covers the two ways a field is applied without the update button. The values are read from the
// item's widget in millimetres, so the change has to reach the page and not only the sheet.
void TestWindowEditing::appliesOnEnterAndFocusOut()
{
    TQvPrintable* rect = add("btnAddRect");
    auto* left = m_form->findChild<QLineEdit*>("edtRectLeft");
    auto* top = m_form->findChild<QLineEdit*>("edtRectTop");
    left->setFocus();
    left->setText(QStringLiteral("12.5"));
    QTest::keyClick(left, Qt::Key_Return);
    QCOMPARE(rect->leftMm(), 12.5);
    top->setFocus();
    top->setText(QStringLiteral("3"));
    left->setFocus();   // leaving the field applies it
    QCOMPARE(rect->topMm(), 3.0);
    QVERIFY(m_fx->boxTexts().isEmpty());
    // Enter on a field in error applies nothing and asks nothing.
    left->setText(QStringLiteral("x"));
    QTest::keyClick(left, Qt::Key_Return);
    // Still the 12.5 applied at the start: a refused value leaves the item at its last good one.
    QCOMPARE(rect->leftMm(), 12.5);
    QVERIFY(m_fx->boxTexts().isEmpty());
}

// Millimetre fields step by 0.1, or by 1 with Shift or Page Up and Down. Whole-number fields step
// by 1, or by 10 with Shift. The key and the modifiers travel as int and are cast back in the
// test.
void TestWindowEditing::numberFieldsStep_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier;
    // The step goes to the next full tenth instead of adding one: 12.34 becomes 12.4, not 12.44.
    QTest::newRow("mm up a tenth, to the step") << "btnAddRect"
                                                << "edtRectLeft"
                                                << "12.34" << int(Qt::Key_Up) << none << "12.4";
    QTest::newRow("mm down a millimetre") << "btnAddRect"
                                          << "edtRectTop"
                                          << "5" << int(Qt::Key_Down) << shift << "4";
    QTest::newRow("mm page up") << "btnAddRect"
                                << "edtRectWidth"
                                << "20" << int(Qt::Key_PageUp) << none << "21";
    // The lower limit is itself a valid width, since the Enter that follows in the test must leave
    // no error at the field.
    QTest::newRow("mm stops at the least") << "btnAddRect"
                                           << "edtRectWidth"
                                           << "0" << int(Qt::Key_Down) << none << "0";
    // One step down from 1200 would still be above the limit of 1000, so the result is brought to
    // the limit itself.
    QTest::newRow("over the limit comes back in") << "btnAddRect"
                                                  << "edtRectWidth"
                                                  << "1200" << int(Qt::Key_Down) << none << "1000";
    QTest::newRow("whole number up") << "btnAddRect"
                                     << "edtRectPenW"
                                     << "3" << int(Qt::Key_Up) << none << "4";
    // Shift adds ten without rounding to a multiple of ten: 4 becomes 14, not 10.
    QTest::newRow("whole number by ten") << "btnAddQR"
                                         << "edtQRModule"
                                         << "4" << int(Qt::Key_Up) << shift << "14";
    QTest::newRow("whole number at the most") << "btnAddQR"
                                              << "edtQRModule"
                                              << "50" << int(Qt::Key_PageUp) << none << "50";
    QTest::newRow("no number stays as typed") << "btnAddRect"
                                              << "edtRectLeft"
                                              << "abc" << int(Qt::Key_Up) << none << "abc";
}

// Checks the stepped text before Enter, which shows that the key alone changes the field, and then
// that the stepped value is accepted when it is applied.
void TestWindowEditing::numberFieldsStep()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QVERIFY(add(qPrintable(button)));
    auto* edit = m_form->findChild<QLineEdit*>(field);
    edit->setFocus();
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), shown);
    // A stepped number is typing like any other: Enter applies it, unless it is no number.
    QTest::keyClick(edit, Qt::Key_Return);
    // The tooltip carries the refusal, so it must be empty for every row except the one whose text
    // is no number.
    QCOMPARE(edit->toolTip().isEmpty(), shown != QStringLiteral("abc"));
    QVERIFY(m_fx->boxTexts().isEmpty());
}

// Wheel and arrow buttons follow the same 0.1 mm step as the keys, but the wheel counts only while
// the field has the focus.
void TestWindowEditing::numberFieldsWheel()
{
    QVERIFY(add("btnAddRect"));
    auto* edit = m_form->findChild<QLineEdit*>("edtRectLeft");
    edit->setText(QStringLiteral("10"));
    // Qt reports 120 units of angle for one notch of a usual mouse wheel, so turn(3) sends 360 and
    // turn(-1) sends -120. sendEvent delivers the event at once, so the text can be compared on
    // the next line.
    const auto turn = [edit](int notches) {
        QWheelEvent wheel(QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit, &wheel);
    };
    turn(1);
    QCOMPARE(edit->text(), QStringLiteral("10"));   // not while the page is scrolled past it
    edit->setFocus();
    // The wheel is ignored without focus, so the test waits until the focus has arrived before it
    // turns again.
    QTRY_VERIFY(edit->hasFocus());
    turn(3);
    // Three notches in one event make three steps, from 10 to 10.3.
    QCOMPARE(edit->text(), QStringLiteral("10.3"));
    turn(-1);
    QCOMPARE(edit->text(), QStringLiteral("10.2"));

    // The arrows in the field step it too, and can be seen and clicked.
    QAction* up = edit->findChild<QAction*>(QStringLiteral("edtRectLeftUp"));
    QAction* down = edit->findChild<QAction*>(QStringLiteral("edtRectLeftDown"));
    QVERIFY(up && down);
    // The actions must be attached to the line edit and carry an icon, as an action that merely
    // exists as a child object would not be visible in the field.
    QVERIFY(edit->actions().contains(up) && !up->icon().isNull());
    up->trigger();
    up->trigger();
    QCOMPARE(edit->text(), QStringLiteral("10.4"));
    down->trigger();
    QCOMPARE(edit->text(), QStringLiteral("10.3"));
    edit->setText(QStringLiteral("abc"));
    up->trigger();
    QCOMPARE(edit->text(), QStringLiteral("abc"));
}

// A new type is checked against the content the item already has. Code 39 takes letters and the
// hyphen, so "AB-1" is applied first and then clashes with a type that allows digits only.
void TestWindowEditing::barcodeTypeOnSheetRefused()
{
    QVERIFY(add("btnAddBarcode"));
    DesignerFixture::setText(*m_form, "edtBCContent", QStringLiteral("AB-1"));
    DesignerFixture::click(*m_form, "btnUpdateBarcode");
    // Registered with on() rather than okOn(), so the handler has to press btnOK itself once the
    // row is chosen.
    m_fx->on(QStringLiteral("dlgBarcodeType"), [](QDialog& d) {
        d.findChild<QListWidget*>("lstTypes")->setCurrentRow(14);   // EAN-13: digits only
        DesignerFixture::click(d, "btnOK");
    });
    DesignerFixture::click(*m_form, "btnBCType");
    QCOMPARE(m_fx->boxTexts(), QStringList{QStringLiteral("条码内容不符合当前条码类型要求。")});
    // After the refusal both the item and the sheet must still show the old type, so that they
    // cannot disagree about what will print.
    QCOMPARE(m_form->items().back().values.barcodeType, 3);
    QCOMPARE(DesignerFixture::text(*m_form, "edtBCType"), QStringLiteral("3 = Code 39"));
}

// All rows start from a new rectangle at left 20 and top 10. A plain arrow key moves it by 0.1 mm
// and Shift makes that 1 mm, so Left gives "19.9 10" and Shift+Down gives "20 11".
void TestWindowEditing::shortcuts_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("expect");   // the rectangle's left and top afterwards, or "gone"
    QTest::newRow("left by 0.1 mm") << QKeyCombination(Qt::Key_Left) << "19.9 10";
    QTest::newRow("down by 1 mm with Shift") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Down) << "20 11";
    QTest::newRow("up by 0.1 mm") << QKeyCombination(Qt::Key_Up) << "20 9.9";
    QTest::newRow("right by 1 mm with Shift") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Right) << "21 10";
    QTest::newRow("Delete asks and removes") << QKeyCombination(Qt::Key_Delete) << "gone";
    QTest::newRow("Ctrl+Z takes the adding back") << QKeyCombination(Qt::ControlModifier, Qt::Key_Z) << "gone";
}

void TestWindowEditing::shortcuts()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, expect);
    QVERIFY(add("btnAddRect"));
    // With the focus in a number field the arrow keys would step that number. The focus goes to
    // the page area so that they move the item.
    m_form->findChild<QScrollArea*>("ScrollBox1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    if (expect == "gone") {
        QVERIFY(m_form->items().empty());
        // Only Delete asks first. Taking the adding back with Ctrl+Z also empties the page, but
        // must do so without a question, since redo can restore the item.
        QCOMPARE(m_fx->boxTexts(), key.key() == Qt::Key_Delete
                                       ? QStringList{QStringLiteral("是否确定要删除标签[Rectangle1]？")}
                                       : QStringList{});
        return;
    }
    const TemplateItem& v = m_form->items().back().values;
    QCOMPARE(FormatMm(v.leftMm) + u' ' + FormatMm(v.topMm), expect);
    // The sheet has to follow a move made from the keyboard; otherwise applying it later would put
    // the old position back.
    QCOMPARE(DesignerFixture::text(*m_form, "edtRectLeft"), FormatMm(v.leftMm));
    // Every move is one step back.
    QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FormatMm(m_form->items().back().values.leftMm), QStringLiteral("20"));
    QTest::keyClick(m_form.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(FormatMm(m_form->items().back().values.leftMm) + u' ' + FormatMm(m_form->items().back().values.topMm),
             expect);
}

// Name and width are applied by one click and so form one undo step: a single undo restores both.
// The rect pointer is used again after the undo, so the step must change the existing widget and
// not replace it.
void TestWindowEditing::undoRedoShowsDesign()
{
    TQvPrintable* rect = add("btnAddRect");
    DesignerFixture::setText(*m_form, "edtRectName", QStringLiteral("Frame"));
    DesignerFixture::setText(*m_form, "edtRectWidth", QStringLiteral("55"));
    DesignerFixture::click(*m_form, "btnUpdateRect");
    QCOMPARE(rect->objectName(), QStringLiteral("Frame"));
    QVERIFY(action("actUndo")->isEnabled());
    // Nothing has been undone yet, so there is nothing to redo.
    QVERIFY(!action("actRedo")->isEnabled());
    action("actUndo")->trigger();
    // The widget and the sheet show the item as it was.
    QCOMPARE(rect->objectName(), QStringLiteral("Rectangle1"));
    QCOMPARE(rect->widthMm(), 40.0);
    QCOMPARE(DesignerFixture::text(*m_form, "edtRectWidth"), QStringLiteral("40"));
    action("actRedo")->trigger();
    QCOMPARE(DesignerFixture::text(*m_form, "edtRectName"), QStringLiteral("Frame"));
    // Undoing the adding takes the selection and the sheet with it.
    action("actUndo")->trigger();
    // The undo before this took back the name and the width; this one takes back the adding
    // itself.
    action("actUndo")->trigger();
    QVERIFY(m_form->items().empty());
    QVERIFY(!m_form->selected());
    // With no item selected, the property pages fall back to the default tab instead of showing
    // values of an item that is gone.
    QCOMPARE(m_form->findChild<QTabWidget*>("PageControl1")->currentWidget()->objectName(),
             QStringLiteral("tsDefault"));
    QVERIFY(!m_form->findChild<QAbstractButton*>("btnDelete")->isEnabled());
}

// On the 80 × 60 mm page the first rectangle runs from 1 to 501 mm across and is marked. The
// second ends at 31 mm across and 30 mm down and fits.
void TestWindowEditing::outsidePageMarked()
{
    m_form->ImportTemplateText(QStringLiteral("QvPrintPaper|Shop|Custom|80|60|1\n"
                                              "Rectangle|1|1|500|10|FFFFFF|1|000000\n"
                                              "Rectangle|1|20|30|10|FFFFFF|1|000000\n"));
    QCOMPARE(m_form->pageView()->itemsOutsidePage().size(), 1);
    TQvPrintable* wide = m_form->itemWidget(m_form->items().front().id);
    QCOMPARE(m_form->pageView()->itemsOutsidePage().first(), wide);
    const QString outsideTip = wide->toolTip();
    QVERIFY(!outsideTip.isEmpty());
    // Refused as well: both reasons show, and each leaves with its own state.
    wide->setRenderFault(true);
    // One line for each reason, with the outside-page reason last. Neither state may overwrite the
    // text of the other.
    QCOMPARE(wide->toolTip().split(u'\n').size(), 2);
    QVERIFY(wide->toolTip().endsWith(outsideTip));
    wide->setRenderFault(false);
    QCOMPARE(wide->toolTip(), outsideTip);
    m_form->SelectItem(wide);
    // 1 + 70 = 71 mm, which lies within the 80 mm page, so the mark must go.
    DesignerFixture::setText(*m_form, "edtRectWidth", QStringLiteral("70"));
    DesignerFixture::click(*m_form, "btnUpdateRect");
    QVERIFY(m_form->pageView()->itemsOutsidePage().isEmpty());
    // A smaller page puts the other one outside.
    TemplateHeader header = m_form->model().header();
    // The second rectangle ends at 20 + 10 = 30 mm down and now sticks out of a 25 mm page, while
    // the first ends at 11 mm and stays inside.
    header.lengthMm = 25;
    // Set on the model directly, without the page dialog, so the page view has to work out the
    // marks again from the model's change alone.
    m_form->model().setHeader(header);
    QCOMPARE(m_form->pageView()->itemsOutsidePage().size(), 1);
}

// Items of equal and of different kinds are added one after another, and each must find a place
// clear of all earlier ones.
void TestWindowEditing::newItemsInFreeSpace()
{
    DesignerFixture::useLargePage(*m_form);
    QList<QRect> boxes;
    for (const char* button : {"btnAddRect", "btnAddRect", "btnAddCircle", "btnAddQR"}) {
        TQvPrintable* item = add(button);
        QVERIFY(item);
        // The box is copied as it stands right after the adding, and the pairs are compared once
        // all four are known.
        boxes << item->geometry();
    }
    for (int i = 0; i < boxes.size(); ++i)
        for (int j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
}

void TestWindowEditing::selectingKeepsWhatPrints()
{
    // Two texts with a background, the second over the first: clicking the first must not lift
    // it over the second, or the second would no longer print where they meet.
    const QString path = m_dir.filePath(QStringLiteral("overlap.txt"));
    m_form->setPathAsker([path](bool) { return path; });
    m_form->ImportTemplateText(QStringLiteral("QvPrintPaper|default|Custom|60|40|1\n"
                                              "Label|5|5|30|8|Arial|12|000000|FFFFFF|0|0|AAAA\n"
                                              "Label|10|7|30|8|Arial|12|000000|FFFFFF|0|0|BBBB\n"));
    // The file must exist before the click, since its bytes are what the second save is compared
    // with.
    QVERIFY(m_form->SaveDesign(false));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    // The item lines follow the stacking order: the last line is the item on top.
    const QStringList lines = ItemLines(*m_form);
    QVERIFY(lines.last().endsWith(QLatin1String("|BBBB")));

    TQvPrintable* aaaa = m_form->itemWidget(m_form->items().front().id);
    TQvPrintable* bbbb = m_form->itemWidget(m_form->items().back().id);
    // AAAA starts at 5|5 mm and BBBB at 10|7 mm, so a point two pixels inside the corner of AAAA
    // belongs to AAAA alone.
    QTest::mouseClick(aaaa, Qt::LeftButton, {}, QPoint(2, 2));   // a corner BBBB leaves free
    QCOMPARE(m_form->selected(), aaaa);
    QVERIFY(aaaa->frameShown());
    QCOMPARE(ItemLines(*m_form), lines);
    // The extra parentheses keep the comma inside the braces from being read as a separator
    // between the macro's arguments.
    QCOMPARE(m_form->pageView()->bandItems(), (QList<TQvPrintable*>{aaaa, bbbb}));
    QVERIFY(!m_form->windowTitle().startsWith(u'*'));
    QVERIFY(!m_form->history().isModified());
    QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier);
    // The same QFile can be opened again because it was closed after the first read. It now reads
    // what Ctrl+S has just written.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    // Selecting left no step behind: the one step back is the import.
    action("actUndo")->trigger();
    QVERIFY(m_form->items().empty());
}

// Follows three overlapping labels through both commands and back by undo. The order is read from
// the exported lines and from the page view, which must agree.
void TestWindowEditing::stackingCommands()
{
    m_form->ImportTemplateText(QStringLiteral("QvPrintPaper|default|Custom|60|40|1\n"
                                              "Label|5|5|30|8|Arial|12|000000|FFFFFF|0|0|AAAA\n"
                                              "Label|10|7|30|8|Arial|12|000000|FFFFFF|0|0|BBBB\n"
                                              "Label|15|9|30|8|Arial|12|000000|FFFFFF|0|0|CCCC\n"));
    // The import counts as a change of its own. Marking this state as saved makes the star in the
    // title and isModified() speak only of the stacking commands.
    m_form->history().setClean();
    // Counted from 0, field 11 of a Label line is its caption, and section() without an end takes
    // everything from there on.
    const auto captions = [this] {
        QStringList shown;
        for (const QString& line : ItemLines(*m_form))
            shown << line.section(u'|', 11);
        return shown;
    };
    // Nothing selected: nothing to move.
    QVERIFY(!action("actBringToFront")->isEnabled());
    QVERIFY(!action("actSendToBack")->isEnabled());
    m_form->SelectItem(m_form->itemWidget(m_form->items().front().id));
    QVERIFY(action("actBringToFront")->isEnabled());
    action("actBringToFront")->trigger();
    QCOMPARE(captions(), (QStringList{"BBBB", "CCCC", "AAAA"}));
    QVERIFY(m_form->windowTitle().startsWith(u'*'));
    // The last of the band items is the one on top, in step with the last line of the export.
    QCOMPARE(m_form->pageView()->bandItems().last(), m_form->selected());
    // items() does not follow the stacking order: its back is still CCCC although AAAA is now on
    // top. That is why sending this item to the back gives CCCC, BBBB, AAAA.
    m_form->SelectItem(m_form->itemWidget(m_form->items().back().id));
    action("actSendToBack")->trigger();
    QCOMPARE(captions(), (QStringList{"CCCC", "BBBB", "AAAA"}));
    QCOMPARE(m_form->pageView()->bandItems().first(), m_form->selected());
    // Each command is one step back.
    action("actUndo")->trigger();
    QCOMPARE(captions(), (QStringList{"BBBB", "CCCC", "AAAA"}));
    action("actUndo")->trigger();
    QCOMPARE(captions(), (QStringList{"AAAA", "BBBB", "CCCC"}));
    // Two undos lead back to the state marked as saved, so the star has to disappear without a
    // save.
    QVERIFY(!m_form->windowTitle().startsWith(u'*'));
    QVERIFY(!m_form->history().isModified());
    action("actRedo")->trigger();
    QCOMPARE(captions(), (QStringList{"BBBB", "CCCC", "AAAA"}));
    // In the Edit menu.
    const QList<QAction*> edit = m_form->findChild<QMenu*>("mnuEdit")->actions();
    QVERIFY(edit.contains(action("actBringToFront")));
    QVERIFY(edit.contains(action("actSendToBack")));
}

void TestWindowEditing::pageSetupPreset()
{
    // The page tab shows the page and changes it; label sizes come first, the new page's first.
    QLabel* pageSize = m_form->findChild<QLabel*>("lblPageSize");
    QCOMPARE(pageSize->text(), QString::fromUtf8("页面：60 × 40 mm，纵向"));
    QStringList presets;
    // presets is captured by reference and filled while the dialog is open, so it has to live
    // until the click on btnPageSize returns.
    m_fx->okOn(QStringLiteral("dlgPageSetup"), [&presets](QDialog& d) {
        // The buttons are numbered from 0 without gaps; the loop ends at the first number for
        // which findChild gives null.
        for (int i = 0; auto* b = d.findChild<QPushButton*>(QStringLiteral("btnPreset%1").arg(i)); ++i)
            presets << b->text();
        DesignerFixture::click(d, "btnPreset1");
    });
    DesignerFixture::click(*m_form, "btnPageSize");
    // The page is 60 × 40 mm here, and that size comes first. btnPreset1 is therefore the second
    // button, 80 × 60 mm.
    QCOMPARE(presets.mid(0, 4),
             (QStringList{QString::fromUtf8("标签 60 × 40 mm"), QString::fromUtf8("标签 80 × 60 mm"),
                          QString::fromUtf8("标签 40 × 30 mm"), QString::fromUtf8("标签 100 × 150 mm")}));
    // A design without items exports only its page line, closed by a carriage return and a line
    // feed.
    QCOMPARE(m_form->BuildTemplateText(), QStringLiteral("QvPrintPaper|default|Custom|80|60|1\r\n"));
    QCOMPARE(pageSize->text(), QString::fromUtf8("页面：80 × 60 mm，纵向"));
    QCOMPARE(m_form->pageView()->report()->pageWidthMm(), 80.0);
    m_fx->okOn(QStringLiteral("dlgPageSetup"), [](QDialog& d) {
        d.findChild<QComboBox*>("cboPaper")->setCurrentText(QStringLiteral("A5"));
        d.findChild<QComboBox*>("cboOrientation")->setCurrentIndex(1);
    });
    action("actPageSetup")->trigger();
    // Landscape shows only in the last field, which goes from 1 to 2. The paper keeps its upright
    // measure of 148 × 210 and is not exported as 210 × 148.
    QCOMPARE(m_form->BuildTemplateText(), QStringLiteral("QvPrintPaper|default|A5|148|210|2\r\n"));
    QCOMPARE(pageSize->text(), QString::fromUtf8("页面：A5, 148 × 210 mm，横向"));
    // Paper and orientation were changed in one dialog and come back in one step.
    action("actUndo")->trigger();
    QCOMPARE(m_form->BuildTemplateText(), QStringLiteral("QvPrintPaper|default|Custom|80|60|1\r\n"));
}

// Runs the whole way a new label takes, with every dialog filled in by its handler. It checks that
// five items fit on a small page without overlap, without a message box and without leaving the
// page.
void TestWindowEditing::shopLabelFromTheWindow()
{
    // A 60 × 40 mm shipping label as a new user makes it: a title, a Code 128, a QR code, a
    // rectangle and a picture file found with Browse…, each where the page is still free.
    const QString picture = m_dir.filePath(QStringLiteral("logo.png"));
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QVERIFY(logo.save(picture));
    m_fx->okOn(QStringLiteral("dlgText"), [](QDialog& d) { DesignerFixture::setText(d, "edtContent", "Parcel 1024"); });
    // This dialog is opened from inside dlgBarcode by btnPickType, so its handler has to be
    // registered before the barcode dialog appears. Row 6 of the list is type 6, Code 128 B.
    m_fx->okOn(QStringLiteral("dlgBarcodeType"),
               [](QDialog& d) { d.findChildren<QListWidget*>().first()->setCurrentRow(6); });
    m_fx->okOn(QStringLiteral("dlgBarcode"), [](QDialog& d) {
        DesignerFixture::click(d, "btnPickType");
        DesignerFixture::setText(d, "edtContent", "PARCEL-1024");
        DesignerFixture::setText(d, "edtHeight", "30");
        DesignerFixture::setText(d, "edtLineWidth", "1");
    });
    m_fx->okOn(QStringLiteral("dlgQRCode"), [](QDialog& d) {
        DesignerFixture::setText(d, "edtContent", "https://example.com/t/1024");
        DesignerFixture::setText(d, "edtModule", "2");
    });
    m_fx->okOn(QStringLiteral("dlgRect"), [](QDialog& d) {
        DesignerFixture::setText(d, "edtWidth", "12");
        DesignerFixture::setText(d, "edtHeight", "6");
    });
    // The file dialog is given its file and its result directly, without a button click. The cast
    // requires that the dialog of this name is a QFileDialog.
    m_fx->on(QStringLiteral("dlgOpenPicture"), [picture](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(picture);
        d.setResult(QDialog::Accepted);
    });
    m_fx->okOn(QStringLiteral("dlgImage"), [](QDialog& d) { DesignerFixture::click(d, "btnBrowseImage"); });
    // The order matters below: the barcode is read as item 1 and the picture as the last item.
    for (const char* button : {"btnAddText", "btnAddBarcode", "btnAddQR", "btnAddRect", "btnAddImage"})
        DesignerFixture::click(*m_form, button);
    QCOMPARE(m_form->items().size(), size_t(5));
    QCOMPARE(m_fx->boxTexts(), QStringList{});
    const TemplateItem& barcode = m_form->items().at(1).values;
    QCOMPARE(barcode.barcodeType, 6);
    QCOMPARE(DesignerFixture::text(*m_form, "edtBCType"), QStringLiteral("6 = Code 128 B"));
    // The path is stored with the separators of the platform, so the expected one is converted
    // before comparing.
    QCOMPARE(m_form->items().back().values.imageUrl, QDir::toNativeSeparators(picture));
    // Has the page drawn before the boxes are read, so the overlap check below works on the items
    // as rendered and not as first placed.
    m_form->pageView()->renderNow();
    QList<QRect> boxes;
    for (const DesignItem& item : m_form->items())
        boxes << m_form->itemWidget(item.id)->geometry();
    for (int i = 0; i < boxes.size(); ++i)
        for (int j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
    QVERIFY(m_form->pageView()->itemsOutsidePage().isEmpty());
}

// The three answers differ in two results: whether the window closes and whether a file is
// written. Only Save does both.
void TestWindowEditing::unsavedQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("cancel keeps the window") << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("discard closes") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("save writes, then closes") << int(QMessageBox::Save) << true << true;
}

// Closes the window twice: once with an untouched design, which must not ask, and once with an
// added rectangle, which must ask exactly once.
void TestWindowEditing::unsavedQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    const QString path = m_dir.filePath(QStringLiteral("label.txt"));
    // The folder outlives the row, and a file left from another one would make QFile::exists()
    // true although nothing was saved.
    QFile::remove(path);
    m_form->setPathAsker([path](bool forSaving) { return forSaving ? path : QString(); });
    QVERIFY(m_form->close());   // nothing to save: no question
    QVERIFY(m_fx->boxTexts().isEmpty());
    // Closing only hid the window. The form object is still there and can be shown again for the
    // second part.
    m_form->show();
    QVERIFY(add("btnAddRect"));
    QCOMPARE(m_form->windowTitle(), QString::fromUtf8("*未命名 - ") + kTitle);
    m_fx->answer = QMessageBox::StandardButton(answer);
    // close() returns false when the window refuses to close, which is how Cancel shows itself
    // here.
    QCOMPARE(m_form->close(), closed);
    QCOMPARE(m_fx->boxes.size(), 1);
    QCOMPARE(m_fx->boxes.first().icon, MessageBoxes::Icon::Question);
    QCOMPARE(QFile::exists(path), saved);
    if (saved) {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("label.txt - ") + kTitle);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read without text mode, so its line ends are compared exactly as they were
        // written, along with the UTF-8 text.
        QCOMPARE(file.readAll(), m_form->BuildTemplateText().toUtf8());
    }
}

// Takes one design through save, new, open and the recent files menu. The exported text is the
// measure each time, so a value lost in writing or reading would show.
void TestWindowEditing::saveOpenAndRecent()
{
    const QString path = m_dir.filePath(QStringLiteral("shop.txt"));
    // The same path answers both questions, where to save and what to open.
    m_form->setPathAsker([path](bool) { return path; });
    m_form->ImportTemplateText(QStringLiteral("QvPrintPaper|Shop|Custom|80|60|1\nRectangle|1|1|30|20|FFFFFF|1|000000\n"
                                              "Label|5|4|0|0|Arial|12|000000||1|0|Fish and Chips\n"));
    QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_form->filePath(), path);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("shop.txt - ") + kTitle);
    QCOMPARE(m_form->recentFiles().first(), QFileInfo(path).absoluteFilePath());
    const QString saved = m_form->BuildTemplateText();
    // A new design asks nothing when the last one was saved, and has a title of its own.
    action("actNew")->trigger();
    QVERIFY(m_fx->boxTexts().isEmpty());
    QVERIFY(m_form->items().empty());
    // An untouched new design shows the product title alone. The name for unnamed designs and the
    // star appear once something has changed, as unsavedQuestion() checks.
    QCOMPARE(m_form->windowTitle(), kTitle);
    // A new design starts with an empty history, so undo cannot reach back into the design before
    // it.
    QVERIFY(!action("actUndo")->isEnabled());
    QTest::keyClick(m_form.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_form->BuildTemplateText(), saved);   // byte for byte as saved
    QCOMPARE(m_form->windowTitle(), QStringLiteral("shop.txt - ") + kTitle);
    // The recent files menu opens it too.
    action("actNew")->trigger();
    QMenu* recent = m_form->findChild<QMenu*>("mnuRecent");
    QVERIFY(recent->isEnabled());
    recent->actions().first()->trigger();
    QCOMPARE(m_form->BuildTemplateText(), saved);
}

// The copied job has to be readable by the import, so the line from the clipboard is fed back in
// with one bad entry added to its end.
void TestWindowEditing::copyAndImportSingleLine()
{
    m_form->ImportTemplateText(QStringLiteral("QvPrintPaper|Shop|Custom|80|60|1\nRectangle|1|1|30|20|FFFFFF|1|000000\n"
                                              "QRCode|45|17|4|000000|FFFFFF|ORDER-1024\n"));
    action("actCopyJob")->trigger();
    const QString line = QApplication::clipboard()->text();
    // Nothing else would show that it happened.
    QCOMPARE(m_form->statusBar()->currentMessage(),
             QString::fromUtf8("已复制打印任务文本：%1 个字符，可粘贴到网页中").arg(line.size()));
    // The job is a single line: & stands where the design text has its line breaks, and none
    // follows the last item.
    QCOMPARE(line, QStringLiteral("QvPrintPaper|Shop|Custom|80|60|1&Rectangle|1|1|30|20|FFFFFF|1|000000&"
                                  "QRCode|45|17|4|000000|FFFFFF|ORDER-1024"));
    m_fx->on(QStringLiteral("dlgImport"), [line](QDialog& d) {
        d.findChild<QPlainTextEdit*>("memoImport")->setPlainText(line + QStringLiteral("&Nonsense|1"));
        DesignerFixture::click(d, "btnConfirm");
    });
    action("actImport")->trigger();
    // The page line is not counted as a label, so the text gives 2 imported items. The line that
    // could not be read is counted as skipped and quoted in the message.
    QCOMPARE(m_fx->boxTexts(), QStringList{QStringLiteral("导入完成：成功 2 个标签，跳过 1 行。\nNonsense|1")});
    // Importing adds to the design and does not replace it: 2 items were there and 2 came in.
    QCOMPARE(m_form->items().size(), size_t(4));
}

// Creates the QApplication the widgets need and runs every private slot as a test, apart from
// init, cleanup and the _data functions. The class with Q_OBJECT stands in this source file, so
// the moc output has to be included after it.
QTEST_MAIN(TestWindowEditing)
#include "tst_window_editing.moc"
