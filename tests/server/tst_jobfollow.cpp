// Jobs followed in CUPS after spooling, against a scheduler of the test's own (PrivateCupsd):
// held with CUPS's reasons while the queue is stopped and printed once it is enabled,
// confirm:"printed" on a slow backend, the fallback of a stopped or rejecting queue, copies, a
// job the scheduler lost sent again, jobs held while the scheduler is down and sent once it is
// back, spooled jobs followed again after the service was killed, and a socket printer that does
// not answer held until it does.
#include "service/server/CupsJobFollower.h"
#include "tests/server/HeadlessService.h"
#include "tests/server/JobStreamClient.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/support/PrivateCupsd.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {
// A network printer on a port of this machine (a socket:// queue's device): each connection's
// bytes, kept once the backend closed it. Switched off, nobody listens on its port; slow, it
// leaves connections waiting in the kernel's backlog for a while before it takes them, as a
// printer still busy with the paper does.
class NetworkPrinter : public QObject
{
public:
    explicit NetworkPrinter(quint16 port) : m_port(port)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket,
                        [this, socket] { m_open[socket] += socket->readAll(); });
                connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    m_open[socket] += socket->readAll();
                    m_received << m_open.take(socket);
                    socket->deleteLater();
                });
            }
        });
    }
    bool switchOn() { return m_server.listen(QHostAddress::LocalHost, m_port); }
    // Once on: connections are made (the kernel's backlog) but not taken for that long.
    void takeConnectionsAfter(int ms)
    {
        m_server.pauseAccepting();
        QTimer::singleShot(ms, &m_server, [this] { m_server.resumeAccepting(); });
    }
    // Each closed connection's bytes, in order.
    const QList<QByteArray>& received() const { return m_received; }

private:
    quint16 m_port;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_open;
    QList<QByteArray> m_received;
};

// How often "#ID#" stands in the text (pdftotext) of the PDF bytes.
int pdfMentions(const QByteArray& pdf, const QString& id)
{
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return -1;
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {file.fileName(), QStringLiteral("-")});
    if (!pdftotext.waitForFinished(10000))
        return -1;
    return int(QString::fromUtf8(pdftotext.readAll()).count(QStringLiteral("#%1#").arg(id)));
}
}   // namespace

class TestJobFollow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void heldWhileStoppedThenPrinted();
    void confirmPrintedWaitsForTheBackend();
    void stoppedOrRejectingQueueUsesItsFallback_data();
    void stoppedOrRejectingQueueUsesItsFallback();
    void copiesReachThePrinter_data();
    void copiesReachThePrinter();
    void jobTheSchedulerLostIsSentAgain();
    void noIdLostWhenTheSchedulerIsKilled();
    void heldWhileTheSchedulerIsDownThenPrinted();
    void cancelWhileWaitingForTheScheduler();
    void waitingJobsOutlastAStop();
    void jobSentToASilentSchedulerWaitsAndPrintsOnce();
    void heldJobSaysWhyCupsHoldsIt();
    void spooledJobsFollowedAfterTheServiceIsKilled_data();
    void spooledJobsFollowedAfterTheServiceIsKilled();
    void networkPrinterThatDoesNotAnswerHoldsTheJob_data();
    void networkPrinterThatDoesNotAnswerHoldsTheJob();

private:
    // The service printing "Counter" on queue QA and "Pdf" on the built-in PDF printer (config.ini
    // as given) and any more aliases, on the private scheduler.
    // locale: the service's LC_ALL, when not C.UTF-8.
    void startService(const QByteArray& configIni = {}, const QStringList& moreAliases = {},
                      const QString& locale = {});
    // The same service (its journal) started again after a SIGKILL (when it still runs), with a
    // new page.
    void killAndRestartService(const std::function<void()>& whileDown = {});
    void print(const QString& id, int copies = 1, const QString& confirm = QStringLiteral("spooled"),
               const QString& alias = QStringLiteral("Counter"));
    // Job files of the queue whose data holds the text.
    int filesWith(const QString& queue, const QByteArray& text) const;
    // How often the backend of the queue wrote each id "#ID#" (the PDFs' text) matching idPattern.
    QHash<QString, int> writtenIds(const QString& queue, const QString& idPattern) const;
    // The CUPS job of the queue (lpstat) whose title carries the job's mark; 0 when none.
    int cupsJobIdOnQueue(const QString& queue) const;
    // The private scheduler's process, found by its configuration folder.
    pid_t cupsdPid() const;

    std::unique_ptr<PrivateCupsd> m_cupsd;
    std::unique_ptr<HeadlessService> m_service;
    std::unique_ptr<JobStreamClient> m_page;
    quint16 m_port = 0;
};

