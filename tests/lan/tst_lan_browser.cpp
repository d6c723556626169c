// A device's browser against the listener for other devices: headless Chromium in a network
// namespace of its own, joined to this one by a veth pair (as root; elsewhere on this machine
// against LanAddress 127.0.0.1), trusts the service's self-signed certificate through an NSS
// database of its own, as the trust page tells a Linux user to, with no switch that skips
// certificate checks. It pairs through the client script from a web app of another site (served
// here, with its own copy of the script) and through the /pair page, prints over wss with its
// token into the CUPS capture queue, and hears the revoke at once.
#include "tests/server/HeadlessService.h"
#include "tests/server/JobStreamClient.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/support/VethNamespace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <fcntl.h>
#include <memory>
#include <sched.h>
#include <unistd.h>

namespace {
const QString kChromium = QStringLiteral("/usr/bin/chromium");
const QString kCertutil = QStringLiteral("/usr/bin/certutil");

// text as a JavaScript string literal.
QString jsString(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// Runs make with this thread in the network namespace ns (none: this one): a socket belongs to
// the namespace it was made in, so the browser's debugging port, which listens on the loopback
// address of its own namespace, is reached from here. make waits for its connection there.
template <typename Make>
void inNamespace(const QString& ns, Make make)
{
    if (ns.isEmpty()) {
        make();
        return;
    }
    const int home = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    const int there = ::open(QFile::encodeName("/run/netns/" + ns).constData(), O_RDONLY | O_CLOEXEC);
    const bool entered = home >= 0 && there >= 0 && ::setns(there, CLONE_NEWNET) == 0;
    if (entered)
        make();
    if (home >= 0 && ::setns(home, CLONE_NEWNET) != 0)
        qFatal("could not return to the test's network namespace");
    if (home >= 0)
        ::close(home);
    if (there >= 0)
        ::close(there);
}

// GET of the browser's debugging port (it answers HTTP/1.1 only), on a socket made in its namespace.
QJsonDocument getJson(const QString& ns, quint16 port, const QByteArray& path)
{
    QTcpSocket socket;
    bool connected = false;
    inNamespace(ns, [&] {
        socket.connectToHost(QHostAddress::LocalHost, port);
        connected = socket.waitForConnected(5000);
    });
    if (!connected)
        return {};
    // The debugger URLs it answers name the host as this request does.
    socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                 "\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        answer += socket.readAll();
    answer += socket.readAll();
    return QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4));
}

// The web app of a shop's site: a page with its own copy of the client script, over plain HTTP.
class WebApp : public QTcpServer
{
public:
    WebApp()
    {
        QFile script(QStringLiteral(QV_SOURCE_DIR "/service/server/web/qvprint.js"));
        if (script.open(QIODevice::ReadOnly))
            m_script = script.readAll();
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }

private:
    void answer(QTcpSocket* socket)
    {
        const QByteArray head = socket->peek(8192);
        if (!head.contains("\r\n\r\n"))
            return;
        socket->readAll();
        const bool script = head.startsWith("GET /qvprint.js ");
        const QByteArray body = script ? m_script
                                       : QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                                    "<title>Orders</title><script src=\"/qvprint.js\"></script>"
                                                    "</head><body>Orders</body></html>");
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: " + QByteArray(script ? "text/javascript" : "text/html; charset=utf-8") +
            "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QByteArray m_script;
};

QString runQvPrint(const QString& configDir, QStringList arguments)
{
    QProcess process;
    arguments << QStringLiteral("--config-dir") << configDir;
    process.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"), arguments);
    if (!process.waitForFinished(15000))
        return QStringLiteral("(QvPrint %1 did not finish)").arg(arguments.first());
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}
}   // namespace

class TestLanBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pairsFromAnotherSiteAndPrints();
    void deniedSiteGetsNoPairing();
    void pairingPageOverTrustedTls();
    void revokeReachesThePageAtOnce();
    void unreachableAndLockedAreTold();

