// The printer output dialog opened from the alias dialog: it shows the printer's section of
// config.ini, OK writes it back without touching the rest of the file, Cancel writes nothing.
#include "service/core/IniFile.h"
#include "service/core/PrinterOutputSettings.h"
#include "service/gui/TfrmPrinterOutput.h"
#include "service/gui/TfrmSelectPrinter.h"
#include "tests/gui/GuiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>

namespace {
// The tests choose from this list by index: 0 is Kitchen_Laser and 1 is Front Desk, whose blank
// and capitals have to survive as part of a section name.
const QStringList kPrinters{QStringLiteral("Kitchen_Laser"), QStringLiteral("Front Desk"),
                            QStringLiteral("QvPrint PDF")};

// Chooses the printer in the alias dialog and presses its Output button.
TfrmPrinterOutput* openFor(TfrmSelectPrinter& aliases, int printerIndex)
{
    // The printer has to be chosen before the click, because the output dialog is opened for the
    // current entry.
    aliases.findChild<QComboBox*>(QStringLiteral("drpPrinters"))->setCurrentIndex(printerIndex);
    QTest::mouseClick(aliases.findChild<QPushButton*>(QStringLiteral("btnPrinterOutput")), Qt::LeftButton);
    // The search starts at the alias dialog, so the result is one of its descendants and is
    // destroyed with it. It is null when the click opened nothing, which is why each test checks
    // it first.
    return aliases.findChild<TfrmPrinterOutput*>(QStringLiteral("frmPrinterOutput"));
}

// Both the widget class and the object name have to match, since the tests use the returned
// pointer directly.
template <typename T>
T* control(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QString::fromLatin1(name));
}
}   // namespace

// Each test builds its own scratch files and dialogs as locals, so no test depends on another. The
// scratch object is declared first and therefore outlives the dialogs that work on its files.
class TestPrinterOutputDialog : public QObject
{
    Q_OBJECT

private slots:
    void okWritesTheSectionAndKeepsTheRest()
    {
        TScratchConfig scratch;
        // The section name differs from the listed printer in letter case, Language and WidthDots
        // are left out, and Colour is a key the settings do not have. Each of these is checked
        // below.
        const QByteArray before("; my settings\r\n[Main]\r\nServerPort=9100\r\n\r\n[Printer:front desk]\r\n"
                                "Dpi=180\r\nFeedMm=7\r\nCut=none\r\nColour=kept\r\n");
        TScratchConfig::write(scratch.configFile(), before);
        TfrmSelectPrinter aliases(kPrinters, scratch.printerFile());

        TfrmPrinterOutput* dialog = openFor(aliases, 1);
        QVERIFY(dialog);
        // The section was found without regard to letter case and shows as stored.
        QCOMPARE(control<QComboBox>(dialog, "cmbLanguage")->currentText(), QStringLiteral("pdf"));
        QCOMPARE(control<QSpinBox>(dialog, "spnDpi")->value(), 180);
        // The file has no WidthDots, so 576 is the default for a missing key; pdf above comes
        // about in the same way.
        QCOMPARE(control<QSpinBox>(dialog, "spnWidthDots")->value(), 576);
        QCOMPARE(control<QSpinBox>(dialog, "spnFeedMm")->value(), 7);
        QCOMPARE(control<QComboBox>(dialog, "cmbCut")->currentText(), QStringLiteral("none"));

        // Dpi is left alone on purpose of the comparison below: 180 has to come back from the file
        // although nobody touched its box.
        control<QComboBox>(dialog, "cmbLanguage")->setCurrentText(QStringLiteral("escpos"));
        control<QSpinBox>(dialog, "spnWidthDots")->setValue(384);
        control<QSpinBox>(dialog, "spnFeedMm")->setValue(12);
        control<QComboBox>(dialog, "cmbCut")->setCurrentText(QStringLiteral("full"));
        control<QCheckBox>(dialog, "chkDrawer")->setChecked(true);
        QTest::mouseClick(control<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());

        const QList<TPrinterOutputSettings> saved = ReadPrinterOutputSettings(scratch.configFile());
        // One entry means that OK updated the section it had read. A second section spelled Front
        // Desk would make it two.
        QCOMPARE(saved.size(), 1);
        // The name is still in lower case, so the section header was kept as it stood. Members not
        // named here take their defaults, which means the label values have to read back as
        // defaults too.
        QCOMPARE(saved.first(), (TPrinterOutputSettings{.printerName = QStringLiteral("front desk"),
                                                        .language = TOutputLanguage::EscPos,
                                                        .dpi = 180,
                                                        .widthDots = 384,
                                                        .cut = TPaperCut::Full,
                                                        .drawer = true,
                                                        .feedMm = 12}));
        const TIniFile ini(scratch.configFile());
        QCOMPARE(ini.lines().first(), QStringLiteral("; my settings"));
        QCOMPARE(ini.ReadString("Main", "ServerPort", {}), QStringLiteral("9100"));
        // Colour is still in the printer's section after the write, and the lookup finds it under
        // the other spelling of the section name.
        QCOMPARE(ini.ReadString("Printer:Front Desk", "Colour", {}), QStringLiteral("kept"));
    }

