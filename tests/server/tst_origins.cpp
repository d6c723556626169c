#include "service/core/AppPaths.h"
#include "service/core/ServiceConfig.h"
#include "service/engines/Endpoints.h"
#include "service/server/OriginQuestion.h"
#include "service/server/TServiceHost.h"
#include "tests/server/ServerTestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <memory>

// Which web sites may print, through the running service: WebSocket clients that send an
// Origin as browsers do, the real worker printing to the built-in PDF printer.
class TestOrigins : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void jobsByOriginAndSetting_data();
    void jobsByOriginAndSetting();
    void askHoldsJobsUntilAnswered_data();
    void askHoldsJobsUntilAnswered();
    void heldJobsBeyondTheCapCloseTheConnection();

private:
    struct Client
    {
        std::unique_ptr<QWebSocket> socket;
        QStringList replies;
    };
    void startHost(const QByteArray& security);
    std::unique_ptr<Client> openClient(const QString& origin);
    QStringList logLines() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TServiceHost> m_host;
    std::unique_ptr<QSignalSpy> m_log;
};

namespace {
const QString kTicket = QStringLiteral("QvPrintPaper|Kitchen|58|2|6|2|2|1.5&label|Arial|14|#000000||1|Table 7");

// Answers through the test: questions are kept until the test answers them.
class RecordedQuestion final : public TOriginQuestion
{
public:
    void ask(const QString& origin, std::function<void(bool)> answer) override
    {
        asked << origin;
        answers << std::move(answer);
    }
    QStringList asked;
    QList<std::function<void(bool)>> answers;
};
}   // namespace

void TestOrigins::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    SetConfigDirOverride(m_dir->path());
    QFile aliases(m_dir->filePath("printer.ini"));
    QVERIFY(aliases.open(QIODevice::WriteOnly));
    aliases.write("Kitchen=QvPrint PDF\r\n");
}

void TestOrigins::cleanup()
{
    m_log.reset();
    m_host.reset();
    m_dir.reset();
}

