// ESC/POS through a real CUPS scheduler: a raw queue whose device is socket://127.0.0.1:PORT,
// as a shop's queue reaches a network printer, and our own test printer listening there. Both
// worked examples are printed and read back; a stopped queue shows in the log and in the
// printer status list.
#include "service/core/TKqLanguage.h"
#include "service/engines/JobRunner.h"
#include "service/engines/MonoImage.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/PrinterStatus.h"
#include "tests/engines/EngineTestSupport.h"
#include "tests/engines/EscPosTestPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace enginetest;
using namespace escpostest;

namespace {
const QString kQueue = QStringLiteral("QvEscPos");
constexpr int kWaitMs = 30000;

// Answers -1 when the program cannot be started or still runs after kWaitMs, so a comparison with
// 0 fails in those cases too. The child's error output goes straight to the test's own, which
// shows why a command such as lpadmin refused.
int run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(kWaitMs) ? process.exitCode() : -1;
}

// Reads a fresh list on each call, which is what lets a caller poll it. Both aliases name the same
// queue, one of them in lower case, and the settings mark it as ESC/POS. A name that is not listed
// gives a default-constructed status.
TPrinterStatus statusOf(const QString& name)
{
    const QList<TPrinterStatus> all =
        ReadPrinterStatus({{QStringLiteral("Counter"), kQueue.toLower()}, {QStringLiteral("Kitchen"), kQueue}},
                          {TPrinterOutputSettings{kQueue, TOutputLanguage::EscPos}});
    for (const TPrinterStatus& status : all)
        if (status.name == name)
            return status;
    return {};
}
}   // namespace

// Jobs go through RunPrintJob and the CUPS queue to the socket printer held here, and what arrives
// is compared with the page the engine still holds. The slots run in the order they are declared,
// on one queue and one growing list of received jobs, so each test counts from the size it finds
// and has to leave the queue enabled.
class TestEscPosCups : public QObject
{
    Q_OBJECT

    TJobEngines engines;
    TKqLanguage english;
    TEscPosTestPrinter printer;
    QStringList lines;

    void useSettings(TPaperCut cut, bool drawer)
    {
        TPrintSettings settings;
        settings.printerOutputs << TPrinterOutputSettings{kQueue, TOutputLanguage::EscPos, 203, 640, cut, drawer};
        engines.setPrintSettings(settings);
    }

    // No page callback is passed, so the job takes the real path to the queue. The log is emptied
    // first, so lines holds this job's messages alone.
    QString runJob(const QString& document, const QString& job)
    {
        lines.clear();
        return resultText(RunPrintJob(engines, QStringLiteral("127.0.0.1"), document, job, english,
                                      [&](const QString& line) { lines << line; }));
    }

private slots:
    void initTestCase()
    {
        english.ChangeToEnglish();
        engines.Initialize();
        // Listening comes first because the port becomes part of the queue's device address.
        QVERIFY(printer.listen());
        const QString device = QStringLiteral("socket://127.0.0.1:%1").arg(printer.port());
        // Placed after -p, -E enables the queue and lets it accept jobs; before it, the same
        // letter asks for encryption. The raw model makes CUPS pass the data on unfiltered, so the
        // printer receives the bytes the engine made.
        QCOMPARE(run("lpadmin", {"-p", kQueue, "-E", "-v", device, "-m", "raw"}), 0);
        QCOMPARE(run("cupsenable", {kQueue}), 0);
        QCOMPARE(run("cupsaccept", {kQueue}), 0);
        // Counter holds the queue's name in lower case and Kitchen its exact spelling; both forms
        // have to stand for one queue, as in statusOf.
        engines.doAddPrinterRelevance(QStringLiteral("Counter"), kQueue.toLower());
        engines.doAddPrinterRelevance(QStringLiteral("Kitchen"), kQueue);
    }

    void cleanupTestCase() { run("lpadmin", {"-x", kQueue}); }

