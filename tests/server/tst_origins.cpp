/*
 * Starts a real service host and connects to it with chosen Origins to see which sites may print
 * or read the printer list. startHost writes config.ini into the directory made by init and then
 * starts the host, so init has to run first; openClient connects a page and gathers its replies.
 * Where unknown sites are to be asked about, RecordedQuestion takes the user's place and keeps the
 * callbacks until a test calls them. Results are judged by the replies, the log lines and the
 * lists remembered in config.ini.
 */
#include "service/core/AppPaths.h"
#include "service/core/ServiceConfig.h"
#include "service/engines/Endpoints.h"
#include "service/server/OriginQuestion.h"
#include "service/server/PrinterListReply.h"
#include "service/server/TPrintThread.h"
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
    // QtTest calls init before and cleanup after every test and every data row, so a remembered
    // answer in one row's config.ini cannot influence the next row.
    void init();
    void cleanup();
    void jobsByOriginAndSetting_data();
    void jobsByOriginAndSetting();
    void askHoldsJobsUntilAnswered_data();
    void askHoldsJobsUntilAnswered();
    void heldJobsBeyondTheCapCloseTheConnection();
    void questionsOnePerSiteAFewAtOnceWithdrawnWhenPagesGo();
    void heldJobsAnsweredAfterAskTimeout();
    void heldJobsCountAgainstTheQueueBudget();
    void printerListFollowsTheOriginRules_data();
    void printerListFollowsTheOriginRules();

private:
    // One page and the texts it has received, in order of arrival. It lives on the heap because
    // the receiving lambda keeps its address, which must stay the same when the owning pointer is
    // moved, for example into a vector.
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
// One job without its closing grave accent; tests add it, so kTicket + "`" + kTicket + "`" makes
// two jobs in one message. Kitchen is an alias that init defines.
const QString kTicket = QStringLiteral("QvPrintPaper|Kitchen|58|2|6|2|2|1.5&label|Arial|14|#000000||1|Table 7");

// Answers through the test: questions are kept until the test answers them.
class RecordedQuestion final : public TOriginQuestion
{
public:
    // Returns without an answer, which forces the service to hold the site's jobs. The stored
    // callback is called later with true to allow the site or false to deny it.
    void ask(const QString& origin, std::function<void(bool)> answer) override
    {
        asked << origin;
        answers << std::move(answer);
    }
    // Records the site but leaves its callback in answers, so a test can still give an answer that
    // comes too late.
    void withdraw(const QString& origin) override { withdrawn << origin; }
    QStringList asked;
    // Runs in step with asked as long as nothing is taken out: answers.at(0) belongs to
    // asked.at(0).
    QList<std::function<void(bool)>> answers;
    QStringList withdrawn;
};
}   // namespace

void TestOrigins::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Set before any host or TServiceConfig exists, so that both work on the temporary directory
    // and not on the user's own configuration.
    SetConfigDirOverride(m_dir->path());
    QFile aliases(m_dir->filePath("printer.ini"));
    QVERIFY(aliases.open(QIODevice::WriteOnly));
    // Sends jobs for Kitchen to the PDF printer, so no device is needed. The text reaches the disk
    // when aliases is destroyed at the end of init, before a host starts.
    aliases.write("Kitchen=QvPrint PDF\r\n");
}

void TestOrigins::cleanup()
{
    // Released in reverse order of creation: the spy watches the host, and the host works with
    // files in the directory, which therefore goes last.
    m_log.reset();
    m_host.reset();
    m_dir.reset();
}

