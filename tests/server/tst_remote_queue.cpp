// A printer of another machine through CUPS: the "kitchen" scheduler runs in a network namespace
// of its own, joined to this one by a veth pair, and shares a capture queue; the service prints
// through the "till" scheduler (its own) whose queue is an IPP queue pointing there. The job
// reaches the kitchen's queue, /printers lists the till's queue with CUPS's state, and the job's
// states follow the kitchen's queue: held while it is stopped or the kitchen PC is off, printed
// once it printed there.
// Needs root for the namespace (CI runs as root); skipped when namespaces cannot be made.
#include "service/server/CupsJobFollower.h"
#include "tests/server/HeadlessService.h"
#include "tests/server/JobStreamClient.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/support/PrivateCupsd.h"
#include "tests/support/VethNamespace.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QWebSocket>

#include <algorithm>

class TestRemoteQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void printedOnlyOnceTheKitchenPrintedIt();
    void printersListsTheRemoteQueue();
    void escPosBytesReachTheKitchenAsTheyAre();
    void heldWhileTheKitchenQueueIsStoppedThenPrinted_data();
    void heldWhileTheKitchenQueueIsStoppedThenPrinted();
    void kitchenSwitchedOffKeepsTheJobUntilItIsBack();
    void kitchenQueueNotSharedHoldsTheJob();

private:
    void print(const QString& id, const QString& confirm = QStringLiteral("spooled"));
    // The /printers entry of the till's queue, asked on a new connection.
    QJsonObject kitchenOnPrinters();
    // The kitchen's job files whose text (pdftotext) holds the id's mark.
    int kitchenFilesWith(const QString& id) const;
    // The kitchen's printer out of order (its backend cannot write the job) or back.
    bool setKitchenPrinterBroken(bool broken);

    VethNamespace m_network{QStringLiteral("qvremote"), QStringLiteral("10.233")};
    std::unique_ptr<PrivateCupsd> m_kitchen;
    std::unique_ptr<PrivateCupsd> m_till;
    std::unique_ptr<HeadlessService> m_service;
    std::unique_ptr<JobStreamClient> m_page;
    quint16 m_port = 0;
};

void TestRemoteQueue::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"}).isEmpty())
        QSKIP("cupsd is not installed");
    if (!m_network.make())
        QSKIP(qPrintable("This machine cannot make a network namespace joined by a veth pair (needs root, "
                         "as CI runs): " +
                         (m_network.output().isEmpty() ? m_network.reason() : m_network.output())));

    // The kitchen PC: its capture queue shared on the LAN.
    m_kitchen = std::make_unique<PrivateCupsd>();
    m_kitchen->setNetwork(m_network.name(), m_network.peerAddress());
    QVERIFY2(m_kitchen->start(), qPrintable(m_kitchen->errorLog()));
    QVERIFY2(m_kitchen->addQueue("Kitchen"), qPrintable(m_kitchen->errorLog()));
    QCOMPARE(m_kitchen->run("lpadmin", {"-p", "Kitchen", "-o", "printer-is-shared=true"}), QString());

    // The till: an IPP queue to the kitchen's, raw so that ESC/POS or ZPL bytes pass untouched.
    m_till = std::make_unique<PrivateCupsd>();
    QVERIFY(m_till->addSystemBackend("ipp"));
    QVERIFY2(m_till->start(), qPrintable(m_till->errorLog()));
    const QString uri = QStringLiteral("ipp://%1:631/printers/Kitchen").arg(m_network.peerAddress());
    // lpadmin warns that raw queues are deprecated; the queue is made all the same.
    m_till->run("lpadmin", {"-p", "Kitchen", "-E", "-v", uri, "-m", "raw"});
    QVERIFY2(m_till->run("lpstat", {"-v", "Kitchen"}).contains(uri), qPrintable(m_till->errorLog()));
    // The same kitchen queue as an ESC/POS printer, whose bytes QvPrint makes.
    m_till->run("lpadmin", {"-p", "KitchenPos", "-E", "-v", uri, "-m", "raw"});
    QVERIFY2(m_till->run("lpstat", {"-v", "KitchenPos"}).contains(uri), qPrintable(m_till->errorLog()));
    // A printer of the till's own that takes the kitchen's jobs while the kitchen's queue is stopped.
    QVERIFY2(m_till->addQueue("Spare"), qPrintable(m_till->errorLog()));

    m_service = std::make_unique<HeadlessService>(QStringList{"Counter=Kitchen", "Bar=KitchenPos"});
    m_service->writeConfigIni("[Queue]\nJobGapMs=0\n[Printer:Kitchen]\nFallback=Spare\n"
                              "[Printer:KitchenPos]\nLanguage=escpos\nCut=full\n");
    QProcessEnvironment env = m_service->process().processEnvironment();
    env.insert("CUPS_SERVER", m_till->socketPath());
    m_service->process().setProcessEnvironment(env);
    m_port = FreePort();
    m_service->start({"--port", QString::number(m_port)});
    QVERIFY2(m_service->waitForOutput(QStringLiteral("[%1]").arg(m_port)), qPrintable(m_service->errorOutput()));
    m_page = std::make_unique<JobStreamClient>(m_port);
    QVERIFY(m_page->waitConnected());
}