void TestJobFollow::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"}).isEmpty())
        QSKIP("cupsd is not installed");
}

void TestJobFollow::init()
{
    m_cupsd = std::make_unique<PrivateCupsd>();
    QVERIFY2(m_cupsd->start(), qPrintable(m_cupsd->errorLog()));
    for (const char* queue : {"QA", "QB"})
        QVERIFY2(m_cupsd->addQueue(QLatin1String(queue)), qPrintable(m_cupsd->errorLog()));
}

void TestJobFollow::cleanup()
{
    m_page.reset();
    m_service.reset();
    m_cupsd.reset();
}

void TestJobFollow::startService(const QByteArray& configIni, const QStringList& moreAliases, const QString& locale)
{
    m_service = std::make_unique<HeadlessService>(QStringList{"Counter=QA", "Pdf=QvPrint PDF"} + moreAliases);
    m_service->writeConfigIni("[Queue]\nJobGapMs=0\n" + configIni);
    QProcessEnvironment env = m_service->process().processEnvironment();
    env.insert("CUPS_SERVER", m_cupsd->socketPath());
    if (!locale.isEmpty())
        env.insert("LC_ALL", locale);
    m_service->process().setProcessEnvironment(env);
    const quint16 port = FreePort();
    m_service->start({"--port", QString::number(port)});
    QVERIFY2(m_service->waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(m_service->errorOutput()));
    m_port = port;
    m_page = std::make_unique<JobStreamClient>(port);
    QVERIFY(m_page->waitConnected());
}

void TestJobFollow::killAndRestartService(const std::function<void()>& whileDown)
{
    m_page.reset();
    if (m_service->process().state() != QProcess::NotRunning) {
        ::kill(pid_t(m_service->process().processId()), SIGKILL);
        QVERIFY(m_service->waitForExit());
    }
    if (whileDown)
        whileDown();
    const quint16 port = FreePort();
    m_service->start({"--port", QString::number(port)});
    QVERIFY2(m_service->waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(m_service->errorOutput()));
    m_port = port;
    m_page = std::make_unique<JobStreamClient>(port);
    QVERIFY(m_page->waitConnected());
}

void TestJobFollow::print(const QString& id, int copies, const QString& confirm, const QString& alias)
{
    m_page->send({{"op", "print"},
                  {"id", id},
                  {"kind", "receipt"},
                  {"text", ReceiptWithText(QStringLiteral("#%1#").arg(id)).replace("|Counter|", u'|' + alias + u'|')},
                  {"copies", copies},
                  {"confirm", confirm}});
}

int TestJobFollow::filesWith(const QString& queue, const QByteArray& text) const
{
    int count = 0;
    QDirIterator files(m_cupsd->queueFolder(queue), {"job-*.prn"}, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            ++count;
    }
    return count;
}

QHash<QString, int> TestJobFollow::writtenIds(const QString& queue, const QString& idPattern) const
{
    QHash<QString, int> written;
    const QRegularExpression mark(QStringLiteral("#(%1)#").arg(idPattern));
    QDirIterator files(m_cupsd->queueFolder(queue), {"job-*.prn"}, QDir::Files);
    while (files.hasNext()) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {files.next(), QStringLiteral("-")});
        if (!pdftotext.waitForFinished(10000))
            continue;
        for (const QRegularExpressionMatch& match : mark.globalMatch(QString::fromUtf8(pdftotext.readAll())))
            ++written[match.captured(1)];
    }
    return written;
}

