/*
 * Drives the program's own page in headless Chromium and compares what the page shows with what
 * the service logs and prints. Setup starts the service on a free port, starts the browser on its
 * address, reads the debugging port from the profile and opens a DevTools WebSocket to the page's
 * tab. After that the tests hand a script to evaluate(), which sends it over that socket and waits
 * until the answer with the same id turns up in a shared table. The tests share one service, one
 * browser and one loaded page, so what one test leaves in the page is there for the next. The
 * restart test swaps the service under the page, which works because the port stays the same.
 */
#include "format/BuildInfo.h"
#include "tests/server/HeadlessService.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/server/WorkedExamples.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebSocket>
#include <QtTest>

#include <csignal>
#include <memory>

// The built-in page and the client script in a real browser: headless Chromium opens the page
// from the running program and the test drives it over the DevTools protocol.
class TestBrowserPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void receiptExampleButtonPrintsAndShowsResult();
    void clientScriptAnswersEachJobInOrder();
    void clientScriptReconnectsAfterRestart();
    void printerListShowsStoppedQueue();
    void previewFollowsTheJobText();

private:
    // Evaluates an expression in the page (awaiting a Promise) and answers its string value.
    QString evaluate(const QString& expression, int timeoutMs = 60000);
    // Used by the setup and again by the restart test; true once the service has logged that it
    // started.
    bool startService();

    // Replaced by the restart test, so its output holds only what the current process wrote.
    std::unique_ptr<HeadlessService> m_service;
    // Chosen once in the setup and kept over the restart, since the page's address and its clients
    // hold it.
    quint16 m_port = 0;
    // Chromium's profile. It has to outlive the browser process, which writes into it until it
    // ends.
    QTemporaryDir m_profile;
    QProcess m_browser;
    QWebSocket m_devtools;
    QString m_pageUrl;
    // Goes up by one with each call sent, so an answer that comes late cannot be taken for that of
    // a newer call.
    int m_nextId = 1;
    // Answers that have arrived but are not yet picked up, by call id. The socket's handler fills
    // it and evaluate() takes them out.
    QHash<int, QJsonObject> m_answers;
};

namespace {
const QString kChromium = QStringLiteral("/usr/bin/chromium");

// Resolves once the page has loaded, then presses the button and waits for the result field.
const char* const kPressReceiptExample = R"JS(
new Promise((resolve) => {
  const began = Date.now();
  let pressed = false;
  const poll = () => {
    if (Date.now() - began > 40000) { resolve("timeout: " + document.body.innerText); return; }
    if (document.readyState !== "complete" || typeof QvPrintClient === "undefined") { setTimeout(poll, 50); return; }
    if (!pressed) { document.getElementById("btnReceiptExample").click(); pressed = true; }
    const result = document.getElementById("result").textContent;
    if (result === "\u2013" || result === "\u2026") { setTimeout(poll, 50); return; }
    resolve(result + "|" + document.getElementById("elapsed").textContent + "|" + document.title);
  };
  poll();
})
)JS";

// Fetches and parses in one blocking call, running the event loop while it waits. A time-out or a
// body that is not JSON gives an empty document, whose array() has no elements, so a caller that
// polls simply tries again.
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
}   // namespace

bool TestBrowserPage::startService()
{
    // The assignment destroys the former service object, if there is one. The restart test has
    // already waited for that process to exit, so the port is free again.
    m_service = std::make_unique<HeadlessService>();
    m_service->writeConfigIni("[Main]\r\nLanguage=3\r\n");
    m_service->start({"--port", QString::number(m_port)});
    // Waiting for the log line keeps a browser or client from connecting before the service
    // listens.
    return m_service->waitForOutput(QStringLiteral("Print service [%1] started...").arg(m_port));
}

