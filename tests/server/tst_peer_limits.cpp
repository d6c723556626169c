// Limits on peers, in-process with real sockets: [Limits] settings, message and buffer sizes
// of peers that may print, and what peers on other addresses may open and send.
#include "service/core/AppPaths.h"
#include "service/core/ServiceConfig.h"
#include "service/engines/Endpoints.h"
#include "service/server/TPrintThread.h"
#include "service/server/TServiceHost.h"
#include "tests/server/RawWebSocketClient.h"
#include "tests/server/ServerTestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <memory>

class TestPeerLimits : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_configDir;
    std::unique_ptr<TServiceHost> m_host;
    std::unique_ptr<QSignalSpy> m_log;

    // Replaces the whole file, so a setting left out of text falls back to its default and does
    // not keep the value from init. The file is closed on return, before the caller reads it.
    void writeConfig(const QByteArray& text)
    {
        QFile file(m_configDir->filePath(QStringLiteral("config.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Joins the lines recorded since init into one text, so a test can search for a phrase without
    // knowing which line holds it.
    QString log() const
    {
        QStringList lines;
        for (const QList<QVariant>& args : *m_log)
            lines << args.at(0).toString();
        return lines.join(u'\n');
    }
    // A peer at another loopback address, which may not print: the service treats it as a
    // peer on another host.
    std::unique_ptr<RawWebSocketClient> otherPeer(const QString& path)
    {
        auto client = std::make_unique<RawWebSocketClient>();
        client->open(QHostAddress::LocalHost, quint16(m_host->serverPort()), path, QHostAddress("127.0.0.2"));
        return client;
    }

private slots:
    void init()
    {
        m_configDir = std::make_unique<QTemporaryDir>();
        SetConfigDirOverride(m_configDir->path());
        // Low enough to exceed with little data: 3000 characters pass 2048 bytes, and a third
        // connection passes the limit of 2.
        writeConfig("[Limits]\r\nMaxJobBytes=2048\r\nMaxRemoteConnections=2\r\n");
        m_host = std::make_unique<TServiceHost>();
        m_log = std::make_unique<QSignalSpy>(m_host.get(), &TServiceHost::logLine);
        m_host->CreateWorker();
        m_host->printThread()->Stop();   // accepted jobs stay queued where the test sees them
        m_host->setServerPort(FreePort());
        m_host->StartService();
        QVERIFY(m_host->isStarted());
    }
    void cleanup()
    {
        // The spy goes before the host it watches, and the directory goes after the host that was
        // configured from it.
        m_log.reset();
        m_host.reset();
        m_configDir.reset();
    }

    void limitSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<qint64>("jobBytes");
        QTest::addColumn<qint64>("remote");
        QTest::addColumn<QString>("problem");   // of the first setting that has one
        QTest::newRow("missing keys") << QByteArray("") << qint64(16777216) << qint64(64) << "";
        // Both values are the lowest their ranges allow, 1024 and 0, and must be taken as given; 0
        // connections is a valid setting and does not mean the default.
        QTest::newRow("both given") << QByteArray("[Limits]\nMaxJobBytes=1024\nMaxRemoteConnections=0\n")
                                    << qint64(1024) << qint64(0) << "";
        // One below the lowest value. The setting falls back to the default 16777216 and is not
        // raised to 1024, and the problem text names the value used.
        QTest::newRow("job bytes too small")
            << QByteArray("[Limits]\nMaxJobBytes=1023\n") << qint64(16777216) << qint64(64)
            << "[Limits] MaxJobBytes=1023 is not a number of bytes from 1024 to 268435456; 16777216 is used";
        QTest::newRow("connections not a number")
            << QByteArray("[Limits]\nMaxRemoteConnections=many\n") << qint64(16777216) << qint64(64)
            << "[Limits] MaxRemoteConnections=many is not a number of connections from 0 to 10000; 64 is used";
    }
    // Reads the settings directly through TServiceConfig first, then lets the running host read
    // the same file on a restart.
    void limitSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(qint64, jobBytes);
        QFETCH(qint64, remote);
        QFETCH(QString, problem);
        writeConfig(ini);
        const TServiceConfig config;
        const TLimitSetting bytes = config.maxJobBytes();
        const TLimitSetting connections = config.maxRemoteConnections();
        QCOMPARE(bytes.value, jobBytes);
        QCOMPARE(connections.value, remote);
        // A row has at most one bad setting, so the first non-empty problem is the one to compare;
        // with none, both are empty.
        QCOMPARE(bytes.problem.isEmpty() ? connections.problem : bytes.problem, problem);
        // A restart reads them again and logs what it could not use.
        m_host->StopService();
        // The host object stays the same through the restart, so the spy made in init also records
        // what this second start logs.
        m_host->StartService();
        if (!problem.isEmpty())
            QVERIFY2(log().contains(problem), qPrintable(log()));
    }

    void oversizedJobTextClosesTheConnection_data()
    {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("logged");
        QTest::newRow("one message over MaxJobBytes")
            << QStringList{QString(3000, u'x')} << "sent a message over 2048 bytes; connection closed";
        // Here no single message is too large: two make 2000 characters and still fit, the third
        // brings the unfinished job to 3000, over the 2048.
        QTest::newRow("unfinished job grown over MaxJobBytes in small messages")
            << QStringList(3, QString(1000, u'x'))
            << "job text over 2048 bytes without a separator; connection closed, nothing queued";
    }
    void oversizedJobTextClosesTheConnection()
    {
        QFETCH(QStringList, messages);
        QFETCH(QString, logged);
        QWebSocket page;
        page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/PrintReceipt").arg(m_host->serverPort())));
        QTRY_COMPARE(page.state(), QAbstractSocket::ConnectedState);
        // A job within the cap is queued as ever.
        page.sendTextMessage(
            QStringLiteral("QvPrintPaper|Counter|Custom|80|60|1&label|1|1|9|9|Arial|9|#000000||1|1|x`"));
        // This job was completed by its separator, so it is out of the buffer and in the queue
        // before the oversized text arrives.
        QTRY_COMPARE(m_host->printThread()->queuedJobs(), 1);
        for (const QString& message : messages)
            page.sendTextMessage(message);
        QTRY_COMPARE(page.state(), QAbstractSocket::UnconnectedState);
        // Both ways of going over the limit end with the same close code, 1009 in the WebSocket
        // protocol.
        QCOMPARE(page.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
        QVERIFY2(log().contains(logged), qPrintable(log()));
        // Still 1: the oversized text added nothing, and the job accepted earlier outlives its
        // connection.
        QCOMPARE(m_host->printThread()->queuedJobs(), 1);
    }

    void peerThatMayNotPrintSendsSmallMessagesOnly()
    {
        auto peer = otherPeer(QStringLiteral("/version"));
        QTRY_VERIFY(peer->isUpgraded());
        peer->sendText(QStringLiteral("x"));
        QTRY_COMPARE(peer->received(), QStringList{versionText()});
        // The cap for a peer that may not print is 4096 bytes, whatever MaxJobBytes says; init
        // sets that to 2048.
        peer->sendText(QString(5000, u'x'));
        QTRY_VERIFY(peer->isClosed());
        QVERIFY2(log().contains(QStringLiteral("127.0.0.2")) && log().contains("sent a message over 4096 bytes"),
                 qPrintable(log()));
    }

    // Printer states, like printing, are for this machine's pages only: another host's
    // questions and jobs go unanswered, while /version answers it.
    void peerOnAnotherHostGetsNoPrintersAndNoPrinting()
    {
        auto printers = otherPeer(QStringLiteral("/printers"));
        auto job = otherPeer(QStringLiteral("/PrintReceipt"));
        QTRY_VERIFY(printers->isUpgraded() && job->isUpgraded());
        printers->sendText(QStringLiteral("?"));
        job->sendText(QStringLiteral("QvPrintPaper|Counter|Custom|80|60|1&label|1|1|9|9|Arial|9|#000000||1|1|x`"));
        // A page on this machine asking after them is answered: by then the others would have been.
        QWebSocket page;
        QStringList answers;
        connect(&page, &QWebSocket::textMessageReceived, this, [&answers](const QString& text) { answers << text; });
        page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/printers").arg(m_host->serverPort())));
        QTRY_COMPARE(page.state(), QAbstractSocket::ConnectedState);
        page.sendTextMessage(QStringLiteral("?"));
        // The long timeout leaves room for the printer look-up. This answer also marks the time by
        // which the other host's earlier requests should have had theirs.
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 30000);
        QVERIFY2(answers.at(0).startsWith(u'['), qPrintable(answers.at(0)));
        // A missing reply cannot be waited for, so a little more time is given before the lists
        // are checked for being empty.
        QTest::qWait(300);
        QCOMPARE(printers->received(), QStringList());
        QCOMPARE(job->received(), QStringList());
        QCOMPARE(m_host->printThread()->queuedJobs(), 0);
        // The requests are ignored, not punished: both connections stay open.
        QVERIFY(!printers->isClosed() && !job->isClosed());
    }

    void connectionsFromOtherHostsAreCounted()
    {
        auto first = otherPeer(QStringLiteral("/version"));
        auto second = otherPeer(QStringLiteral("/version"));
        QTRY_VERIFY(first->isUpgraded() && second->isUpgraded());
        auto third = otherPeer(QStringLiteral("/version"));
        QTRY_VERIFY(third->isClosed());
        // The surplus connection is closed before the WebSocket handshake completes, so it never
        // counts as open.
        QVERIFY(!third->isUpgraded());
        QVERIFY2(log().contains(QStringLiteral("2 connections from other hosts are open; 127.0.0.2 and later ones "
                                               "are refused ([Limits] MaxRemoteConnections)")),
                 qPrintable(log()));
        // Peers on this machine are never counted against other hosts.
        QWebSocket page;
        // Two connections from the other host are open here, which is the full limit, and the
        // local page still gets in.
        page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/PrintReceipt").arg(m_host->serverPort())));
        QTRY_COMPARE(page.state(), QAbstractSocket::ConnectedState);
        // A closed connection frees its place.
        first.reset();
        // The host must notice the closed socket first. If the fourth connection came earlier, two
        // would still be counted and it would be refused.
        QTest::qWait(200);
        auto fourth = otherPeer(QStringLiteral("/version"));
        QTRY_VERIFY(fourth->isUpgraded());
    }
};

QTEST_MAIN(TestPeerLimits)
#include "tst_peer_limits.moc"
