/*
 * Runs one page load in a real browser twice, before and after a site is allowed, and compares
 * what the page reports each time. initTestCase builds the shared state that both tests use: the
 * policy-folder record, a TLS server, the print service and an order text. runPage starts a
 * browser and waits in the event loop, where the server's socket handlers deliver the page and
 * store its report in m_reported. runQvPrint changes the machine's real policy files, so
 * cleanupTestCase withdraws the site and removes the folders left empty.
 */
#include "tests/server/HeadlessService.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/server/WorkedExamples.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QtTest>

#include <memory>
#include <unistd.h>

// The browser's local-network permission in real headless Chromium: a page served over HTTPS
// by a loopback server that Chromium is told to treat as a public site (its host-resolver and
// address-space override flags) uses qvprint.js to print. Without a policy the browser keeps
// it from the service and the client says what to do; once QvPrint --allow-site has written
// the managed policy the same page prints and the job reaches the CUPS capture queue.
class TestBrowserLocalNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Must stay declared before afterAllowSiteThePagePrints: Qt Test runs the slots in declaration
    // order, and the policy written there would let this page print.
    void withoutPolicyThePageGetsThePermissionError();
    void afterAllowSiteThePagePrints();

private:
    // Opens the page in a fresh headless Chromium and answers what the page reported.
    QString runPage();
    int runQvPrint(const QStringList& arguments, QString* output);

    // Stays null when initTestCase skips. runQvPrint dereferences it, so it must be running before
    // a call and is released last in the cleanup.
    std::unique_ptr<HeadlessService> m_service;
    QTemporaryDir m_files;
    QSslServer m_https;
    // Scheme, host and port without a trailing slash. The same string is given to --allow-site and
    // --disallow-site and is expected at the end of the client's error message.
    QString m_origin;
    QString m_orderText;
    // Empty means that no report has come yet; runPage clears it before each browser start, so an
    // earlier run's report cannot end the wait.
    QString m_reported;
    QStringList m_foldersMade;   // policy folders that did not exist before the test
    bool m_siteAllowed = false;
};

namespace {
const QString kChromium = QStringLiteral("/usr/bin/chromium");
const QString kHost = QStringLiteral("pos.example.test");
const QStringList kPolicyFolders{"/etc/chromium/policies/managed", "/etc/opt/chrome/policies/managed",
                                 "/etc/opt/edge/policies/managed", "/etc/firefox/policies"};

// The page prints once on load and reports "permission|result" back to its own server.
QByteArray pageHtml(quint16 servicePort, const QString& job)
{
    // The port fills %1 first and the job %2 last, so a percent sign in the job is not taken for a
    // placeholder. The job lands unescaped in a JavaScript string literal and must hold no double
    // quote, backslash or line break. The page's 30 s limit lies well inside the 90 s runPage
    // waits, so a silent service is still reported.
    return QStringLiteral(R"HTML(<!DOCTYPE html><html><head><meta charset="utf-8"><script src="/qvprint.js"></script>
</head><body><script>
(async () => {
  const client = new QvPrintClient("PrintReceipt", { host: "127.0.0.1", port: %1, reconnectDelayMs: 300 });
  let result;
  try {
    result = await Promise.race([client.print(%2),
      new Promise((resolve) => setTimeout(() => resolve("no answer within 30 s"), 30000))]);
  } catch (error) {
    result = error.name + ": " + error.message;
  }
  const permission = await QvPrintClient.permission();
  await fetch("/report?" + encodeURIComponent(permission + "|" + result));
})();
</script></body></html>)HTML")
        .arg(servicePort)
        .arg(QStringLiteral("\"%1\"").arg(job))
        .toUtf8();
}

QByteArray httpAnswer(const QByteArray& contentType, const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
}   // namespace

void TestBrowserLocalNetwork::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("writes the browsers' managed policies under /etc, which needs root");
    QVERIFY2(QFile::exists(kChromium), "chromium is installed by scripts/install-deps.sh");
    // Recorded before anything writes a policy, because afterwards a folder made by the test looks
    // like one that was already there.
    for (const QString& folder : kPolicyFolders) {
        if (!QDir(folder).exists())
            m_foldersMade << folder;
    }

