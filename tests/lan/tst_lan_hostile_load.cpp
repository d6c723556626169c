// The devices' TLS port under hostile load: a peer in a network namespace of its own (joined by
// a veth pair) opens a thousand handshakes at once, sends its handshakes a byte a second, sends
// frames at and over the limit before any hello, and many hellos with wrong tokens. Meanwhile a
// page on this machine's own port and a paired device (over wss from the loopback address) must
// still have their jobs answered, the service's memory stays bounded, and afterwards a new
// device connection is answered. Memory is read from /proc of the service process.
#include "tests/lan/TrustingTls.h"
#include "tests/server/HeadlessService.h"
#include "tests/server/JobStreamClient.h"
#include "tests/server/RawWebSocketClient.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/server/WorkedExamples.h"
#include "tests/support/VethNamespace.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QWebSocket>
#include <QtTest>

#include <csignal>

namespace {
// A paired device's WebSocket on /jobs: its hello, then one receipt.
class Device
{
public:
    Device(const QSslCertificate& certificate, quint16 port)
    {
        m_socket.setSslConfiguration(trusting(certificate));
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& text) { m_heard << text; });
        QObject::connect(&m_socket, &QWebSocket::disconnected, [this] { m_closed = true; });
        m_socket.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/jobs").arg(port)));
    }
    bool waitConnected(int timeoutMs)
    {
        return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState || m_closed; },
                               timeoutMs) &&
               m_socket.state() == QAbstractSocket::ConnectedState;
    }
    void send(const QJsonObject& object)
    {
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    }
    bool waitFor(const QString& key, const QString& value, int timeoutMs)
    {
        return QTest::qWaitFor(
            [&] {
                for (const QString& text : m_heard)
                    if (QJsonDocument::fromJson(text.toUtf8()).object().value(key).toString() == value)
                        return true;
                return false;
            },
            timeoutMs);
    }
    QString story() const
    {
        return QStringLiteral("heard: %1; closed=%2 (%3) %4")
            .arg(m_heard.join(" | "))
            .arg(m_closed)
            .arg(int(m_socket.closeCode()))
            .arg(m_socket.errorString());
    }

private:
    QWebSocket m_socket;
    QStringList m_heard;
    bool m_closed = false;
};

// Above the service's resident memory before an attack: its connections, handshakes and
// frames may cost this much, where one unchecked frame alone would cost hundreds of MB.
constexpr qint64 kAttackGrowthBoundKb = 96 * 1024;
// How long a page or device may wait for its job's answer while the attack runs. Generous: a
// stalled service never answers, a busy one answers within a second or two.
constexpr int kAnswerTimeoutMs = 20000;
}   // namespace

class TestLanHostileLoad : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HeadlessService> service;
    quint16 loopbackPort = 0;
    quint16 lanPort = 0;
    VethNamespace peerNet{QStringLiteral("qvlanload"), QStringLiteral("10.234")};
    QSslCertificate certificate;
    QString token;
    int jobNumber = 0;

    qint64 servicePid() { return service->process().processId(); }

    QString pairingCode()
    {
        QProcess pair;
        pair.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                   {QStringLiteral("--pair"), QStringLiteral("--config-dir"), service->configDir()});
        if (!pair.waitForFinished(15000))
            return {};
        return QRegularExpression(QStringLiteral("Pairing code (\\d{6})"))
            .match(QString::fromUtf8(pair.readAllStandardOutput()))
            .captured(1);
    }

    // A receipt from the paired device; an empty answer when it was printed, else what happened.
    QString devicePrints(const QString& words)
    {
        Device device(certificate, lanPort);
        if (!device.waitConnected(kAnswerTimeoutMs))
            return "no connection: " + device.story();
        device.send({{"op", "hello"}, {"token", token}});
        if (!device.waitFor("op", "hello", kAnswerTimeoutMs))
            return "no hello answered: " + device.story();
        const QString id = QStringLiteral("load-%1-%2").arg(QCoreApplication::applicationPid()).arg(++jobNumber);
        device.send({{"op", "print"}, {"id", id}, {"kind", "receipt"}, {"text", ReceiptWithText(words)}});
        if (!device.waitFor("state", "spooled", kAnswerTimeoutMs))
            return "job not spooled: " + device.story();
        return {};
    }

    // A job from a page on this machine's own port; an empty answer when it was printed.
    QString pagePrints()
    {
        RawWebSocketClient page;
        page.open(QHostAddress::LocalHost, loopbackPort, "/PrintReceipt");
        if (!QTest::qWaitFor([&] { return page.isUpgraded() || page.isClosed(); }, kAnswerTimeoutMs) ||
            !page.isUpgraded())
            return "no upgrade: " + page.errorString();
        page.sendText(kReceiptExample + "`");
        if (!QTest::qWaitFor([&] { return !page.received().isEmpty(); }, kAnswerTimeoutMs))
            return QStringLiteral("no answer");
        return page.received() == QStringList{QStringLiteral("1")} ? QString() : page.received().join(',');
    }

