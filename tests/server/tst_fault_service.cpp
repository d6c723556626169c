// The running service when what a job depends on fails: CUPS accepts and never answers, a
// picture server never answers, sends a body without end, or redirects to another host. Each
// job is answered with the right code and log line within its time-out, and another
// connection's /version is answered meanwhile, before the failing job's time-out ends.
#include "service/core/AppPaths.h"
#include "service/engines/Endpoints.h"
#include "service/server/TServiceHost.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/support/CupsSocketStandIn.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <memory>

namespace {
// Goes into config.ini as both time-outs and also sets the bounds the tests measure against, so
// the two cannot drift apart.
constexpr int kTimeoutSec = 3;
constexpr qint64 kTimeoutMs = kTimeoutSec * 1000;

// A receipt with one label and, unless picture is empty, an image element after it. The alias
// decides which printer the job needs.
QString receiptJob(const QString& alias, const QString& picture)
{
    QString job =
        QStringLiteral("QvPrintPaper|%1|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order 5").arg(alias);
    if (!picture.isEmpty())
        job += QStringLiteral("&image|5|20|20|20|") + picture;
    return job;
}
}   // namespace

class TestFaultService : public QObject
{
    Q_OBJECT

private:
    // One connection together with what came back over it. Its address must not change, because
    // the socket's handler writes through a plain pointer to it; hence the unique_ptr around it.
    struct Client
    {
        std::unique_ptr<QWebSocket> socket;
        QStringList replies;
        // Time on m_clock of the first reply; -1 until there is one.
        qint64 firstReplyMs = -1;
    };

    QTemporaryDir m_dir;
    LoopbackHttpServer m_pictures;
    LoopbackHttpServer m_elsewhere;   // the same machine under another host name
    // Must live as long as the host, whose threads connect to this socket.
    std::unique_ptr<CupsSocketStandIn> m_silentCups;
    std::unique_ptr<TServiceHost> m_host;
    std::unique_ptr<QSignalSpy> m_log;
    // One clock for all connections, so that reply times of different clients can be compared.
    QElapsedTimer m_clock;

