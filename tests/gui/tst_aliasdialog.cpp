/*
 * Drives the alias dialog through its real controls and compares the outcome with the bytes of a
 * scratch printer.ini. A test builds a TScratchConfig, mostly a TBoxRecorder as well, and then the
 * dialog, in that order, so that the folder exists and message boxes are answered from the first
 * click on. AliasDialog wraps the dialog and finds its controls by object name, so renaming a
 * control breaks the tests. The later tests cover files that cannot be written or read, the last
 * one by changing the thread's capabilities.
 */
#include "service/core/TKqLanguage.h"
#include "service/gui/TfrmSelectPrinter.h"
#include "tests/gui/GuiTestSupport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// The UTF-8 byte order mark that the dialog puts at the start of the file it writes, even when no
// alias is left.
const QByteArray kBom("\xEF\xBB\xBF");
// Tests name a printer by its index here: 0 is Kitchen_Laser, which add() takes by default, and 2
// is QvPrint PDF. The second name holds a space, and so does the third.
const QStringList kPrinters{QStringLiteral("Kitchen_Laser"), QStringLiteral("Front Desk"),
                            QStringLiteral("QvPrint PDF")};
// These texts are Simplified Chinese because the tests that use them never call setLanguage(), and
// that is what the dialog speaks until then.
const QString kEmptyAlias = QStringLiteral("打印别名不能为空。");
const QString kEmptyPrinter = QStringLiteral("打印机名称不能为空。");
const QString kDuplicate = QStringLiteral("打印别名已经存在，不能添加相同的打印别名。");

// The alias dialog on a scratch printer.ini, with its controls found by name.
struct AliasDialog
{
    // Hands the dialog the path of the scratch printer.ini; the file need not exist yet. findChild
    // gives null for an unknown name, so a renamed control shows up as a crash in the first test
    // that uses it.
    explicit AliasDialog(const TScratchConfig& scratch, const QStringList& printers = kPrinters)
        : dialog(printers, scratch.printerFile())
    {
        alias = dialog.findChild<QLineEdit*>(QStringLiteral("edtAlias"));
        printerBox = dialog.findChild<QComboBox*>(QStringLiteral("drpPrinters"));
        list = dialog.findChild<QListWidget*>(QStringLiteral("lbxPrinterRelevance"));
    }
    void click(const char* name)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // Fills in both fields and clicks Add as a user would. It does not check the result, since a
    // refused add is a valid outcome that the caller reads from the recorder and the file.
    void add(const QString& text, int printerIndex = 0)
    {
        alias->setText(text);
        printerBox->setCurrentIndex(printerIndex);
        click("btnAdd");
    }
    // The rows as the list shows them, top to bottom, for comparison with the editor's lines or
    // the file.
    QStringList shown() const
    {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }

    // The dialog owns the three controls below; the pointers are valid as long as it lives and
    // must not be deleted.
    TfrmSelectPrinter dialog;
    QLineEdit* alias = nullptr;
    QComboBox* printerBox = nullptr;
    QListWidget* list = nullptr;
};
}   // namespace

// Qt Test runs the private slots in this order and calls a test once for each row of the slot with
// the same name and _data at its end.
class TestAliasDialog : public QObject
{
    Q_OBJECT

private slots:
    void controlsAndPrinterList();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void addFlows_data();
    void addFlows();
    void noPrinterInstalled();
    void deleteAndClearWriteTheFile();
    void showsExistingLinesAsStored();
    void unwritableFileIsReported();
    void unreadableFileIsNeverOverwritten();
};

