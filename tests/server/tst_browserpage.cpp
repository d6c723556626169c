#include "HeadlessService.h"
#include "ServerTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebSocket>
#include <QtTest>

#include <csignal>

// The built-in page in a real browser: headless Chromium opens it from the running service,
// presses the receipt example button and the page shows the result code.
class TestBrowserPage : public QObject
{
    Q_OBJECT

private slots:
    void receiptExampleButtonPrintsAndShowsResult();
};

namespace {
const QString kChromium = QStringLiteral("/usr/bin/chromium");

// Resolves once the page has loaded, then presses the button and waits for the result field.
const char* const kPressReceiptExample = R"JS(
new Promise((resolve) => {
  const began = Date.now();
  const pressed = { done: false };
  const poll = () => {
    if (Date.now() - began > 40000) { resolve("timeout: " + document.body.innerText); return; }
    if (document.readyState !== "complete" || typeof QvPrintClient === "undefined") { setTimeout(poll, 50); return; }
    if (!pressed.done) { document.getElementById("btnReceiptExample").click(); pressed.done = true; }
    const result = document.getElementById("result").textContent;
    if (result === "\u2013" || result === "\u2026") { setTimeout(poll, 50); return; }
    resolve(result + "|" + document.getElementById("elapsed").textContent + "|" + document.title);
  };
  poll();
})
)JS";

QJsonDocument getJson(const QUrl& url)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(url));
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
        return {};
    const QJsonDocument json = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    return json;
}
} // namespace

void TestBrowserPage::receiptExampleButtonPrintsAndShowsResult()
{
    QVERIFY2(QFile::exists(kChromium), "chromium is installed by scripts/install-deps.sh");
    HeadlessService service;
    const quint16 port = FreePort();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    service.start({"--port", QString::number(port)});
    QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(service.errorOutput()));

    QTemporaryDir profile;
    QProcess browser;
    browser.setProcessChannelMode(QProcess::MergedChannels);
    const QString pageUrl = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    browser.start(kChromium, {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                              "--disable-background-networking", "--disable-component-update", "--disable-sync",
                              "--user-data-dir=" + profile.path(), "--remote-debugging-port=0",
                              "--remote-allow-origins=*", pageUrl});
    auto stopBrowser = qScopeGuard([&] {
        browser.terminate();
        if (!browser.waitForFinished(5000)) {
            browser.kill();
            browser.waitForFinished(5000);
        }
        // Chromium leaves read-only files in its profile.
        QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), profile.path()});
    });

    // Chromium writes the debugging port it chose into the profile.
    QFile portFile(profile.filePath("DevToolsActivePort"));
    QVERIFY2(QTest::qWaitFor([&] { return portFile.exists() && portFile.size() > 0; }, 30000),
             qPrintable(QString::fromUtf8(browser.readAll())));
    QVERIFY(portFile.open(QIODevice::ReadOnly));
    const int debugPort = portFile.readLine().trimmed().toInt();
    QVERIFY(debugPort > 0);

    QString debuggerUrl;
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const QJsonValue& target : getJson(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(debugPort))).array()) {
                const QJsonObject t = target.toObject();
                if (t.value("type").toString() == "page" && t.value("url").toString().startsWith(pageUrl))
                    debuggerUrl = t.value("webSocketDebuggerUrl").toString();
            }
            return !debuggerUrl.isEmpty();
        },
        20000));

    QWebSocket devtools;
    QString shown;
    QString devtoolsLog;
    int nextId = 1;
    const auto evaluate = [&] {
        const QJsonObject params{{"expression", QString::fromUtf8(kPressReceiptExample)},
                                 {"awaitPromise", true},
                                 {"returnByValue", true}};
        const QJsonObject call{{"id", nextId++}, {"method", "Runtime.evaluate"}, {"params", params}};
        devtools.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)));
    };
    connect(&devtools, &QWebSocket::textMessageReceived, this, [&](const QString& text) {
        devtoolsLog += text.left(500) + '\n';
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (!message.contains("id"))
            return;
        // The page may still be navigating when the first call arrives: try again shortly.
        if (message.contains("error") && nextId < 50)
            QTimer::singleShot(200, this, evaluate);
        else
            shown = message.value("result").toObject().value("result").toObject().value("value").toString();
    });
    connect(&devtools, &QWebSocket::connected, this, evaluate);
    devtools.open(QUrl(debuggerUrl));
    QVERIFY2(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 60000),
             qPrintable(debuggerUrl + " " + devtools.errorString() + "\n" + devtoolsLog + service.output()));

    const QStringList parts = shown.split('|');
    QCOMPARE(parts.value(0), QStringLiteral("1"));
    QVERIFY2(QRegularExpression(QStringLiteral("^in \\d+ ms$")).match(parts.value(1)).hasMatch(), qPrintable(shown));
    QCOMPARE(parts.value(2), QStringLiteral("Quenvo云打印 v3.2"));
    QVERIFY2(WaitForCapturedText(before, "Order 1024"), "the page's receipt did not reach the capture queue");
    QVERIFY(service.output().contains("127.0.0.1/PrintReceipt：PrintFormat=QvPrintPaper|Counter|Custom|80|60|1"));

    service.signal(SIGTERM);
    QVERIFY(service.waitForExit());
    QCOMPARE(service.process().exitCode(), 0);
}

QTEST_MAIN(TestBrowserPage)
#include "tst_browserpage.moc"
