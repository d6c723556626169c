#include "service/core/AppPaths.h"
#include "service/core/TKqLanguage.h"
#include "service/engines/Endpoints.h"
#include "service/server/TPrintThread.h"
#include "service/server/TServiceHost.h"
#include "tests/server/ServerTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <memory>

// Whole jobs through the running service: a real WebSocket client, the real worker and both
// engines. The aliases point at the built-in PDF printer, whose files this test reads back.
class TestPrintJobs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void twoJobsInOneMessagePrintInOrder();
    void documentMatchesInAnyCase();
    void resultCodes_data();
    void resultCodes();
    void jobOnInformationDocumentIsDropped();
    void engineErrorAnswersMinusOneAndNextJobRuns();
    void jobOfClosedConnectionStillPrints();
    void languageSwitchChangesLaterJobs();
    void jobsStartAtOnceWithoutGap();
    void jobsThatPrintNothingSkipTheGap();
    void connectionOverItsQueueLimitIsAnsweredMinusOne();
    void jobOverTheQueueBudgetIsAnsweredMinusOne();

private:
    struct Client
    {
        std::unique_ptr<QWebSocket> socket;
        QStringList replies;
        QList<qint64> replyTimesMs;
    };
    std::unique_ptr<Client> openClient(const QString& path);
    QStringList logLines() const;
    QStringList pdfTexts() const;
    void writeConfig(const QString& pdfFolder);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TServiceHost> m_host;
    std::unique_ptr<QSignalSpy> m_log;
    QElapsedTimer m_clock;
};

namespace {
QString receiptJob(const QString& text)
{
    return QStringLiteral("QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|%1"
                          "&horizontalline|5|14|70|1|#000000&qrcode|45|17|4|#000000|#FFFFFF|ORDER-1024")
        .arg(text);
}

QString pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished(20000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
}   // namespace

void TestPrintJobs::writeConfig(const QString& pdfFolder)
{
    QFile config(m_dir->filePath("config.ini"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    const QByteArray folder = pdfFolder.toUtf8();
    config.write("[Main]\r\nPdfOutputFolder=" + folder + "\r\n[Output]\r\nPdfOutputDir=" + folder + "\r\n");
}

void TestPrintJobs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    SetConfigDirOverride(m_dir->path());
    QFile aliases(m_dir->filePath("printer.ini"));
    QVERIFY(aliases.open(QIODevice::WriteOnly));
    aliases.write("Counter=QvPrint PDF\r\nKitchen=QvPrint PDF\r\n");
    aliases.close();
    writeConfig(m_dir->filePath("pdf"));

    m_host = std::make_unique<TServiceHost>();
    m_log = std::make_unique<QSignalSpy>(m_host.get(), &TServiceHost::logLine);
    m_host->CreateWorker();
    m_host->setWorkerLanguage(3);
    m_host->setServerPort(FreePort());
    m_host->StartService();
    QVERIFY(m_host->isStarted());
    m_clock.start();
}

void TestPrintJobs::cleanup()
{
    m_log.reset();
    m_host.reset();
    m_dir.reset();
}

std::unique_ptr<TestPrintJobs::Client> TestPrintJobs::openClient(const QString& path)
{
    auto client = std::make_unique<Client>();
    client->socket = std::make_unique<QWebSocket>();
    Client* raw = client.get();
    connect(raw->socket.get(), &QWebSocket::textMessageReceived, this, [this, raw](const QString& text) {
        raw->replies << text;
        raw->replyTimesMs << m_clock.elapsed();
    });
    raw->socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(m_host->serverPort()).arg(path)));
    if (!QTest::qWaitFor([raw] { return raw->socket->state() == QAbstractSocket::ConnectedState; }, 5000))
        qWarning("could not connect: %s", qPrintable(raw->socket->errorString()));
    return client;
}

QStringList TestPrintJobs::logLines() const
{
    QStringList lines;
    for (const QList<QVariant>& args : *m_log)
        lines << args.at(0).toString();
    return lines;
}