    // A label printer: its rows replace the receipt printer's, and OK keeps what they show.
    void labelPrinterRowsAndWrite()
    {
        TScratchConfig scratch;
        TScratchConfig::write(scratch.configFile(), "[Printer:Front Desk]\r\nLanguage=tspl\r\nDarkness=12\r\n");
        TfrmSelectPrinter aliases(kPrinters, scratch.printerFile());
        TfrmPrinterOutput* dialog = openFor(aliases, 1);
        QVERIFY(dialog);
        // isVisible() is true only for a control whose window is shown as well, so the checks of
        // the rows need the dialog on screen.
        dialog->show();
        QCOMPARE(control<QComboBox>(dialog, "cmbLanguage")->currentText(), QStringLiteral("tspl"));
        QVERIFY(control<QSpinBox>(dialog, "spnDarkness")->isVisible());
        QCOMPARE(control<QSpinBox>(dialog, "spnDarkness")->value(), 12);
        // The upper limit of the darkness depends on the language: 15 for tspl here, 30 after the
        // switch to zpl below.
        QCOMPARE(control<QSpinBox>(dialog, "spnDarkness")->maximum(), 15);
        QVERIFY(control<QCheckBox>(dialog, "chkInvert")->isVisible());
        QVERIFY(!control<QComboBox>(dialog, "cmbCompression")->isVisible());
        QVERIFY(!control<QSpinBox>(dialog, "spnWidthDots")->isVisible());
        QVERIFY(!control<QCheckBox>(dialog, "chkDrawer")->isVisible());

        control<QComboBox>(dialog, "cmbLanguage")->setCurrentText(QStringLiteral("zpl"));
        QVERIFY(control<QComboBox>(dialog, "cmbCompression")->isVisible());
        QVERIFY(!control<QCheckBox>(dialog, "chkInvert")->isVisible());
        QCOMPARE(control<QSpinBox>(dialog, "spnDarkness")->maximum(), 30);
        control<QSpinBox>(dialog, "spnDpi")->setValue(300);
        // A double spin box rounds to its number of decimals, so 101.6 and -1.5 come back
        // unchanged only if the box keeps at least one.
        control<QDoubleSpinBox>(dialog, "spnLabelWidthMm")->setValue(101.6);
        control<QDoubleSpinBox>(dialog, "spnOffsetYMm")->setValue(-1.5);
        // setValue() clamps to the maximum. Under tspl 22 would end as 15, so this has to follow
        // the switch to zpl.
        control<QSpinBox>(dialog, "spnDarkness")->setValue(22);
        control<QComboBox>(dialog, "cmbMedia")->setCurrentText(QStringLiteral("mark"));
        control<QComboBox>(dialog, "cmbAfter")->setCurrentText(QStringLiteral("cut"));
        // Chosen by position: the second entry is the one stored as 180, as the expected settings
        // below show.
        control<QComboBox>(dialog, "cmbRotate")->setCurrentIndex(1);
        control<QSpinBox>(dialog, "spnCopies")->setValue(2);
        control<QComboBox>(dialog, "cmbCompression")->setCurrentText(QStringLiteral("none"));
        QTest::mouseClick(control<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());

        const QList<TPrinterOutputSettings> saved = ReadPrinterOutputSettings(scratch.configFile());
        QCOMPARE(saved.size(), 1);
        // Starts from the defaults, so whatever is not set below, such as widthDots or drawer, has
        // to read back as its default.
        TPrinterOutputSettings expected;
        expected.printerName = QStringLiteral("Front Desk");
        expected.language = TOutputLanguage::Zpl;
        expected.dpi = 300;
        expected.label.widthMm = 101.6;
        expected.label.offsetYMm = -1.5;
        expected.label.darkness = 22;
        expected.label.media = TLabelMedia::Mark;
        expected.label.after = TLabelAfter::Cut;
        expected.label.rotate = 180;
        expected.label.copies = 2;
        expected.label.compression = TLabelCompression::None;
        QCOMPARE(saved.first(), expected);
    }