    // Opens a connection and waits up to 5 s for it. A failure is only a warning here: the caller
    // then fails at the reply it never gets. Receiving is set up before the opening, so the first
    // reply is always timed.
    std::unique_ptr<Client> openClient(const QString& path)
    {
        auto client = std::make_unique<Client>();
        client->socket = std::make_unique<QWebSocket>();
        Client* raw = client.get();
        connect(raw->socket.get(), &QWebSocket::textMessageReceived, this, [this, raw](const QString& text) {
            raw->replies << text;
            if (raw->firstReplyMs < 0)
                raw->firstReplyMs = m_clock.elapsed();
        });
        raw->socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(m_host->serverPort()).arg(path)));
        if (!QTest::qWaitFor([raw] { return raw->socket->state() == QAbstractSocket::ConnectedState; }, 5000))
            qWarning("could not connect: %s", qPrintable(raw->socket->errorString()));
        return client;
    }
    // A copy of the lines logged so far, since m_log was last cleared.
    QStringList logLines() const
    {
        QStringList lines;
        for (const QList<QVariant>& args : *m_log)
            lines << args.at(0).toString();
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Before the host is made, which has to find the two files written below.
        SetConfigDirOverride(m_dir.path());
        QFile config(m_dir.filePath("config.ini"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // %2 appears twice, so both time-outs become 3 s. The job gap of 0 leaves the time-outs as
        // the only long wait in a job.
        config.write(QStringLiteral("[Output]\r\nPdfOutputDir=%1\r\n[Queue]\r\nJobGapMs=0\r\n"
                                    "[Limits]\r\nCupsTimeoutSec=%2\r\nPictureTimeoutSec=%2\r\n")
                         .arg(m_dir.filePath("pdf"))
                         .arg(kTimeoutSec)
                         .toUtf8());
        config.close();
        QFile aliases(m_dir.filePath("printer.ini"));
        QVERIFY(aliases.open(QIODevice::WriteOnly));
        // Counter leads to a CUPS queue and so to the silent socket. Pdf is the built-in printer,
        // which finishes its jobs although CUPS never answers, so picture faults can be tested
        // alone.
        aliases.write("Counter=QvCapture\r\nPdf=QvPrint PDF\r\n");
        aliases.close();

        // The worker's thread looks for CUPS where CUPS_SERVER says: at a socket that accepts
        // and never answers.
        m_silentCups = std::make_unique<CupsSocketStandIn>(m_dir.filePath("silent-cups.sock"), QString());
        QVERIFY(m_silentCups->start(CupsSocketStandIn::Mode::Silent));
        // Set before the worker exists, so that no thread can look for CUPS elsewhere first.
        qputenv("CUPS_SERVER", m_silentCups->path().toUtf8());

        m_pictures.redirect("/away.png", m_elsewhere.url("/logo.png").replace("127.0.0.1", "localhost").toUtf8());
        // 2 to the power of 40 bytes, about a million megabytes: the download cannot end by itself
        // within the test.
        m_pictures.serveFiller("/endless.png", qint64(1) << 40);
        m_elsewhere.serve("/logo.png", "not to be fetched");

        m_host = std::make_unique<TServiceHost>();
        // Attached before the worker is created, so the log is complete from its first line.
        m_log = std::make_unique<QSignalSpy>(m_host.get(), &TServiceHost::logLine);
        m_host->CreateWorker();
        m_host->setWorkerLanguage(3);
        m_host->setServerPort(FreePort());
        m_host->StartService();
        QVERIFY(m_host->isStarted());
        // Started once for all rows; the tests use differences of its times only.
        m_clock.start();
    }
    void cleanupTestCase()
    {
        // The spy goes before the host it listens to. The variable is unset after the host is
        // gone, when no thread of it can still read it.
        m_log.reset();
        m_host.reset();
        qunsetenv("CUPS_SERVER");
    }

    // Runs after initTestCase(), so the picture URLs already hold the server's port. A failed
    // picture costs only the picture: those jobs are answered with 1, the one that cannot reach
    // CUPS with -1.
    void jobAnsweredWhileOthersAreServed_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("linePart");       // {cups}: the CUPS socket, {picture}: the URL
        QTest::addColumn<bool>("waitsForTimeOut");   // the job ends only at its time-out
        QTest::newRow("silent CUPS") << "Counter" << QString() << "-1"
                                     << "Print error: CUPS at {cups} did not answer within 3 s" << true;
        QTest::newRow("picture server never answers")
            << "Pdf" << m_pictures.url("/hang.png") << "1"
            << "Picture {picture} could not be downloaded: no answer within 3 s" << true;
        QTest::newRow("picture with a body without end")
            << "Pdf" << m_pictures.url("/endless.png") << "1"
            << "Picture {picture} could not be downloaded: " << false;   // at the size cap or the time-out
        QTest::newRow("picture redirected to another host")
            << "Pdf" << m_pictures.url("/away.png") << "1"
            << "Picture {picture} could not be downloaded: redirected to http://localhost:" << false;
    }
    void jobAnsweredWhileOthersAreServed()
    {
        QFETCH(QString, alias);
        QFETCH(QString, picture);
        QFETCH(QString, reply);
        QFETCH(QString, linePart);
        QFETCH(bool, waitsForTimeOut);
        m_log->clear();
        // The server is shared by the rows, so its requests are compared with the count before
        // this job.
        const int elsewhereBefore = int(m_elsewhere.requests().size());

        auto job = openClient("/PrintReceipt");
        const qint64 sentMs = m_clock.elapsed();
        // The backtick ends the job; without it the service would wait for more text.
        job->socket->sendTextMessage(receiptJob(alias, picture) + "`");
        // Wait until the worker is at the job, then ask another connection for the version.
        QTRY_VERIFY(!LinesContaining(logLines(), "PrintReceipt task start...").isEmpty());
        // Opened only now, while the worker is held up by the job, so a service that worked on one
        // thing at a time could not answer it.
        auto version = openClient("/version");
        version->socket->sendTextMessage("?");
        // Waits up to 12 s although less than 6 s are allowed below, so a job that is merely late
        // fails with its time shown.
        QTRY_COMPARE_WITH_TIMEOUT(job->replies, QStringList{reply}, int(4 * kTimeoutMs));
        QTRY_COMPARE(version->replies, QStringList{versionText()});

        const QString part = QString(linePart).replace("{cups}", m_silentCups->path()).replace("{picture}", picture);
        const QStringList lines = logLines();
        // Exactly one line: a fault logged twice, or once for each try, fails too.
        QVERIFY2(LinesContaining(lines, part).size() == 1, qPrintable(part + "\n" + lines.join('\n')));
        // Twice the time-out, 6 s, leaves room for the rest of the job but not for a second full
        // wait.
        QVERIFY2(job->firstReplyMs - sentMs < 2 * kTimeoutMs, qPrintable(QString::number(job->firstReplyMs - sentMs)));
        // The other rows may end at once, perhaps before the version arrives, so the order means
        // something only for jobs that sit out their time-out.
        if (waitsForTimeOut)
            QVERIFY2(version->firstReplyMs < job->firstReplyMs,
                     qPrintable(QStringLiteral("version at %1 ms, job at %2 ms")
                                    .arg(version->firstReplyMs)
                                    .arg(job->firstReplyMs)));
        // The redirect was reported and not followed: the other host saw no request.
        QCOMPARE(int(m_elsewhere.requests().size()), elsewhereBefore);
    }

    // The printer states wait for the silent CUPS on a thread of their own: /version of another
    // connection is answered meanwhile, and the states come at the CUPS time-out.
    void versionAnsweredWhilePrintersWaitForCups()
    {
        auto printers = openClient("/printers");
        const qint64 sentMs = m_clock.elapsed();
        printers->socket->sendTextMessage("?");
        auto version = openClient("/version");
        version->socket->sendTextMessage("?");
        QTRY_COMPARE(version->replies, QStringList{versionText()});
        // The version came first, and at this moment the printer list must still be waiting. If it
        // were there already, the test would not have shown that the two run side by side.
        QVERIFY2(printers->replies.isEmpty(), qPrintable(printers->replies.join('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(printers->replies.size(), 1, int(4 * kTimeoutMs));
        // Without CUPS the answer is still a JSON array, not an error text, so a page can parse it
        // as usual.
        QVERIFY2(printers->replies.at(0).startsWith(u'['), qPrintable(printers->replies.at(0)));
        QVERIFY(version->firstReplyMs < printers->firstReplyMs);
        QVERIFY2(printers->firstReplyMs - sentMs < 2 * kTimeoutMs,
                 qPrintable(QString::number(printers->firstReplyMs - sentMs)));
    }
};

// The sockets and waits run on the event loop of this application object.
QTEST_MAIN(TestFaultService)
#include "tst_fault_service.moc"