private:
    QString evaluate(const QString& expression, int timeoutMs = 40000);
    bool navigate(const QString& url);
    QString newCode();
    QString jobScript(const QString& clientOptions, const QString& words);

    std::unique_ptr<HeadlessService> m_service;
    quint16 m_port = 0;
    quint16 m_lanPort = 0;
    QTemporaryDir m_home;   // HOME of the browser: its NSS database and profile
    QProcess m_browser;
    QWebSocket m_devtools;
    int m_nextId = 1;
    QHash<int, QJsonObject> m_answers;
    QString m_unusedCode;   // a code the denied site could not use
    VethNamespace m_network{QStringLiteral("qvlb"), QStringLiteral("10.234")};
    QString m_ns;                                          // the browser's network namespace; empty: this one
    QString m_hostAddress = QStringLiteral("127.0.0.1");   // the service's address as the browser reaches it
    QString m_peerAddress = QStringLiteral("127.0.0.1");   // the browser's address as the service sees it
    WebApp m_site;                                         // a site the origin rules allow
    WebApp m_deniedSite;                                   // a site they deny
};

void TestLanBrowser::initTestCase()
{
    QVERIFY2(QFile::exists(kChromium), "chromium is installed by scripts/install-deps.sh");
    QVERIFY2(QFile::exists(kCertutil), "certutil (libnss3-tools) is installed by scripts/install-deps.sh");
    if (m_network.make()) {
        m_ns = m_network.name();
        m_hostAddress = m_network.hostAddress();
        m_peerAddress = m_network.peerAddress();
    } else {
        QVERIFY2(m_network.refused(), qPrintable(m_network.reason()));
        qInfo("no network namespace (needs root): the browser runs in this one, against 127.0.0.1");
    }
    QVERIFY(m_site.listen(QHostAddress(m_hostAddress)));
    QVERIFY(m_deniedSite.listen(QHostAddress(m_hostAddress)));
    m_port = FreePort();
    m_lanPort = FreePort();
    while (m_lanPort == m_port)
        m_lanPort = FreePort();
    m_service = std::make_unique<HeadlessService>();
    // The veth address exists before the service starts, so its certificate names it.
    m_service->writeConfigIni(QStringLiteral("[Queue]\nJobGapMs=0\n[Network]\nLan=on\nLanPort=%1\n"
                                             "LanAddress=%2\n[Security]\nDeniedOrigins=http://%2:%3\n")
                                  .arg(m_lanPort)
                                  .arg(m_hostAddress)
                                  .arg(m_deniedSite.serverPort())
                                  .toUtf8());
    m_service->start({QStringLiteral("--port"), QString::number(m_port)});
    QVERIFY2(m_service->waitForOutput(QStringLiteral("Devices listener [%1] started").arg(m_lanPort)),
             qPrintable(m_service->output() + m_service->errorOutput()));

    // The certificate as a device downloads it, trusted as the trust page says for Chromium.
    QNetworkAccessManager network;
    QNetworkRequest certificateRequest(
        QUrl(QStringLiteral("https://%1:%2/certificate.crt").arg(m_hostAddress).arg(m_lanPort)));
    QSslConfiguration anyCertificate = QSslConfiguration::defaultConfiguration();
    anyCertificate.setPeerVerifyMode(QSslSocket::VerifyNone);   // the download the person then checks by fingerprint
    certificateRequest.setSslConfiguration(anyCertificate);
    std::unique_ptr<QNetworkReply> reply(network.get(certificateRequest));
    QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
    const QByteArray pem = reply->readAll();
    const QSslCertificate downloaded(pem, QSsl::Pem);
    QFile stored(m_service->configDir() + "/lan-certificate.pem");
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(downloaded, QSslCertificate(stored.readAll(), QSsl::Pem));
    QFile crt(m_home.filePath("qvprint.crt"));
    QVERIFY(crt.open(QIODevice::WriteOnly) && crt.write(pem) == pem.size());
    crt.close();
    const QString nssdb = m_home.filePath(".pki/nssdb");
    QVERIFY(QDir().mkpath(nssdb));
    QCOMPARE(QProcess::execute(kCertutil, {"-d", "sql:" + nssdb, "-N", "--empty-password"}), 0);
    QCOMPARE(
        QProcess::execute(kCertutil, {"-d", "sql:" + nssdb, "-A", "-t", "C,,", "-n", "qvprint", "-i", crt.fileName()}),
        0);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home.path());
    m_browser.setProcessEnvironment(environment);
    m_browser.setProcessChannelMode(QProcess::MergedChannels);
    const QString profile = m_home.filePath("profile");
    const QString firstPage = QStringLiteral("http://%1:%2/").arg(m_hostAddress).arg(m_site.serverPort());
    // A phone-sized window; no switch loosens certificate checks.
    const QStringList browserArguments{"--headless",
                                       "--no-sandbox",
                                       "--disable-gpu",
                                       "--disable-quic",
                                       "--no-first-run",
                                       "--disable-background-networking",
                                       "--disable-component-update",
                                       "--disable-sync",
                                       "--window-size=390,844",
                                       "--user-data-dir=" + profile,
                                       "--remote-debugging-port=0",
                                       "--remote-allow-origins=*",
                                       firstPage};
    if (m_ns.isEmpty())
        m_browser.start(kChromium, browserArguments);
    else
        m_network.start(m_browser, kChromium, browserArguments);
    QFile portFile(profile + "/DevToolsActivePort");
    QVERIFY2(QTest::qWaitFor([&] { return portFile.exists() && portFile.size() > 0; }, 30000),
             qPrintable(QString::fromUtf8(m_browser.readAll())));
    QVERIFY(portFile.open(QIODevice::ReadOnly));
    const int debugPort = portFile.readLine().trimmed().toInt();
    QVERIFY(debugPort > 0);
    QString debuggerUrl;
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const QJsonValue& target : getJson(m_ns, quint16(debugPort), "/json/list").array()) {
                const QJsonObject t = target.toObject();
                if (t.value("type").toString() == "page")
                    debuggerUrl = t.value("webSocketDebuggerUrl").toString();
            }
            return !debuggerUrl.isEmpty();
        },
        20000));
    connect(&m_devtools, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.contains("id"))
            m_answers.insert(message.value("id").toInt(), message);
    });
    // Nothing else makes sockets while this waits, so only this one is made in the namespace.
    inNamespace(m_ns, [&] {
        m_devtools.open(QUrl(debuggerUrl));
        (void)QTest::qWaitFor([&] { return m_devtools.state() == QAbstractSocket::ConnectedState; }, 10000);
    });
    QVERIFY2(m_devtools.state() == QAbstractSocket::ConnectedState,
             qPrintable(debuggerUrl + ": " + m_devtools.errorString()));
    QVERIFY(navigate(firstPage));
}

