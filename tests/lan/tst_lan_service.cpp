// The listener for other devices in the running program (Lan=on, on 127.0.0.1): TLS with the
// certificate it made, pairing with a code from QvPrint --pair, a job over wss with the device
// token reaching the CUPS capture queue, and every way in without a paired device refused.
// Every peer of that port is held to a device, the loopback address included, so these
// clients stand for the shop's tablets.
#include "tests/lan/TrustingTls.h"
#include "tests/server/HeadlessService.h"
#include "tests/server/JobStreamClient.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>
#include <QWebSocket>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

namespace {
// Runs the real service as a child process and comes to its devices' port as HTTPS and WebSocket
// clients, judging it by answers, close codes, its log and the capture queue. The slots run in the
// order written: initTestCase starts the shared service, pairAndPrintOverWss gets the token that
// later cases use, and revokeClosesOpenConnections ends that token. The cases after it start
// services of their own; startOwnService swaps the port and certificate that request() reads and
// hands back a guard that restores them. DeviceSocket records messages, TLS errors and the close
// while QTest::qWaitFor keeps the event loop turning.
struct HttpAnswer
{
    // Stays 0 when no HTTP answer came, and error then says why. A 401 or 404 is an answer, so it
    // leaves error empty.
    int status = 0;
    QByteArray body;
    QByteArray allowOrigin;   // Access-Control-Allow-Origin
    QString error;
};

// A WebSocket of a device: what it hears, and how it was closed.
class DeviceSocket
{
public:
    // Starts connecting at once, with the handlers attached before open() so that no message or
    // close is missed. The handlers hold this object's address, so it must not move; the cases
    // that keep several of them store pointers.
    DeviceSocket(const QSslCertificate& certificate, quint16 port, const QString& document,
                 const QString& origin = QString())
        : m_socket(origin)
    {
        // Must come before open(), as the TLS handshake uses the configuration set by then.
        m_socket.setSslConfiguration(trusting(certificate));
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& text) { m_heard << text; });
        QObject::connect(&m_socket, &QWebSocket::disconnected, [this] { m_closed = true; });
        // The errors are only noted and not ignored, so a certificate that fails the check still
        // ends the connection; the texts serve the failure message.
        QObject::connect(&m_socket, &QWebSocket::sslErrors, [this](const QList<QSslError>& errors) {
            for (const QSslError& error : errors)
                m_tlsErrors << error.errorString();
        });
        m_socket.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/%2").arg(port).arg(document)));
    }
    // Stops waiting as soon as the connection is closed, so a refused one does not cost the full
    // 10 s. The second look at the state tells the two ways out of the wait apart.
    bool waitConnected()
    {
        return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState || m_closed; },
                               10000) &&
               m_socket.state() == QAbstractSocket::ConnectedState;
    }
    void send(const QJsonObject& object)
    {
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    }
    void sendText(const QString& text) { m_socket.sendTextMessage(text); }
    void hello(const QString& token) { send({{"op", "hello"}, {"token", token}}); }
    bool waitClosed(int timeoutMs)
    {
        return QTest::qWaitFor([this] { return m_closed; }, timeoutMs);
    }
    // Counts the messages since the socket was opened, the answer to hello included. After a
    // hello, the first reply to something else is therefore number 2, read with heard().at(1).
    bool waitHeard(qsizetype count, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] { return m_heard.size() >= count; }, timeoutMs);
    }
    // The first message that is a JSON object with these values.
    std::optional<QJsonObject> waitFor(const QString& key, const QString& value, int timeoutMs = 30000)
    {
        // Each turn searches the messages from the oldest on, so one that came before the call is
        // found too, and a repeated call returns the same message. Plain replies such as "1" give
        // an empty object and are passed over. With a timeout of 0 this only looks at what has
        // already arrived.
        std::optional<QJsonObject> found;
        (void)QTest::qWaitFor(
            [&] {
                for (const QString& text : m_heard) {
                    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
                    // Only string values can match, as toString() gives an empty string for a JSON
                    // number or boolean.
                    if (object.value(key).toString() == value) {
                        found = object;
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return found;
    }
    // The code from the close frame: 1008 means a policy violation and 1009 a message too big, as
    // RFC 6455 defines them.
    int closeCode() const { return int(m_socket.closeCode()); }
    const QStringList& heard() const { return m_heard; }
    const QStringList& tlsErrors() const { return m_tlsErrors; }
    bool closed() const { return m_closed; }

private:
    QWebSocket m_socket;
    QStringList m_heard;
    QStringList m_tlsErrors;
    // Set once and never reset, so waitClosed() also succeeds for a close that happened before it
    // was called.
    bool m_closed = false;
};

const QString kNoToken;
// Made of a letter that real tokens may hold, so the refusal is about an unknown token and not
// about odd characters.
const QString kWrongToken = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
}   // namespace

class TestLanService : public QObject
{
    Q_OBJECT

private:
    // One process for the cases up to the revocation. Its devices, job counts and log carry over
    // from case to case, so a new case placed among them can change what the later ones see.
    std::unique_ptr<HeadlessService> service;
    quint16 loopbackPort = 0;
    // Where request() sends. Together with certificate it is exchanged by startOwnService, and the
    // two must always belong to the same service, or TLS fails.
    quint16 lanPort = 0;
    QSslCertificate certificate;
    // Cases that need it check that it is not empty, so they fail at once when run without the
    // pairing case. After revokeClosesOpenConnections it is refused, so a case that uses it has to
    // stand before that one.
    QString token;   // of the device paired in pairAndPrintOverWss
    QNetworkAccessManager network;

    // Sends one request to the current lanPort and turns the event loop until the reply is
    // finished or 15 s have passed. An empty bearer, body or origin leaves out its header, which
    // is how the cases ask as an unpaired device or as no web page.
    HttpAnswer request(const QByteArray& method, const QString& path, const QString& bearer = {},
                       const QByteArray& body = {}, const QByteArray& origin = {})
    {
        QNetworkRequest req(QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(lanPort).arg(path)));
        req.setSslConfiguration(trusting(certificate));
        if (!origin.isEmpty())
            req.setRawHeader("Origin", origin);
        if (!bearer.isEmpty())
            req.setRawHeader("Authorization", "Bearer " + bearer.toLatin1());
        if (!body.isEmpty())
            req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // The custom form takes the method as text, so GET, POST and OPTIONS share this one path.
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(req, method, body));
        HttpAnswer answer;
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 15000)) {
            answer.error = QStringLiteral("no answer");
            return answer;
        }
        // Without an HTTP answer the attribute is missing and toInt() gives 0, which the test
        // below turns into an error text.
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.allowOrigin = reply->rawHeader("Access-Control-Allow-Origin");
        if (answer.status == 0)
            answer.error = reply->errorString();
        return answer;
    }

    // A new pairing code, made as the owner makes it (for the service of configDir, else the main one).
    QString makePairingCode(const QString& configDir = QString())
    {
        // Runs the program a second time beside the service, on the same configuration directory,
        // which is all that links the two. A timeout, a bad exit code or other output gives an
        // empty string, so callers check for that where it matters.
        QProcess pair;
        pair.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                   {QStringLiteral("--pair"), QStringLiteral("--config-dir"),
                    configDir.isEmpty() ? service->configDir() : configDir});
        if (!pair.waitForFinished(15000) || pair.exitCode() != 0)
            return {};
        const QString out = QString::fromUtf8(pair.readAllStandardOutput());
        return QRegularExpression(QStringLiteral("Pairing code (\\d{6}) for one device")).match(out).captured(1);
    }

    QByteArray pairBody(const QString& code, const QString& name)
    {
        // For example {"code":"123456","name":"Till 2"}; building it as JSON keeps a name with
        // quotes valid.
        return QJsonDocument(QJsonObject{{"code", code}, {"name", name}}).toJson(QJsonDocument::Compact);
    }

    // Starts a service of its own with the devices' listener on a port of its own and these
    // lines after [Network] Lan=on; request() and DeviceSocket's certificate follow it until the
    // returned guard goes.
    [[nodiscard]] auto startOwnService(HeadlessService& own, const QString& networkLines, const QString& more = {},
                                       quint16* ownLoopbackPort = nullptr)
    {
        // Both ports are picked before the start, because the configuration and the command line
        // have to name them.
        const quint16 ownLanPort = FreePort();
        const quint16 ownPort = FreePort();
        if (ownLoopbackPort)
            *ownLoopbackPort = ownPort;
        // networkLines lands inside [Network] and must end its own lines; more follows directly
        // and so has to open a new section. With "DeviceQueuedJobs=2\n" and
        // "[Queue]\nJobGapMs=0\n" the first belongs to [Network] and the second to [Queue].
        own.writeConfigIni(
            QStringLiteral("[Network]\nLan=on\nLanPort=%1\n%2%3").arg(ownLanPort).arg(networkLines, more).toUtf8());
        own.start({QStringLiteral("--port"), QString::number(ownPort)});
        const bool started = own.waitForOutput(QStringLiteral("Devices listener [%1] started").arg(ownLanPort));
        // Exchanged even if the service did not start, so that the guard always has the former
        // values to put back.
        const quint16 mainLanPort = std::exchange(lanPort, ownLanPort);
        // Left null unless the service started and its file could be read. Callers test
        // certificate.isNull() instead of getting a separate result.
        const QSslCertificate mainCertificate = std::exchange(certificate, QSslCertificate());
        QFile pem(own.configDir() + "/lan-certificate.pem");
        if (started && pem.open(QIODevice::ReadOnly))
            certificate = QSslCertificate(pem.readAll(), QSsl::Pem);
        // The guard must be kept in a named variable, since a dropped one would restore the main
        // service at once. Callers declare it after the service, so the port and certificate are
        // back before that process object is destroyed.
        return qScopeGuard([this, mainLanPort, mainCertificate] {
            lanPort = mainLanPort;
            certificate = mainCertificate;
        });
    }

    // A device paired with the service of configDir: its token, or empty.
    QString pairOwnDevice(const QString& configDir, const QString& name)
    {
        // Goes through request(), so it reaches the service of configDir only while the guard of
        // startOwnService for that same service is alive. A refusal has no token in its body and
        // gives an empty string.
        const HttpAnswer paired = request("POST", "/pair", {}, pairBody(makePairingCode(configDir), name));
        return QJsonDocument::fromJson(paired.body).object().value("token").toString();
    }

    // The TCP ports the process listens on, as the system reports them.
    QSet<int> listeningPorts(qint64 pid)
    {
        QProcess ss;
        // The options ask for listening TCP sockets with numeric ports and their processes,
        // without a header line.
        ss.start(QStringLiteral("ss"), {QStringLiteral("-ltnpH")});
        ss.waitForFinished(10000);
        // A set, so a port open on both IPv4 and IPv6 counts once.
        QSet<int> ports;
        // The comma ends the number: without it, process 12 would also match the lines of process
        // 123.
        const QString pidMark = QStringLiteral("pid=%1,").arg(pid);
        for (const QString& line : QString::fromUtf8(ss.readAllStandardOutput()).split('\n')) {
            if (!line.contains(pidMark))
                continue;
            const QString local = line.simplified().split(' ').value(3);
            ports.insert(local.section(':', -1).toInt());
        }
        return ports;
    }