// security is raw INI text put behind the [Queue] section, so it must begin with a section header
// of its own. It may hold several sections, such as [Limits] followed by [Security].
void TestOrigins::startHost(const QByteArray& security)
{
    QFile config(m_dir->filePath("config.ini"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[Output]\r\nPdfOutputDir=" + m_dir->filePath("pdf").toUtf8() + "\r\n[Queue]\r\nJobGapMs=0\r\n" +
                 security);
    // Closed before the host is made, so the whole text is on disk when the service reads its
    // settings.
    config.close();
    m_host = std::make_unique<TServiceHost>();
    // Attached before StartService, so lines logged during the start are recorded too.
    m_log = std::make_unique<QSignalSpy>(m_host.get(), &TServiceHost::logLine);
    m_host->CreateWorker();
    m_host->setWorkerLanguage(3);   // English job lines
    // The port differs from run to run; tests get it back from serverPort() to build their
    // addresses.
    m_host->setServerPort(FreePort());
    m_host->StartService();
    QVERIFY(m_host->isStarted());
}

// Waits up to 5 s for the handshake while events are processed. A failed connection is warned
// about and the client returned all the same, so the result is never null but may be unconnected;
// the caller then sees missing replies.
std::unique_ptr<TestOrigins::Client> TestOrigins::openClient(const QString& origin)
{
    auto client = std::make_unique<Client>();
    // QWebSocket sends its constructor argument as the Origin header and leaves the header out for
    // an empty string, which is how the rows without an Origin work.
    client->socket = std::make_unique<QWebSocket>(origin);
    // The lambda gets the plain pointer because client itself is moved out to the caller on
    // return, while the object it points to stays in place.
    Client* raw = client.get();
    connect(raw->socket.get(), &QWebSocket::textMessageReceived, this,
            [raw](const QString& text) { raw->replies << text; });
    raw->socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/PrintTicket").arg(m_host->serverPort())));
    if (!QTest::qWaitFor([raw] { return raw->socket->state() == QAbstractSocket::ConnectedState; }, 5000))
        qWarning("could not connect: %s", qPrintable(raw->socket->errorString()));
    return client;
}

// Returns the lines recorded since startHost, not just new ones, so the counts in the tests cover
// the whole test up to that moment.
QStringList TestOrigins::logLines() const
{
    QStringList lines;
    for (const QList<QVariant>& args : *m_log)
        lines << args.at(0).toString();
    return lines;
}

// Makes 21 rows: five origins under three choices each give 15, and three unusual spellings of the
// choice with two origins each add 6.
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
    // The expected reply to a job under UnknownOrigins=allow, ask and deny: "1" for printed, "-1"
    // for refused.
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
            // Gives the empty origin and the {own} placeholder readable row names for the test
            // output.
            const char* name = origin.isEmpty() ? "no Origin" : origin == u"{own}" ? "built-in page" : row.origin;
            QTest::addRow("%s %s", choice, name)
                << QString::fromLatin1(choice) << origin << QString::fromLatin1(reply) << logPart;
        }
    }
    // A choice with a comment is read without it; one that cannot be read refuses unknown sites
    // (the list names sites), and listed ones still print.
    for (const char* choice : {"deny ; set by IT", "dney", "deny, please"}) {
        QTest::addRow("%s https://other.example", choice) << QString::fromLatin1(choice) << "https://other.example"
                                                          << "-1" << refused.arg("https://other.example");
        QTest::addRow("%s https://pos.example.com", choice) << QString::fromLatin1(choice) << "https://pos.example.com"
                                                            << "1" << printed;
    }
}

void TestOrigins::jobsByOriginAndSetting()
{
    QFETCH(QString, unknown);
    QFETCH(QString, origin);
    QFETCH(QString, reply);
    QFETCH(QString, logPart);
    // The choice goes into the file verbatim, so a spelling such as "deny ; set by IT" reaches the
    // service's own parsing with its comment.
    startHost("[Security]\r\nAllowedOrigins=https://pos.example.com,https://*.shop.example\r\nUnknownOrigins=" +
              unknown.toUtf8() + "\r\n");
    // The port is known only once the host runs, so the placeholder is filled in here and not in
    // the data function.
    origin.replace("{own}", QStringLiteral("http://127.0.0.1:%1").arg(m_host->serverPort()));
    auto client = openClient(origin);
    client->socket->sendTextMessage(kTicket + "`" + kTicket + "`");
    QTRY_COMPARE_WITH_TIMEOUT(client->replies, (QStringList{reply, reply}), 20000);
    // Two printed jobs log two completion lines, and two jobs refused under deny log two refusals.
    // Under ask without a window the advice is logged once for both jobs, hence 1.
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
    // The lists as config.ini must hold them after the answer. Allow adds the site behind the
    // entry already in AllowedOrigins; Deny leaves that list alone and puts the site into
    // DeniedOrigins.
    QTest::newRow("Allow") << true << "1"
                           << "https://pos.example.com,https://new.example"
                           << "";
    QTest::newRow("Deny") << false << "-1"
                          << "https://pos.example.com"
                          << "https://new.example";
}