void TestRemoteQueue::cleanup()
{
    // Each case leaves the kitchen as it found it, whatever failed.
    setKitchenPrinterBroken(false);
    m_kitchen->run("cupsenable", {"Kitchen"});
    m_kitchen->run("lpadmin", {"-p", "Kitchen", "-o", "printer-is-shared=true"});
    m_till->run("cancel", {"-a", "Kitchen"});
    m_network.setPeerAddress(true);
    m_kitchen->setBackendDelay("Kitchen", 0);
    if (QTest::currentTestFailed()) {
        qInfo("till: %s", qPrintable(m_till->errorLog().right(2000)));
        qInfo("kitchen: %s", qPrintable(m_kitchen->errorLog().right(2000)));
        qInfo("service: %s", qPrintable(m_service->output().right(2000)));
    }
}

void TestRemoteQueue::print(const QString& id, const QString& confirm)
{
    m_page->send({{"op", "print"},
                  {"id", id},
                  {"kind", "receipt"},
                  {"text", ReceiptWithText(QStringLiteral("#%1#").arg(id))},
                  {"confirm", confirm}});
}

QJsonObject TestRemoteQueue::kitchenOnPrinters()
{
    QWebSocket socket;
    QString reply;
    connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) { reply = text; });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/printers").arg(m_port)));
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 10000))
        return {};
    socket.sendTextMessage(QStringLiteral("?"));
    if (!QTest::qWaitFor([&] { return !reply.isEmpty(); }, 20000))
        return {};
    for (const QJsonValue& printer : QJsonDocument::fromJson(reply.toUtf8()).array())
        if (printer.toObject().value("name").toString() == QLatin1String("Kitchen"))
            return printer.toObject();
    return {};
}

int TestRemoteQueue::kitchenFilesWith(const QString& id) const
{
    int count = 0;
    QDirIterator files(m_kitchen->queueFolder("Kitchen"), {"job-*.prn"}, QDir::Files);
    while (files.hasNext()) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {files.next(), QStringLiteral("-")});
        if (pdftotext.waitForFinished(10000) && pdftotext.readAll().contains(QStringLiteral("#%1#").arg(id).toUtf8()))
            ++count;
    }
    return count;
}

bool TestRemoteQueue::setKitchenPrinterBroken(bool broken)
{
    const QString folder = m_kitchen->queueFolder("Kitchen");
    const QString away = folder + QStringLiteral(".away");
    if (QFileInfo::exists(broken ? away : folder))
        return true;
    return broken ? QDir().rename(folder, away) : QDir().rename(away, folder);
}

void TestRemoteQueue::printedOnlyOnceTheKitchenPrintedIt()
{
    // The kitchen's backend is slow: the till's queue has the job long before it is on paper.
    m_kitchen->setBackendDelay("Kitchen", 2);
    print("remote-1", "printed");
    QVERIFY2(m_page->waitFor("remote-1", {"spooled", "failed"}), qPrintable(m_page->statesOf("remote-1").join(u' ')));
    QCOMPARE(m_page->statesOf("remote-1").last(), QStringLiteral("spooled"));
    QCOMPARE(kitchenFilesWith("remote-1"), 0);
    const std::optional<QJsonObject> printed = m_page->waitFor("remote-1", {"printed", "failed"}, 30000);
    QVERIFY2(printed, qPrintable(m_page->statesOf("remote-1").join(u' ')));
    QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    QCOMPARE(printed->value("result").toString(), QStringLiteral("1"));
    QCOMPARE(printed->value("printer").toString(), QStringLiteral("Kitchen"));
    // Printed is said once the kitchen's backend wrote the job, not when the till handed it on.
    QCOMPARE(kitchenFilesWith("remote-1"), 1);
    QCOMPARE(m_page->statesOf("remote-1"), QStringList({"queued", "printing", "spooled", "printed"}));
}