int TestJobFollow::cupsJobIdOnQueue(const QString& queue) const
{
    // "QA-3  root  1024  Fri 18 Dec ..." for each job not yet done.
    const QRegularExpression line(QStringLiteral("^%1-(\\d+)\\s").arg(queue), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(m_cupsd->run("lpstat", {"-o", queue}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

pid_t TestJobFollow::cupsdPid() const
{
    const QByteArray folder = QFileInfo(m_cupsd->socketPath()).absolutePath().toUtf8();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!number || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = cmdline.readAll();
        if (line.left(line.indexOf('\0')).endsWith("cupsd") && line.contains(folder))
            return pid_t(pid);
    }
    return 0;
}

void TestJobFollow::heldWhileStoppedThenPrinted()
{
    QCOMPARE(m_cupsd->run("cupsdisable", {"QA"}), QString());
    startService();
    if (QTest::currentTestFailed())
        return;
    print("held-1");
    const std::optional<QJsonObject> held = m_page->waitFor("held-1", {"held"});
    QVERIFY2(held, qPrintable(m_page->statesOf("held-1").join(u' ')));
    QCOMPARE(held->value("message").toString(), QStringLiteral("printer \"QA\": queue stopped (paused)"));
    QCOMPARE(held->value("printer").toString(), QStringLiteral("QA"));
    QCOMPARE(m_cupsd->jobLog("QA").size(), 0);

    QCOMPARE(m_cupsd->run("cupsenable", {"QA"}), QString());
    const std::optional<QJsonObject> printed = m_page->waitFor("held-1", {"printed", "failed"});
    QVERIFY2(printed, qPrintable(m_page->statesOf("held-1").join(u' ')));
    QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    QCOMPARE(printed->value("result").toString(), QStringLiteral("1"));
    // Once enabled it may complete before the next look finds it under way again.
    QStringList states = m_page->statesOf("held-1");
    states.removeAll(QStringLiteral("spooled"));
    QCOMPARE(states, QStringList({"queued", "printing", "held", "printed"}));
    QCOMPARE(m_page->statesOf("held-1").mid(0, 3), QStringList({"queued", "printing", "spooled"}));
    QCOMPARE(m_cupsd->jobLog("QA").size(), 1);
}

void TestJobFollow::confirmPrintedWaitsForTheBackend()
{
    m_cupsd->setBackendDelay("QA", 1.5);
    startService();
    if (QTest::currentTestFailed())
        return;
    print("slow-1", 1, "printed");
    QVERIFY(m_page->waitFor("slow-1", {"spooled"}));
    // The backend still sleeps: the job is in CUPS, not yet on paper.
    QCOMPARE(m_cupsd->jobLog("QA").size(), 0);
    const std::optional<QJsonObject> printed = m_page->waitFor("slow-1", {"printed", "failed"});
    QVERIFY2(printed, qPrintable(m_page->statesOf("slow-1").join(u' ')));
    QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    // Printed is said only once the backend handed every byte over.
    QCOMPARE(m_cupsd->jobLog("QA").size(), 1);
}

void TestJobFollow::stoppedOrRejectingQueueUsesItsFallback_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("reason");
    QTest::newRow("stopped (cupsdisable)") << "cupsdisable" << "stopped (paused)";
    QTest::newRow("rejecting (cupsreject)") << "cupsreject" << "rejecting jobs (none)";
}

void TestJobFollow::stoppedOrRejectingQueueUsesItsFallback()
{
    QFETCH(QString, tool);
    QFETCH(QString, reason);
    QCOMPARE(m_cupsd->run(tool, {"QA"}), QString());
    startService("[Printer:QA]\nFallback=QB\n");
    if (QTest::currentTestFailed())
        return;
    print("fb-1");
    const std::optional<QJsonObject> spooled = m_page->waitFor("fb-1", {"spooled", "failed"});
    QVERIFY2(spooled, qPrintable(m_page->statesOf("fb-1").join(u' ')));
    QCOMPARE(spooled->value("state").toString(), QStringLiteral("spooled"));
    QCOMPARE(spooled->value("printer").toString(), QStringLiteral("QB"));
    QVERIFY(m_page->waitFor("fb-1", {"printed"}));
    QCOMPARE(m_cupsd->jobLog("QB").size(), 1);
    QCOMPARE(m_cupsd->jobLog("QA").size(), 0);
    QVERIFY(m_service->waitForOutput(
        QStringLiteral("Printer \"QA\" is %1: the job goes to its fallback printer \"QB\"").arg(reason)));
}

void TestJobFollow::copiesReachThePrinter_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("copiesToBackend");   // CUPS's copies argument of the backend
    QTest::addColumn<int>("cuts");                  // ESC/POS paper cuts (GS V) in the job's data
    QTest::newRow("pdf queue: the job's copies") << QByteArray() << 3 << "3" << 0;
    QTest::newRow("escpos: bytes repeated, a cut after each")
        << QByteArray("[Printer:QA]\nLanguage=escpos\nCut=full\n") << 2 << "1" << 2;
    QTest::newRow("one copy") << QByteArray("[Printer:QA]\nLanguage=escpos\nCut=full\n") << 1 << "1" << 1;
}

void TestJobFollow::copiesReachThePrinter()
{
    QFETCH(QByteArray, config);
    QFETCH(int, copies);
    QFETCH(QString, copiesToBackend);
    QFETCH(int, cuts);
    startService(config);
    if (QTest::currentTestFailed())
        return;
    print("copies-1", copies);
    QVERIFY2(m_page->waitFor("copies-1", {"printed", "failed"}), qPrintable(m_page->statesOf("copies-1").join(u' ')));
    QCOMPARE(m_page->statesOf("copies-1").last(), QStringLiteral("printed"));
    const QStringList log = m_cupsd->jobLog("QA");
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().section(u'\t', 2), copiesToBackend);
    if (cuts > 0) {
        const QStringList files = QDir(m_cupsd->queueFolder("QA")).entryList({"job-*.prn"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile data(m_cupsd->queueFolder("QA") + u'/' + files.first());
        QVERIFY(data.open(QIODevice::ReadOnly));
        QCOMPARE(int(data.readAll().count(QByteArray("\x1d\x56"))), cuts);
    }
}

void TestJobFollow::jobTheSchedulerLostIsSentAgain()
{
    // The queue is stopped so that the job waits in the scheduler; then the scheduler dies and
    // comes back without its job list, as one killed before it saved it does.
    QCOMPARE(m_cupsd->run("cupsdisable", {"QA"}), QString());
    startService();
    if (QTest::currentTestFailed())
        return;
    print("lost-1");
    QVERIFY(m_page->waitFor("lost-1", {"held"}));
    m_cupsd->kill();
    m_cupsd->forgetJobs();
    QVERIFY2(m_cupsd->start(), qPrintable(m_cupsd->errorLog()));
    QVERIFY2(m_service->waitForOutput(QStringLiteral("never reported it completed; it is sent again")),
             qPrintable(m_service->output()));
    QCOMPARE(m_cupsd->run("cupsenable", {"QA"}), QString());
    const std::optional<QJsonObject> printed = m_page->waitFor("lost-1", {"printed", "failed"});
    QVERIFY2(printed, qPrintable(m_page->statesOf("lost-1").join(u' ')));
    QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    QCOMPARE(m_cupsd->jobLog("QA").size(), 1);
}

void TestJobFollow::noIdLostWhenTheSchedulerIsKilled()
{
    // A scheduler that saves its job list only now and then, as a default one does, so that a
    // SIGKILL loses the jobs it took since. Its queues are saved first by a clean stop.
    constexpr int kJobs = 60;
    constexpr int kKills = 2;
    m_cupsd->stop();
    QVERIFY2(m_cupsd->start(30), qPrintable(m_cupsd->errorLog()));
    m_cupsd->setBackendDelay("QA", 0.05);
    startService();
    if (QTest::currentTestFailed())
        return;
    QRandomGenerator random(QRandomGenerator::system()->generate());
    int sent = 0;
    QTimer stream;
    connect(&stream, &QTimer::timeout, [&] {
        if (sent < kJobs)
            print(QStringLiteral("k%1").arg(sent++));
    });
    // Paced so that both kills fall among the jobs.
    stream.start(30);
    for (int kill = 0; kill < kKills; ++kill) {
        QTest::qWait(int(random.bounded(250, 600)));
        m_cupsd->kill();
        // Down long enough for a good part of the stream to find it away.
        QTest::qWait(int(random.bounded(200, 800)));
        QVERIFY2(m_cupsd->start(30), qPrintable(m_cupsd->errorLog()));
    }
    QVERIFY(QTest::qWaitFor([&] { return sent == kJobs; }, 10000));
    // Every id ends printed: one sent while the scheduler was down waits for it, held.
    QStringList printed;
    QStringList failed;
    const auto settled = [&] {
        printed.clear();
        failed.clear();
        for (int i = 0; i < kJobs; ++i) {
            const QStringList states = m_page->statesOf(QStringLiteral("k%1").arg(i));
            if (states.contains(QStringLiteral("printed")))
                printed << QStringLiteral("k%1").arg(i);
            else if (states.contains(QStringLiteral("failed")))
                failed << QStringLiteral("k%1").arg(i);
        }
        return printed.size() + failed.size() == kJobs;
    };
    QVERIFY2(QTest::qWaitFor(settled, 60000),
             qPrintable(QStringLiteral("%1 printed, %2 failed of %3").arg(printed.size()).arg(failed.size()).arg(kJobs)));
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("answered failed: ") + failed.join(u' ')));
    // What the backend wrote, by the id in each page's text.
    const QHash<QString, int> written = writtenIds("QA", QStringLiteral("k\\d+"));
    // A printed id the backend never wrote would be a lost order.
    QStringList lost;
    for (const QString& id : printed)
        if (!written.contains(id))
            lost << id;
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u' ')));
    int twice = 0;
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        twice += it.value() > 1 ? 1 : 0;
    int held = 0;
    for (int i = 0; i < kJobs; ++i)
        held += m_page->statesOf(QStringLiteral("k%1").arg(i)).contains(QStringLiteral("held")) ? 1 : 0;
    qInfo("%d ids, %d SIGKILLs of cupsd: %d printed, 0 failed, 0 lost, %d held while cupsd was down, %d printed "
          "twice",
          kJobs, kKills, int(printed.size()), held, twice);
    const int resent = int(LinesContaining(m_service->output().split(u'\n'), QStringLiteral("it is sent again")).size());
    qInfo("%d CUPS jobs sent again after the scheduler lost them", resent);
}