    // A certificate of the test's own for the public-looking host; Chromium is told to accept it.
    QProcess openssl;
    // -nodes leaves the key unencrypted, so QSslKey can read it below without a passphrase.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=" + kHost,
                              "-addext", "subjectAltName=DNS:" + kHost, "-keyout", m_files.filePath("key.pem"), "-out",
                              m_files.filePath("cert.pem")});
    QVERIFY(openssl.waitForFinished(30000));
    QCOMPARE(openssl.exitCode(), 0);
    QFile cert(m_files.filePath("cert.pem"));
    QFile key(m_files.filePath("key.pem"));
    QVERIFY(cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(cert.readAll()));
    tls.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
    m_https.setSslConfiguration(tls);
    QVERIFY(m_https.listen(QHostAddress::LocalHost));
    // Only possible after listen(), which lets the system choose the port.
    m_origin = QStringLiteral("https://%1:%2").arg(kHost).arg(m_https.serverPort());

    const quint16 servicePort = FreePort();
    m_service = std::make_unique<HeadlessService>();
    m_service->writeConfigIni("[Main]\r\nLanguage=3\r\n");
    m_service->start({"--port", QString::number(servicePort)});
    // Without this wait the page could try to connect before the service listens, and the refusal
    // would look like a permission problem.
    QVERIFY2(m_service->waitForOutput(QStringLiteral("Print service [%1] started...").arg(servicePort)),
             qPrintable(m_service->errorOutput()));

    // Eight hex digits of a fresh UUID, as in "LNA 1a2b3c4d", tie a captured receipt to this run
    // and not to an older one.
    m_orderText = "LNA " + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QString job = kReceiptExample;
    job.replace("Order 1024", m_orderText);
    QFile script(QStringLiteral(QV_SOURCE_DIR "/service/server/web/qvprint.js"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QByteArray scriptText = script.readAll();
    const QByteArray page = pageHtml(servicePort, job);
    // QSslServer queues a connection here only once its TLS handshake is done, so the sockets are
    // ready for HTTP. Script and page are captured by value because the handlers outlive
    // initTestCase.
    connect(&m_https, &QSslServer::pendingConnectionAvailable, this, [this, scriptText, page] {
        while (QTcpSocket* socket = m_https.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, scriptText, page] {
                // Peeking leaves a partial request head in the buffer, so the next readyRead sees
                // it again from its start.
                const QByteArray head = socket->peek(16 * 1024);
                if (!head.contains("\r\n\r\n"))
                    return;
                socket->readAll();
                const QByteArray target = head.split(' ').value(1);
                if (target.startsWith("/report?")) {
                    // Drops the eight characters of "/report?" and decodes the rest:
                    // "/report?granted%7C1" becomes "granted|1".
                    m_reported = QUrl::fromPercentEncoding(target.mid(8));
                    socket->write(httpAnswer("text/plain", "thanks"));
                } else if (target == "/qvprint.js") {
                    socket->write(httpAnswer("text/javascript", scriptText));
                } else {
                    socket->write(httpAnswer("text/html; charset=utf-8", page));
                }
                // Closes only after the pending bytes are written; the disconnected signal then
                // deletes the socket.
                socket->disconnectFromHost();
            });
        }
    });
}

void TestBrowserLocalNetwork::cleanupTestCase()
{
    if (m_siteAllowed) {
        QString output;
        runQvPrint({"--disallow-site", m_origin}, &output);
    }
    // Folders the test made, now empty again, go too; folders of others stay.
    for (const QString& folder : m_foldersMade) {
        QDir dir(folder);
        // Climbs from the recorded folder, removing each empty level from its parent, and stops at
        // the first level that still holds something or at /etc. A folder that was never created
        // ends the loop at once.
        while (dir.exists() && dir.isEmpty() && dir.path() != "/etc") {
            const QString path = dir.path();
            dir.cdUp();
            dir.rmdir(QFileInfo(path).fileName());
        }
    }
    m_service.reset();
}