void TestRemoteQueue::printersListsTheRemoteQueue()
{
    QJsonObject kitchen;
    // The list is kept a few seconds: asked until it shows the idle queue.
    QVERIFY(QTest::qWaitFor(
        [&] {
            kitchen = kitchenOnPrinters();
            return kitchen.value("state").toString() == QLatin1String("idle");
        },
        20000));
    QCOMPARE(kitchen.value("stateReasons").toArray(), QJsonArray());
    QCOMPARE(kitchen.value("aliases").toArray(), QJsonArray({"Counter"}));
    QCOMPARE(kitchen.value("language").toString(), QStringLiteral("pdf"));
    QCOMPARE(kitchen.value("jobsWaiting").toInt(), 0);
}

void TestRemoteQueue::escPosBytesReachTheKitchenAsTheyAre()
{
    const QStringList before = QDir(m_kitchen->queueFolder("Kitchen")).entryList({"job-*.prn"}, QDir::Files);
    QString text = ReceiptWithText(QStringLiteral("#escpos-1#"));
    text.replace(QLatin1String("|Counter|"), QLatin1String("|Bar|"));
    m_page->send({{"op", "print"}, {"id", "escpos-1"}, {"kind", "receipt"}, {"text", text}, {"confirm", "printed"}});
    const std::optional<QJsonObject> printed = m_page->waitFor("escpos-1", {"printed", "failed"}, 30000);
    QVERIFY2(printed, qPrintable(m_page->statesOf("escpos-1").join(u' ')));
    QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    QCOMPARE(printed->value("printer").toString(), QStringLiteral("KitchenPos"));
    QStringList added = QDir(m_kitchen->queueFolder("Kitchen")).entryList({"job-*.prn"}, QDir::Files);
    for (const QString& name : before)
        added.removeAll(name);
    QCOMPARE(added.size(), 1);
    QFile data(m_kitchen->queueFolder("Kitchen") + u'/' + added.first());
    QVERIFY(data.open(QIODevice::ReadOnly));
    const QByteArray bytes = data.readAll();
    // Neither CUPS filtered them: the printer's reset first, one full cut.
    QVERIFY2(bytes.startsWith("\x1b@"), bytes.left(16).toHex(' ').constData());
    QCOMPARE(int(bytes.count(QByteArray("\x1d\x56"))), 1);
}

void TestRemoteQueue::heldWhileTheKitchenQueueIsStoppedThenPrinted_data()
{
    QTest::addColumn<bool>("printerFault");   // else cupsdisable
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("kitchenReasons");   // as the kitchen's CUPS gives them
    QTest::newRow("cupsdisable on the kitchen PC") << false << "stopped"
                                                   << "paused";
    QTest::newRow("the kitchen's printer fails: its error policy stops the queue") << true << "fault"
                                                                                   << "paused";
}