// Texts of the printed pages, in the order they were printed.
QStringList TestPrintJobs::pdfTexts() const
{
    QDir folder(m_dir->filePath("pdf"));
    QStringList texts;
    for (const QFileInfo& file : folder.entryInfoList({"*.pdf"}, QDir::Files, QDir::Name))
        texts << pdfText(file.filePath());
    return texts;
}

void TestPrintJobs::twoJobsInOneMessagePrintInOrder()
{
    auto client = openClient("/PrintReceipt");
    client->socket->sendTextMessage(receiptJob("Order 1") + "`" + receiptJob("Order 2") + "`");
    QTRY_COMPARE_WITH_TIMEOUT(client->replies, (QStringList{"1", "1"}), 15000);
    // The worker rests 500 ms after each job.
    QVERIFY(client->replyTimesMs.at(1) - client->replyTimesMs.at(0) >= 450);
    const QStringList texts = pdfTexts();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.at(0).contains("Order 1"), qPrintable(texts.at(0)));
    QVERIFY2(texts.at(1).contains("Order 2"), qPrintable(texts.at(1)));
    QCOMPARE(LinesContaining(logLines(), "127.0.0.1/PrintReceipt: PrintReceipt task printing completed.").size(), 2);
}

void TestPrintJobs::documentMatchesInAnyCase()
{
    auto client = openClient("/printreceipt");
    client->socket->sendTextMessage(receiptJob("lower case") + "`");
    QTRY_COMPARE_WITH_TIMEOUT(client->replies, QStringList{"1"}, 15000);
    QCOMPARE(LinesContaining(logLines(), "127.0.0.1/printreceipt: PrintReceipt task start...").size(), 1);
    const QStringList texts = pdfTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.at(0).contains("lower case"));
}

void TestPrintJobs::resultCodes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("lineParts");     // each must appear exactly once
    QTest::addColumn<QStringList>("absentParts");   // none may appear

    QTest::newRow("receipt without header")
        << "/PrintReceipt"
        << "label|5|4|70|8|Arial|12|#000000||1|1|x"
        << "-1" << QStringList{"PrintReceipt task start...", "：PrintFormat=", "：PrintValue="}
        << QStringList{"Printing failed", "Print error", "completed"};
    QTest::newRow("receipt header and items rejected")
        << "/PrintReceipt"
        << "QvPrintPaper|Counter|Custom|wide|60|1&label|5|x"
        << "-3"
        << QStringList{"PrintReceipt task start...", "return value - 2, error message: format error: ",
                       "return value - 3, error message: data error: "}
        << QStringList{"completed", "Print error"};
    QTest::newRow("ticket header and items rejected")
        << "/PrintTicket"
        << "QvPrintPaper|Kitchen|wide&label|x"
        << "-2" << QStringList{"PrintTicket task start...", "return value - 2, error message: format error: "}
        << QStringList{"return value - 3", "completed", "Print error"};
    QTest::newRow("ticket items rejected") << "/PrintTicket"
                                           << "QvPrintPaper|Kitchen|58|2|6|2|2|1.5&label|Arial|big|#000000|||x"
                                           << "-3" << QStringList{"return value - 3, error message: data error: "}
                                           << QStringList{"return value - 2", "completed"};
    QTest::newRow("ticket example prints")
        << "/PrintTicket"
        << "QvPrintPaper|Kitchen|58|2|6|2|2|1.5&label|Arial|14|#000000||1|Table 7&label|Arial|10|#000000|||Noodles |x2"
           "&qrcode|Arial|10|#000000|||Scan: |3|#000000|#FFFFFF|ORDER-1024&label|Arial|10|#000000|||Thank you"
        << "1" << QStringList{"PrintTicket task printing completed."} << QStringList{"Printing failed"};
}