    void workedExamplesPrintAsRendered_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("cut");
        QTest::addColumn<bool>("drawer");
        QTest::addColumn<QStringList>("tail");
        QTest::addColumn<QStringList>("symbols");
        QTest::newRow("receipt, partial cut, drawer")
            << "PrintReceipt" << kReceiptJob << int(TPaperCut::Partial) << true
            << QStringList{"cut partial", "drawer 0 25 250"} << QStringList{"Code128:ABC-123", "QRCode:ORDER-1024"};
        QTest::newRow("ticket, full cut") << "PrintTicket" << kTicketJob << int(TPaperCut::Full) << false
                                          << QStringList{"cut full"} << QStringList{"QRCode:ORDER-1024"};
        // Without a cut the tail is empty, and the last command of the stream is then the feed
        // itself.
        QTest::newRow("ticket, no cut") << "PrintTicket" << kTicketJob << int(TPaperCut::None) << false << QStringList{}
                                        << QStringList{"QRCode:ORDER-1024"};
    }
    void workedExamplesPrintAsRendered()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(int, cut);
        QFETCH(bool, drawer);
        QFETCH(QStringList, tail);
        QFETCH(QStringList, symbols);
        useSettings(TPaperCut(cut), drawer);
        const qsizetype before = printer.jobs().size();
        QCOMPARE(runJob(document, job), QStringLiteral("1"));
        const bool receipt = document == QLatin1String("PrintReceipt");
        const QString printed = receipt ? engines.receiptHelper.lastPrinted() : engines.ticketHelper.lastPrinted();
        QVERIFY2(printed.startsWith(kQueue + QLatin1Char('-')), qPrintable(printed));
        // The answer comes once the queue has taken the job; delivery over the socket follows
        // later, so it is polled.
        QTRY_COMPARE_WITH_TIMEOUT(printer.jobs().size(), before + 1, kWaitMs);

        const TDecodedJob decoded = decodeEscPos(printer.jobs().last(), 203);
        QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
        // Nothing but the drawer pulse follows the cut; the feed past the cutter comes before.
        QCOMPARE(decoded.commands.mid(decoded.commands.size() - tail.size()), tail);
        // With a tail of two among n commands this reads index n - 3, the command just before the
        // cut.
        QVERIFY(decoded.commands.at(decoded.commands.size() - tail.size() - 1).startsWith(QLatin1String("feed ")));
        QCOMPARE(decoded.commands.count(QStringLiteral("cut full")) + decoded.commands.count("cut partial"),
                 qsizetype(cut == int(TPaperCut::None) ? 0 : 1));

        // The dots that came out are the page rendered at 203 dpi and thresholded, dot for dot.
        const TPage& page = receipt ? engines.receiptHelper.page() : engines.ticketHelper.page();
        const QImage expected = ToMonoImage(RenderPageImage(page, 203), QImage());
        const QImage got = decoded.image.copy(0, 0, expected.width(), expected.height());
        // Two one-bit images can hold the same dots under different colour tables; converting to
        // the received format and table leaves the dots as the thing compared.
        QCOMPARE(got, expected.convertToFormat(got.format(), got.colorTable()));
        QCOMPARE(decodeAll(got), symbols);
    }

    void stoppedPrinterIsLoggedAndListed()
    {
        useSettings(TPaperCut::Full, false);
        QCOMPARE(statusOf(kQueue).state, QStringLiteral("idle"));
        QCOMPARE(run("cupsdisable", {kQueue}), 0);
        const qsizetype before = printer.jobs().size();
        const QString code = runJob(QStringLiteral("PrintTicket"), kTicketJob);
        const TPrinterStatus stopped = statusOf(kQueue);
        // Enabled again before the results are checked: a failing QCOMPARE leaves the function at
        // once and would otherwise keep the queue stopped for the next test.
        QCOMPARE(run("cupsenable", {kQueue}), 0);
        // A stopped queue still accepts jobs, so the answer is success and the wait shows in the
        // log.
        QCOMPARE(code, QStringLiteral("1"));
        const QStringList said = lines.filter(QStringLiteral("is stopped"));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().endsWith(QStringLiteral("/PrintTicket: Printer \"QvEscPos\" is stopped (paused): "
                                                      "the job waits in its queue")),
                 qPrintable(said.first()));
        QCOMPARE(stopped.state, QStringLiteral("stopped"));
        QVERIFY2(stopped.stateReasons.contains(QStringLiteral("paused")), qPrintable(stopped.stateReasons.join(',')));
        QCOMPARE(stopped.jobsWaiting, 1);
        QCOMPARE(stopped.aliases, (QStringList{"Counter", "Kitchen"}));
        QCOMPARE(stopped.language, QStringLiteral("escpos"));
        // Once enabled, the waiting job goes out.
        QTRY_COMPARE_WITH_TIMEOUT(printer.jobs().size(), before + 1, kWaitMs);
        // Polled on its own, since the data can reach the printer before the scheduler has closed
        // the job.
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(kQueue).jobsWaiting, 0, kWaitMs);
    }

    void statusListAsJson()
    {
        // With no aliases or output settings given, the list rests on the printers of the machine.
        // The checks below need a queue QvPdf that is the system default, which this class does
        // not create.
        const QList<TPrinterStatus> all = ReadPrinterStatus({}, {});
        const QJsonArray array = QJsonDocument::fromJson(PrinterStatusJson(all)).array();
        QCOMPARE(array.size(), all.size());
        QStringList names;
        int defaults = 0;
        for (const QJsonValue& value : array) {
            const QJsonObject object = value.toObject();
            // QJsonObject sorts its keys, so this list is alphabetical whatever order they were
            // written in.
            QCOMPARE(object.keys(),
                     (QStringList{"aliases", "default", "jobsWaiting", "language", "name", "state", "stateReasons"}));
            names << object.value("name").toString();
            defaults += object.value("default").toBool();
            if (object.value("name") == "QvPdf")
                QVERIFY(object.value("default").toBool());
        }
        QCOMPARE(defaults, 1);
        QVERIFY(names.contains(QStringLiteral("QvPdf")));
        QVERIFY(names.contains(kQueue));
        QCOMPARE(names.last(), QStringLiteral("QvPrint PDF"));
    }
};

QTEST_MAIN(TestEscPosCups)
#include "tst_escpos_cups.moc"