void TestJobFollow::heldWhileTheSchedulerIsDownThenPrinted()
{
    startService();
    if (QTest::currentTestFailed())
        return;
    m_cupsd->kill();
    print("down-1");
    for (int i = 2; i <= 4; ++i)
        print(QStringLiteral("down-%1").arg(i));
    const std::optional<QJsonObject> held = m_page->waitFor("down-1", {"held", "failed"});
    QVERIFY2(held, qPrintable(m_page->statesOf("down-1").join(u' ')));
    QCOMPARE(held->value("state").toString(), QStringLiteral("held"));
    const QString message = held->value("message").toString();
    QVERIFY2(message.startsWith(QStringLiteral("CUPS cannot be reached (")) &&
                 message.endsWith(QStringLiteral("); the job waits and is sent when it answers")),
             qPrintable(message));
    QVERIFY(m_service->waitForOutput(QStringLiteral("job \"down-1\" held: CUPS cannot be reached (")));

    // The worker goes on meanwhile: a job for the built-in PDF printer is spooled while the
    // first still waits for the scheduler.
    QElapsedTimer pdfTime;
    pdfTime.start();
    print("pdf-1", 1, "spooled", "Pdf");
    const std::optional<QJsonObject> pdf = m_page->waitFor("pdf-1", {"spooled", "failed", "held"}, 5000);
    QVERIFY2(pdf, qPrintable(m_page->statesOf("pdf-1").join(u' ')));
    QCOMPARE(pdf->value("state").toString(), QStringLiteral("spooled"));
    QCOMPARE(pdf->value("printer").toString(), QStringLiteral("QvPrint PDF"));
    QCOMPARE(m_page->statesOf("down-1").last(), QStringLiteral("held"));
    qInfo("a PDF job sent while a job waits for cupsd: spooled after %lld ms", pdfTime.elapsed());
    // A job of the old endpoints is answered at once, as its page expects.
    QWebSocket oldPage;
    QStringList answers;
    connect(&oldPage, &QWebSocket::textMessageReceived, [&](const QString& text) { answers << text; });
    connect(&oldPage, &QWebSocket::connected,
            [&] { oldPage.sendTextMessage(ReceiptWithText(QStringLiteral("#old-1#")) + u'`'); });
    oldPage.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/PrintReceipt").arg(m_port)));
    QVERIFY(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000));
    QCOMPARE(answers, QStringList{"-1"});

    // Kept down a few seconds: it is asked paced, and nothing is sent meanwhile.
    QTest::qWait(3000);
    QCOMPARE(m_page->statesOf("down-1").last(), QStringLiteral("held"));
    QCOMPARE(m_page->statesOf("down-1").count(QStringLiteral("printing")), 1);
    QVERIFY2(m_cupsd->start(), qPrintable(m_cupsd->errorLog()));
    const std::optional<QJsonObject> printed = m_page->waitFor("down-1", {"printed", "failed"});
    QVERIFY2(printed, qPrintable(m_page->statesOf("down-1").join(u' ')));
    QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    QCOMPARE(printed->value("printer").toString(), QStringLiteral("QA"));
    QCOMPARE(m_page->statesOf("down-1"), QStringList({"queued", "printing", "held", "printing", "spooled", "printed"}));
    for (int i = 2; i <= 4; ++i)
        QVERIFY(m_page->waitFor(QStringLiteral("down-%1").arg(i), {"printed"}));
    const QHash<QString, int> written = writtenIds("QA", QStringLiteral("down-\\d"));
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(written.value(QStringLiteral("down-%1").arg(i)), 1);
    // Sent again in the order they were accepted: CUPS's job ids follow the journal's numbers
    // in the titles' marks (qvjob-<journal>-<number>).
    QList<int> journalOrder;
    for (const QString& line : m_cupsd->jobLog("QA"))
        journalOrder << line.section(u'\t', 1, 1).section(u'-', -1).toInt();
    QCOMPARE(journalOrder.size(), 4);
    QVERIFY2(std::is_sorted(journalOrder.cbegin(), journalOrder.cend()),
             qPrintable(m_cupsd->jobLog("QA").join(u'\n')));
}