void TestLanBrowser::cleanupTestCase()
{
    m_devtools.close();
    m_browser.terminate();
    if (!m_browser.waitForFinished(5000)) {
        m_browser.kill();
        m_browser.waitForFinished(5000);
    }
    // Chromium leaves read-only files in its profile.
    QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), m_home.path()});
    m_service.reset();
    m_network.remove();
}

QString TestLanBrowser::evaluate(const QString& expression, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The page may still be navigating when a call arrives: try again shortly.
    while (clock.elapsed() < timeoutMs) {
        const int id = m_nextId++;
        const QJsonObject params{{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}};
        const QJsonObject call{{"id", id}, {"method", "Runtime.evaluate"}, {"params", params}};
        m_devtools.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)));
        if (!QTest::qWaitFor([&] { return m_answers.contains(id); }, int(timeoutMs - clock.elapsed())))
            break;
        const QJsonObject answer = m_answers.take(id);
        const QJsonObject result = answer.value("result").toObject();
        if (!answer.contains("error") && !result.contains("exceptionDetails"))
            return result.value("result").toObject().value("value").toString();
        if (result.contains("exceptionDetails"))
            return "exception: " +
                   QString::fromUtf8(
                       QJsonDocument(result.value("exceptionDetails").toObject()).toJson(QJsonDocument::Compact));
        QTest::qWait(200);
    }
    return QStringLiteral("no answer from the page");
}

