// The queue as pages share it, against the running program: one page's slow jobs do not hold
// another page's order, a flood of large jobs is refused within the queue's memory budget while
// the service stays alive under an address-space limit, and a flood of /printers requests from
// a site that may not print costs CUPS nothing while a till's orders print as usual.
#include "service/engines/Endpoints.h"
#include "tests/server/HeadlessService.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/support/CupsSocketStandIn.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// A page: its socket and the replies it got, in order.
struct Page
{
    std::unique_ptr<QWebSocket> socket;
    QStringList replies;
};

std::unique_ptr<Page> openPage(quint16 port, const QString& path, const QString& origin = QString(),
                               int connectMs = 5000)
{
    auto page = std::make_unique<Page>();
    page->socket = std::make_unique<QWebSocket>(origin);
    Page* raw = page.get();
    QObject::connect(raw->socket.get(), &QWebSocket::textMessageReceived,
                     [raw](const QString& text) { raw->replies << text; });
    raw->socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
    if (!QTest::qWaitFor([raw] { return raw->socket->state() == QAbstractSocket::ConnectedState; }, connectMs))
        qWarning("could not connect: %s", qPrintable(raw->socket->errorString()));
    return page;
}

QString receipt(const QString& text, const QString& picture = QString())
{
    QString job = QStringLiteral("QvPrintPaper|Pdf|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|") + text;
    if (!picture.isEmpty())
        job += QStringLiteral("&image|5|20|20|20|") + picture;
    return job;
}

const QString kSettings = QStringLiteral("[Main]\r\nLanguage=3\r\n[Queue]\r\nJobGapMs=0\r\n");
}   // namespace

class TestQueues : public QObject
{
    Q_OBJECT

private slots:
    void stallingPageHoldsAnotherForOneJobAtMost();
    void quotedNamesInOneMessageAreTwoJobs();
    void floodOverTheQueueBudgetUnderAnAddressSpaceLimit();
    void printerListFloodFromADeniedSiteLeavesTheTillAlone();
};

// Three jobs whose picture never comes (each waits PictureTimeoutSec) and, once the first of
// them is under way, another page's order: that order is printed after the job under way, not
// after all three.
void TestQueues::stallingPageHoldsAnotherForOneJobAtMost()
{
    LoopbackHttpServer pictures;
    HeadlessService service({"Pdf=QvPrint PDF"});
    service.writeConfigIni((kSettings + "[Limits]\r\nPictureTimeoutSec=2\r\n").toUtf8());
    const quint16 port = FreePort();
    service.start({"--port", QString::number(port)});
    QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(service.errorOutput()));

    auto stalling = openPage(port, "/PrintReceipt");
    const QString slow = receipt("Slow", pictures.url("/hang.png")) + "`";
    stalling->socket->sendTextMessage(slow.repeated(3));
    QVERIFY(service.waitForOutput("PrintReceipt task start..."));
    auto kitchen = openPage(port, "/PrintTicket");
    kitchen->socket->sendTextMessage("QvPrintPaper|Pdf|58|2|6|2|2|1.5&label|Arial|14|#000000||1|Table 7`");
    QTRY_COMPARE_WITH_TIMEOUT(kitchen->replies, QStringList{"1"}, 20000);
    QVERIFY2(stalling->replies.size() <= 1, qPrintable(stalling->replies.join(" ") + "\n" + service.output()));
    QTRY_COMPARE_WITH_TIMEOUT(stalling->replies, QStringList(3, "1"), 30000);
}