void TestJobFollow::waitingJobsOutlastAStop()
{
    startService();
    if (QTest::currentTestFailed())
        return;
    m_cupsd->kill();
    print("stop-1");
    QVERIFY(m_page->waitFor("stop-1", {"held"}));
    m_page.reset();
    m_service->signal(SIGTERM);
    QVERIFY(m_service->waitForExit());
    QVERIFY2(m_cupsd->start(), qPrintable(m_cupsd->errorLog()));
    killAndRestartService();
    if (QTest::currentTestFailed())
        return;
    m_page->status("stop-1");
    const std::optional<QJsonObject> printed = m_page->waitFor("stop-1", {"printed", "failed"});
    QVERIFY2(printed, qPrintable(m_page->statesOf("stop-1").join(u' ')));
    QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    QCOMPARE(writtenIds("QA", QStringLiteral("stop-1")).value(QStringLiteral("stop-1")), 1);
}

void TestJobFollow::cancelWhileWaitingForTheScheduler()
{
    startService();
    if (QTest::currentTestFailed())
        return;
    m_cupsd->kill();
    print("wait-1");
    print("wait-2");
    QVERIFY2(m_page->waitFor("wait-2", {"held"}), qPrintable(m_page->statesOf("wait-2").join(u' ')));
    m_page->cancel("wait-1");
    const std::optional<QJsonObject> cancelled = m_page->waitFor("wait-1", {"cancelled"}, 5000);
    QVERIFY2(cancelled, qPrintable(m_page->statesOf("wait-1").join(u' ')));
    QVERIFY2(m_cupsd->start(), qPrintable(m_cupsd->errorLog()));
    // The other one is sent when the scheduler answers; the cancelled one never.
    QVERIFY2(m_page->waitFor("wait-2", {"printed"}), qPrintable(m_page->statesOf("wait-2").join(u' ')));
    QTest::qWait(1500);
    QCOMPARE(m_page->statesOf("wait-1"), QStringList({"queued", "printing", "held", "cancelled"}));
    const QHash<QString, int> written = writtenIds("QA", QStringLiteral("wait-\\d"));
    QCOMPARE(written.value(QStringLiteral("wait-2")), 1);
    QVERIFY(!written.contains(QStringLiteral("wait-1")));
    // A job in a CUPS queue is past taking back: it keeps its state.
    QCOMPARE(m_cupsd->run("cupsdisable", {"QA"}), QString());
    print("wait-3");
    QVERIFY(m_page->waitFor("wait-3", {"held"}));
    m_page->cancel("wait-3");
    QVERIFY(QTest::qWaitFor([&] { return m_page->statesOf("wait-3").size() >= 5; }, 5000));
    QCOMPARE(m_page->statesOf("wait-3").last(), QStringLiteral("held"));
}

