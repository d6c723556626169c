// The listener for other devices inside the host as the window drives it: it follows the
// service's Start and Stop (connections of devices closed with the others, the port free for
// the next start), and the window's Revoke closes a device's connection at once.
#include "service/core/AppPaths.h"
#include "service/lan/DeviceRegistry.h"
#include "service/server/TPrintThread.h"
#include "service/server/TServiceHost.h"
#include "tests/server/ServerTestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

// Runs a real service host against a throwaway config directory and watches its device listener
// from both sides. Before each test, init() writes the config, enters one device straight into the
// registry database and starts the host; cleanup() takes it all down again. The tests then call
// the host's start, stop and revoke, and check the outcome through its reported port and
// fingerprint and through pairedSocket(), a TLS client that presents the device's token.
class TestLanHost : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TServiceHost> host;
    quint16 lanPort = 0;
    QString token;
    qint64 deviceId = 0;

    // A device's WebSocket that said hello; nothing when the hello was not answered.
    std::unique_ptr<QWebSocket> pairedSocket()
    {
        QFile pem(folder->path() + "/lan-certificate.pem");
        if (!pem.open(QIODevice::ReadOnly))
            return nullptr;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // This replaces the default CA list, so the handshake trusts just the certificate found in
        // the config folder at the time of the call.
        tls.setCaCertificates(QSslCertificate::fromData(pem.readAll(), QSsl::Pem));
        auto socket = std::make_unique<QWebSocket>();
        socket->setSslConfiguration(tls);
        bool hello = false;
        connect(socket.get(), &QWebSocket::textMessageReceived, this, [&hello](const QString& text) {
            hello = hello || QJsonDocument::fromJson(text.toUtf8()).object().value("op").toString() == "hello";
        });
        connect(socket.get(), &QWebSocket::connected, this, [&] {
            socket->sendTextMessage(QString::fromUtf8(
                QJsonDocument(QJsonObject{{"op", "hello"}, {"token", token}}).toJson(QJsonDocument::Compact)));
        });
        bool closed = false;
        connect(socket.get(), &QWebSocket::disconnected, this, [&closed] { closed = true; });
        socket->open(QUrl(QStringLiteral("wss://127.0.0.1:%1/jobs").arg(lanPort)));
        // Waiting for either outcome lets a refused hello return as soon as the socket closes
        // instead of after the full ten seconds.
        if (!QTest::qWaitFor([&] { return hello || closed; }, 10000) || !hello)
            return nullptr;
        // The lambdas hold references to this function's locals. They must be cut off before
        // returning, or the close that the tests provoke later would write to dead variables.
        socket->disconnect(this);
        return socket;
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        SetConfigDirOverride(folder->path());
        lanPort = FreePort();
        QFile config(folder->path() + "/config.ini");
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("[Network]\nLan=on\nLanPort=%1\n").arg(lanPort).toUtf8());
        config.close();
        DeviceRegistry registry;
        QVERIFY(registry.open(folder->path() + "/devices.sqlite"));
        token = registry.add("Tablet", "192.0.2.20", QDateTime::currentDateTimeUtc()).value_or(QString());
        deviceId = registry.list().value(0).id;
        host = std::make_unique<TServiceHost>();
        host->CreateWorker();
        host->printThread()->Stop();
        host->setServerPort(FreePort());
        host->StartService();
        QVERIFY(host->isStarted());
        QCOMPARE(host->lanPort(), int(lanPort));
        QCOMPARE(host->lanFingerprint().size(), 95);
    }
    void cleanup()
    {
        // The host goes first, while its directory and the override that leads to it still exist.
        host.reset();
        SetConfigDirOverride(QString());
        folder.reset();
    }

    void stopClosesDevicesAndStartListensAgain()
    {
        auto socket = pairedSocket();
        QVERIFY(socket);
        host->StopService();
        // The close reaches the client through the event loop, which qWaitFor keeps running.
        QVERIFY(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; }, 5000));
        QCOMPARE(host->lanPort(), 0);
        QVERIFY(host->lanFingerprint().isEmpty());
        host->StartService();
        QCOMPARE(host->lanPort(), int(lanPort));
        // The same token must work again, so the device's registration has to outlive the restart.
        QVERIFY(pairedSocket());
    }

    void windowRevokeClosesAtOnce()
    {
        auto socket = pairedSocket();
        QVERIFY(socket);
        QVERIFY(host->revokeDevice(deviceId));
        QVERIFY(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; }, 2000));
        // 1008 is WebSocket's policy violation code, which tells a revocation from an ordinary
        // close.
        QCOMPARE(int(socket->closeCode()), 1008);
        // A second revoke of the same device reports false, and its token no longer gets a hello
        // answered.
        QVERIFY(!host->revokeDevice(deviceId));
        QVERIFY(!pairedSocket());
    }

    void lanOffStartsNothing()
    {
        // init() started the host with Lan=on; the rewritten file is picked up by the next start
        // of the same host.
        host->StopService();
        QFile config(folder->path() + "/config.ini");
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(QStringLiteral("[Network]\nLan=off\nLanPort=%1\n").arg(lanPort).toUtf8());
        config.close();
        host->StartService();
        // With the listener off, the start as a whole still counts as successful.
        QVERIFY(host->isStarted());
        QCOMPARE(host->lanPort(), 0);
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, lanPort);
        QVERIFY(!probe.waitForConnected(2000));
    }
};

QTEST_GUILESS_MAIN(TestLanHost)
#include "tst_lan_host.moc"