void TestPrintJobs::resultCodes()
{
    QFETCH(QString, path);
    QFETCH(QString, job);
    QFETCH(QString, reply);
    QFETCH(QStringList, lineParts);
    QFETCH(QStringList, absentParts);

    auto client = openClient(path);
    client->socket->sendTextMessage(job + "`");
    QTRY_COMPARE_WITH_TIMEOUT(client->replies, QStringList{reply}, 15000);
    const QStringList lines = logLines();
    for (const QString& part : lineParts)
        QVERIFY2(LinesContaining(lines, part).size() == 1, qPrintable(part + "\n" + lines.join('\n')));
    for (const QString& part : absentParts)
        QVERIFY2(LinesContaining(lines, part).isEmpty(), qPrintable(part + "\n" + lines.join('\n')));
    if (reply == "-1") {
        // The two split lines are logged even when both texts are empty.
        QVERIFY(LinesContaining(lines, "127.0.0.1/PrintReceipt：PrintFormat=").at(0).endsWith("：PrintFormat="));
        QVERIFY(LinesContaining(lines, "127.0.0.1/PrintReceipt：PrintValue=").at(0).endsWith("：PrintValue="));
    }
    QCOMPARE(pdfTexts().size(), reply == "1" ? 1 : 0);
}

void TestPrintJobs::jobOnInformationDocumentIsDropped()
{
    auto client = openClient("/version");
    client->socket->sendTextMessage(receiptJob("never") + "`");
    QTRY_COMPARE(client->replies, QStringList{versionText()});
    QTRY_COMPARE(m_host->printThread()->queuedJobs(), 0);   // taken at its turn and dropped
    QTest::qWait(500);
    QCOMPARE(client->replies, QStringList{versionText()});
    QVERIFY(LinesContaining(logLines(), "task start").isEmpty());
    QCOMPARE(pdfTexts().size(), 0);
}

void TestPrintJobs::engineErrorAnswersMinusOneAndNextJobRuns()
{
    // The PDF folder cannot be created below a regular file: printing fails.
    QFile blocker(m_dir->filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    writeConfig(blocker.fileName() + "/pdf");

    auto client = openClient("/PrintReceipt");
    client->socket->sendTextMessage(receiptJob("fails") + "`QvPrintPaper|Counter|Custom|wide|60|1&label|5|x`");
    QTRY_COMPARE_WITH_TIMEOUT(client->replies, (QStringList{"-1", "-3"}), 15000);
    const QStringList errors = LinesContaining(logLines(), "127.0.0.1/PrintReceipt: Print error: ");
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.at(0).contains(blocker.fileName()), qPrintable(errors.at(0)));
}

void TestPrintJobs::jobOfClosedConnectionStillPrints()
{
    auto client = openClient("/PrintReceipt");
    client->socket->sendTextMessage(receiptJob("nobody waits") + "`");
    QTRY_COMPARE(m_host->printThread()->queuedJobs(), 1);
    client->socket->close();
    QTRY_VERIFY(m_host->clients().at(0).Guid.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(LinesContaining(logLines(), "PrintReceipt task printing completed.").size(), 1, 15000);
    const QStringList texts = pdfTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.at(0).contains("nobody waits"));
}

void TestPrintJobs::languageSwitchChangesLaterJobs()
{
    auto client = openClient("/PrintTicket");
    connect(client->socket.get(), &QWebSocket::textMessageReceived, this, [this] { m_host->setWorkerLanguage(6); });
    // The first job prints, so the rest after it (JobGapMs) leaves time for the switch; a job
    // that printed nothing has no rest after it.
    client->socket->sendTextMessage("QvPrintPaper|Kitchen|58|2|6|2|2|1.5&label|Arial|10|#000000|||x`"
                                    "QvPrintPaper|Kitchen|wide&label|x`");
    QTRY_COMPARE_WITH_TIMEOUT(client->replies, (QStringList{"1", "-2"}), 15000);
    // The first job ran in English; the switch at its reply comes before the second job's turn.
    TKqLanguage german;
    german.ChangeTo(6);
    const QString germanStart = german.GetSI(TMessage::TicketStarted, QString(), "127.0.0.1", "PrintTicket").mid(2);
    QVERIFY(!germanStart.isEmpty());
    const QStringList lines = logLines();
    QCOMPARE(LinesContaining(lines, "127.0.0.1/PrintTicket: PrintTicket task start...").size(), 1);
    QCOMPARE(LinesContaining(lines, germanStart).size(), 1);
    QVERIFY(lines.indexOf(QRegularExpression(".*PrintTicket task start.*")) <
            lines.indexOf(QRegularExpression(".*" + QRegularExpression::escape(germanStart))));
}