void TestAliasDialog::controlsAndPrinterList()
{
    TScratchConfig scratch;
    AliasDialog d(scratch);
    for (const char* name : {"gbxList", "lbxPrinterRelevance", "btnDelete", "btnClear", "gbxAdd", "lblAlias",
                             "edtAlias", "lblPrinters", "drpPrinters", "btnAdd", "btnClose"})
        QVERIFY2(d.dialog.findChild<QWidget*>(QString::fromLatin1(name)), name);
    QCOMPARE(d.dialog.size(), QSize(810, 538));
    QCOMPARE(d.dialog.windowTitle(), QStringLiteral("打印关联关系"));
    QCOMPARE(d.printerBox->count(), kPrinters.size());
    for (int i = 0; i < kPrinters.size(); ++i)
        QCOMPARE(d.printerBox->itemText(i), kPrinters.at(i));
    QCOMPARE(d.printerBox->currentIndex(), 0);
    // The user picks from the installed printers and cannot type a name of their own.
    QVERIFY(!d.printerBox->isEditable());
    QVERIFY(!d.alias->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(!QFile::exists(scratch.printerFile()));   // nothing written before a change
}

void TestAliasDialog::captionsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("add");
    QTest::newRow("English") << 3 << "Printer Aliases"
                             << "Add(&A)";
    QTest::newRow("Simplified Chinese") << 1 << "打印关联关系"
                                        << "添加关联关系(&A)";
    QTest::newRow("outside 1..7 gives English") << 9 << "Printer Aliases"
                                                << "Add(&A)";
}

void TestAliasDialog::captionsFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, add);
    TScratchConfig scratch;
    AliasDialog d(scratch);
    d.dialog.setLanguage(language);
    QCOMPARE(d.dialog.windowTitle(), title);
    QCOMPARE(d.dialog.findChild<QGroupBox*>(QStringLiteral("gbxList"))->title(), title);
    QCOMPARE(d.dialog.findChild<QPushButton*>(QStringLiteral("btnAdd"))->text(), add);
    TKqLanguage lng;
    // 9 is outside the known languages and the dialog falls back to English for it, so the
    // expected texts are taken from language 3.
    lng.ChangeTo(language == 9 ? 3 : language);
    QCOMPARE(d.dialog.findChild<QLabel*>(QStringLiteral("lblAlias"))->text(), lng.GetCI(TCaption::AliasNameLabel));
    QCOMPARE(d.dialog.findChild<QPushButton*>(QStringLiteral("btnClose"))->text(), lng.GetCI(TCaption::AliasClose));
    QCOMPARE(d.dialog.findChild<QPushButton*>(QStringLiteral("btnPrinterOutput"))->text(),
             lng.GetCI(TCaption::AliasOutputButton));

    // The refusals of Add speak the dialog's language too.
    TBoxRecorder boxes;
    // An empty alias is the simplest way to make Add refuse, and it gives exactly one box.
    d.add(QString());
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().caption, lng.GetSI(TMessage::WarningTitle));
    QCOMPARE(boxes.boxes.first().text, lng.GetSI(TMessage::AliasEmpty));
}

// Each row adds the aliases in order; the file must end as expected and each refused add shows its box.
void TestAliasDialog::addFlows_data()
{
    QTest::addColumn<QStringList>("aliases");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("one") << QStringList{"Counter"} << QStringList{} << kBom + "Counter=Kitchen_Laser\r\n";
    QTest::newRow("case differs: both kept") << QStringList{"Counter", "counter"} << QStringList{}
                                             << kBom + "Counter=Kitchen_Laser\r\ncounter=Kitchen_Laser\r\n";
    QTest::newRow("duplicate refused") << QStringList{"Counter", "Counter"} << QStringList{kDuplicate}
                                       << kBom + "Counter=Kitchen_Laser\r\n";
    // Aliases are compared as typed, without trimming, so " Counter" and "Counter" are two
    // entries. Blanks alone still count as empty, as the next row shows with " \t".
    QTest::newRow("leading space kept") << QStringList{" Counter", "Counter"} << QStringList{}
                                        << kBom + " Counter=Kitchen_Laser\r\nCounter=Kitchen_Laser\r\n";
    // Refused adds write nothing. The file then does not exist, and bytes() returns an empty array
    // for it, without even the byte order mark.
    QTest::newRow("blank alias refused") << QStringList{"", " \t"} << QStringList{kEmptyAlias, kEmptyAlias}
                                         << QByteArray();
    QTest::newRow("non-ASCII alias") << QStringList{"收银台"} << QStringList{}
                                     << kBom + QStringLiteral("收银台=Kitchen_Laser\r\n").toUtf8();
}