// Two pages of one unknown site hold three jobs between them, while a third client without an
// Origin prints unasked. A single answer has to release all three held jobs and be remembered for
// later connections.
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
    // Held jobs get no reply at all yet, neither "1" nor "-1", so a page cannot mistake waiting
    // for a refusal.
    QVERIFY(first->replies.isEmpty());
    QVERIFY(second->replies.isEmpty());

    // Called once for the site, not once per page: first then gets two replies and second one,
    // matching the jobs they sent.
    question.answers.takeFirst()(allow);
    QTRY_COMPARE_WITH_TIMEOUT(first->replies, (QStringList{reply, reply}), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(second->replies, QStringList{reply}, 20000);
    // Created after the replies have come, so what it reads from config.ini includes the answer.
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
    // question lives on this function's stack, while the host lives on until cleanup. Detaching it
    // here keeps the host from calling a destroyed object when the pages close.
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
    // Once the question is asked, the message with the two jobs has been taken up. The connection
    // must still be open then, since two jobs are exactly the cap; the third one goes over it.
    QTRY_COMPARE_WITH_TIMEOUT(question.asked, QStringList{"https://new.example"}, 5000);
    QCOMPARE(page->socket->state(), QAbstractSocket::ConnectedState);
    page->socket->sendTextMessage(kTicket + "`");
    QTRY_COMPARE_WITH_TIMEOUT(page->socket->state(), QAbstractSocket::UnconnectedState, 5000);
    // The close comes without replies, for the two held jobs as well as for the third.
    QVERIFY(page->replies.isEmpty());
    QCOMPARE(LinesContaining(logLines(),
                             QStringLiteral("connection closed: 2 jobs from https://new.example already wait for the "
                                            "answer to print"))
                 .size(),
             1);
    m_host->setOriginQuestion(nullptr);
}

// Takes the questions from opening through the limit and withdrawal to a freed place. The steps
// build on each other: the withdrawal of the first site's question is what lets the extra site be
// asked about at the end.
void TestOrigins::questionsOnePerSiteAFewAtOnceWithdrawnWhenPagesGo()
{
    startHost("[Security]\r\nUnknownOrigins=ask\r\n");
    RecordedQuestion question;
    m_host->setOriginQuestion(&question);
    const auto site = [](int n) { return QStringLiteral("https://site%1.example").arg(n); };

    // Two pages of the first site, one of each further site up to the most questions open.
    std::vector<std::unique_ptr<Client>> pages;
    // Pages 0 and 1 both come from site 1, since the loop starts at 1 again; the closing steps
    // below rely on these two positions.
    pages.push_back(openClient(site(1)));
    for (int n = 1; n <= kMaxOpenOriginQuestions; ++n)
        pages.push_back(openClient(site(n)));
    for (const auto& page : pages)
        page->socket->sendTextMessage(kTicket + "`");
    // One entry per site in the order of the jobs, although site 1 sent two jobs from two pages.
    QStringList expected;
    for (int n = 1; n <= kMaxOpenOriginQuestions; ++n)
        expected << site(n);
    QTRY_COMPARE(question.asked, expected);

    // One site more: refused at once, nobody asked.
    auto extra = openClient(site(9));
    extra->socket->sendTextMessage(kTicket + "`");
    QTRY_COMPARE(extra->replies, QStringList{"-1"});
    QCOMPARE(question.asked, expected);
    QCOMPARE(LinesContaining(logLines(), QStringLiteral("127.0.0.1/PrintTicket: job from %1 refused: %2 questions "
                                                        "about web sites are open already; it is asked about at "
                                                        "a later job once one is answered")
                                             .arg(site(9))
                                             .arg(kMaxOpenOriginQuestions))
                 .size(),
             1);

    // The first site's question stays while one of its pages waits, and goes with the last.
    pages.at(0)->socket->close();
    // Waits until the host has noticed the close. Without this, withdrawn could be empty merely
    // because nothing had happened yet.
    QTRY_COMPARE(LinesContaining(logLines(), "Disconnected.").size(), 1);
    QVERIFY(question.withdrawn.isEmpty());
    pages.at(1)->socket->close();
    QTRY_COMPARE(question.withdrawn, QStringList{site(1)});
    QCOMPARE(LinesContaining(logLines(), QStringLiteral("The question whether %1 may print is withdrawn: no page "
                                                        "from it is open any more")
                                             .arg(site(1)))
                 .size(),
             1);
    // A withdrawn question's late answer changes nothing; the freed place asks the next site.
    question.answers.at(0)(true);
    // The callback called above belongs to site 1. Although it said true, the site must not turn
    // up in the remembered list.
    QCOMPARE(TServiceConfig().read(ConfigKeys::AllowedOrigins), QString());
    extra->socket->sendTextMessage(kTicket + "`");
    QTRY_COMPARE(question.asked.size(), kMaxOpenOriginQuestions + 1);
    QCOMPARE(question.asked.last(), site(9));
    // Still just the reply to the first, refused job: the second one is held behind the new
    // question and has no reply yet.
    QCOMPARE(extra->replies, QStringList{"-1"});
    m_host->setOriginQuestion(nullptr);
}