    // A label printer's resolution is one its heads are made with; the dialog says so and stays.
    void labelPrinterNeedsALabelResolution()
    {
        TScratchConfig scratch;
        const QByteArray before("[Printer:Front Desk]\r\nLanguage=zpl\r\n");
        TScratchConfig::write(scratch.configFile(), before);
        TBoxRecorder boxes;
        TfrmSelectPrinter aliases(kPrinters, scratch.printerFile());
        TfrmPrinterOutput* dialog = openFor(aliases, 1);
        QVERIFY(dialog);
        // The spin box takes values between the allowed ones, so 250 gets as far as OK and is
        // refused there.
        control<QSpinBox>(dialog, "spnDpi")->setValue(250);
        QTest::mouseClick(control<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text,
                 QStringLiteral("A label printer prints at 203, 300 or 600 dots per inch, not 250."));
        QVERIFY(dialog->isVisible());
        // Equal bytes show that the refusal comes before anything is written.
        QCOMPARE(TScratchConfig::bytes(scratch.configFile()), before);
    }

    // The calibration button prints on the dialog's printer; a printer CUPS does not know is
    // reported, not passed over.
    void calibrationFailureIsReported()
    {
        TScratchConfig scratch;
        TScratchConfig::write(scratch.configFile(), "[Limits]\r\nCupsTimeoutSec=5\r\n");
        TBoxRecorder boxes;
        TfrmSelectPrinter aliases(kPrinters, scratch.printerFile());
        TfrmPrinterOutput* dialog = openFor(aliases, 0);
        QVERIFY(dialog);
        // The language is changed in the dialog only; the button is pressed without OK, so the
        // file still has no section for this printer.
        control<QComboBox>(dialog, "cmbLanguage")->setCurrentText(QStringLiteral("zpl"));
        QTest::mouseClick(control<QPushButton>(dialog, "btnCalibration"), Qt::LeftButton);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        // Only the start of the text is fixed, as the reason after it depends on the print system.
        // The test needs a machine without a print queue called Kitchen_Laser.
        QVERIFY2(boxes.boxes.first().text.startsWith(QStringLiteral("Cannot print the calibration label: ")),
                 qPrintable(boxes.boxes.first().text));
    }

    void cancelWritesNothing()
    {
        TScratchConfig scratch;
        const QByteArray before("[Main]\r\nServerPort=9100\r\n");
        TScratchConfig::write(scratch.configFile(), before);
        TfrmSelectPrinter aliases(kPrinters, scratch.printerFile());
        TfrmPrinterOutput* dialog = openFor(aliases, 0);
        QVERIFY(dialog);
        // Gives Cancel a change to drop; without one, an unchanged file would prove little.
        control<QComboBox>(dialog, "cmbLanguage")->setCurrentText(QStringLiteral("escpos"));
        QTest::mouseClick(control<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
        QCOMPARE(TScratchConfig::bytes(scratch.configFile()), before);
    }

    void failedWriteIsReportedAndKeepsTheDialogOpen()
    {
        TScratchConfig scratch;
        // A folder where config.ini should be: it can be neither read nor replaced.
        QVERIFY(QDir().mkpath(scratch.configFile()));
        TBoxRecorder boxes;
        TfrmSelectPrinter aliases(kPrinters, scratch.printerFile());
        TfrmPrinterOutput* dialog = openFor(aliases, 0);
        QVERIFY(dialog);
        QTest::mouseClick(control<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        // The recorder exists before the dialog opens, so this counts the boxes of opening and of
        // OK together.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QVERIFY(dialog->isVisible());
    }
};

QTEST_MAIN(TestPrinterOutputDialog)
#include "tst_printeroutputdialog.moc"
