// Label printers through a real CUPS scheduler: a raw queue whose device is
// socket://127.0.0.1:PORT, as a shop's queue reaches a networked label printer on 9100, and a
// listener of the test's own there that keeps every job whole. Both worked examples and the
// calibration label print as ZPL and as TSPL; the job's copies, the cutter and the media
// commands arrive exactly when set; /printers names the language. The jobs are the README's
// worked examples: the 80 x 60 mm receipt (the designer's 80 x 60 label), the ticket and the shelf label.
#include "service/core/TKqLanguage.h"
#include "service/engines/CalibrationLabel.h"
#include "service/engines/JobRunner.h"
#include "service/engines/MonoImage.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/PrinterStatus.h"
#include "tests/engines/EngineTestSupport.h"
#include "tests/engines/EscPosTestPrinter.h"
#include "tests/engines/LabelTestPrinter.h"

#include <QProcess>
#include <QtTest>

using namespace enginetest;
using namespace labeltest;

Q_DECLARE_METATYPE(TOutputLanguage)

namespace {
const QString kQueue = QStringLiteral("QvLabels");
constexpr int kWaitMs = 30000;

int run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(kWaitMs) ? process.exitCode() : -1;
}

int differingDots(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixelIndex(x, y) != 0) != (b.pixelIndex(x, y) != 0);
    return count;
}
}   // namespace

class TestLabelCups : public QObject
{
    Q_OBJECT

    TJobEngines engines;
    TKqLanguage english;
    // Any listener that keeps each connection's bytes as one job is a networked label printer.
    escpostest::TEscPosTestPrinter printer;
    QStringList lines;

    TPrintSettings settingsFor(const TPrinterOutputSettings& output, int copies = 0)
    {
        TPrintSettings settings;
        settings.printerOutputs << output;
        settings.copies = copies;
        return settings;
    }

private slots:
    void initTestCase()
    {
        english.ChangeToEnglish();
        engines.Initialize();
        QVERIFY(printer.listen());
        const QString device = QStringLiteral("socket://127.0.0.1:%1").arg(printer.port());
        QCOMPARE(run("lpadmin", {"-p", kQueue, "-E", "-v", device, "-m", "raw"}), 0);
        QCOMPARE(run("cupsenable", {kQueue}), 0);
        QCOMPARE(run("cupsaccept", {kQueue}), 0);
        engines.doAddPrinterRelevance(QStringLiteral("Counter"), kQueue);
        engines.doAddPrinterRelevance(QStringLiteral("Kitchen"), kQueue);
        engines.doAddPrinterRelevance(QStringLiteral("Shelf"), kQueue);
    }

    void cleanupTestCase() { run("lpadmin", {"-x", kQueue}); }

    void jobsArriveWhole_data()
    {
        QTest::addColumn<TOutputLanguage>("language");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("jobCopies");     // the job's own number; 0: none
        QTest::addColumn<int>("copies");        // the printer's Copies
        QTest::addColumn<QString>("setting");   // "cut", "mark", "continuous" or nothing
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QStringList>("symbols");
        const auto zpl = TOutputLanguage::Zpl;
        const auto tspl = TOutputLanguage::Tspl;
        const QStringList receiptSymbols{"Code128:ABC-123", "QRCode:ORDER-1024"};
        QTest::newRow("zpl receipt, printer's copies")
            << zpl << "PrintReceipt" << kReceiptJob << 0 << 2 << "" << QStringList{"^PQ2", "^MNY", "^MMT"}
            << QStringList{"^MMC"} << receiptSymbols;
        QTest::newRow("zpl ticket, the job's copies, cut, continuous")
            << zpl << "PrintTicket" << kTicketJob << 5 << 2 << "cut continuous" << QStringList{"^PQ5", "^MMC", "^MNN"}
            << QStringList{"^PQ2", "^MMT"} << QStringList{"QRCode:ORDER-1024"};
        QTest::newRow("tspl receipt, marks") << tspl << "PrintReceipt" << kReceiptJob << 0 << 1 << "mark"
                                             << QStringList{"PRINT 1", "BLINE 3 mm,0 mm", "SET TEAR ON"}
                                             << QStringList{"SET CUTTER 1", "GAP 3 mm,0 mm"} << receiptSymbols;
        QTest::newRow("zpl shelf label, peel")
            << zpl << "PrintReceipt" << kShelfLabelJob << 0 << 1 << "peel" << QStringList{"^PW480", "^LL320", "^MMP"}
            << QStringList{"^MMT"} << QStringList{"EAN-13:5901234123457", "QRCode:LABEL-QR-42"};
        QTest::newRow("tspl shelf label")
            << tspl << "PrintReceipt" << kShelfLabelJob << 0 << 1 << ""
            << QStringList{"SIZE 60 mm,40 mm", "GAP 3 mm,0 mm", "PRINT 1"} << QStringList{"SET PEEL ON"}
            << QStringList{"EAN-13:5901234123457", "QRCode:LABEL-QR-42"};
        QTest::newRow("tspl ticket, the job's copies, cut")
            << tspl << "PrintTicket" << kTicketJob << 3 << 1 << "cut" << QStringList{"PRINT 3", "SET CUTTER 1"}
            << QStringList{"PRINT 1", "SET PEEL ON"} << QStringList{"QRCode:ORDER-1024"};
    }
    void jobsArriveWhole()
    {
        QFETCH(TOutputLanguage, language);
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(int, jobCopies);
        QFETCH(int, copies);
        QFETCH(QString, setting);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, symbols);
        TPrinterOutputSettings output;
        output.printerName = kQueue;
        output.language = language;
        output.label.copies = copies;
        if (setting.contains(QLatin1String("cut")))
            output.label.after = TLabelAfter::Cut;
        if (setting.contains(QLatin1String("peel")))
            output.label.after = TLabelAfter::Peel;
        if (setting.contains(QLatin1String("mark")))
            output.label.media = TLabelMedia::Mark;
        if (setting.contains(QLatin1String("continuous")))
            output.label.media = TLabelMedia::Continuous;
        engines.setPrintSettings(settingsFor(output, jobCopies));