// Two orders in one message whose names hold apostrophes, and two with inch marks: each is
// its own job with its own reply, in order.
void TestQueues::quotedNamesInOneMessageAreTwoJobs()
{
    HeadlessService service({"Pdf=QvPrint PDF"});
    service.writeConfigIni(kSettings.toUtf8());
    const quint16 port = FreePort();
    service.start({"--port", QString::number(port)});
    QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(service.errorOutput()));
    auto page = openPage(port, "/PrintReceipt");
    page->socket->sendTextMessage(receipt("O'Brien table 4") + "`" + receipt("D'Angelo table 5") + "`" +
                                  receipt("12\" pizza") + "`" + "QvPrintPaper|Pdf|Custom|wide|60|1&label|1|2`");
    QTRY_COMPARE_WITH_TIMEOUT(page->replies, (QStringList{"1", "1", "1", "-3"}), 20000);
    const QString output = service.output();
    QCOMPARE(output.count("PrintReceipt task start..."), 4);
    QVERIFY(output.contains("|O'Brien table 4\n"));
    QVERIFY(output.contains("|D'Angelo table 5\n"));
}

// The service under an address-space limit of what it uses when it starts plus kHeadroomMb.
// A page's job waits for a picture that never comes; meanwhile three pages send jobs of 8 MB
// each (4 million characters), more than the limit could hold. The queue keeps to its budget
// of 64 MB: jobs beyond it are answered -1 at once (after the earlier replies of their page),
// the service stays alive and answers, and once the picture fails every job has its reply.
void TestQueues::floodOverTheQueueBudgetUnderAnAddressSpaceLimit()
{
    constexpr qint64 kHeadroomMb = 512;
    constexpr int kPages = 3;
    constexpr int kJobsPerPage = 30;
    auto pictures = std::make_unique<LoopbackHttpServer>();
    HeadlessService service({"Pdf=QvPrint PDF"});
    service.writeConfigIni((kSettings + "[Limits]\r\nPictureTimeoutSec=600\r\nMaxQueuedBytes=67108864\r\n").toUtf8());
    const quint16 port = FreePort();
    service.start({"--port", QString::number(port)});
    QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(service.errorOutput()));
    const qint64 pid = service.process().processId();
    const qint64 limitBytes = (ProcessStatusKb(pid, "VmSize:") + kHeadroomMb * 1024) * 1024;
    QProcess prlimit;
    prlimit.start("prlimit", {"--pid", QString::number(pid), QStringLiteral("--as=%1").arg(limitBytes)});
    QVERIFY(prlimit.waitForFinished(10000) && prlimit.exitCode() == 0);

    auto stalling = openPage(port, "/PrintReceipt");
    stalling->socket->sendTextMessage(receipt("Waits", pictures->url("/hang.png")) + "`");
    QVERIFY(service.waitForOutput("PrintReceipt task start..."));

    std::vector<std::unique_ptr<Page>> flood;
    for (int i = 0; i < kPages; ++i)
        flood.push_back(openPage(port, "/PrintTicket"));
    const QString big = QStringLiteral("QvPrintPaper|Pdf|wide&label|") + QString(4 * 1000 * 1000, u'x') + "`";
    for (int job = 0; job < kJobsPerPage; ++job) {
        for (const auto& page : flood)
            page->socket->sendTextMessage(big);
        // What the test itself holds stays small: the next round waits for this one to leave.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::all_of(flood.begin(), flood.end(),
                                   [](const auto& page) { return page->socket->bytesToWrite() < 8 * 1000 * 1000; });
            },
            30000));
        QVERIFY2(service.process().state() == QProcess::Running, qPrintable(service.errorOutput()));
    }
    // Alive and answering while the queue is full (how soon is for the benchmarks: a busy
    // machine may take a while to get through the flood that came before).
    auto version = openPage(port, "/version", QString(), 30000);
    version->socket->sendTextMessage("?");
    QTRY_COMPARE_WITH_TIMEOUT(version->replies, QStringList{versionText()}, 30000);
    QVERIFY(service.output().contains("bytes of [Limits] MaxQueuedBytes"));

    pictures.reset();   // the picture fails: the jobs that fitted run
    QTRY_COMPARE_WITH_TIMEOUT(stalling->replies, QStringList{"1"}, 30000);
    int refused = 0;
    for (const auto& page : flood) {
        QTRY_COMPARE_WITH_TIMEOUT(page->replies.size(), kJobsPerPage, 30000);
        // The jobs that fitted come first, then the refused ones, in the order sent.
        const qsizetype firstRefused = page->replies.indexOf("-1");
        QVERIFY2(firstRefused >= 0, qPrintable(page->replies.join(' ')));
        QCOMPARE(page->replies.mid(0, firstRefused), QStringList(firstRefused, "-2"));
        QCOMPARE(page->replies.mid(firstRefused), QStringList(kJobsPerPage - firstRefused, "-1"));
        refused += int(kJobsPerPage - firstRefused);
    }
    QVERIFY(refused >= kPages * kJobsPerPage - 8);   // 64 MB holds 8 such jobs at most
    auto order = openPage(port, "/PrintReceipt");
    order->socket->sendTextMessage(receipt("Order after the flood") + "`");
    QTRY_COMPARE_WITH_TIMEOUT(order->replies, QStringList{"1"}, 20000);
    QCOMPARE(service.process().state(), QProcess::Running);
}