void TestOrigins::startHost(const QByteArray& security)
{
    QFile config(m_dir->filePath("config.ini"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[Output]\r\nPdfOutputDir=" + m_dir->filePath("pdf").toUtf8() + "\r\n[Queue]\r\nJobGapMs=0\r\n" +
                 security);
    config.close();
    m_host = std::make_unique<TServiceHost>();
    m_log = std::make_unique<QSignalSpy>(m_host.get(), &TServiceHost::logLine);
    m_host->CreateWorker();
    m_host->setWorkerLanguage(3);   // English job lines
    m_host->setServerPort(FreePort());
    m_host->StartService();
    QVERIFY(m_host->isStarted());
}

std::unique_ptr<TestOrigins::Client> TestOrigins::openClient(const QString& origin)
{
    auto client = std::make_unique<Client>();
    client->socket = std::make_unique<QWebSocket>(origin);
    Client* raw = client.get();
    connect(raw->socket.get(), &QWebSocket::textMessageReceived, this,
            [raw](const QString& text) { raw->replies << text; });
    raw->socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/PrintTicket").arg(m_host->serverPort())));
    if (!QTest::qWaitFor([raw] { return raw->socket->state() == QAbstractSocket::ConnectedState; }, 5000))
        qWarning("could not connect: %s", qPrintable(raw->socket->errorString()));
    return client;
}

QStringList TestOrigins::logLines() const
{
    QStringList lines;
    for (const QList<QVariant>& args : *m_log)
        lines << args.at(0).toString();
    return lines;
}

void TestOrigins::jobsByOriginAndSetting_data()
{
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QString>("origin");   // {own} stands for the built-in page's origin
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("logPart");   // a line that must appear, or empty

    const QString refused = QStringLiteral("127.0.0.1/PrintTicket: job from %1 refused: the origin is not allowed "
                                           "in [Security] of config.ini");
    const QString printed = QStringLiteral("PrintTicket task printing completed.");
    const QString howToAllow = QStringLiteral("127.0.0.1/PrintTicket: UnknownOrigins=ask needs the window to ask; "
                                              "to let https://other.example print, run QvPrint --allow-site "
                                              "https://other.example or add it to [Security] AllowedOrigins of "
                                              "config.ini");
    struct Row
    {
        const char* origin;
        const char* allow;
        const char* ask;
        const char* deny;
    };
    const Row rows[] = {
        {"https://pos.example.com", "1", "1", "1"},
        {"https://till.shop.example", "1", "1", "1"},
        {"https://other.example", "1", "-1", "-1"},
        {"", "1", "1", "1"},
        {"{own}", "1", "1", "1"},
    };
    for (const Row& row : rows) {
        const QString origin = QString::fromLatin1(row.origin);
        for (const auto& [choice, reply] : {std::pair{"allow", row.allow}, {"ask", row.ask}, {"deny", row.deny}}) {
            QString logPart = QLatin1String(reply) == u"1" ? printed : refused.arg(origin);
            if (QLatin1String(choice) == u"ask" && QLatin1String(reply) == u"-1")
                logPart = howToAllow;
            const char* name = origin.isEmpty() ? "no Origin" : origin == u"{own}" ? "built-in page" : row.origin;
            QTest::addRow("%s %s", choice, name)
                << QString::fromLatin1(choice) << origin << QString::fromLatin1(reply) << logPart;
        }
    }
}

void TestOrigins::jobsByOriginAndSetting()
{
    QFETCH(QString, unknown);
    QFETCH(QString, origin);
    QFETCH(QString, reply);
    QFETCH(QString, logPart);
    startHost("[Security]\r\nAllowedOrigins=https://pos.example.com,https://*.shop.example\r\nUnknownOrigins=" +
              unknown.toUtf8() + "\r\n");
    origin.replace("{own}", QStringLiteral("http://127.0.0.1:%1").arg(m_host->serverPort()));
    auto client = openClient(origin);
    client->socket->sendTextMessage(kTicket + "`" + kTicket + "`");
    QTRY_COMPARE_WITH_TIMEOUT(client->replies, (QStringList{reply, reply}), 20000);
    QCOMPARE(LinesContaining(logLines(), logPart).size(), reply == "1" ? 2 : (unknown == "ask" ? 1 : 2));
    // The information replies do not depend on the origin.
    auto info = std::make_unique<QWebSocket>(origin);
    QStringList answers;
    connect(info.get(), &QWebSocket::textMessageReceived, this, [&](const QString& text) { answers << text; });
    info->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/version").arg(m_host->serverPort())));
    QTRY_VERIFY_WITH_TIMEOUT(info->state() == QAbstractSocket::ConnectedState, 5000);
    info->sendTextMessage("x");
    QTRY_COMPARE_WITH_TIMEOUT(answers, QStringList{versionText()}, 5000);
}

void TestOrigins::askHoldsJobsUntilAnswered_data()
{
    QTest::addColumn<bool>("allow");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("allowedList");
    QTest::addColumn<QString>("deniedList");
    QTest::newRow("Allow") << true << "1"
                           << "https://pos.example.com,https://new.example"
                           << "";
    QTest::newRow("Deny") << false << "-1"
                          << "https://pos.example.com"
                          << "https://new.example";
}

void TestOrigins::askHoldsJobsUntilAnswered()
{
    QFETCH(bool, allow);
    QFETCH(QString, reply);
    QFETCH(QString, allowedList);
    QFETCH(QString, deniedList);
    startHost("[Security]\r\nAllowedOrigins=https://pos.example.com\r\nUnknownOrigins=ask\r\n");
    RecordedQuestion question;
    m_host->setOriginQuestion(&question);

    auto first = openClient("https://new.example");
    auto second = openClient("https://new.example");
    auto local = openClient(QString());
    first->socket->sendTextMessage(kTicket + "`" + kTicket + "`");
    second->socket->sendTextMessage(kTicket + "`");
    // Other connections are served while the question is open; the site is asked about once.
    local->socket->sendTextMessage(kTicket + "`");
    QTRY_COMPARE_WITH_TIMEOUT(local->replies, QStringList{"1"}, 20000);
    QCOMPARE(question.asked, QStringList{"https://new.example"});
    QVERIFY(first->replies.isEmpty());
    QVERIFY(second->replies.isEmpty());

    question.answers.takeFirst()(allow);
    QTRY_COMPARE_WITH_TIMEOUT(first->replies, (QStringList{reply, reply}), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(second->replies, QStringList{reply}, 20000);
    const TServiceConfig config;
    QCOMPARE(config.read(ConfigKeys::AllowedOrigins), allowedList);
    QCOMPARE(config.read(ConfigKeys::DeniedOrigins), deniedList);
    QCOMPARE(LinesContaining(logLines(), QStringLiteral("https://new.example %1 to print (remembered in config.ini)")
                                             .arg(allow ? "allowed" : "denied"))
                 .size(),
             1);

    // The answer stands: a later connection from the site is not asked about again.
    auto later = openClient("https://new.example");
    later->socket->sendTextMessage(kTicket + "`");
    QTRY_COMPARE_WITH_TIMEOUT(later->replies, QStringList{reply}, 20000);
    QCOMPARE(question.asked.size(), 1);
    m_host->setOriginQuestion(nullptr);
}

void TestOrigins::heldJobsBeyondTheCapCloseTheConnection()
{
    // Nobody answers the question: a page may hold MaxQueuedJobs jobs, not more.
    startHost("[Limits]\r\nMaxQueuedJobs=2\r\n[Security]\r\nUnknownOrigins=ask\r\n");
    RecordedQuestion question;
    m_host->setOriginQuestion(&question);
    auto page = openClient("https://new.example");
    page->socket->sendTextMessage(kTicket + "`" + kTicket + "`");
    QTRY_COMPARE_WITH_TIMEOUT(question.asked, QStringList{"https://new.example"}, 5000);
    QCOMPARE(page->socket->state(), QAbstractSocket::ConnectedState);
    page->socket->sendTextMessage(kTicket + "`");
    QTRY_COMPARE_WITH_TIMEOUT(page->socket->state(), QAbstractSocket::UnconnectedState, 5000);
    QVERIFY(page->replies.isEmpty());
    QCOMPARE(LinesContaining(logLines(),
                             QStringLiteral("connection closed: 2 jobs from https://new.example already wait for the "
                                            "answer to print"))
                 .size(),
             1);
    m_host->setOriginQuestion(nullptr);
}

QTEST_MAIN(TestOrigins)
#include "tst_origins.moc"