// With AskTimeoutSec=1 the timeout answers the held jobs but leaves the question itself open, so
// the two are checked separately.
void TestOrigins::heldJobsAnsweredAfterAskTimeout()
{
    startHost("[Security]\r\nUnknownOrigins=ask\r\nAskTimeoutSec=1\r\n");
    RecordedQuestion question;
    m_host->setOriginQuestion(&question);
    auto page = openClient("https://new.example");
    page->socket->sendTextMessage(kTicket + "`" + kTicket + "`");
    QTRY_COMPARE(question.asked, QStringList{"https://new.example"});
    // 300 ms lies well within the 1 s limit, so a reply by now would mean the jobs were not held.
    QTest::qWait(300);
    QVERIFY(page->replies.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(page->replies, (QStringList{"-1", "-1"}), 5000);
    QCOMPARE(LinesContaining(logLines(), "127.0.0.1/PrintTicket: no answer within 1 s whether https://new.example may "
                                         "print ([Security] AskTimeoutSec); 2 held jobs answered -1, the question "
                                         "stays open")
                 .size(),
             1);
    QVERIFY(question.withdrawn.isEmpty());

    // The question stays open: the next job waits for it, and the answer prints it.
    page->socket->sendTextMessage(kTicket + "`");
    // Again shorter than the timeout: the new job is still waiting, the count stays at the two
    // earlier replies, and the answer below arrives in time to print it.
    QTest::qWait(300);
    QCOMPARE(page->replies.size(), 2);
    question.answers.takeFirst()(true);
    QTRY_COMPARE_WITH_TIMEOUT(page->replies, (QStringList{"-1", "-1", "1"}), 20000);
    QCOMPARE(question.asked.size(), 1);
    m_host->setOriginQuestion(nullptr);
}

void TestOrigins::heldJobsCountAgainstTheQueueBudget()
{
    // 300000 characters hold 600000 bytes: the second such job does not fit in 1 MiB.
    startHost("[Limits]\r\nMaxQueuedBytes=1048576\r\n[Security]\r\nUnknownOrigins=ask\r\n");
    RecordedQuestion question;
    m_host->setOriginQuestion(&question);
    auto page = openClient("https://new.example");
    // At two bytes per character the x's alone take 600000 bytes. Two such jobs need at least
    // 1200000, more than the 1048576 allowed.
    const QString big = QStringLiteral("QvPrintPaper|Kitchen|wide&label|") + QString(300000, u'x') + "`";
    page->socket->sendTextMessage(big + big + kTicket + "`");
    QTRY_COMPARE(question.asked, QStringList{"https://new.example"});
    // The second job is refused and logged while the question is still open; the page learns of it
    // later, as the next check shows.
    QTRY_VERIFY(!LinesContaining(logLines(), "bytes of [Limits] MaxQueuedBytes").isEmpty());
    QVERIFY(page->replies.isEmpty());   // its reply comes after the held job's
    // A job waiting for an answer is charged although it may not print yet. The check is "at
    // least" because the job's other text counts on top of the x's.
    QVERIFY(m_host->printThread()->queueBudget().chargedBytes() >= 600000);

    question.answers.takeFirst()(true);
    // Replies keep the order of the jobs: the first job's -2 comes before the second's -1, even
    // though that refusal was settled earlier.
    QTRY_COMPARE_WITH_TIMEOUT(page->replies, (QStringList{"-2", "-1", "-1"}), 20000);
    // The whole charge must be given back once the jobs are done; a remainder would reduce the
    // room for later jobs.
    QTRY_COMPARE(m_host->printThread()->queueBudget().chargedBytes(), 0);
    m_host->setOriginQuestion(nullptr);
}

void TestOrigins::printerListFollowsTheOriginRules_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("answered");
    QTest::newRow("allowed origin") << "https://pos.example.com" << true;
    QTest::newRow("no Origin") << "" << true;
    QTest::newRow("denied origin") << "https://other.example" << false;
}