// CUPS is a socket of the test's own that counts its connections and never answers. A page
// from a denied site sends 2000 /printers requests over three seconds while a till sends an
// order every half second: every request is answered -1 without a word to CUPS, and every
// order is printed and answered at once.
void TestQueues::printerListFloodFromADeniedSiteLeavesTheTillAlone()
{
    QTemporaryDir sockets;
    CupsSocketStandIn cups(sockets.filePath("cups.sock"), QString());
    QVERIFY(cups.start(CupsSocketStandIn::Mode::Silent));
    qputenv("CUPS_SERVER", cups.path().toUtf8());
    HeadlessService service({"Pdf=QvPrint PDF"});
    qunsetenv("CUPS_SERVER");
    service.writeConfigIni((kSettings + "[Security]\r\nAllowedOrigins=https://till.example\r\n"
                                        "UnknownOrigins=deny\r\n[Limits]\r\nCupsTimeoutSec=5\r\n")
                               .toUtf8());
    const quint16 port = FreePort();
    service.start({"--port", QString::number(port)});
    QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(service.errorOutput()));

    auto flood = openPage(port, "/printers", "https://attacker.example");
    auto till = openPage(port, "/PrintReceipt", "https://till.example");
    constexpr int kRequests = 2000;
    constexpr int kOrders = 6;
    QElapsedTimer clock;
    clock.start();
    QList<qint64> sentMs;
    QList<qint64> answeredMs;
    QObject::connect(till->socket.get(), &QWebSocket::textMessageReceived,
                     [&](const QString&) { answeredMs << clock.elapsed(); });
    int requests = 0;
    while (requests < kRequests || sentMs.size() < kOrders) {
        for (int i = 0; i < 15 && requests < kRequests; ++i, ++requests)
            flood->socket->sendTextMessage("?");
        if (sentMs.size() < kOrders && clock.elapsed() >= 500 * sentMs.size()) {
            sentMs << clock.elapsed();
            till->socket->sendTextMessage(receipt(QStringLiteral("Order %1").arg(sentMs.size())) + "`");
        }
        QTest::qWait(20);
    }
    QTRY_COMPARE_WITH_TIMEOUT(till->replies, QStringList(kOrders, "1"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(flood->replies.size(), kRequests, 20000);
    QCOMPARE(flood->replies, QStringList(kRequests, "-1"));
    // A generous bound: an order usually takes a few tens of milliseconds.
    for (int i = 0; i < kOrders; ++i)
        QVERIFY2(answeredMs.at(i) - sentMs.at(i) < 3000,
                 qPrintable(
                     QStringLiteral("order %1 answered after %2 ms").arg(i + 1).arg(answeredMs.at(i) - sentMs.at(i))));
    QCOMPARE(cups.connections(), 0);
    QCOMPARE(service.output().count("printer list from https://attacker.example refused"), 1);
}

QTEST_MAIN(TestQueues)
#include "tst_queues.moc"