void TestJobFollow::heldJobSaysWhyCupsHoldsIt()
{
    QCOMPARE(m_cupsd->run("cupsdisable", {"QA"}), QString());
    startService();
    if (QTest::currentTestFailed())
        return;
    print("hold-1");
    QVERIFY(m_page->waitFor("hold-1", {"held"}));
    const int cupsJob = cupsJobIdOnQueue("QA");
    QVERIFY(cupsJob > 0);
    QCOMPARE(m_cupsd->run("lp", {"-i", QString::number(cupsJob), "-H", "indefinite"}), QString());
    QCOMPARE(m_cupsd->run("cupsenable", {"QA"}), QString());
    // The queue runs again; the job itself is held, and the message says why.
    const QString expected = QStringLiteral("printer \"QA\": job held in the queue (job-hold-until-specified)");
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const QList<QJsonObject> events = m_page->eventsOf("hold-1");
                     return !events.isEmpty() && events.last().value("message").toString() == expected;
                 },
                 10000),
             qPrintable(m_page->statesOf("hold-1").join(u' ')));
    QCOMPARE(m_cupsd->run("lp", {"-i", QString::number(cupsJob), "-H", "resume"}), QString());
    QVERIFY2(m_page->waitFor("hold-1", {"printed"}), qPrintable(m_page->statesOf("hold-1").join(u' ')));
    QCOMPARE(m_cupsd->jobLog("QA").size(), 1);
}

void TestJobFollow::spooledJobsFollowedAfterTheServiceIsKilled_data()
{
    QTest::addColumn<bool>("stoppedQueue");    // cupsdisable before, cupsenable after the restart
    QTest::addColumn<bool>("cupsdDownAtStart");   // the scheduler is down while the service starts
    QTest::newRow("held on a stopped queue") << true << false;
    QTest::newRow("spooled, a slow backend printing") << false << false;
    QTest::newRow("held on a stopped queue, cupsd down at the start") << true << true;
}