void TestBrowserPage::initTestCase()
{
    QVERIFY2(QFile::exists(kChromium), "chromium is installed by scripts/install-deps.sh");
    m_port = FreePort();
    QVERIFY2(startService(), qPrintable(m_service->errorOutput()));

    m_browser.setProcessChannelMode(QProcess::MergedChannels);
    m_pageUrl = QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
    // Port 0 lets Chromium pick a free debugging port, so parallel runs do not collide. The
    // profile directory of its own keeps it apart from any other Chromium of this user and is
    // where that port can be read.
    m_browser.start(kChromium, {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                "--user-data-dir=" + m_profile.path(), "--remote-debugging-port=0",
                                "--remote-allow-origins=*", m_pageUrl});

    // Chromium writes the debugging port it chose into the profile.
    QFile portFile(m_profile.filePath("DevToolsActivePort"));
    // The file can exist for a moment before its text is written, so its size is checked too. On a
    // time-out the failure shows what the browser printed.
    QVERIFY2(QTest::qWaitFor([&] { return portFile.exists() && portFile.size() > 0; }, 30000),
             qPrintable(QString::fromUtf8(m_browser.readAll())));
    QVERIFY(portFile.open(QIODevice::ReadOnly));
    // Only the first line is the port. Text that is not a number becomes 0, which the next check
    // catches.
    const int debugPort = portFile.readLine().trimmed().toInt();
    QVERIFY(debugPort > 0);

    QString debuggerUrl;
    // The DevTools server may not list the tab yet, so the list is fetched again until a page with
    // our address is in it. The address test passes over other targets, such as a blank tab.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QUrl list(QStringLiteral("http://127.0.0.1:%1/json/list").arg(debugPort));
            for (const QJsonValue& target : getJson(list).array()) {
                const QJsonObject t = target.toObject();
                if (t.value("type").toString() == "page" && t.value("url").toString().startsWith(m_pageUrl))
                    debuggerUrl = t.value("webSocketDebuggerUrl").toString();
            }
            return !debuggerUrl.isEmpty();
        },
        20000));
    // Connected before the socket opens, so no message is missed. DevTools also sends events,
    // which carry no id and are dropped here.
    connect(&m_devtools, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.contains("id"))
            m_answers.insert(message.value("id").toInt(), message);
    });
    m_devtools.open(QUrl(debuggerUrl));
    QVERIFY(QTest::qWaitFor([&] { return m_devtools.state() == QAbstractSocket::ConnectedState; }, 10000));
}

void TestBrowserPage::cleanupTestCase()
{
    // The socket is closed first, then the browser is asked to end and killed if it has not done
    // so within 5 s. It must be gone before the profile's rights are changed, or it could add
    // further files.
    m_devtools.close();
    m_browser.terminate();
    if (!m_browser.waitForFinished(5000)) {
        m_browser.kill();
        m_browser.waitForFinished(5000);
    }
    // Chromium leaves read-only files in its profile.
    QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), m_profile.path()});
    // Last, because the page may hold connections to the service as long as the browser runs.
    m_service.reset();
}

// Sends Runtime.evaluate and waits for its answer by id, all tries together within timeoutMs. Only
// a string comes back as such: a number, an object or a script that throws gives an empty string,
// so scripts turn their result into text. Without an answer the returned sentence fails the
// caller's comparison and appears in its message.
QString TestBrowserPage::evaluate(const QString& expression, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The page may still be navigating when the first call arrives: try again shortly.
    while (clock.elapsed() < timeoutMs) {
        const int id = m_nextId++;
        const QJsonObject params{{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}};
        const QJsonObject call{{"id", id}, {"method", "Runtime.evaluate"}, {"params", params}};
        m_devtools.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)));
        // Only what is left of the time is waited for: after 15 s of earlier tries, 45 s of the
        // default 60 remain.
        if (!QTest::qWaitFor([&] { return m_answers.contains(id); }, int(timeoutMs - clock.elapsed())))
            break;
        // Taken out rather than read, so the table does not grow with the calls.
        const QJsonObject answer = m_answers.take(id);
        // An "error" member means DevTools refused the call itself, as it does when the page is
        // replaced meanwhile. The same expression is then sent again under a new id, so a script
        // should bear being started twice.
        if (!answer.contains("error"))
            return answer.value("result").toObject().value("result").toObject().value("value").toString();
        QTest::qWait(200);
    }
    return QStringLiteral("no answer from the page");
}

void TestBrowserPage::receiptExampleButtonPrintsAndShowsResult()
{
    // Two seconds of slack, so that a capture stamped a little early still counts as later than
    // this moment.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    // The parts are the result, the elapsed time and the page title. If the page never got that
    // far, part 0 begins with "timeout: " and the first comparison shows the page's text.
    const QStringList parts = evaluate(QString::fromUtf8(kPressReceiptExample)).split('|');
    QCOMPARE(parts.value(0), QStringLiteral("1"));
    QVERIFY2(QRegularExpression(QStringLiteral("^in \\d+ ms$")).match(parts.value(1)).hasMatch(),
             qPrintable(parts.join('|')));
    QCOMPARE(parts.value(2), QStringLiteral("%1 %2").arg(kQvPrintName, kQvPrintVersion));
    QVERIFY2(WaitForCapturedText(before, "Order 1024"), "the page's receipt did not reach the capture queue");
    // The page showing 1 is not enough: the service must have logged this very job, paper header
    // included.
    QVERIFY(m_service->output().contains("127.0.0.1/PrintReceipt：PrintFormat=QvPrintPaper|Counter|Custom|80|60|1"));
}