int TestBrowserLocalNetwork::runQvPrint(const QStringList& arguments, QString* output)
{
    QProcess qvprint;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The tests expect the policy under the real /etc, so an inherited value of this variable must
    // not reach the program.
    env.remove("QVPRINT_POLICY_ROOT");
    qvprint.setProcessEnvironment(env);
    qvprint.setProcessChannelMode(QProcess::MergedChannels);
    qvprint.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                  QStringList{"--config-dir", m_service->configDir()} + arguments);
    qvprint.waitForFinished(30000);
    *output = QString::fromUtf8(qvprint.readAll());
    return qvprint.exitCode();
}

QString TestBrowserLocalNetwork::runPage()
{
    m_reported.clear();
    // A new profile each time keeps permission decisions from one run out of the next. Declared
    // before the browser process, it is also destroyed after it.
    QTemporaryDir profile;
    QProcess browser;
    browser.setProcessChannelMode(QProcess::MergedChannels);
    // Only the HTTPS server's port is overridden to public. The service's port on the same address
    // stays loopback, so the page's request to it crosses the boundary the permission guards.
    browser.start(kChromium,
                  {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   "--ignore-certificate-errors", "--user-data-dir=" + profile.path(),
                   "--host-resolver-rules=MAP " + kHost + " 127.0.0.1",
                   QStringLiteral("--ip-address-space-overrides=127.0.0.1:%1=public").arg(m_https.serverPort()),
                   m_origin + "/"});
    // Has to keep the event loop running: the HTTPS server lives in this thread and could not
    // serve the page during a blocking wait.
    const bool reported = QTest::qWaitFor([this] { return !m_reported.isEmpty(); }, 90000);
    browser.terminate();
    if (!browser.waitForFinished(5000)) {
        browser.kill();
        browser.waitForFinished(5000);
    }
    QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), profile.path()});
    // On a time-out the end of the browser's output takes the report's place, so the callers'
    // comparisons fail and show it.
    return !reported ? QStringLiteral("nothing reported: ") + QString::fromUtf8(browser.readAll().right(2000))
                     : m_reported;
}

void TestBrowserLocalNetwork::withoutPolicyThePageGetsThePermissionError()
{
    const QStringList parts = runPage().split('|');
    // Headless Chromium cannot show the prompt: the permission ends up denied.
    QCOMPARE(parts.value(0), QStringLiteral("denied"));
    QVERIFY2(parts.value(1).startsWith("QvPrintPermissionError: The browser does not allow this site to reach the "
                                       "print service on this computer"),
             qPrintable(parts.join('|')));
    QVERIFY2(parts.value(1).endsWith("QvPrint --allow-site " + m_origin), qPrintable(parts.value(1)));
    // The error text alone would not prove that the job was held back; the service's own output
    // must not mention the order either.
    QVERIFY(!m_service->output().contains(m_orderText));
}

void TestBrowserLocalNetwork::afterAllowSiteThePagePrints()
{
    QString output;
    QCOMPARE(runQvPrint({"--allow-site", m_origin}, &output), 0);
    // Set before the next check, so the cleanup withdraws the site even if that check fails.
    m_siteAllowed = true;
    QVERIFY2(output.contains("/etc/chromium/policies/managed/qvprint.json: written"), qPrintable(output));

    // Two seconds of slack, so a capture time cut to whole seconds does not fall before the start:
    // 12:00:05 would otherwise precede 12:00:05.400.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    QCOMPARE(runPage(), QStringLiteral("granted|1"));
    QVERIFY2(WaitForCapturedText(before, m_orderText), "the page's receipt did not reach the capture queue");
}

QTEST_MAIN(TestBrowserLocalNetwork)
#include "tst_browserlna.moc"