void TestRemoteQueue::heldWhileTheKitchenQueueIsStoppedThenPrinted()
{
    QFETCH(bool, printerFault);
    QFETCH(QString, id);
    QFETCH(QString, kitchenReasons);
    const QString first = id + QStringLiteral("-1");
    const QString second = id + QStringLiteral("-2");
    if (printerFault)
        QVERIFY(setKitchenPrinterBroken(true));
    else
        QCOMPARE(m_kitchen->run("cupsdisable", {"Kitchen"}), QString());
    print(first);
    const std::optional<QJsonObject> held = m_page->waitFor(first, {"held", "failed"});
    QVERIFY2(held, qPrintable(m_page->statesOf(first).join(u' ')));
    QCOMPARE(held->value("state").toString(), QStringLiteral("held"));
    QCOMPARE(held->value("printer").toString(), QStringLiteral("Kitchen"));
    // The till's queue itself runs: the stop and its reasons are the kitchen's.
    QCOMPARE(
        held->value("message").toString(),
        QStringLiteral("printer \"Kitchen\": queue stopped (cups-waiting-for-job-completed, cups-remote-pending, %1)")
            .arg(kitchenReasons));
    QCOMPARE(kitchenFilesWith(first), 0);

    // /printers reports the till's queue as its CUPS does: busy with the job the kitchen keeps.
    QJsonObject kitchen;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     kitchen = kitchenOnPrinters();
                     return kitchen.value("state").toString() == QLatin1String("printing");
                 },
                 20000),
             qPrintable(QJsonDocument(kitchen).toJson()));
    QVERIFY2(kitchen.value("stateReasons").toArray().contains(QJsonValue("cups-remote-pending")),
             qPrintable(QJsonDocument(kitchen).toJson()));
    QCOMPARE(kitchen.value("jobsWaiting").toInt(), 1);

    // While the kitchen keeps that job, the next one goes to the fallback printer.
    const qsizetype spareBefore = m_till->jobLog("Spare").size();
    print(second);
    const std::optional<QJsonObject> spare = m_page->waitFor(second, {"printed", "failed"});
    QVERIFY2(spare, qPrintable(m_page->statesOf(second).join(u' ')));
    QCOMPARE(spare->value("state").toString(), QStringLiteral("printed"));
    QCOMPARE(spare->value("printer").toString(), QStringLiteral("Spare"));
    QCOMPARE(m_till->jobLog("Spare").size(), spareBefore + 1);
    QVERIFY(m_service->waitForOutput(
        QStringLiteral("Printer \"Kitchen\" is stopped (cups-waiting-for-job-completed,cups-remote-pending,%1): "
                       "the job goes to its fallback printer \"Spare\"")
            .arg(QString(kitchenReasons).remove(u' '))));

    QVERIFY(setKitchenPrinterBroken(false));
    QCOMPARE(m_kitchen->run("cupsenable", {"Kitchen"}), QString());
    const std::optional<QJsonObject> printed = m_page->waitFor(first, {"printed", "failed"}, 30000);
    QVERIFY2(printed, qPrintable(m_page->statesOf(first).join(u' ')));
    QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    QCOMPARE(kitchenFilesWith(first), 1);
    // Once enabled the kitchen may print it before the next look finds it moving on; while it
    // is held, each change of CUPS's reasons is told again (held, held).
    QStringList states = m_page->statesOf(first);
    QCOMPARE(states.mid(0, 3), QStringList({"queued", "printing", "spooled"}));
    states.removeAll(QStringLiteral("spooled"));
    states.erase(std::unique(states.begin(), states.end()), states.end());
    QCOMPARE(states, QStringList({"queued", "printing", "held", "printed"}));
}