// An idle worker wakes for a job instead of polling, and JobGapMs=0 drops the rest after each
// job: eight jobs sent one after another's reply take far less than the 500 ms each that the
// old fixed rest alone would cost (3.5 s).
void TestPrintJobs::jobsStartAtOnceWithoutGap()
{
    QFile config(m_dir->filePath("config.ini"));
    QVERIFY(config.open(QIODevice::Append));
    config.write("[Queue]\r\nJobGapMs=0\r\n");
    config.close();
    auto client = openClient("/PrintReceipt");
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 1; i <= 8; ++i) {
        client->socket->sendTextMessage(receiptJob(QStringLiteral("Order %1").arg(i)) + "`");
        QTRY_COMPARE_WITH_TIMEOUT(client->replies.size(), i, 15000);
    }
    QCOMPARE(client->replies, QStringList(8, QStringLiteral("1")));
    QVERIFY2(elapsed.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(elapsed.elapsed())));
}

// The rest after a job paces printers: ten jobs refused for their header (JobGapMs left at its
// default of 500 ms) are all answered well before the 4.5 s that nine rests would take.
void TestPrintJobs::jobsThatPrintNothingSkipTheGap()
{
    auto client = openClient("/PrintReceipt");
    const QString refused =
        QStringLiteral("QvPrintPaper|Counter|Custom|20000|60|1&label|5|4|70|8|Arial|12|#000000||1|1|x`");
    QElapsedTimer elapsed;
    elapsed.start();
    client->socket->sendTextMessage(refused.repeated(10));
    QTRY_COMPARE_WITH_TIMEOUT(client->replies.size(), 10, 15000);
    QCOMPARE(client->replies, QStringList(10, QStringLiteral("-2")));
    QVERIFY2(elapsed.elapsed() < 4000, qPrintable(QStringLiteral("%1 ms").arg(elapsed.elapsed())));
}

// With MaxQueuedJobs=2, a connection's third waiting job is answered "-1" after the replies of
// the two before it, with one log line; other connections are served in their turn, and once
// its queue is empty the connection's jobs are taken again.
void TestPrintJobs::connectionOverItsQueueLimitIsAnsweredMinusOne()
{
    QFile config(m_dir->filePath("config.ini"));
    QVERIFY(config.open(QIODevice::Append));
    config.write("[Limits]\r\nMaxQueuedJobs=2\r\n[Queue]\r\nJobGapMs=0\r\n");
    config.close();

    TPrintThread worker;
    QStringList replies;
    QStringList lines;
    worker.m_doSendDataCallBackProcedure = [&](const QString& guid, const QString& data) {
        replies << guid + QLatin1Char(':') + data;
    };
    worker.m_doAddLogsCallBackProcedure = [&](const QString& line) { lines << line; };
    const QString headerError =
        QStringLiteral("QvPrintPaper|Counter|Custom|20000|60|1&label|5|4|70|8|Arial|12|||1|1|x");
    const QString itemError = QStringLiteral("QvPrintPaper|a|A4|0|0|1&label|1|2");
    auto enqueue = [&](const QString& guid, const QString& job) {
        worker.doEnqueue(QStringLiteral("10.0.0.7"), QStringLiteral("5000"), guid, QStringLiteral("PrintReceipt"), job);
    };
    enqueue("A", headerError);
    enqueue("A", itemError);
    enqueue("A", headerError);   // over the limit
    enqueue("B", itemError);
    enqueue("A", itemError);   // still refused: its earlier jobs wait
    QCOMPARE(worker.queuedJobs(), 3);
    const QStringList overLimit = lines.filter(QStringLiteral("are waiting"));
    QCOMPARE(overLimit.size(), 1);
    QVERIFY2(overLimit.first().contains(QStringLiteral("10.0.0.7:5000: 2 jobs of this connection are waiting")),
             qPrintable(overLimit.first()));

    worker.start();
    QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 5, 15000);
    // Each connection's replies in its own order; B's job takes its turn after A's first.
    QCOMPARE(replies, (QStringList{"A:-2", "B:-3", "A:-3", "A:-1", "A:-1"}));
    enqueue("A", itemError);
    QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 6, 15000);
    QCOMPARE(replies.last(), QStringLiteral("A:-3"));
    worker.Stop();
}