bool TestLanBrowser::navigate(const QString& url)
{
    const int id = m_nextId++;
    const QJsonObject call{{"id", id}, {"method", "Page.navigate"}, {"params", QJsonObject{{"url", url}}}};
    m_devtools.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)));
    if (!QTest::qWaitFor([&] { return m_answers.contains(id); }, 20000))
        return false;
    return QTest::qWaitFor(
        [&] { return evaluate("location.href + ' ' + document.readyState", 5000) == url + " complete"; }, 20000);
}

QString TestLanBrowser::newCode()
{
    const QString out = runQvPrint(m_service->configDir(), {QStringLiteral("--pair")});
    return QRegularExpression(QStringLiteral("Pairing code (\\d{6}) for one device")).match(out).captured(1);
}

// Prints words through the client script with these options, once on the old endpoint and once
// by id over /jobs; answers "RESULT,STATE,DEVICE" or the error.
QString TestLanBrowser::jobScript(const QString& clientOptions, const QString& words)
{
    return QStringLiteral(R"JS(
(async () => {
  const errors = [];
  window.lanClient = new QvPrintClient("PrintReceipt", Object.assign(%1, { onerror: (e) => errors.push(e) }));
  window.lanErrors = errors;
  try {
    const code = await window.lanClient.print(%2);
    const event = await window.lanClient.print(%3, { id: "browser-" + Date.now() });
    return [code, event.state, window.lanClient.deviceName].join(",");
  } catch (e) {
    return e.name + ": " + e.message;
  }
})()
)JS")
        .arg(clientOptions, jsString(ReceiptWithText(words + " old")), jsString(ReceiptWithText(words + " id")));
}

// A web app of another site pairs through its copy of the client script, which needs the CORS
// answer of an allowed origin.
void TestLanBrowser::pairsFromAnotherSiteAndPrints()
{
    const QString code = newCode();
    QVERIFY(!code.isEmpty());
    const QString wrong = QString::number((code.left(1).toInt() + 1) % 10) + code.mid(1);
    const QString host = QStringLiteral("%1:%2").arg(m_hostAddress).arg(m_lanPort);
    const QString pairing = evaluate(QStringLiteral(R"JS(
(async () => {
  const wrong = await QvPrintClient.pair("%1", "%2", "Tablet 1").then(() => "paired", (e) => e.name);
  const paired = await QvPrintClient.pair("%1", "%3", "Tablet 1");
  return [wrong, paired.device, /^[A-Za-z0-9_-]{43}$/.test(paired.token),
          localStorage.getItem(QvPrintClient.tokenKey) === paired.token].join(",");
})()
)JS")
                                         .arg(host, wrong, code));
    QCOMPARE(pairing, QStringLiteral("QvPrintPairingCodeError,Tablet 1,true,true"));

    const QDateTime since = QDateTime::currentDateTime().addSecs(-2);
    const QString words = QStringLiteral("Tablet%1").arg(QCoreApplication::applicationPid());
    QCOMPARE(evaluate(jobScript(QStringLiteral("{ host: %1, token: null }").arg(jsString(host)), words)),
             QStringLiteral("1,spooled,Tablet 1"));
    QVERIFY2(WaitForCapturedText(since, words + " old"), "the old endpoint's job did not reach the capture queue");
    QVERIFY2(WaitForCapturedText(since, words + " id"), "the job with an id did not reach the capture queue");
    QVERIFY2(m_service->waitForOutput(": device \"Tablet 1\" paired"), qPrintable(m_service->output()));
    // The device's own address, from the other namespace when there is one.
    QVERIFY2(m_service->output().contains(m_peerAddress + ": device \"Tablet 1\" paired"),
             qPrintable(m_service->output()));
    evaluate("window.lanClient.close(), 'closed'");
}