void TestAliasDialog::addFlows()
{
    QFETCH(QStringList, aliases);
    QFETCH(QStringList, warnings);
    QFETCH(QByteArray, file);
    TScratchConfig scratch;
    TBoxRecorder boxes;
    AliasDialog d(scratch);
    // All go to printer 0, hence Kitchen_Laser throughout the expected files.
    for (const QString& alias : aliases)
        d.add(alias);
    QStringList shownWarnings;
    for (const TMessageBoxRequest& box : boxes.boxes) {
        QCOMPARE(box.caption, QStringLiteral("警告"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        shownWarnings << box.text;
    }
    QCOMPARE(shownWarnings, warnings);
    QCOMPARE(TScratchConfig::bytes(scratch.printerFile()), file);
    // The list on screen and the editor behind it must agree after refused adds too.
    QCOMPARE(d.shown(), d.dialog.editor().lines());
    QCOMPARE(d.alias->text(), aliases.last());   // the edit keeps its text
}

void TestAliasDialog::noPrinterInstalled()
{
    TScratchConfig scratch;
    TBoxRecorder boxes;
    // With no printers the box has nothing to select, so the alias is typed and the button clicked
    // directly instead of through add(), which would set index 0.
    AliasDialog d(scratch, QStringList{});
    d.alias->setText(QStringLiteral("Counter"));
    d.click("btnAdd");
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, kEmptyPrinter);
    QVERIFY(!QFile::exists(scratch.printerFile()));
}

void TestAliasDialog::deleteAndClearWriteTheFile()
{
    TScratchConfig scratch;
    TBoxRecorder boxes;
    AliasDialog d(scratch);
    d.add(QStringLiteral("A"), 0);
    d.add(QStringLiteral("B"), 1);
    d.add(QStringLiteral("C"), 2);

    d.click("btnDelete");   // nothing selected: no change
    QCOMPARE(d.shown().size(), 3);
    d.list->setCurrentRow(0);
    // Delete goes by the selection and not by the current row; otherwise this click would remove
    // "A" although no row is marked.
    d.list->clearSelection();   // still the current row, but no longer selected
    d.click("btnDelete");
    QCOMPARE(d.shown().size(), 3);

    // Row 1 is "B=Front Desk"; its neighbours must stay in their order.
    d.list->setCurrentRow(1);
    d.click("btnDelete");
    QCOMPARE(d.shown(), (QStringList{"A=Kitchen_Laser", "C=QvPrint PDF"}));
    QCOMPARE(TScratchConfig::bytes(scratch.printerFile()), kBom + "A=Kitchen_Laser\r\nC=QvPrint PDF\r\n");

    d.click("btnClear");
    QVERIFY(d.shown().isEmpty());
    // Clear leaves a file holding just the byte order mark; it does not remove the file.
    QCOMPARE(TScratchConfig::bytes(scratch.printerFile()), kBom);
    QVERIFY(boxes.boxes.isEmpty());   // Clear does not ask
}

void TestAliasDialog::showsExistingLinesAsStored()
{
    TScratchConfig scratch;
    // Lines that carry no pair are still shown, and kept when the dialog writes the file.
    TScratchConfig::write(scratch.printerFile(), kBom + "A=B=C\r\n=NoAlias\nNoPrinter=\rno equals sign");
    TBoxRecorder boxes;
    AliasDialog d(scratch);
    // The stored text mixes CRLF, LF and CR and ends without a line break, yet it gives four rows.
    // "A=B=C" stays whole.
    QCOMPARE(d.shown(), (QStringList{"A=B=C", "=NoAlias", "NoPrinter=", "no equals sign"}));
    d.add(QStringLiteral("NoPrinter"));   // the alias before the first "=" counts, even without a printer
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, kDuplicate);
    d.add(QStringLiteral("no equals sign"));   // a line without "=" holds no alias
    // The old lines are written back with their text unchanged, but each now ends in CRLF,
    // including the last one, which had no line break before.
    QCOMPARE(TScratchConfig::bytes(scratch.printerFile()),
             kBom + "A=B=C\r\n=NoAlias\r\nNoPrinter=\r\nno equals sign\r\nno equals sign=Kitchen_Laser\r\n");
}