// /printers from a denied origin is answered "-1" (one log line however often it asks) and
// never asks CUPS; an allowed page gets the list, and beyond its requests per second "-1".
void TestOrigins::printerListFollowsTheOriginRules()
{
    QFETCH(QString, origin);
    QFETCH(bool, answered);
    startHost("[Security]\r\nAllowedOrigins=https://pos.example.com\r\nUnknownOrigins=deny\r\n");
    // Set up by hand because openClient connects to /PrintTicket, while this test needs /printers.
    auto client = std::make_unique<Client>();
    client->socket = std::make_unique<QWebSocket>(origin);
    Client* raw = client.get();
    connect(raw->socket.get(), &QWebSocket::textMessageReceived, this,
            [raw](const QString& text) { raw->replies << text; });
    raw->socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/printers").arg(m_host->serverPort())));
    QTRY_COMPARE(raw->socket->state(), QAbstractSocket::ConnectedState);
    // Three times the limit, so that some requests are refused even if the burst spans two
    // seconds: at most twice the limit is answered, which leaves at least one limit's worth of
    // "-1".
    const int requests = 3 * kPrinterListRequestsPerSecond;
    for (int i = 0; i < requests; ++i)
        raw->socket->sendTextMessage("?");
    QTRY_COMPARE_WITH_TIMEOUT(raw->replies.size(), requests, 20000);
    // A list reply begins with a square bracket and a refusal is "-1", so the first character
    // tells them apart.
    const QStringList lists = raw->replies.filter(QRegularExpression("^\\["));
    const QString refusedLine = QStringLiteral("127.0.0.1/printers: printer list from %1 refused").arg(origin);
    if (answered) {
        // The others of that second are refused; all of them come from one look-up.
        // The burst may straddle two seconds on a busy machine.
        QVERIFY2(lists.size() >= kPrinterListRequestsPerSecond && lists.size() <= 2 * kPrinterListRequestsPerSecond,
                 qPrintable(raw->replies.join(' ')));
        QCOMPARE(raw->replies.count("-1"), requests - lists.size());
        QCOMPARE(m_host->printerList().lookUps(), 1);
        QCOMPARE(LinesContaining(logLines(), "requests for the printer list in one second").size(), 1);
        QVERIFY(LinesContaining(logLines(), refusedLine).isEmpty());
    } else {
        // A denied page still gets one reply per request, so a page that counts its replies is not
        // left waiting.
        QCOMPARE(raw->replies, QStringList(requests, "-1"));
        QCOMPARE(m_host->printerList().lookUps(), 0);
        QCOMPARE(LinesContaining(logLines(), refusedLine).size(), 1);
    }
}

QTEST_MAIN(TestOrigins)
#include "tst_origins.moc"
