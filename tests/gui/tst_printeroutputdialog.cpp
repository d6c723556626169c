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
#include <QPushButton>
#include <QSpinBox>

namespace {
const QStringList kPrinters{QStringLiteral("Kitchen_Laser"), QStringLiteral("Front Desk"),
                            QStringLiteral("QvPrint PDF")};

// Chooses the printer in the alias dialog and presses its Output button.
TfrmPrinterOutput* openFor(TfrmSelectPrinter& aliases, int printerIndex)
{
    aliases.findChild<QComboBox*>(QStringLiteral("drpPrinters"))->setCurrentIndex(printerIndex);
    QTest::mouseClick(aliases.findChild<QPushButton*>(QStringLiteral("btnPrinterOutput")), Qt::LeftButton);
    return aliases.findChild<TfrmPrinterOutput*>(QStringLiteral("frmPrinterOutput"));
}

template <typename T>
T* control(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QString::fromLatin1(name));
}
}   // namespace

class TestPrinterOutputDialog : public QObject
{
    Q_OBJECT

private slots:
    void okWritesTheSectionAndKeepsTheRest()
    {
        TScratchConfig scratch;
        const QByteArray before("; my settings\r\n[Main]\r\nServerPort=9100\r\n\r\n[Printer:front desk]\r\n"
                                "Dpi=180\r\nFeedMm=7\r\nCut=none\r\nColour=kept\r\n");
        TScratchConfig::write(scratch.configFile(), before);
        TfrmSelectPrinter aliases(kPrinters, scratch.printerFile());

        TfrmPrinterOutput* dialog = openFor(aliases, 1);
        QVERIFY(dialog);
        // The section was found without regard to letter case and shows as stored.
        QCOMPARE(control<QComboBox>(dialog, "cmbLanguage")->currentText(), QStringLiteral("pdf"));
        QCOMPARE(control<QSpinBox>(dialog, "spnDpi")->value(), 180);
        QCOMPARE(control<QSpinBox>(dialog, "spnWidthDots")->value(), 576);
        QCOMPARE(control<QSpinBox>(dialog, "spnFeedMm")->value(), 7);
        QCOMPARE(control<QComboBox>(dialog, "cmbCut")->currentText(), QStringLiteral("none"));

        control<QComboBox>(dialog, "cmbLanguage")->setCurrentText(QStringLiteral("escpos"));
        control<QSpinBox>(dialog, "spnWidthDots")->setValue(384);
        control<QSpinBox>(dialog, "spnFeedMm")->setValue(12);
        control<QComboBox>(dialog, "cmbCut")->setCurrentText(QStringLiteral("full"));
        control<QCheckBox>(dialog, "chkDrawer")->setChecked(true);
        QTest::mouseClick(control<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());

        const QList<TPrinterOutputSettings> saved = ReadPrinterOutputSettings(scratch.configFile());
        QCOMPARE(saved.size(), 1);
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
        QCOMPARE(ini.ReadString("Printer:Front Desk", "Colour", {}), QStringLiteral("kept"));
    }

    void cancelWritesNothing()
    {
        TScratchConfig scratch;
        const QByteArray before("[Main]\r\nServerPort=9100\r\n");
        TScratchConfig::write(scratch.configFile(), before);
        TfrmSelectPrinter aliases(kPrinters, scratch.printerFile());
        TfrmPrinterOutput* dialog = openFor(aliases, 0);
        QVERIFY(dialog);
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
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QVERIFY(dialog->isVisible());
    }
};

QTEST_MAIN(TestPrinterOutputDialog)
#include "tst_printeroutputdialog.moc"