// A site the origin rules deny gets no CORS answer: the browser stops the post at its preflight,
// the code stays unused and the page hears why it could not pair.
void TestLanBrowser::deniedSiteGetsNoPairing()
{
    QVERIFY(navigate(QStringLiteral("http://%1:%2/").arg(m_hostAddress).arg(m_deniedSite.serverPort())));
    m_unusedCode = newCode();
    QVERIFY(!m_unusedCode.isEmpty());
    const QString answer = evaluate(QStringLiteral(R"JS(
QvPrintClient.pair("%3:%1", "%2", "Denied site").then((p) => "paired " + p.device, (e) => e.name + ": " + e.message)
)JS")
                                        .arg(m_lanPort)
                                        .arg(m_unusedCode, m_hostAddress));
    QVERIFY2(answer.startsWith("QvPrintUnreachableError: ") && answer.contains("origin rules"), qPrintable(answer));
    QVERIFY(!m_service->output().contains("Denied site"));
}

// The pairing page over TLS with the certificate trusted for real; then the device's page loads
// the client script with its token and prints from the devices' own origin.
void TestLanBrowser::pairingPageOverTrustedTls()
{
    QVERIFY(!m_unusedCode.isEmpty());
    const QString pairPage = QStringLiteral("https://%1:%2/pair").arg(m_hostAddress).arg(m_lanPort);
    QVERIFY2(navigate(pairPage), qPrintable(evaluate("location.href + ' ' + document.title", 3000)));
    // An untrusted certificate would show the browser's warning in place of the page.
    QCOMPARE(evaluate("document.title"), QStringLiteral("Pair a device with QvPrint"));
    const QString paired = evaluate(QStringLiteral(R"JS(
new Promise((resolve) => {
  document.getElementById("code").value = "%1";
  document.getElementById("name").value = "Phone 2";
  document.querySelector("#form button").click();
  const began = Date.now();
  const poll = () => {
    const text = document.getElementById("result").textContent;
    if (text.startsWith("Paired") || text.startsWith("Not paired") || Date.now() - began > 20000) {
      resolve(text.split(":")[0] + "|" + (localStorage.getItem("qvprint.token") || "").length);
      return;
    }
    setTimeout(poll, 50);
  };
  poll();
})
)JS")
                                        .arg(m_unusedCode));
    QCOMPARE(paired,
             QStringLiteral("Paired. This device's token is shown only now; the print apps of this device need it|43"));

    const QString loaded = evaluate(QStringLiteral(R"JS(
(async () => {
  const response = await fetch("/qvprint.js", { headers: { Authorization: "Bearer " + localStorage.getItem("qvprint.token") } });
  if (!response.ok) return "script " + response.status;
  const script = document.createElement("script");
  script.textContent = await response.text();
  document.head.append(script);
  return typeof QvPrintClient.pair;
})()
)JS"));
    QCOMPARE(loaded, QStringLiteral("function"));
    const QDateTime since = QDateTime::currentDateTime().addSecs(-2);
    const QString words = QStringLiteral("Phone%1").arg(QCoreApplication::applicationPid());
    QCOMPARE(
        evaluate(jobScript(
            QStringLiteral("{ host: location.host, token: localStorage.getItem(QvPrintClient.tokenKey) }"), words)),
        QStringLiteral("1,spooled,Phone 2"));
    QVERIFY2(WaitForCapturedText(since, words + " old"), "the old endpoint's job did not reach the capture queue");
    QVERIFY2(WaitForCapturedText(since, words + " id"), "the job with an id did not reach the capture queue");
}

// Revoking the device closes the page's open connections with 1008: its client stops with the
// not-paired error, and so does every later job.
void TestLanBrowser::revokeReachesThePageAtOnce()
{
    QCOMPARE(evaluate("String(window.lanClient.connected)"), QStringLiteral("true"));
    QString id;
    for (const QString& line : runQvPrint(m_service->configDir(), {QStringLiteral("--list-devices")}).split('\n'))
        if (line.contains("\tPhone 2\t"))
            id = line.section('\t', 0, 0).trimmed();
    QVERIFY(!id.isEmpty());
    QVERIFY(runQvPrint(m_service->configDir(), {QStringLiteral("--revoke-device"), id}).contains("revoked"));
    const QString heard = evaluate(QStringLiteral(R"JS(
new Promise((resolve) => {
  const began = Date.now();
  const poll = () => {
    const error = window.lanErrors.find((e) => e.name === "QvPrintNotPairedError");
    if (error || Date.now() - began > 15000) {
      resolve(error ? error.name + ": " + error.message : "nothing heard: " + window.lanErrors.map(String).join("; "));
      return;
    }
    setTimeout(poll, 50);
  };
  poll();
})
)JS"));
    QVERIFY2(heard.startsWith("QvPrintNotPairedError: ") && heard.contains("/pair"), qPrintable(heard));
    const QString later = evaluate(QStringLiteral(R"JS(
(async () => {
  const again = await window.lanClient.print("label|5|4|70|8|Arial|12|#000000||1|1|x").then(() => "printed", (e) => e.name);
  const fresh = new QvPrintClient("PrintReceipt", { host: location.host, token: localStorage.getItem("qvprint.token") });
  const freshAnswer = await fresh.print("label|5|4|70|8|Arial|12|#000000||1|1|x", {}).then(() => "printed", (e) => e.name);
  fresh.close();
  return again + "," + freshAnswer;
})()
)JS"));
    QCOMPARE(later, QStringLiteral("QvPrintNotPairedError,QvPrintNotPairedError"));
}

// What a page hears when no listener answers (as when its certificate is not trusted yet: the
// browser gives the page no more than that), and while pairing is locked. Last, as the lock
// holds for a minute.
void TestLanBrowser::unreachableAndLockedAreTold()
{
    QTcpServer closed;   // a port of the service's address where nothing answers
    QVERIFY(closed.listen(QHostAddress(m_hostAddress)));
    const quint16 nowhere = closed.serverPort();
    closed.close();
    const QString unreachable = evaluate(QStringLiteral(R"JS(
(async () => {
  const where = location.hostname + ":%1";
  const pairing = await QvPrintClient.pair(where, "123456", "Nowhere").then(() => "paired", (e) => e.name + ": " + e.message);
  const told = await new Promise((resolve) => {
    const client = new QvPrintClient("PrintReceipt", { host: where, token: "x", reconnectDelayMs: 60000,
      onerror: (e) => { client.close(); resolve(e.name); } });
    setTimeout(() => resolve("nothing told"), 10000);
  });
  return pairing + "|" + told;
})()
)JS")
                                             .arg(nowhere));
    const QString expected = QStringLiteral("QvPrintUnreachableError: Could not reach the print service at "
                                            "https://%1:%2/: if this device has not trusted")
                                 .arg(m_hostAddress)
                                 .arg(nowhere);
    QVERIFY2(unreachable.startsWith(expected) && unreachable.endsWith("|QvPrintUnreachableError"),
             qPrintable(unreachable));

    QVERIFY(!newCode().isEmpty());
    // The wrong code of the first case counts within the same minute.
    const QString locked = evaluate(QStringLiteral(R"JS(
(async () => {
  const names = [];
  for (let i = 0; i < 7 && names[names.length - 1] !== "QvPrintPairingLockedError"; ++i)
    names.push(await QvPrintClient.pair(location.host, "00000" + i, "Guess").then(() => "paired", (e) => e.name));
  return names.join(",");
})()
)JS"));
    QVERIFY2(QRegularExpression(QStringLiteral("^(QvPrintPairingCodeError,){4,5}QvPrintPairingLockedError$"))
                 .match(locked)
                 .hasMatch(),
             qPrintable(locked));
}

QTEST_MAIN(TestLanBrowser)
#include "tst_lan_browser.moc"