void TestRemoteQueue::kitchenSwitchedOffKeepsTheJobUntilItIsBack()
{
    // Nobody answers at the kitchen's address, as when the PC is off.
    QVERIFY(m_network.setPeerAddress(false));
    print("off-1");
    QVERIFY2(m_page->waitFor("off-1", {"spooled", "failed"}), qPrintable(m_page->statesOf("off-1").join(u' ')));
    QCOMPARE(m_page->statesOf("off-1").last(), QStringLiteral("spooled"));
    QElapsedTimer off;
    off.start();
    // The till's queue keeps the job and its backend tries again and again; CUPS gives no reason
    // for it, only the backend's message, and once that lasted the grace the job is held with it.
    const std::optional<QJsonObject> held = m_page->waitFor("off-1", {"held", "printed", "failed"}, 30000);
    QVERIFY2(held, qPrintable(m_page->statesOf("off-1").join(u' ')));
    QCOMPARE(held->value("state").toString(), QStringLiteral("held"));
    const qint64 heldAfterMs = off.elapsed();
    QVERIFY2(heldAfterMs >= CupsJobFollower::kNotAnsweringMs - 1000, qPrintable(QString::number(heldAfterMs)));
    QCOMPARE(held->value("printer").toString(), QStringLiteral("Kitchen"));
    const QString message = held->value("message").toString();
    QCOMPARE(message, QStringLiteral("printer \"Kitchen\": not answering (Connecting to printer.)"));
    QVERIFY(m_service->waitForOutput(QStringLiteral("job \"off-1\" held: ") + message));
    // Kept off over a few more of the backend's tries: still held, and not told again.
    QTest::qWait(8000);
    QCOMPARE(kitchenFilesWith("off-1"), 0);
    // /printers is asked after the list the last case saw has gone stale: the till's queue is
    // busy with the job, and nothing says the kitchen keeps it.
    const QJsonObject kitchen = kitchenOnPrinters();
    QCOMPARE(kitchen.value("state").toString(), QStringLiteral("printing"));
    QCOMPARE(kitchen.value("jobsWaiting").toInt(), 1);
    for (const QJsonValue& reason : kitchen.value("stateReasons").toArray())
        QVERIFY2(!reason.toString().startsWith(QLatin1String("cups-remote-")), qPrintable(reason.toString()));
    const QStringList whileOff = m_page->statesOf("off-1");
    QCOMPARE(whileOff, QStringList({"queued", "printing", "spooled", "held"}));

    QVERIFY(m_network.setPeerAddress(true));
    QElapsedTimer back;
    back.start();
    const std::optional<QJsonObject> printed = m_page->waitFor("off-1", {"printed", "failed"}, 60000);
    QVERIFY2(printed, qPrintable(m_page->statesOf("off-1").join(u' ')));
    QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    QCOMPARE(kitchenFilesWith("off-1"), 1);
    // Held once while off (the backend's retries do not tell it again), printed once it is back;
    // it may complete before a look finds it under way again.
    QStringList states = m_page->statesOf("off-1");
    states.removeAll(QStringLiteral("spooled"));
    QCOMPARE(states, QStringList({"queued", "printing", "held", "printed"}));
    qInfo("kitchen off %.1f s: the page heard \"held\" %.1f s after \"spooled\" (%s), /printers said %s; printed "
          "%.1f s after the kitchen was back",
          off.elapsed() / 1000.0 - back.elapsed() / 1000.0, heldAfterMs / 1000.0, qPrintable(message),
          QJsonDocument(kitchen).toJson(QJsonDocument::Compact).constData(), back.elapsed() / 1000.0);
}

void TestRemoteQueue::kitchenQueueNotSharedHoldsTheJob()
{
    // The kitchen's CUPS refuses a queue it does not share; the till holds the job for an
    // authentication it cannot give.
    QCOMPARE(m_kitchen->run("lpadmin", {"-p", "Kitchen", "-o", "printer-is-shared=false"}), QString());
    print("unshared-1");
    const std::optional<QJsonObject> held = m_page->waitFor("unshared-1", {"held", "failed"});
    QVERIFY2(held, qPrintable(m_page->statesOf("unshared-1").join(u' ')));
    QCOMPARE(held->value("state").toString(), QStringLiteral("held"));
    QCOMPARE(held->value("message").toString(),
             QStringLiteral("printer \"Kitchen\": job held in the queue (cups-held-for-authentication)"));
    QCOMPARE(kitchenFilesWith("unshared-1"), 0);
    QVERIFY2(m_till->run("lpstat", {"-l", "-o", "Kitchen"}).contains("cups-held-for-authentication"),
             qPrintable(m_till->run("lpstat", {"-l", "-o", "Kitchen"})));

    // Shared again, the held job goes once it is released.
    QCOMPARE(m_kitchen->run("lpadmin", {"-p", "Kitchen", "-o", "printer-is-shared=true"}), QString());
    const QString job = m_till->run("lpstat", {"-o", "Kitchen"}).section(u' ', 0, 0);
    QCOMPARE(m_till->run("lp", {"-i", job, "-H", "resume"}), QString());
    const std::optional<QJsonObject> printed = m_page->waitFor("unshared-1", {"printed", "failed"}, 30000);
    QVERIFY2(printed, qPrintable(m_page->statesOf("unshared-1").join(u' ')));
    QCOMPARE(printed->value("state").toString(), QStringLiteral("printed"));
    QCOMPARE(kitchenFilesWith("unshared-1"), 1);
}

QTEST_MAIN(TestRemoteQueue)
#include "tst_remote_queue.moc"
