// Printing through a real CUPS scheduler (scripts/cups-setup.sh): both worked examples on the
// capturing raw queue (the alias queue) and on the cups-pdf default printer, then what the
// printer received: page size, texts, and the symbols scanned from the page.
#include "service/core/TKqLanguage.h"
#include "service/engines/JobRunner.h"
#include "service/engines/PrinterChoice.h"
#include "tests/engines/EngineTestSupport.h"
#include "tests/engines/PrintedOutput.h"

#include <QFile>
#include <QPrinterInfo>
#include <QtTest>

using namespace enginetest;

namespace {
// Sends print jobs through RunPrintJob to a running scheduler and judges them by the file that
// arrives at the other end. The printing tests share one TJobEngines object: initTestCase prepares
// it and registers the aliases, runJob prints through it, and its receipt and ticket helpers then
// tell which queue took the job and under which id. That id picks the file to wait for in one of
// these two folders, and the file is measured, read as text or scanned for symbols. A printer
// alias inside the job text decides which queue a test reaches.
const QString kCaptureFolder = QStringLiteral("/var/spool/qvcapture");
const QString kPdfFolder = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");

// "QvCapture-17" -> "17"
QString jobIdOf(const QString& printed)
{
    // Section -1 is the part after the last hyphen, so a hyphen in the queue's own name does no
    // harm: "A-B-17" still gives "17". Text without a hyphen comes back whole.
    return printed.section(QLatin1Char('-'), -1);
}
}   // namespace

class TestCupsPrint : public QObject
{
    Q_OBJECT

private:
    // Shared by the test functions, so lastPrinted() and page() describe the latest job. Read them
    // after runJob and before the next one.
    TJobEngines engines;
    TKqLanguage english;

    // Runs one job as if sent from the local machine and returns the result as the text a page
    // would receive. The log callback writes into a local list by reference, so it must not be
    // called once RunPrintJob has returned.
    QString runJob(const QString& document, const QString& job)
    {
        QStringList lines;
        const QString code = resultText(RunPrintJob(engines, QStringLiteral("127.0.0.1"), document, job, english,
                                                    [&](const QString& line) { lines << line; }));
        // The job's log is shown just for results other than "1"; the caller's comparison alone
        // would not say why a job failed.
        if (code != QLatin1String("1"))
            qWarning().noquote() << lines.join(QLatin1Char('\n'));
        return code;
    }

private slots:
    void initTestCase()
    {
        english.ChangeToEnglish();
        engines.Initialize();
        QVERIFY2(QPrinterInfo::availablePrinterNames().contains(QStringLiteral("QvCapture")),
                 "the cups fixture (scripts/cups-setup.sh) has not run");
        // Jobs with an unknown alias are expected on this queue, so a different default would make
        // those tests fail later with a less obvious message.
        QCOMPARE(QPrinterInfo::defaultPrinterName(), QStringLiteral("QvPdf"));
        // Lower case on purpose: the receipt test still expects an id starting with "QvCapture-",
        // so the alias must lead to the queue as the system spells it.
        engines.doAddPrinterRelevance(QStringLiteral("Counter"), QStringLiteral("qvcapture"));
        engines.doAddPrinterRelevance(QStringLiteral("Kitchen"), QStringLiteral("QvCapture"));
    }

    void printersComeFromCups()
    {
        const QStringList installed = SystemPrinterCatalog()->installedPrinters();
        QVERIFY(installed.contains(QStringLiteral("QvPdf")));
        // The built-in PDF printer must close the list, after the scheduler's own queues.
        QCOMPARE(installed.last(), BuiltInPdfPrinterName());
        QVERIFY(PrinterResolutionDpi(QStringLiteral("QvPdf")) > 0);
    }

    void receiptOnTheCaptureQueue()
    {
        QCOMPARE(runJob(QStringLiteral("PrintReceipt"), kReceiptJob), QStringLiteral("1"));
        const QString printed = engines.receiptHelper.lastPrinted();
        QVERIFY2(printed.startsWith(QLatin1String("QvCapture-")), qPrintable(printed));
        // An id such as "QvCapture-17" makes this wait for job-17.prn, so files left by earlier
        // jobs are not mistaken for this one.
        const QString file = printed::waitForFile(kCaptureFolder, QStringLiteral("job-%1.prn").arg(jobIdOf(printed)));
        QVERIFY2(!file.isEmpty(), "CUPS did not hand the job to the capture backend");
        QVERIFY2(printed::near(printed::pageSizeMm(file), QSizeF(80, 60)), qPrintable(file));
        QCOMPARE(printed::title(file), QStringLiteral("QvPrint PrintReceipt"));
        QVERIFY(printed::text(file).contains(QLatin1String("Order 1024")));
        // The order of the symbols counts as well. The parentheses keep the commas of the braced
        // list from splitting the macro's arguments.
        QCOMPARE(decodeAll(printed::rasterise(file, 300)), (QStringList{"Code128:ABC-123", "QRCode:ORDER-1024"}));
    }