void TestJobFollow::spooledJobsFollowedAfterTheServiceIsKilled()
{
    QFETCH(bool, stoppedQueue);
    QFETCH(bool, cupsdDownAtStart);
    constexpr int kJobs = 3;
    if (stoppedQueue)
        QCOMPARE(m_cupsd->run("cupsdisable", {"QA"}), QString());
    else
        m_cupsd->setBackendDelay("QA", 1.0);
    startService();
    if (QTest::currentTestFailed())
        return;
    QStringList ids;
    for (int i = 0; i < kJobs; ++i) {
        ids << QStringLiteral("sp%1").arg(i);
        print(ids.last());
    }
    for (const QString& id : ids)
        QVERIFY2(m_page->waitFor(id, {stoppedQueue ? "held" : "spooled"}), qPrintable(m_page->statesOf(id).join(u' ')));
    killAndRestartService([&] {
        if (cupsdDownAtStart)
            m_cupsd->kill();
    });
    if (QTest::currentTestFailed())
        return;
    for (const QString& id : ids)
        m_page->status(id);
    if (!stoppedQueue)
        QVERIFY2(m_service->waitForOutput(QStringLiteral("jobs spooled to CUPS are followed there again")),
                 qPrintable(m_service->output()));
    if (cupsdDownAtStart) {
        for (const QString& id : ids) {
            const std::optional<QJsonObject> waiting = m_page->waitFor(id, {"held"});
            QVERIFY2(waiting, qPrintable(m_page->statesOf(id).join(u' ')));
            QVERIFY2(waiting->value("message").toString().startsWith("CUPS cannot be reached ("),
                     qPrintable(waiting->value("message").toString()));
        }
        QVERIFY2(m_cupsd->start(), qPrintable(m_cupsd->errorLog()));
        // CUPS still has them under their marks: spooled, not sent a second time.
        QVERIFY2(m_service->waitForOutput(QStringLiteral("had reached CUPS before it went away")),
                 qPrintable(m_service->output()));
    }
    if (stoppedQueue)
        QCOMPARE(m_cupsd->run("cupsenable", {"QA"}), QString());
    for (const QString& id : ids) {
        const std::optional<QJsonObject> printed = m_page->waitFor(id, {"printed", "failed"});
        QVERIFY2(printed, qPrintable(id + u' ' + m_page->statesOf(id).join(u' ')));
        QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    }
    QTest::qWait(500);
    const QHash<QString, int> written = writtenIds("QA", QStringLiteral("sp\\d"));
    for (const QString& id : ids)
        QVERIFY2(written.value(id) == 1, qPrintable(QStringLiteral("%1 written %2 times").arg(id).arg(written.value(id))));
    QCOMPARE(m_cupsd->jobLog("QA").size(), kJobs);
}

void TestJobFollow::jobSentToASilentSchedulerWaitsAndPrintsOnce()
{
    // A scheduler that stops answering (SIGSTOP) past [Limits] CupsTimeoutSec: the job waits as
    // for one that is down, and once the scheduler runs again it is looked for there under its
    // mark (its request may have got in) and printed once.
    startService("[Limits]\nCupsTimeoutSec=2\n");
    if (QTest::currentTestFailed())
        return;
    print("warm-1");   // the printer list and resolution are then known
    QVERIFY(m_page->waitFor("warm-1", {"printed"}));
    const pid_t cupsd = cupsdPid();
    QVERIFY(cupsd > 0);
    QCOMPARE(::kill(cupsd, SIGSTOP), 0);
    print("silent-1");
    const std::optional<QJsonObject> held = m_page->waitFor("silent-1", {"held", "failed"});
    ::kill(cupsd, SIGCONT);
    QVERIFY2(held, qPrintable(m_page->statesOf("silent-1").join(u' ')));
    QCOMPARE(held->value("state").toString(), QStringLiteral("held"));
    QVERIFY2(held->value("message").toString().contains(QStringLiteral("did not answer within 2 s")),
             qPrintable(held->value("message").toString()));
    const std::optional<QJsonObject> printed = m_page->waitFor("silent-1", {"printed", "failed"});
    QVERIFY2(printed, qPrintable(m_page->statesOf("silent-1").join(u' ')));
    QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    QTest::qWait(1500);
    qInfo("a job whose request reached a silent cupsd: %s",
          m_service->output().contains(QStringLiteral("had reached CUPS before it went away")) ? "found there, not sent again"
                                                                                               : "not there, sent again");
    QCOMPARE(writtenIds("QA", QStringLiteral("silent-1")).value(QStringLiteral("silent-1")), 1);
}