        const qsizetype before = printer.jobs().size();
        lines.clear();
        const QString code = resultText(RunPrintJob(engines, QStringLiteral("127.0.0.1"), document, job, english,
                                                    [&](const QString& line) { lines << line; }));
        QVERIFY2(code == QLatin1String("1"), qPrintable(lines.join(u'\n')));
        QTRY_COMPARE_WITH_TIMEOUT(printer.jobs().size(), before + 1, kWaitMs);

        // One job, every byte of it: the printer's reader takes it from the first command to the last.
        const QByteArray bytes = printer.jobs().last();
        QImage printed;
        QStringList commands;
        if (language == TOutputLanguage::Zpl) {
            const TZplJob decoded = decodeZpl(bytes);
            QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
            QCOMPARE(decoded.commands.count(QStringLiteral("^XA")), 1);
            printed = decoded.image;
            commands = decoded.commands;
        } else {
            const TTsplJob decoded = decodeTspl(bytes, 203);
            QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
            QVERIFY(bytes.endsWith("\r\n"));
            printed = decoded.image;
            commands = decoded.commands;
        }
        for (const QString& command : present)
            QVERIFY2(commands.contains(command),
                     qPrintable(command + QStringLiteral(" not in ") + commands.join(u'|')));
        for (const QString& command : absent)
            QVERIFY2(!commands.contains(command), qPrintable(command + QStringLiteral(" in ") + commands.join(u'|')));
        // Copies are the language's quantity, not the bitmap sent again.
        QCOMPARE(bytes.count(language == TOutputLanguage::Zpl ? "^GFA" : "BITMAP"), qsizetype(1));

        const bool receipt = document == QLatin1String("PrintReceipt");
        const TPage& page = receipt ? engines.receiptHelper.page() : engines.ticketHelper.page();
        QCOMPARE(differingDots(printed, ToMonoImage(RenderPageImage(page, 203), QImage())), 0);
        QCOMPARE(decodeAll(printed), symbols);
    }

    void calibrationLabelPrints_data()
    {
        QTest::addColumn<TOutputLanguage>("language");
        QTest::newRow("zpl") << TOutputLanguage::Zpl;
        QTest::newRow("tspl") << TOutputLanguage::Tspl;
    }
    void calibrationLabelPrints()
    {
        QFETCH(TOutputLanguage, language);
        TPrinterOutputSettings output;
        output.printerName = kQueue;
        output.language = language;
        output.label.widthMm = 60;
        output.label.lengthMm = 40;
        const qsizetype before = printer.jobs().size();
        const QString printed = PrintCalibrationLabel(kQueue.toLower(), settingsFor(output));
        QVERIFY2(printed.startsWith(kQueue.toLower() + QLatin1Char('-')), qPrintable(printed));
        QTRY_COMPARE_WITH_TIMEOUT(printer.jobs().size(), before + 1, kWaitMs);
        QCOMPARE(printer.jobs().last(), CalibrationLabelBytes(output));
    }

    void calibrationLabelNeedsALabelPrinter()
    {
        TPrinterOutputSettings output;
        output.printerName = kQueue;
        output.language = TOutputLanguage::EscPos;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, PrintCalibrationLabel(kQueue, settingsFor(output)));
    }

    void printerListNamesTheLanguage_data()
    {
        QTest::addColumn<TOutputLanguage>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("zpl") << TOutputLanguage::Zpl << "zpl";
        QTest::newRow("tspl") << TOutputLanguage::Tspl << "tspl";
    }
    void printerListNamesTheLanguage()
    {
        QFETCH(TOutputLanguage, language);
        QFETCH(QString, name);
        TPrinterOutputSettings output;
        output.printerName = kQueue.toUpper();
        output.language = language;
        for (const TPrinterStatus& status : ReadPrinterStatus({}, {output}))
            if (status.name == kQueue)
                QCOMPARE(status.language, name);
        QVERIFY(PrinterStatusJson(ReadPrinterStatus({}, {output})).contains("\"language\":\"" + name.toLatin1() + '"'));
    }
};

QTEST_MAIN(TestLabelCups)
#include "tst_label_cups.moc"