private slots:
    void initTestCase()
    {
        // The peer's namespace needs root; the service and its paired device do not.
        if (!peerNet.make() && !peerNet.refused())
            QFAIL(qPrintable(peerNet.reason()));

        // Every interface, so that the device on the loopback address and the peer on the veth
        // pair reach the same listener.
        service = std::make_unique<HeadlessService>();
        loopbackPort = FreePort();
        lanPort = FreePort();
        while (lanPort == loopbackPort)
            lanPort = FreePort();
        service->writeConfigIni(
            QStringLiteral("[Queue]\nJobGapMs=0\n[Network]\nLan=on\nLanPort=%1\n").arg(lanPort).toUtf8());
        service->start({QStringLiteral("--port"), QString::number(loopbackPort)});
        QVERIFY2(service->waitForOutput(QStringLiteral("Devices listener [%1] started").arg(lanPort)),
                 qPrintable(service->output() + service->errorOutput()));
        QFile pem(service->configDir() + "/lan-certificate.pem");
        QVERIFY(pem.open(QIODevice::ReadOnly));
        certificate = QSslCertificate(pem.readAll(), QSsl::Pem);
        QVERIFY(!certificate.isNull());

        const QString code = pairingCode();
        QVERIFY(!code.isEmpty());
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/pair").arg(lanPort)));
        request.setSslConfiguration(trusting(certificate));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(network.post(
            request,
            QJsonDocument(QJsonObject{{"code", code}, {"name", "Till under load"}}).toJson(QJsonDocument::Compact)));
        QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 15000));
        token = QJsonDocument::fromJson(reply->readAll()).object().value("token").toString();
        QVERIFY2(!token.isEmpty(), qPrintable(reply->errorString() + service->output()));
        QCOMPARE(devicePrints(QStringLiteral("before the attacks")), QString());
    }

    // Connections that never send a byte from one address (127.0.0.2, still this machine's
    // loopback, held to a device on this port as any other): the seventeenth is refused at once,
    // and a device at another address still gets in.
    void oneAddressCannotCrowdOutTheOthers()
    {
        const qsizetype logBefore = service->output().size();
        std::vector<std::unique_ptr<QTcpSocket>> silent;
        for (int i = 0; i < 17; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            QVERIFY(socket->bind(QHostAddress(QStringLiteral("127.0.0.2"))));
            socket->connectToHost(QHostAddress::LocalHost, lanPort);
            QVERIFY(socket->waitForConnected(5000));
            silent.push_back(std::move(socket));
            QTest::qWait(20);   // in order, so that the last one is the one refused
        }
        QTcpSocket& seventeenth = *silent.back();
        QVERIFY2(QTest::qWaitFor([&] { return seventeenth.state() == QAbstractSocket::UnconnectedState; }, 3000),
                 "the seventeenth connection from one address stayed open");
        for (int i = 0; i < 16; ++i)
            QCOMPARE(silent.at(size_t(i))->state(), QAbstractSocket::ConnectedState);
        QVERIFY2(service->waitForOutput(
                     "127.0.0.2 has 16 connections open; later ones from that address are refused (a quarter of "
                     "[Limits] MaxRemoteConnections, at least 16)"),
                 qPrintable(service->output().mid(logBefore)));
        QCOMPARE(devicePrints(QStringLiteral("beside a crowded address")), QString());
    }

    void attack_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("result");    // a pattern the peer's line must match
        QTest::addColumn<bool>("allClosed");    // the service closed every connection the peer opened
        QTest::addColumn<QString>("logPart");   // what the service's log says of it
        QTest::addColumn<int>("maxLines");      // lines with logPart at most; 0: any number

        QTest::newRow("1000 TLS handshakes at once, half of them never finished")
            << QStringList{"tls-handshakes", "1000", "6000"}
            << "tls opened=\\d{4,} failed=\\d+ finished=[1-9]\\d* closed=\\d+" << true
            << "has 16 connections open; later ones from that address are refused" << 0;
        QTest::newRow("slow handshakes, a byte a second")
            << QStringList{"slow-tls", "40"} << "slowtls opened=40 sent=\\d+ of=\\d+ closed=40" << true << "" << 0;
        QTest::newRow("pre-hello frame of 4096 bytes, at the limit")
            << QStringList{"prehello-frame", "4096"} << "prehello bytes=4096 written=1 closed=1008" << false
            << "connection closed: wrong or revoked device token" << 0;
        QTest::newRow("pre-hello frame of 4097 bytes, over the limit")
            << QStringList{"prehello-frame", "4097"} << "prehello bytes=4097 written=1 closed=1009" << false
            << "sent a message over 4096 bytes" << 0;
        QTest::newRow("pre-hello frame claiming 1 GiB")
            << QStringList{"prehello-huge", "256"} << "prehellohuge sent=\\d+ closed=(1|1009)" << false
            << "sent a message over 4096 bytes" << 0;
        // A scanner's refusals cost a few lines a minute, not one each.
        QTest::newRow("300 hellos with wrong tokens")
            << QStringList{"wrong-hellos", "300"} << "wronghellos count=300 refused=0 closed1008=300" << false
            << "connection closed: wrong or revoked device token" << 10;
    }
    void attack()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, result);
        QFETCH(bool, allClosed);
        QFETCH(QString, logPart);
        QFETCH(int, maxLines);
        if (!peerNet.available())
            QSKIP("the hostile peer's network namespace needs root");
        const qsizetype logBefore = service->output().size();

        const qint64 baselineKb = ProcessStatusKb(servicePid(), "VmRSS:");
        qint64 peakRssKb = baselineKb;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this,
                [&] { peakRssKb = std::max(peakRssKb, ProcessStatusKb(servicePid(), "VmRSS:")); });
        sampler.start(50);

        QProcess peer;
        QByteArray peerOutput;
        connect(&peer, &QProcess::readyReadStandardOutput, this, [&] { peerOutput += peer.readAllStandardOutput(); });
        peerNet.start(peer, QStringLiteral(QV_HOSTILE_PEER),
                      QStringList{peerNet.hostAddress(), QString::number(lanPort)} + args);
        QVERIFY(peer.waitForStarted(5000));
        auto stopPeer = qScopeGuard([&] {
            if (peer.state() != QProcess::NotRunning) {
                peer.kill();
                peer.waitForFinished(5000);
            }
        });
        // The modes that hold connections say so once they all are open.
        QVERIFY(QTest::qWaitFor([&] { return peerOutput.contains("holding") || peer.state() == QProcess::NotRunning; },
                                20000));

        // Meanwhile this machine's page and the paired device print.
        QString failure = pagePrints();
        QVERIFY2(failure.isEmpty(), qPrintable("page on the loopback port: " + failure));
        failure = devicePrints(QStringLiteral("during %1").arg(QTest::currentDataTag()));
        QVERIFY2(failure.isEmpty(),
                 qPrintable("paired device: " + failure + "\n" + service->output().mid(logBefore).right(3000)));

        QVERIFY2(QTest::qWaitFor([&] { return peer.state() == QProcess::NotRunning; }, 40000),
                 "the hostile peer did not finish");
        sampler.stop();
        peerOutput += peer.readAllStandardOutput();
        const QString line = QString::fromUtf8(peerOutput).trimmed().split(u'\n').last();
        qInfo("%s; service resident memory %lld MB before, at most %lld MB during", qPrintable(line), baselineKb / 1024,
              peakRssKb / 1024);
        QCOMPARE(service->process().state(), QProcess::Running);
        QCOMPARE(peer.exitCode(), 0);
        const QRegularExpressionMatch match = QRegularExpression(result).match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line + "\n" + peer.readAllStandardError()));
        if (allClosed) {
            const int opened = QRegularExpression("opened=(\\d+)").match(line).captured(1).toInt();
            QVERIFY(opened > 0);
            QCOMPARE(QRegularExpression("closed=(\\d+)").match(line).captured(1).toInt(), opened);
        }
        if (!logPart.isEmpty())
            QVERIFY2(QTest::qWaitFor([&] { return service->output().mid(logBefore).contains(logPart); }, 5000),
                     qPrintable(service->output().mid(logBefore).right(3000)));
        if (maxLines > 0) {
            const qsizetype lines = LinesContaining(service->output().mid(logBefore).split(u'\n'), logPart).size();
            QVERIFY2(lines <= maxLines, qPrintable(QStringLiteral("%1 lines with \"%2\"").arg(lines).arg(logPart)));
        }
        QVERIFY2(peakRssKb - baselineKb < kAttackGrowthBoundKb,
                 qPrintable(QStringLiteral("%1 kB over %2 kB").arg(peakRssKb - baselineKb).arg(baselineKb)));

        // Once the peer has gone, new connections are answered as before.
        failure = devicePrints(QStringLiteral("after %1").arg(QTest::currentDataTag()));
        QVERIFY2(failure.isEmpty(), qPrintable("paired device afterwards: " + failure));
    }

    void cleanupTestCase()
    {
        if (service) {
            service->signal(SIGTERM);
            QVERIFY(service->waitForExit());
        }
        peerNet.remove();
    }
};

QTEST_GUILESS_MAIN(TestLanHostileLoad)
#include "tst_lan_hostile_load.moc"