void TestBrowserPage::clientScriptAnswersEachJobInOrder()
{
    const QString script = QStringLiteral(R"JS(
(async () => {
  const client = new QvPrintClient("PrintReceipt", { host: location.hostname, port: Number(location.port) });
  const out = [];
  for (const bad of ["a`b", "a\nb", "", "\u0000label"]) {
    try { await client.print(bad); out.push("resolved"); } catch (e) { out.push("rejected"); }
  }
  out.push(...await Promise.all([
    client.print("label|5|4|70|8|Arial|12|#000000||1|1|no header"),
    client.print("QvPrintPaper|Counter|Custom|wide|60|1&label|5|x`"),
    client.print("QvPrintPaper|Counter|Custom|wide|60|1&label|5|4|70|8|Arial|12|#000000||1|1|x"),
  ]));
  client.close();
  return out.join(",");
})()
)JS");
    // The three jobs fail in three different ways on purpose: with equal codes a mix-up would go
    // unseen. A backtick inside a text is rejected, while the one ending the second job is let
    // through and answered with -3.
    QCOMPARE(evaluate(script), QStringLiteral("rejected,rejected,rejected,rejected,-1,-3,-2"));
}

void TestBrowserPage::clientScriptReconnectsAfterRestart()
{
    // A job that fails with -1 is enough here: any answer proves that the connection works, and
    // nothing is printed.
    const QString job = QStringLiteral("label|x");
    QCOMPARE(evaluate(QStringLiteral("window.keeper = new QvPrintClient('PrintTicket', { host: location.hostname, "
                                     "port: Number(location.port), reconnectDelayMs: 200 }); keeper.print('%1')")
                          .arg(job)),
             QStringLiteral("-1"));
    // The exit is awaited before the restart, because the new process needs the same port. Exit
    // code 0 shows that SIGTERM ended the service in an orderly way.
    m_service->signal(SIGTERM);
    QVERIFY(m_service->waitForExit());
    QCOMPARE(m_service->process().exitCode(), 0);
    QVERIFY(startService());
    // The job waits in the client until its new connection opens.
    QCOMPARE(evaluate(QStringLiteral("keeper.print('%1')").arg(job)), QStringLiteral("-1"));
    // This output belongs to the second process alone, so the line proves that the job came over
    // the new connection and not before the restart.
    QVERIFY(m_service->output().contains("127.0.0.1/PrintTicket: PrintTicket task start..."));
}

void TestBrowserPage::printerListShowsStoppedQueue()
{
    // A queue of our own, stopped with cupsdisable: the list shows it after Refresh.
    const QString queue = QStringLiteral("QvBrowserStopped");
    // -E enables the new queue and lets it accept jobs, so the stop on the next line is the only
    // thing that sets it apart.
    QCOMPARE(QProcess::execute("lpadmin", {"-p", queue, "-E", "-v", "qvcapture:/var/spool/qvcapture", "-m", "raw"}), 0);
    QCOMPARE(QProcess::execute("cupsdisable", {queue}), 0);
    // Presses Refresh once, then looks at the table every 100 ms until the queue's row appears or
    // 20 s have passed. The row count is added to help when the row is missing.
    const QString script = QStringLiteral(R"JS(
new Promise((resolve) => {
  const began = Date.now();
  let pressed = false;
  const poll = () => {
    if (!pressed && (document.readyState !== "complete" || !document.getElementById("btnRefreshPrinters"))) {
      setTimeout(poll, 50);
      return;
    }
    if (!pressed) { document.getElementById("btnRefreshPrinters").click(); pressed = true; }
    const rows = [...document.querySelectorAll("#tblPrinters tbody tr")]
      .map((row) => [...row.cells].map((cell) => cell.textContent).join("/"));
    const mine = rows.find((row) => row.startsWith("%1/"));
    if (mine || Date.now() - began > 20000) { resolve((mine || "missing") + "|" + rows.length); return; }
    setTimeout(poll, 100);
  };
  poll();
})
)JS")
                               .arg(queue);
    const QString shown = evaluate(script);
    const QString clientList = evaluate(
        QStringLiteral("QvPrintClient.printers({ host: location.hostname, port: Number(location.port) })"
                       ".then((list) => list.map((p) => p.name + ':' + p.state + ':' + p.default).join(','))"));
    // Removed before the comparisons, since a failing one leaves the function at once and the
    // queue would stay in CUPS.
    QProcess::execute("lpadmin", {"-x", queue});
    // The cells are joined with "/", so the double slash stands for an empty second cell.
    // section() cuts off the row count.
    QCOMPARE(shown.section('|', 0, 0), queue + QStringLiteral("//stopped/paused/pdf/0"));
    QVERIFY2(clientList.contains(queue + QStringLiteral(":stopped:false")), qPrintable(clientList));
    // QvPdf may be printing another test's job: only its default mark is certain.
    QVERIFY2(QRegularExpression(QStringLiteral("(^|,)QvPdf:\\w+:true(,|$)")).match(clientList).hasMatch(),
             qPrintable(clientList));
    // Checks the place as well as the state: the built-in PDF printer comes after the CUPS queues.
    QVERIFY2(clientList.endsWith(QStringLiteral("QvPrint PDF:idle:false")), qPrintable(clientList));
}