private slots:
    // If this fails, Qt Test runs none of the cases, so they may rely on the service, its port and
    // its certificate.
    void initTestCase()
    {
        if (!QSslSocket::supportsSsl())
            QFAIL("Qt's TLS backend (OpenSSL) is not available");
        loopbackPort = FreePort();
        lanPort = FreePort();
        // Neither port is in use yet, so FreePort may name the same one twice.
        while (lanPort == loopbackPort)
            lanPort = FreePort();
        service = std::make_unique<HeadlessService>();
        // Small device caps, and origin rules that refuse unknown sites, for the cases below.
        service->writeConfigIni(QStringLiteral("[Queue]\nJobGapMs=0\n[Network]\nLan=on\nLanPort=%1\n"
                                               "DeviceConnections=3\nDeviceJobsPerMinute=3\n[Security]\n"
                                               "AllowedOrigins=https://pos.example\nUnknownOrigins=deny\n")
                                    .arg(lanPort)
                                    .toUtf8());
        service->start({QStringLiteral("--port"), QString::number(loopbackPort)});
        // The certificate file is read only after this line of the log, as the service makes the
        // file itself while starting.
        QVERIFY2(service->waitForOutput(QStringLiteral("Devices listener [%1] started").arg(lanPort)),
                 qPrintable(service->output() + service->errorOutput()));
        QFile pem(service->configDir() + "/lan-certificate.pem");
        QVERIFY(pem.open(QIODevice::ReadOnly));
        certificate = QSslCertificate(pem.readAll(), QSsl::Pem);
        // A file that holds no readable PEM certificate gives a null one, and every later TLS
        // connection would fail less clearly.
        QVERIFY(!certificate.isNull());
    }

    void certificateNamesAndKeyFile()
    {
        const auto names = certificate.subjectAlternativeNames();
        const QStringList dns = names.values(QSsl::DnsEntry);
        const QString host = QHostInfo::localHostName();
        QVERIFY2(dns.contains(host), qPrintable(dns.join(',')));
        // A host name that already ends in .local needs no second entry with the ending added.
        QVERIFY2(dns.contains(host + ".local") || host.endsWith(".local"), qPrintable(dns.join(',')));
        QStringList addresses;
        // Passing through QHostAddress gives each address one spelling, so the comparison does not
        // depend on how the certificate writes it.
        for (const QString& text : names.values(QSsl::IpAddressEntry))
            addresses << QHostAddress(text).toString();
        QVERIFY2(addresses.contains("127.0.0.1"), qPrintable(addresses.join(',')));
        // An elliptic curve key of 256 bits; another key type or size has to be changed here as
        // well.
        QCOMPARE(certificate.publicKey().algorithm(), QSsl::Ec);
        QCOMPARE(certificate.publicKey().length(), 256);

        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(service->configDir() + "/lan-key.pem").constData(), &info), 0);
        // The mask drops the file type bits of st_mode. What remains must be exactly read and
        // write for the owner, so a single bit for the group or others fails the case.
        QCOMPARE(int(info.st_mode & 0777), 0600);

        // The log names the fingerprint a person compares on the device.
        const QString fingerprint =
            QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
        // SHA-256 has 32 bytes, written as 32 upper-case pairs joined by colons, 95 characters in
        // all. The log must use this same form for the search to find it.
        QVERIFY2(service->waitForOutput("certificate SHA-256 fingerprint " + fingerprint),
                 qPrintable(service->output()));
    }

    void listeningPorts_data()
    {
        QTest::addColumn<bool>("lan");
        QTest::newRow("Lan=on: loopback port and the devices' port") << true;
        QTest::newRow("Lan=off: nothing new") << false;
    }
    // The slot without arguments is the case; the calls with a process id below go to the helper
    // of the same name.
    void listeningPorts()
    {
        QFETCH(bool, lan);
        if (lan) {
            // Compares whole sets, so an additional open port fails the case just as a missing one
            // does.
            QCOMPARE(listeningPorts(service->process().processId()), (QSet<int>{loopbackPort, lanPort}));
            return;
        }
        // LanPort is set here but Lan is not, which shows that naming a port alone opens nothing.
        HeadlessService off;
        const quint16 offPort = FreePort();
        const quint16 unusedLanPort = FreePort();
        off.writeConfigIni(QStringLiteral("[Network]\nLanPort=%1\n").arg(unusedLanPort).toUtf8());
        off.start({QStringLiteral("--port"), QString::number(offPort)});
        // Waits for the loopback listener first; asked earlier, ss would show no port for a
        // process that is still starting.
        QVERIFY2(off.waitForOutput(QStringLiteral("[%1] started").arg(offPort)), qPrintable(off.output()));
        QCOMPARE(listeningPorts(off.process().processId()), QSet<int>{offPort});
        QVERIFY(!off.output().contains("Devices listener"));
        // The certificate is not made either while the devices' listener is off.
        QVERIFY(!QFile::exists(off.configDir() + "/lan-certificate.pem"));
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, unusedLanPort);
        // A closed port on the loopback address is refused quickly, so the 3 s are only an upper
        // bound.
        QVERIFY(!probe.waitForConnected(3000));
    }

    // What an unpaired device can read: how to trust the certificate, the certificate and the
    // pairing page; anything else needs a device's token.
    void pagesWithoutPairing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("bearer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("bodyPart");

        QTest::newRow("trust page") << "/" << kNoToken << 200 << "Android";
        QTest::newRow("certificate") << "/certificate.crt" << kNoToken << 200 << "-----BEGIN CERTIFICATE-----";
        QTest::newRow("pairing page") << "/pair" << kNoToken << 200 << "Pair this device";
        QTest::newRow("client script without token") << "/qvprint.js" << kNoToken << 401 << "not paired";
        QTest::newRow("job query without token") << "/jobs/x" << kNoToken << 401 << "not paired";
        QTest::newRow("job query, wrong token") << "/jobs/x" << kWrongToken << 401 << "not paired";
        QTest::newRow("version, wrong token") << "/version" << kWrongToken << 401 << "not paired";
    }
    void pagesWithoutPairing()
    {
        QFETCH(QString, path);
        QFETCH(QString, bearer);
        QFETCH(int, status);
        QFETCH(QString, bodyPart);
        const HttpAnswer answer = request("GET", path, bearer);
        // Holds for the 401 rows too, because request() fills error only when no HTTP answer came.
        QVERIFY2(answer.error.isEmpty(), qPrintable(answer.error));
        QCOMPARE(answer.status, status);
        QVERIFY2(answer.body.contains(bodyPart.toUtf8()), answer.body.constData());
        // The trust page must show the same fingerprint in the same form as the log, as a person
        // compares the two by eye.
        if (path == "/")
            QVERIFY(answer.body.contains(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper()));
        // The download is parsed and compared as a certificate, so this row proves it to be the
        // one the TLS connection itself uses.
        if (path == "/certificate.crt")
            QCOMPARE(QSslCertificate(answer.body, QSsl::Pem), certificate);
        if (status == 401) {
            // The log tells a missing token from a wrong one, while the answer's body says "not
            // paired" for both.
            const QString line = QStringLiteral("GET %1 refused: %2")
                                     .arg(path, bearer.isEmpty() ? QStringLiteral("no device token")
                                                                 : QStringLiteral("wrong or revoked device token"));
            QVERIFY2(service->waitForOutput(line), qPrintable(service->output()));
            const QString log = service->output();
            // The peer's address must be the first thing after the log line's bracketed prefix.
            QVERIFY(LinesContaining(log.split('\n'), line).first().contains("] 127.0.0.1:"));
            // The log may say that a token was wrong but must not repeat it.
            if (!bearer.isEmpty())
                QVERIFY(!log.contains(bearer));
        }
    }

    void pairAndPrintOverWss()
    {
        // The order matters from here on: the code is made, used up by Till 2, and only then tried
        // again for Till 3, which has to get 403.
        const QString code = makePairingCode();
        QVERIFY(!code.isEmpty());
        HttpAnswer paired = request("POST", "/pair", {}, pairBody(code, "Till 2"));
        QCOMPARE(paired.status, 200);
        token = QJsonDocument::fromJson(paired.body).object().value("token").toString();
        // The token is 43 characters of the URL-safe Base64 alphabet, so it fits into a header or
        // JSON without escaping.
        QVERIFY2(QRegularExpression("^[A-Za-z0-9_-]{43}$").match(token).hasMatch(), paired.body.constData());
        // A code pairs one device.
        QCOMPARE(request("POST", "/pair", {}, pairBody(code, "Till 3")).status, 403);

        // The token opens plain requests as on this machine's own port.
        const HttpAnswer query = request("GET", "/jobs/never-sent", token);
        // 404 with the state "unknown" means that the token was accepted and the job was looked
        // up; a refused token would give 401 before that.
        QCOMPARE(query.status, 404);
        QCOMPARE(QJsonDocument::fromJson(query.body).object().value("state").toString(), QStringLiteral("unknown"));

        // One second back, so that a capture stamped in whole seconds is not taken for an earlier
        // one.
        const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
        // The process id makes the id and the text differ from those of other runs that print into
        // the same capture queue.
        const QString id = QStringLiteral("lan-%1").arg(QCoreApplication::applicationPid());
        const QString words = QStringLiteral("Table LAN%1").arg(QCoreApplication::applicationPid());
        DeviceSocket device(certificate, lanPort, "jobs");
        // Connecting needs no token, since the device is known only from its hello; a failure here
        // is about TLS, whose errors are printed.
        QVERIFY2(device.waitConnected(), qPrintable(device.tlsErrors().join('\n')));
        device.hello(token);
        const auto hello = device.waitFor("op", "hello", 10000);
        QVERIFY2(hello, qPrintable(device.heard().join('\n') + service->output()));
        QCOMPARE(hello->value("device").toString(), QStringLiteral("Till 2"));
        device.send({{"op", "print"}, {"id", id}, {"kind", "receipt"}, {"text", ReceiptWithText(words)}});
        // Finds the first event with this state and passes over earlier ones. This socket sends a
        // single job, so the id checked next has to be that job's.
        const auto spooled = device.waitFor("state", "spooled");
        QVERIFY2(spooled, qPrintable(device.heard().join('\n') + service->output()));
        QCOMPARE(spooled->value("id").toString(), id);
        // The result is the string "1", the same text the old endpoint sends as its whole reply.
        QCOMPARE(spooled->value("result").toString(), QStringLiteral("1"));
        QVERIFY2(WaitForCapturedText(since, words), "the capture queue did not receive the job");

        // The old endpoints work the same way once the device said hello.
        DeviceSocket old(certificate, lanPort, "PrintReceipt");
        QVERIFY(old.waitConnected());
        old.hello(token);
        QVERIFY(old.waitFor("op", "hello", 10000));
        // The backtick ends a document on the old endpoint; the job is not complete without it.
        old.sendText(ReceiptWithText(words + " again") + "`");
        // Message 1 is the answer to hello and message 2 the job's reply, so index 1 is checked.
        QVERIFY(old.waitHeard(2, 30000));
        QCOMPARE(old.heard().at(1), QStringLiteral("1"));

        QVERIFY2(service->waitForOutput("127.0.0.1: device \"Till 2\" paired"), qPrintable(service->output()));
        const QString log = service->output();
        // Neither the token nor the pairing code may appear in the log, although pairing, requests
        // and jobs have used them by now.
        QVERIFY(!log.contains(token));
        QVERIFY(!log.contains(code));
        QProcess list;
        list.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                   {QStringLiteral("--list-devices"), QStringLiteral("--config-dir"), service->configDir()});
        QVERIFY(list.waitForFinished(15000));
        const QString devices = QString::fromUtf8(list.readAllStandardOutput());
        // Two jobs: one over /jobs and one over PrintReceipt. The question about never-sent and
        // the refused second pairing do not add to the count, so another print above changes this
        // number.
        QVERIFY2(devices.contains("Till 2\tlast seen at 127.0.0.1") && devices.contains("\t2 jobs"),
                 qPrintable(devices));
    }

    // A site the origin rules deny gets no CORS answer, so its browser neither sends the JSON
    // post nor lets it read a reply.
    void pairingIsSameOriginOnly()
    {
        const HttpAnswer preflight = request("OPTIONS", "/pair", {}, {}, "https://other.example");
        QCOMPARE(preflight.status, 405);
        QVERIFY(preflight.allowOrigin.isEmpty());
        const HttpAnswer post = request("POST", "/pair", {}, pairBody("000000", "Site"), "https://other.example");
        QCOMPARE(post.status, 403);
        QVERIFY(post.allowOrigin.isEmpty());
    }

    // With its token a device's plain requests go where they go on this machine's own port.
    void requestsWithToken_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("bodyPart");

        QTest::newRow("client script") << QByteArray("GET") << "/qvprint.js" << QByteArray() << 200
                                       << QByteArray("QvPrintClient");
        QTest::newRow("job query") << QByteArray("GET") << "/jobs/never-sent" << QByteArray() << 404
                                   << QByteArray("\"state\":\"unknown\"");
        QTest::newRow("jobs since") << QByteArray("GET") << "/jobs?since=2000-01-01T00:00:00Z" << QByteArray() << 200
                                    << QByteArray("[");
        // The four bytes begin the signature of every PNG file, so the check tells a real image
        // from an error text.
        QTest::newRow("preview") << QByteArray("POST") << "/render?document=PrintReceipt"
                                 << ReceiptWithText("preview").toUtf8() << 200 << QByteArray("\x89PNG");
    }
    void requestsWithToken()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QByteArray, bodyPart);
        // Stops here with a clear failure when pairAndPrintOverWss has not run or did not get a
        // token.
        QVERIFY(!token.isEmpty());
        const HttpAnswer answer = request(method, path, token, body);
        QVERIFY2(answer.error.isEmpty(), qPrintable(answer.error));
        QCOMPARE(answer.status, status);
        // At most 300 bytes are printed, as the body may be an image.
        QVERIFY2(answer.body.contains(bodyPart), answer.body.left(300).constData());
        // The same request without the token is refused.
        QCOMPARE(request(method, path, {}, body).status, 401);
    }

    // A connection of the devices' port hears nothing, not even the version, before a right
    // hello; the wrong ones are closed with 1008 (a frame over 4 kB with 1009), and nothing prints.
    void refusedBeforeHello_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("first");   // the first frame; empty: none at all
        QTest::addColumn<int>("closeCode");
        QTest::addColumn<int>("withinMs");
        QTest::addColumn<QString>("logPart");

        // A complete job, so that the missing hello is the reason for its refusal. Its text SNEAK
        // is what the capture queue is searched for afterwards.
        const QString print = QStringLiteral("{\"op\":\"print\",\"id\":\"sneak\",\"kind\":\"receipt\",\"text\":\"%1\"}")
                                  .arg(ReceiptWithText("SNEAK"));
        // The limit of 8 s leaves 3 s of slack over the 5 s the service waits for a hello.
        QTest::newRow("no hello within 5 s") << "jobs" << QString() << 1008 << 8000 << "no hello within 5 s";
        QTest::newRow("wrong token") << "jobs"
                                     << "{\"op\":\"hello\",\"token\":\"" + kWrongToken + "\"}" << 1008 << 3000
                                     << "wrong or revoked device token";
        QTest::newRow("empty token") << "jobs"
                                     << "{\"op\":\"hello\",\"token\":\"\"}" << 1008 << 3000
                                     << "wrong or revoked device token";
        QTest::newRow("a job first") << "jobs" << print << 1008 << 3000 << "the first message was no hello";
        QTest::newRow("version asked first") << "version"
                                             << "version" << 1008 << 3000 << "the first message was no hello";
        QTest::newRow("printers asked first") << "printers"
                                              << "{}" << 1008 << 3000 << "the first message was no hello";
        QTest::newRow("old endpoint, a job first")
            << "PrintReceipt" << ReceiptWithText("SNEAK") + "`" << 1008 << 3000 << "the first message was no hello";
        // The 5000 letters alone pass 4096 bytes, so the size decides before the token is looked
        // at: the code is 1009 and not the 1008 of a wrong token.
        QTest::newRow("frame over 4 kB") << "jobs"
                                         << "{\"op\":\"hello\",\"token\":\"" + QString(5000, u'A') + "\"}" << 1009
                                         << 3000 << "sent a message over 4096 bytes";
    }
    void refusedBeforeHello()
    {
        QFETCH(QString, document);
        QFETCH(QString, first);
        QFETCH(int, closeCode);
        QFETCH(int, withinMs);
        QFETCH(QString, logPart);
        // Remembers where the log ends now. Several rows expect the same reason, for instance the
        // wrong and the empty token, and a line from an earlier row must not satisfy a later one.
        const qsizetype logBefore = service->output().size();
        const QDateTime since = QDateTime::currentDateTime();
        DeviceSocket device(certificate, lanPort, document);
        QVERIFY(device.waitConnected());
        // The row about the missing hello sends nothing at all and leaves the service's own timer
        // to close the connection.
        if (!first.isEmpty())
            device.sendText(first);
        QVERIFY2(device.waitClosed(withinMs), "the connection stayed open");
        QCOMPARE(device.closeCode(), closeCode);
        // Nothing may have arrived, neither an answer nor an explanation; the close code is all
        // that the peer learns.
        QVERIFY2(device.heard().isEmpty(), qPrintable(device.heard().join('\n')));
        // The log comes through the child's output and may arrive after the close of the socket,
        // hence the wait.
        QVERIFY2(QTest::qWaitFor([&] { return service->output().mid(logBefore).contains(logPart); }, 5000),
                 qPrintable(service->output().mid(logBefore)));
        const QString log = service->output().mid(logBefore);
        QVERIFY(LinesContaining(log.split('\n'), logPart).first().contains("] 127.0.0.1:"));
        QVERIFY(!log.contains(kWrongToken));
        // With no captured job there is nothing to search. Otherwise the queue is watched for 2 s,
        // and jobs with other texts do not fail the case.
        QVERIFY(CapturedJobsSince(since).isEmpty() || !WaitForCapturedText(since, "SNEAK", 2000));
    }

    void informationAfterHello()
    {
        QVERIFY(!token.isEmpty());
        DeviceSocket version(certificate, lanPort, "version");
        QVERIFY(version.waitConnected());
        version.hello(token);
        QVERIFY(version.waitFor("op", "hello", 10000));
        version.sendText("version");
        // The answer to hello is the first message and the version the second.
        QVERIFY(version.waitHeard(2));
        QVERIFY2(version.heard().at(1).contains('.'), qPrintable(version.heard().at(1)));
    }

    // A page's origin is judged by [Security] on this port as on the loopback one.
    void originRulesHoldForDevices_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("messagePart");
        QTest::newRow("allowed site") << "https://pos.example"
                                      << "spooled" << QString();
        QTest::newRow("unknown site") << "https://other.example"
                                      << "failed"
                                      << "is not allowed in [Security]";
    }
    void originRulesHoldForDevices()
    {
        QFETCH(QString, origin);
        QFETCH(QString, state);
        QFETCH(QString, messagePart);
        QVERIFY(!token.isEmpty());
        DeviceSocket page(certificate, lanPort, "jobs", origin);
        QVERIFY(page.waitConnected());
        page.hello(token);
        // Both rows get this answer: the token decides about the connection, and the origin is
        // judged only when a job comes.
        QVERIFY(page.waitFor("op", "hello", 10000));
        // The row's name is part of the id, so the two rows do not send the same job twice.
        const QString id =
            QStringLiteral("origin-%1-%2").arg(QCoreApplication::applicationPid()).arg(QTest::currentDataTag());
        // The device has sent two jobs in pairAndPrintOverWss, so with DeviceJobsPerMinute=3 the
        // allowed row can be its third within the same minute. Another print with this token
        // before it could make it fail for the rate instead of the origin.
        page.send({{"op", "print"}, {"id", id}, {"kind", "receipt"}, {"text", ReceiptWithText("origin test")}});
        const auto event = page.waitFor("state", state);
        QVERIFY2(event, qPrintable(page.heard().join('\n')));
        QCOMPARE(event->value("id").toString(), id);
        QVERIFY2(event->value("message").toString().contains(messagePart),
                 qPrintable(event->value("message").toString()));
    }

    // A second device with caps of its own: three connections, three jobs a minute.
    void perDeviceCaps()
    {
        // A device of its own starts with no connections and no jobs, so the counts below are
        // exact whatever the shared token has done before.
        const QString code = makePairingCode();
        const HttpAnswer paired = request("POST", "/pair", {}, pairBody(code, "Phone"));
        QCOMPARE(paired.status, 200);
        const QString phone = QJsonDocument::fromJson(paired.body).object().value("token").toString();

        // Kept alive in the vector, because a connection counts only while it is open.
        std::vector<std::unique_ptr<DeviceSocket>> sockets;
        for (int i = 0; i < 3; ++i) {
            sockets.push_back(std::make_unique<DeviceSocket>(certificate, lanPort, "jobs"));
            QVERIFY(sockets.back()->waitConnected());
            sockets.back()->hello(phone);
            QVERIFY(sockets.back()->waitFor("op", "hello", 10000));
        }
        DeviceSocket fourth(certificate, lanPort, "jobs");
        // The fourth one still connects: the service cannot know whose connection it is before the
        // hello, and closes it after that.
        QVERIFY(fourth.waitConnected());
        fourth.hello(phone);
        QVERIFY(fourth.waitClosed(5000));
        QCOMPARE(fourth.closeCode(), 1008);
        QVERIFY2(
            service->waitForOutput("device \"Phone\" has 3 connections open already ([Network] DeviceConnections)"),
            qPrintable(service->output()));
        // Another device is not held to Phone's connections.
        DeviceSocket till(certificate, lanPort, "jobs");
        QVERIFY(till.waitConnected());
        till.hello(token);
        QVERIFY(till.waitFor("op", "hello", 10000));

        DeviceSocket& jobs = *sockets.front();
        const QString base = QStringLiteral("cap-%1-").arg(QCoreApplication::applicationPid());
        // Sent without waiting in between, so that all four fall into the same minute.
        for (int i = 1; i <= 4; ++i)
            jobs.send({{"op", "print"},
                       {"id", base + QString::number(i)},
                       {"kind", "receipt"},
                       {"text", ReceiptWithText(QStringLiteral("cap %1").arg(i))}});
        // Takes the first event about the fourth job, which must already be the failure; an event
        // saying it was queued would fail the next check.
        const auto refused = jobs.waitFor("id", base + "4");
        QVERIFY2(refused, qPrintable(jobs.heard().join('\n')));
        QCOMPARE(refused->value("state").toString(), QStringLiteral("failed"));
        QCOMPARE(refused->value("result").toString(), QStringLiteral("-1"));
        QVERIFY2(refused->value("message").toString().contains("[Network] DeviceJobsPerMinute"),
                 qPrintable(refused->value("message").toString()));
        // The first three were accepted and must still print. Events of several jobs are mixed in
        // one list, so id and state are looked for in the same message, which waitFor() with its
        // single key cannot do.
        for (int i = 1; i <= 3; ++i) {
            const QString id = base + QString::number(i);
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             for (const QString& text : jobs.heard()) {
                                 const QJsonObject event = QJsonDocument::fromJson(text.toUtf8()).object();
                                 if (event.value("id").toString() == id && event.value("state").toString() == "spooled")
                                     return true;
                             }
                             return false;
                         },
                         30000),
                     qPrintable(id + "\n" + jobs.heard().join('\n')));
        }
    }

    // TLS peers that never finish a handshake, or speak plain HTTP to it, do not stay.
    void peersWithoutTls_data()
    {
        QTest::addColumn<QByteArray>("send");
        QTest::addColumn<int>("withinMs");
        QTest::newRow("plain HTTP") << QByteArray("GET / HTTP/1.1\r\nHost: till\r\n\r\n") << 3000;
        // A silent peer is let go only by the deadline for the handshake, so this row waits much
        // longer than the one whose bytes are no TLS.
        QTest::newRow("silent") << QByteArray() << 14000;
    }
    void peersWithoutTls()
    {
        QFETCH(QByteArray, send);
        QFETCH(int, withinMs);
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, lanPort);
        QVERIFY(peer.waitForConnected(5000));
        if (!send.isEmpty())
            peer.write(send);
        // The event loop has to turn for the socket to notice the close, so the state is polled
        // through qWaitFor.
        QVERIFY(QTest::qWaitFor([&] { return peer.state() == QAbstractSocket::UnconnectedState; }, withinMs));
        // Even a peer that asks in plain HTTP must not get a page over the unencrypted connection.
        QVERIFY(!peer.readAll().contains("HTTP/1.1 200"));
    }

    void revokeClosesOpenConnections()
    {
        QVERIFY(!token.isEmpty());
        DeviceSocket open(certificate, lanPort, "jobs");
        QVERIFY(open.waitConnected());
        open.hello(token);
        // The connection has to be fully accepted before the revocation, as the case is about
        // ending one that is in use.
        QVERIFY(open.waitFor("op", "hello", 10000));

        QProcess list;
        list.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                   {QStringLiteral("--list-devices"), QStringLiteral("--config-dir"), service->configDir()});
        QVERIFY(list.waitForFinished(15000));
        // Takes the device of the first line. Phone is paired by now as well, and the log line
        // with the name Till 2 below confirms that the right one was revoked.
        const QString id = QString::fromUtf8(list.readAllStandardOutput()).section('\t', 0, 0).trimmed();
        QVERIFY(!id.isEmpty());
        QProcess revoke;
        revoke.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                     {QStringLiteral("--revoke-device"), id, QStringLiteral("--config-dir"), service->configDir()});
        QVERIFY(revoke.waitForFinished(15000));
        QCOMPARE(revoke.exitCode(), 0);

        // Another process did the revoking, so the running service has to notice the change by
        // itself, within 3 s.
        QVERIFY2(open.waitClosed(3000), "the revoked device's connection stayed open");
        QCOMPARE(open.closeCode(), 1008);
        QVERIFY2(service->waitForOutput("device \"Till 2\" was revoked"), qPrintable(service->output()));

        // Ending the open connection is not enough: a new hello with the same token and a plain
        // request must be refused too.
        DeviceSocket again(certificate, lanPort, "jobs");
        QVERIFY(again.waitConnected());
        again.hello(token);
        QVERIFY(again.waitClosed(3000));
        QCOMPARE(again.closeCode(), 1008);
        QCOMPARE(request("GET", "/jobs/x", token).status, 401);
    }

    // Every peer of the devices' port counts toward MaxRemoteConnections from its first byte,
    // the loopback address included: handshakes that never end cannot crowd out the others
    // for longer than their deadline. A service of its own, so that no earlier connection counts.
    void connectionCapCountsHandshakes()
    {
        HeadlessService capped;
        const quint16 cappedLanPort = FreePort();
        // The cap is small, so three silent sockets fill it; the shared service still has
        // connections whose number is not known here.
        capped.writeConfigIni(QStringLiteral("[Limits]\nMaxRemoteConnections=3\n[Network]\nLan=on\nLanPort=%1\n")
                                  .arg(cappedLanPort)
                                  .toUtf8());
        const quint16 cappedLoopbackPort = FreePort();
        capped.start({QStringLiteral("--port"), QString::number(cappedLoopbackPort)});
        QVERIFY2(capped.waitForOutput(QStringLiteral("Devices listener [%1] started").arg(cappedLanPort)),
                 qPrintable(capped.output()));
        // Bare TCP sockets that send nothing, so each stays at the very start of its handshake.
        std::vector<std::unique_ptr<QTcpSocket>> silent;
        for (int i = 0; i < 3; ++i) {
            silent.push_back(std::make_unique<QTcpSocket>());
            silent.back()->connectToHost(QHostAddress::LocalHost, cappedLanPort);
            QVERIFY(silent.back()->waitForConnected(5000));
        }
        // A connected socket may still wait in the system's queue; the pause lets the service
        // accept and count the three.
        QTest::qWait(300);
        QTcpSocket fourth;
        fourth.connectToHost(QHostAddress::LocalHost, cappedLanPort);
        // Connecting succeeds even past the cap, since the system completes it before the service
        // sees it. The close that follows is the refusal.
        QVERIFY(fourth.waitForConnected(5000));
        QVERIFY2(QTest::qWaitFor([&] { return fourth.state() == QAbstractSocket::UnconnectedState; }, 3000),
                 "a connection past the cap stayed open");
        QVERIFY2(capped.waitForOutput("3 connections from other hosts are open;"), qPrintable(capped.output()));
        // The loopback port is not held to it.
        QTcpSocket local;
        // Made while the three silent sockets are still open, so the answer shows that the cap
        // leaves this port alone.
        local.connectToHost(QHostAddress::LocalHost, cappedLoopbackPort);
        QVERIFY(local.waitForConnected(5000));
        local.write("GET /version HTTP/1.1\r\nHost: x\r\n\r\n");
        QVERIFY(QTest::qWaitFor([&] { return local.bytesAvailable() > 0; }, 5000));
        // Once the silent ones go, a device gets in again.
        silent.clear();
        // Gives the service time to see the three closes and lower its count before the device
        // comes.
        QTest::qWait(300);
        QFile pem(capped.configDir() + "/lan-certificate.pem");
        QVERIFY(pem.open(QIODevice::ReadOnly));
        DeviceSocket device(QSslCertificate(pem.readAll(), QSsl::Pem), cappedLanPort, "jobs");
        // Succeeds only after the TLS and WebSocket handshakes, so the freed place is really
        // usable.
        QVERIFY(device.waitConnected());
    }

    // A scanner's refused requests cost at most 30 log lines a minute per address.
    void refusalsAreLoggedBoundedly()
    {
        HeadlessService fresh;
        // A fresh service, because the earlier refusals from the same address would count toward
        // the same minute.
        auto restore = startOwnService(fresh, QString());
        QVERIFY2(!certificate.isNull(), qPrintable(fresh.output() + fresh.errorOutput()));
        // All 40 are answered with 401; the limit holds for the log and not for the answers.
        for (int i = 0; i < 40; ++i)
            QCOMPARE(request("GET", "/version").status, 401);
        // Lets the last lines arrive, so that a 31st would be seen.
        QTest::qWait(200);
        // Exactly 30: fewer would hide refusals too early, and the other 10 of the 40 must leave
        // no line of their own.
        QCOMPARE(LinesContaining(fresh.output().split('\n'), "GET /version refused: no device token").size(), 30);
    }

    // A service of its own: the wrong codes of the cases above must not count here.
    void wrongCodesLockPairing()
    {
        HeadlessService fresh;
        auto restore = startOwnService(fresh, QString());
        QVERIFY2(!certificate.isNull(), qPrintable(fresh.output() + fresh.errorOutput()));
        const QString code = makePairingCode(fresh.configDir());
        QVERIFY(!code.isEmpty());
        // The service picks the code, so the wrong one is chosen to differ from it: "000001" if
        // the code is "000000", otherwise "000000".
        const QString wrong = code == "000000" ? QStringLiteral("000001") : QStringLiteral("000000");
        // A malformed request is answered without counting as a guess.
        QCOMPARE(request("POST", "/pair", {}, "not json").status, 400);
        // Each of the five is still answered as a wrong code with 403; the lock shows only from
        // the next request on.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(request("POST", "/pair", {}, pairBody(wrong, "Guess")).status, 403);
        // The sixth, even with the right code, finds pairing locked.
        const HttpAnswer locked = request("POST", "/pair", {}, pairBody(code, "Guess"));
        // 429 and not 200 shows that the lock is looked at before the code, so guessing cannot go
        // on while it holds.
        QCOMPARE(locked.status, 429);
        QVERIFY2(locked.body.contains("pairing is locked"), locked.body.constData());
        QVERIFY2(fresh.waitForOutput("127.0.0.1: 5 wrong pairing codes within 60 s; pairing is locked for 60 s"),
                 qPrintable(fresh.output()));
        // Checked after the right code was sent too, as a locked attempt must not leave it in the
        // log.
        QVERIFY(!fresh.output().contains(code));
    }

    // A device whose jobs wait for a picture that never comes, with DeviceQueuedJobs=2: its
    // further jobs are refused at once, on each of its connections, with one log line; another
    // device and a page on this machine still print, and once its jobs are done it prints again.
    void deviceQueuedJobsCap_data()
    {
        QTest::addColumn<QString>("document");
        QTest::newRow("/jobs") << "jobs";
        QTest::newRow("old endpoint") << "PrintReceipt";
    }
    void deviceQueuedJobsCap()
    {
        QFETCH(QString, document);
        const bool jobStream = document == "jobs";
        // Serves the address whose picture never comes, and is declared first so that it outlives
        // the service that asks it.
        LoopbackHttpServer pictures;
        HeadlessService own;
        quint16 ownLoopbackPort = 0;
        // The short picture timeout ends the stalled jobs within the test's waits, while 3 s leave
        // time to see the refusals before the first of them is done.
        auto restore = startOwnService(own, "DeviceQueuedJobs=2\n", "[Queue]\nJobGapMs=0\n[Limits]\nPictureTimeoutSec=3\n",
                                       &ownLoopbackPort);
        QVERIFY2(!certificate.isNull(), qPrintable(own.output() + own.errorOutput()));
        // Both are paired through request(), which points to this service until the guard goes.
        const QString stallingToken = pairOwnDevice(own.configDir(), "Stalling");
        const QString otherToken = pairOwnDevice(own.configDir(), "Other");
        QVERIFY(!stallingToken.isEmpty() && !otherToken.isEmpty());

        // The flag becomes 1 or 0, so the two rows use different job ids, such as q-4711-1-3 for
        // the third job of the /jobs row.
        const QString tag = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(jobStream);
        int sent = 0;
        // One job; /jobs: its id.
        const auto sendJob = [&](DeviceSocket& socket, const QString& words, bool stalls) {
            // The image line makes the job wait for its picture; without it the job can print at
            // once. On the old endpoint no id is sent, and the returned one is not used.
            QString text = ReceiptWithText(words);
            if (stalls)
                text += "&image|5|20|20|20|" + pictures.url("/hang.png");
            const QString id = QStringLiteral("q-%1-%2").arg(tag).arg(++sent);
            if (jobStream)
                socket.send({{"op", "print"}, {"id", id}, {"kind", "receipt"}, {"text", text}});
            else
                socket.sendText(text + "`");
            return id;
        };
        // /jobs: the id's first event in one of these states; old endpoint: the reply number n.
        const auto eventOf = [](const DeviceSocket& socket, const QString& id, const QStringList& states) {
            // Looks once at what has arrived and does not wait, so callers wrap it in qWaitFor. Id
            // and state must be in the same message.
            for (const QString& text : socket.heard()) {
                const QJsonObject event = QJsonDocument::fromJson(text.toUtf8()).object();
                if (event.value("id").toString() == id && states.contains(event.value("state").toString()))
                    return std::optional<QJsonObject>(event);
            }
            return std::optional<QJsonObject>();
        };
        // The states in which a job no longer waits; "queued" is left out on purpose, as it means
        // the job still counts.
        const QStringList ended{"spooled", "printed", "failed", "held"};
        const auto opened = [&](const QString& deviceToken) {
            // Returns the socket even if it did not connect. The callers then check the recorded
            // answer to hello with a timeout of 0.
            auto socket = std::make_unique<DeviceSocket>(certificate, lanPort, document);
            if (socket->waitConnected()) {
                socket->hello(deviceToken);
                (void)socket->waitFor("op", "hello", 10000);
            }
            return socket;
        };

        auto stalling = opened(stallingToken);
        QVERIFY(stalling->waitFor("op", "hello", 0));
        // The first two fill the cap of two and the third goes over it, all before a picture can
        // time out.
        const QString first = sendJob(*stalling, "STALL 1", true);
        const QString second = sendJob(*stalling, "STALL 2", true);
        const QString third = sendJob(*stalling, "STALL 3", true);
        const QString refusedLine = QStringLiteral(
            "jobs refused: device \"Stalling\" has 2 jobs queued or printing already ([Network] DeviceQueuedJobs)");
        QVERIFY2(own.waitForOutput(refusedLine), qPrintable(own.output()));
        if (jobStream) {
            // The failed third job must be reported within 5 s, without waiting for the two before
            // it.
            QVERIFY(QTest::qWaitFor([&] { return eventOf(*stalling, third, {"failed"}).has_value(); }, 5000));
            const QJsonObject refused = *eventOf(*stalling, third, {"failed"});
            QCOMPARE(refused.value("result").toString(), QStringLiteral("-1"));
            QVERIFY2(refused.value("message").toString().contains("[Network] DeviceQueuedJobs"),
                     qPrintable(refused.value("message").toString()));
            // At once: the stalled jobs are still under way or waiting.
            QVERIFY(!eventOf(*stalling, first, ended) && !eventOf(*stalling, second, ended));
        }
        // The cap counts the device over all its connections.
        auto again = opened(stallingToken);
        QVERIFY(again->waitFor("op", "hello", 0));
        // This job has no picture, so its refusal comes from the count alone; it is sent on a
        // second connection to show that the count belongs to the device.
        const QString fourth = sendJob(*again, "STALL 4", false);
        if (jobStream) {
            QVERIFY(QTest::qWaitFor([&] { return eventOf(*again, fourth, {"failed"}).has_value(); }, 5000));
            QVERIFY(eventOf(*again, fourth, {"failed"})->value("message").toString().contains("DeviceQueuedJobs"));
        } else {
            // Nothing of this connection waits: its "-1" comes at once.
            QVERIFY2(again->waitHeard(2, 5000), qPrintable(again->heard().join('|')));
            QCOMPARE(again->heard().at(1), QStringLiteral("-1"));
        }
        // Refusals of one stretch are one log line.
        QCOMPARE(LinesContaining(own.output().split('\n'), "([Network] DeviceQueuedJobs)").size(), 1);

        // Another device and a page on this machine are not held to Stalling's jobs.
        auto other = opened(otherToken);
        QVERIFY(other->waitFor("op", "hello", 0));
        const QString otherJob = sendJob(*other, "OTHER", false);
        // A plain connection to the loopback port, which needs neither TLS nor a hello, so the
        // first message is already the job's reply.
        QWebSocket page;
        QStringList pageReplies;
        QObject::connect(&page, &QWebSocket::textMessageReceived, [&](const QString& text) { pageReplies << text; });
        page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/PrintReceipt").arg(ownLoopbackPort)));
        QVERIFY(QTest::qWaitFor([&] { return page.state() == QAbstractSocket::ConnectedState; }, 5000));
        page.sendTextMessage(ReceiptWithText("LOCAL") + "`");
        if (jobStream)
            QVERIFY2(QTest::qWaitFor([&] { return eventOf(*other, otherJob, {"spooled"}).has_value(); }, 30000),
                     qPrintable(other->heard().join('\n') + own.output()));
        else
            QVERIFY2(other->waitHeard(2, 30000) && other->heard().at(1) == "1",
                     qPrintable(other->heard().join('|') + own.output()));
        QVERIFY2(QTest::qWaitFor([&] { return !pageReplies.isEmpty(); }, 30000), qPrintable(own.output()));
        QCOMPARE(pageReplies.first(), QStringLiteral("1"));

        // Once the stalled jobs are done, the device prints again.
        if (jobStream) {
            // Any end will do here; what matters is that both jobs have left the count before the
            // next one is sent.
            QVERIFY2(QTest::qWaitFor([&] { return eventOf(*stalling, first, ended) && eventOf(*stalling, second, ended); },
                                     30000),
                     qPrintable(stalling->heard().join('\n')));
        } else {
            // In reply order: the refused third job's "-1" after the two stalled ones.
            QVERIFY2(stalling->waitHeard(4, 30000), qPrintable(stalling->heard().join('|')));
            // Index 0 is the answer to hello, 1 and 2 are the stalled jobs and 3 is the refused
            // one, held back so that replies keep the order of the jobs.
            QCOMPARE(stalling->heard().at(3), QStringLiteral("-1"));
        }
        // The same connection as before, which shows that a refusal does not shut a device out.
        const QString fifth = sendJob(*stalling, "AFTER", false);
        if (jobStream)
            QVERIFY2(QTest::qWaitFor([&] { return eventOf(*stalling, fifth, {"spooled"}).has_value(); }, 30000),
                     qPrintable(stalling->heard().join('\n') + own.output()));
        else
            QVERIFY2(stalling->waitHeard(5, 30000) && stalling->heard().at(4) == "1",
                     qPrintable(stalling->heard().join('|') + own.output()));

        // The jobs of a connection that has closed still count until they are done, and a new
        // stretch of refusals has its own line.
        auto closing = opened(stallingToken);
        QVERIFY(closing->waitFor("op", "hello", 0));
        // Counted before sending, because the earlier jobs have left the same line in the log.
        const qsizetype started = own.output().count("task start...");
        if (jobStream) {
            const QString sixth = sendJob(*closing, "STALL 6", true);
            const QString seventh = sendJob(*closing, "STALL 7", true);
            // Both jobs have to be known as queued before the socket goes; otherwise closing it
            // could lose a message that was still on its way.
            QVERIFY(QTest::qWaitFor(
                [&] { return eventOf(*closing, sixth, {"queued"}) && eventOf(*closing, seventh, {"queued"}); }, 5000));
        } else {
            // Both in one message: once the first has started, both are queued.
            const QString stalled = ReceiptWithText("STALL 6") + "&image|5|20|20|20|" + pictures.url("/hang.png");
            closing->sendText(stalled + "`" + stalled + "`");
            QVERIFY(QTest::qWaitFor([&] { return own.output().count("task start...") > started; }, 5000));
        }
        // Destroying the socket closes the connection while its two jobs are still waiting for
        // their pictures.
        closing.reset();
        auto later = opened(stallingToken);
        QVERIFY(later->waitFor("op", "hello", 0));
        const QString eighth = sendJob(*later, "STALL 8", false);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         // One line from the first stretch and one from this; the device had
                         // printed in between, which ended the first.
                         return LinesContaining(own.output().split('\n'), "([Network] DeviceQueuedJobs)").size() == 2;
                     },
                     5000),
                 qPrintable(own.output().right(3000)));
        if (jobStream) {
            QVERIFY(QTest::qWaitFor([&] { return eventOf(*later, eighth, {"failed"}).has_value(); }, 5000));
            QVERIFY(eventOf(*later, eighth, {"failed"})->value("message").toString().contains("DeviceQueuedJobs"));
        } else {
            QVERIFY2(later->waitHeard(2, 5000), qPrintable(later->heard().join('|')));
            // On the new connection nothing is waiting ahead of this reply, so it is the second
            // message.
            QCOMPARE(later->heard().at(1), QStringLiteral("-1"));
        }
    }

    // A scanner's wrong hellos are each closed with 1008, and cost a few log lines, then one
    // line counting the others once their minute is over.
    void wrongHelloFlood()
    {
        HeadlessService own;
        auto restore = startOwnService(own, QString());
        QVERIFY2(!certificate.isNull(), qPrintable(own.output() + own.errorOutput()));
        // Far more than the 10 lines the log may hold. The counts below need all of the hellos to
        // fall within one minute.
        constexpr int kHellos = 300;
        int closed1008 = 0;
        // In tens: one address may hold 16 connections of this port at once.
        for (int batch = 0; batch < kHellos / 10; ++batch) {
            // Made anew for each batch, so the ten sockets are gone before the next ten connect
            // and the limit for one address is not reached.
            std::vector<std::unique_ptr<DeviceSocket>> sockets;
            for (int i = 0; i < 10; ++i)
                sockets.push_back(std::make_unique<DeviceSocket>(certificate, lanPort, "jobs"));
            // First all ten send their hello, then all are waited for, so the closes overlap and
            // the flood stays short.
            for (auto& socket : sockets) {
                QVERIFY(socket->waitConnected());
                socket->hello(kWrongToken);
            }
            for (auto& socket : sockets) {
                QVERIFY(socket->waitClosed(5000));
                // Counted rather than checked one by one, so the comparison at the end shows how
                // many were closed in another way.
                closed1008 += socket->closeCode() == 1008 ? 1 : 0;
            }
        }
        QCOMPARE(closed1008, kHellos);
        QTest::qWait(300);
        // A copy of the log from before the summary line, on which both line counts rest.
        const QStringList lines = own.output().split('\n');
        // The first 10 refusals have lines of their own, and the other 290 of the 300 go into the
        // summary checked below.
        QCOMPARE(LinesContaining(lines, "connection closed: wrong or revoked device token").size(), 10);
        QVERIFY(!own.output().contains(kWrongToken));
        // The count comes once the minute is over, also without a further refusal.
        QVERIFY2(own.waitForOutput(QStringLiteral("127.0.0.1: %1 more connections without a paired device refused in "
                                                  "the last minute")
                                       .arg(kHellos - 10),
                                   90000),
                 qPrintable(own.output().right(2000)));
        // Nothing else per connection either: the whole log is the start, these lines and the count.
        QVERIFY2(lines.size() < 60, qPrintable(own.output().left(4000)));
    }

    void cleanupTestCase()
    {
        // The pointer is still null when initTestCase ended before making the service.
        if (service) {
            // Asks for an orderly end, and the case fails if the process does not exit.
            service->signal(SIGTERM);
            QVERIFY(service->waitForExit());
        }
    }
};

// The tests have no windows, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestLanService)
#include "tst_lan_service.moc"