    void ticketOnTheCaptureQueue()
    {
        QCOMPARE(runJob(QStringLiteral("PrintTicket"), kTicketJob), QStringLiteral("1"));
        const TPage& page = engines.ticketHelper.page();
        const QString printed = engines.ticketHelper.lastPrinted();
        QVERIFY2(printed.startsWith(QLatin1String("QvCapture-")), qPrintable(printed));
        const QString file = printed::waitForFile(kCaptureFolder, QStringLiteral("job-%1.prn").arg(jobIdOf(printed)));
        QVERIFY(!file.isEmpty());
        // The width is fixed at 58 mm, but the length is taken from the page the helper laid out,
        // so the printed paper is held against the layout rather than a constant.
        QVERIFY(printed::near(printed::pageSizeMm(file), QSizeF(58, page.paperLengthMm)));
        const QString text = printed::text(file);
        for (const char* expected : {"Table 7", "Noodles", "x2", "Scan:", "Thank you"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
        QCOMPARE(decodeAll(printed::rasterise(file, 300)), QStringList{"QRCode:ORDER-1024"});
    }

    void bothOnTheDefaultPdfPrinter_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QStringList>("symbols");
        // The alias Nobody is unknown, so the system's default printer takes the job.
        QTest::newRow("receipt") << "PrintReceipt" << QString(kReceiptJob).replace("|Counter|", "|Nobody|")
                                 << QStringList{"Code128:ABC-123", "QRCode:ORDER-1024"};
        QTest::newRow("ticket") << "PrintTicket" << QString(kTicketJob).replace("|Kitchen|", "|Nobody|")
                                << QStringList{"QRCode:ORDER-1024"};
    }
    // Runs once per row. The document name decides which helper is asked for the id and which
    // paper size is expected, because receipt and ticket keep their results apart.
    void bothOnTheDefaultPdfPrinter()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(QStringList, symbols);
        QCOMPARE(runJob(document, job), QStringLiteral("1"));
        const bool receipt = document == QLatin1String("PrintReceipt");
        const QString printed = receipt ? engines.receiptHelper.lastPrinted() : engines.ticketHelper.lastPrinted();
        QVERIFY2(printed.startsWith(QLatin1String("QvPdf-")), qPrintable(printed));
        const QString file = printed::waitForPdf(kPdfFolder, QStringLiteral("*job_%1.pdf").arg(jobIdOf(printed)));
        QVERIFY2(!file.isEmpty(), "cups-pdf wrote no file");
        const QSizeF expected = receipt ? QSizeF(80, 60) : QSizeF(58, engines.ticketHelper.page().paperLengthMm);
        QVERIFY2(printed::near(printed::pageSizeMm(file), expected, 0.5),
                 qPrintable(QStringLiteral("%1 x %2, expected %3 x %4")
                                .arg(printed::pageSizeMm(file).width())
                                .arg(printed::pageSizeMm(file).height())
                                .arg(expected.width())
                                .arg(expected.height())));
        QCOMPARE(decodeAll(printed::rasterise(file, 300)), symbols);
    }

    void namedPaperInLandscape()
    {
        // A4 goes to the printer as A4 paper; the landscape page is turned onto it.
        const QString job = QStringLiteral("QvPrintPaper|Nobody|a4|0|0|2&label|5|4|0|0|Arial|12||||0|Landscape A4&"
                                           "qrcode|200|100|4|#000000|#FFFFFF|A4-LANDSCAPE");
        QCOMPARE(runJob(QStringLiteral("PrintReceipt"), job), QStringLiteral("1"));
        const QString printed = engines.receiptHelper.lastPrinted();
        QVERIFY2(printed.startsWith(QLatin1String("QvPdf-")), qPrintable(printed));
        const QString file = printed::waitForPdf(kPdfFolder, QStringLiteral("*job_%1.pdf").arg(jobIdOf(printed)));
        QVERIFY(!file.isEmpty());
        // Portrait, although the job describes a landscape page: the sheet keeps its A4 size and
        // the content is turned.
        QVERIFY(printed::near(printed::pageSizeMm(file), QSizeF(210, 297), 0.5));
        QCOMPARE(decodeAll(printed::rasterise(file, 200)), QStringList{"QRCode:A4-LANDSCAPE"});
    }

    // Makes a queue that exists but takes no jobs, so the alias resolves and the failure comes
    // from the scheduler's refusal.
    void printerThatRefusesIsAnError()
    {
        const QString name = QStringLiteral("QvTemporaryQueue");
        QVERIFY(QProcess::execute(QStringLiteral("lpadmin"),
                                  {"-p", name, "-E", "-v", "qvcapture:/var/spool/qvcapture", "-m", "raw"}) == 0);
        QVERIFY(QProcess::execute(QStringLiteral("cupsreject"), {name}) == 0);
        engines.doAddPrinterRelevance(QStringLiteral("Closed"), name);
        const QString code =
            runJob(QStringLiteral("PrintReceipt"), QString(kReceiptJob).replace("|Counter|", "|Closed|"));
        // Removed before the comparison, because a failing QCOMPARE leaves the function at once
        // and the queue would stay on the system.
        QProcess::execute(QStringLiteral("lpadmin"), {"-x", name});
        QCOMPARE(code, QStringLiteral("-1"));
    }
};

QTEST_MAIN(TestCupsPrint)
#include "tst_cups_print.moc"