void TestJobFollow::networkPrinterThatDoesNotAnswerHoldsTheJob_data()
{
    QTest::addColumn<bool>("switchedOff");   // nobody listens until the job is held; else slow
    QTest::addColumn<int>("slowMs");         // a slow printer takes its connections this late
    QTest::addColumn<QString>("locale");     // the service's; CUPS's backends write in its language
    QTest::addColumn<QString>("backendSays");
    QTest::newRow("switched off, then on")
        << true << 0 << QString() << "The printer may not exist or is unavailable at this time.";
    QTest::newRow("switched off, the service in German")
        << true << 0 << "de_DE.UTF-8" << "Der Drucker existiert nicht oder ist zurzeit nicht verfügbar.";
    // Longer than the grace: the backend is connected and waits for the printer, which is no
    // reason to hold the job.
    QTest::newRow("slow, but there") << false << CupsJobFollower::kNotAnsweringMs + 3000 << QString() << QString();
}

void TestJobFollow::networkPrinterThatDoesNotAnswerHoldsTheJob()
{
    QFETCH(bool, switchedOff);
    QFETCH(int, slowMs);
    QFETCH(QString, locale);
    QFETCH(QString, backendSays);
    const quint16 port = FreePort();
    NetworkPrinter printer(port);
    if (!switchedOff) {
        QVERIFY(printer.switchOn());
        printer.takeConnectionsAfter(slowMs);
    }
    QVERIFY(m_cupsd->addSystemBackend("socket"));
    // lpadmin warns that raw queues are deprecated; the queue is made all the same.
    m_cupsd->run("lpadmin", {"-p", "Net", "-E", "-v", QStringLiteral("socket://127.0.0.1:%1").arg(port), "-m", "raw"});
    QVERIFY2(m_cupsd->run("lpstat", {"-v", "Net"}).contains(QString::number(port)), qPrintable(m_cupsd->errorLog()));
    startService({}, {"Kitchen=Net"}, locale);
    if (QTest::currentTestFailed())
        return;
    // The second waits in the queue behind the first.
    const QStringList ids{"net-1", "net-2"};
    for (const QString& id : ids) {
        print(id, 1, "spooled", "Kitchen");
        QVERIFY2(m_page->waitFor(id, {"spooled", "failed"}), qPrintable(m_page->statesOf(id).join(u' ')));
        QCOMPARE(m_page->statesOf(id).last(), QStringLiteral("spooled"));
    }
    QElapsedTimer spooled;
    spooled.start();
    if (switchedOff) {
        // The socket backend finds the port closed and tries again every few seconds; CUPS names
        // no reason, only the backend's message, and the queue's jobs are held once that lasted
        // the grace.
        const QString message = QStringLiteral("printer \"Net\": not answering (%1)").arg(backendSays);
        for (const QString& id : ids) {
            const std::optional<QJsonObject> held = m_page->waitFor(id, {"held", "printed", "failed"}, 30000);
            QVERIFY2(held, qPrintable(m_page->statesOf(id).join(u' ')));
            QCOMPARE(held->value("state").toString(), QStringLiteral("held"));
            QCOMPARE(held->value("message").toString(), message);
            QCOMPARE(held->value("printer").toString(), QStringLiteral("Net"));
            QVERIFY(m_service->waitForOutput(QStringLiteral("job \"%1\" held: ").arg(id) + message));
        }
        QVERIFY2(spooled.elapsed() >= CupsJobFollower::kNotAnsweringMs - 1000,
                 qPrintable(QString::number(spooled.elapsed())));
        QVERIFY(printer.switchOn());
    }
    for (const QString& id : ids) {
        const std::optional<QJsonObject> printed = m_page->waitFor(id, {"printed", "failed"}, 60000);
        QVERIFY2(printed, qPrintable(id + u' ' + m_page->statesOf(id).join(u' ')));
        QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    }
    qInfo("%s: both printed %.1f s after they were spooled", QTest::currentDataTag(), spooled.elapsed() / 1000.0);
    for (const QString& id : ids) {
        QStringList states = m_page->statesOf(id);
        QCOMPARE(states.mid(0, 3), QStringList({"queued", "printing", "spooled"}));
        // Once the printer takes it, it may complete before the next look finds it under way again.
        states.removeAll(QStringLiteral("spooled"));
        QCOMPARE(states, switchedOff ? QStringList({"queued", "printing", "held", "printed"})
                                     : QStringList({"queued", "printing", "printed"}));
    }
    // Each printed once: the connections that brought any bytes hold one whole job each, in order.
    QList<QByteArray> jobs = printer.received();
    jobs.removeAll(QByteArray());
    QCOMPARE(jobs.size(), ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        QCOMPARE(pdfMentions(jobs[i], ids[i]), 1);
        QCOMPARE(pdfMentions(jobs[i], ids[1 - i]), 0);
    }
}

QTEST_MAIN(TestJobFollow)
#include "tst_jobfollow.moc"