void TestBrowserPage::previewFollowsTheJobText()
{
    // Typing a ticket job: after the pause the preview shows its page, result code and log lines;
    // a job the layout refuses shows its code and why, and no picture.
    const QString script = QStringLiteral(R"JS(
(async () => {
  while (document.readyState !== "complete" || !document.getElementById("previewResult"))
    await new Promise((resolve) => setTimeout(resolve, 50));
  const type = (documentName, text) => {
    document.getElementById("cmbDocument").value = documentName;
    const edit = document.getElementById("edtJob");
    edit.focus();
    edit.value = text;
    edit.dispatchEvent(new Event("input", { bubbles: true }));
  };
  // The preview of this document with this code (the page also previews its first example).
  const settled = (documentName, code) => new Promise((resolve) => {
    const began = Date.now();
    const poll = () => {
      const image = document.getElementById("imgPreview");
      const result = document.getElementById("previewResult").textContent;
      const logText = document.getElementById("previewLog").textContent;
      const ready = result === code && logText.includes("localhost/" + documentName + ":") &&
        (code !== "1" || (!image.hidden && image.complete && image.naturalWidth > 0));
      if (ready || Date.now() - began > 30000) {
        const log = document.getElementById("previewLog").textContent.split("\n");
        resolve([result, image.hidden ? 0 : image.naturalWidth, log[log.length - 1]].join("|"));
        return;
      }
      setTimeout(poll, 50);
    };
    poll();
  });
  type("PrintTicket", "%1");
  const ticket = await settled("PrintTicket", "1");
  type("PrintReceipt", "QvPrintPaper|Counter|Custom|wide|60|1&label|5|4|70|8|Arial|12|#000000||1|1|x");
  const refused = await settled("PrintReceipt", "-2");
  return ticket + "~" + refused;
})()
)JS")
                               .arg(kTicketExample);
    // "~" parts the two previews, "|" the fields of one: result code, picture width, last log
    // line.
    const QStringList answers = evaluate(script).split('~');
    const QStringList ticket = answers.value(0).split('|');
    QVERIFY2(ticket.value(0) == QStringLiteral("1"), qPrintable(answers.join('~')));
    // 58 / 25.4 * 203 = 463.5, rounded up to whole pixels.
    QCOMPARE(ticket.value(1), QStringLiteral("464"));   // 58 mm at 203 dpi
    QVERIFY2(ticket.value(2).endsWith("localhost/PrintTicket: PrintTicket task printing completed."),
             qPrintable(answers.join('~')));
    const QStringList refused = answers.value(1).split('|');
    QCOMPARE(refused.value(0), QStringLiteral("-2"));
    // The script reports 0 for a hidden picture, so this shows that the ticket's picture did not
    // stay on screen with the refused job.
    QCOMPARE(refused.value(1), QStringLiteral("0"));
    QVERIFY2(refused.value(2).contains("format error"), qPrintable(answers.join('~')));
}

// The sockets, the processes and the waits need an application object with an event loop.
QTEST_MAIN(TestBrowserPage)
#include "tst_browserpage.moc"