void TestAliasDialog::unwritableFileIsReported()
{
    TScratchConfig scratch;
    // A plain file stands where the path below needs a folder, so opening printer.ini inside it
    // fails for root too, which a test by permission bits would not achieve.
    TScratchConfig::write(scratch.printerFile(), "not a folder");
    TBoxRecorder boxes;
    TfrmSelectPrinter dialog(kPrinters, scratch.printerFile() + QStringLiteral("/printer.ini"));
    dialog.findChild<QLineEdit*>(QStringLiteral("edtAlias"))->setText(QStringLiteral("Counter"));
    // Calls the slot itself, as AliasDialog always uses the usual printer.ini and cannot be
    // pointed at this path.
    dialog.btnAddClick();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.boxes.first().caption, QStringLiteral("警告"));
    QVERIFY(!boxes.boxes.first().text.isEmpty());
    // The new alias stays in the list although it could not be stored, so the user does not have
    // to type it again.
    QCOMPARE(dialog.findChild<QListWidget*>(QStringLiteral("lbxPrinterRelevance"))->count(), 1);
}

namespace {
// Root reads every file; dropping the capabilities that let it ignore permission bits
// (this thread only, restored afterwards) makes an unreadable file unreadable for it too.
bool setPermissionOverride(bool on)
{
    // Pid 0 means the calling thread. Version 3 of the interface splits the 64 capability bits
    // over two structs, so data needs two elements or the kernel would write past the end.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    // Both capabilities have numbers below 32, so their bits lie in data[0] and data[1] goes back
    // as it was read.
    const quint32 mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    // Turning off clears just the effective bits and leaves the permitted ones, which is what lets
    // the thread raise them again later. Turning on is limited to permitted bits, because capset
    // refuses others. For an ordinary user without these capabilities both directions change
    // nothing and still succeed.
    data[0].effective = on ? (data[0].effective | (mask & data[0].permitted)) : (data[0].effective & ~mask);
    return ::syscall(SYS_capset, &header, data) == 0;
}
}   // namespace

void TestAliasDialog::unreadableFileIsNeverOverwritten()
{
    TScratchConfig scratch;
    const QByteArray stored = kBom + "Counter=Kitchen_Laser\r\n";
    TScratchConfig::write(scratch.printerFile(), stored);
    // The owner may write but not read. Overwriting would therefore work, and the stored aliases
    // survive only if the dialog itself holds back after the failed read.
    QVERIFY(QFile::setPermissions(scratch.printerFile(), QFileDevice::WriteOwner));
    // Must come before the dialog is built, or root would read the file after all.
    QVERIFY(setPermissionOverride(false));
    TBoxRecorder boxes;
    {
        // The inner block destroys the dialog while the file is still unreadable, so anything it
        // did on closing would be covered by the comparison below as well.
        TfrmSelectPrinter dialog(kPrinters, scratch.printerFile());
        dialog.findChild<QLineEdit*>(QStringLiteral("edtAlias"))->setText(QStringLiteral("Bar"));
        dialog.btnAddClick();
        dialog.btnClearClick();
    }
    // Capabilities and permissions are restored before the file is read back, since bytes() would
    // otherwise return an empty array.
    QVERIFY(setPermissionOverride(true));
    QVERIFY(QFile::setPermissions(scratch.printerFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(TScratchConfig::bytes(scratch.printerFile()), stored);
    // One Add and one Clear were tried, and two boxes are expected in all; each must say that the
    // file was left unchanged.
    QCOMPARE(boxes.boxes.size(), 2);
    for (const auto& box : boxes.boxes)
        QVERIFY2(box.text.contains(QStringLiteral("left unchanged")), qPrintable(box.text));
}

QTEST_MAIN(TestAliasDialog)
#include "tst_aliasdialog.moc"