// With MaxQueuedBytes at its least (1 MiB), a job that does not fit beside those waiting is
// answered "-1" with a log line naming the setting: at once on a connection with nothing
// waiting, after the replies of its earlier jobs on one that has jobs waiting. A small job still
// fits, and the bytes of the jobs done are given back.
void TestPrintJobs::jobOverTheQueueBudgetIsAnsweredMinusOne()
{
    QFile config(m_dir->filePath("config.ini"));
    QVERIFY(config.open(QIODevice::Append));
    config.write("[Limits]\r\nMaxQueuedBytes=1048576\r\n[Queue]\r\nJobGapMs=0\r\n");
    config.close();

    TPrintThread worker;
    QStringList replies;
    QStringList lines;
    worker.m_doSendDataCallBackProcedure = [&](const QString& guid, const QString& data) {
        replies << guid + QLatin1Char(':') + data;
    };
    worker.m_doAddLogsCallBackProcedure = [&](const QString& line) { lines << line; };
    // 300000 characters hold 600000 bytes: one fits in 1 MiB, two do not.
    const QString big = QStringLiteral("QvPrintPaper|Counter|Custom|wide|60|1&label|") + QString(300000, u'x');
    const QString small = QStringLiteral("QvPrintPaper|a|A4|0|0|1&label|1|2");
    auto enqueue = [&](const QString& guid, const QString& job) {
        worker.doEnqueue(QStringLiteral("10.0.0.7"), QStringLiteral("5000"), guid, QStringLiteral("PrintReceipt"), job);
    };
    enqueue("A", big);
    enqueue("A", big);     // over the budget, after A's first reply
    enqueue("A", small);   // refused too: A's replies stay in order
    enqueue("B", big);     // over the budget, B has nothing waiting: at once
    enqueue("B", small);
    QCOMPARE(worker.queuedJobs(), 2);
    QVERIFY(worker.queueBudget().chargedBytes() > 600000);
    const QStringList over = lines.filter(QStringLiteral("bytes of [Limits] MaxQueuedBytes"));
    QCOMPARE(over.size(), 2);
    QVERIFY2(over.at(0).contains(QRegularExpression(
                 "10\\.0\\.0\\.7:5000: job answered -1: it needs \\d+ bytes and the jobs waiting to print hold \\d+ "
                 "of the 1048576 bytes of \\[Limits\\] MaxQueuedBytes; its further jobs are answered -1 until its "
                 "waiting jobs are done$")),
             qPrintable(over.at(0)));
    QVERIFY2(over.at(1).endsWith("bytes of [Limits] MaxQueuedBytes"), qPrintable(over.at(1)));
    QTRY_COMPARE(replies, QStringList{"B:-1"});

    worker.start();
    QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 5, 15000);
    QCOMPARE(replies.filter("A:"), (QStringList{"A:-3", "A:-1", "A:-1"}));
    QCOMPARE(replies.filter("B:"), (QStringList{"B:-1", "B:-3"}));
    QTRY_COMPARE(worker.queueBudget().chargedBytes(), 0);
    enqueue("B", big);
    QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 6, 15000);
    QCOMPARE(replies.last(), QStringLiteral("B:-3"));
    worker.Stop();
}

QTEST_MAIN(TestPrintJobs)
#include "tst_printjobs.moc"
