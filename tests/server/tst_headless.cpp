/*
 * Runs the service as a child process and checks it from outside through its output, exit code,
 * WebSocket replies and what lands in the capture queue. Tests that talk to it first wait for a
 * log line carrying the port in brackets, since a client connecting earlier could find nobody
 * listening. Jobs then go through sendAndCollect, and the test ends by sending a signal and
 * waiting for the exit. Each test has its own service object, so no state passes from one test to
 * another.
 */
#include "format/BuildInfo.h"
#include "tests/server/HeadlessService.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/server/WorkedExamples.h"

#include <QWebSocket>
#include <QtTest>

#include <csignal>

// QvPrint --headless as people run it: real process, real CUPS capture queue, real client.
class TestHeadless : public QObject
{
    Q_OBJECT

private slots:
    void printsBothWorkedExamples();
    void stopsCleanlyOnSignal_data();
    void stopsCleanlyOnSignal();
    void portComesFromConfigUnlessGiven();
    void portInUseExitsWithCode2();
    void opensCupsOnlyForAQueue();
};

namespace {
// Sends one message on a fresh connection and gathers replies until the count is reached or 30
// seconds pass. On a timeout it returns what did arrive, so the caller's comparison fails and
// shows the partial list.
QStringList sendAndCollect(const QString& url, const QString& message, int replies)
{
    QWebSocket socket;
    QStringList received;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) { received << text; });
    QObject::connect(&socket, &QWebSocket::connected, [&] { socket.sendTextMessage(message); });
    socket.open(QUrl(url));
    if (!QTest::qWaitFor([&] { return received.size() >= replies; }, 30000))
        qWarning("only %d of %d replies from %s", int(received.size()), replies, qPrintable(url));
    return received;
}

// Whether the process has the CUPS client library mapped.
bool hasCupsLoaded(qint64 pid)
{
    // A maps file that cannot be opened also gives false, so the answer means something only while
    // the process is running.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcups.so");
}
}   // namespace

void TestHeadless::printsBothWorkedExamples()
{
    HeadlessService service;
    const quint16 port = FreePort();
    // Lower time bound for both capture checks, set back two seconds so that it lies before any
    // job of this test.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    service.start({"--port", QString::number(port)});
    QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(port)),
             qPrintable(service.output() + service.errorOutput()));

    const QString base = QStringLiteral("ws://127.0.0.1:%1").arg(port);
    QCOMPARE(sendAndCollect(base + "/PrintReceipt", kReceiptExample + "`", 1), QStringList{"1"});
    QCOMPARE(sendAndCollect(base + "/PrintTicket", kTicketExample + "`", 1), QStringList{"1"});
    // The reply "1" alone does not prove that anything was printed, so the text itself is looked
    // for in the queue.
    QVERIFY2(WaitForCapturedText(before, "Order 1024"), "the receipt did not reach the capture queue");
    QVERIFY2(WaitForCapturedText(before, "Table 7"), "the ticket did not reach the capture queue");

    // Every log line went to standard output as it happened (the split lines read the same in every language).
    const QString output = service.output();
    QVERIFY2(output.contains("127.0.0.1/PrintReceipt：PrintFormat=QvPrintPaper|Counter"), qPrintable(output));
    QVERIFY(output.contains("127.0.0.1/PrintTicket：PrintValue=label|Arial|14"));
    service.signal(SIGTERM);
    QVERIFY(service.waitForExit());
}

void TestHeadless::stopsCleanlyOnSignal_data()
{
    // QFETCH needs exactly the column's type, hence the int casts on the signal constants.
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestHeadless::stopsCleanlyOnSignal()
{
    QFETCH(int, signalNumber);
    HeadlessService service;
    // The checks below match whole English log lines, so the language is fixed before the start.
    service.writeConfigIni("[Main]\r\nLanguage=3\r\n");
    const quint16 port = FreePort();
    service.start({"--port", QString::number(port)});
    QVERIFY(service.waitForOutput(QStringLiteral("Print service [%1] started...").arg(port)));
    QWebSocket client;
    client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/PrintReceipt").arg(port)));
    // The signal must wait for this line, or the service could stop with no client to disconnect.
    QVERIFY(service.waitForOutput(": Connected."));

    service.signal(signalNumber);
    QVERIFY(service.waitForExit());
    // A process killed by the signal would report CrashExit; the exit code has meaning only after
    // a normal exit.
    QCOMPARE(service.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(service.process().exitCode(), 0);
    const QString output = service.output();
    QVERIFY2(output.contains(QStringLiteral("Print service [%1] stopped.").arg(port)), qPrintable(output));
    QVERIFY(output.contains(": Disconnected."));
    QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
}

void TestHeadless::portComesFromConfigUnlessGiven()
{
    const quint16 configured = FreePort();
    HeadlessService fromConfig;
    // The file begins with a UTF-8 byte order mark, so the port is found only if [Main] is still
    // recognised behind it.
    fromConfig.writeConfigIni("\xEF\xBB\xBF" +
                              QStringLiteral("[Main]\r\nServerPort=%1\r\nAutoStart=0\r\n").arg(configured).toUtf8());
    fromConfig.start({});
    QVERIFY2(fromConfig.waitForOutput(QStringLiteral("[%1]").arg(configured)), qPrintable(fromConfig.output()));
    QCOMPARE(sendAndCollect(QStringLiteral("ws://127.0.0.1:%1/ver").arg(configured), "x", 1),
             QStringList{QStringLiteral("v") + QLatin1String(kQvPrintVersion)});
    fromConfig.signal(SIGTERM);
    QVERIFY(fromConfig.waitForExit());

    const quint16 given = FreePort();
    HeadlessService overridden;
    // The config still names the first port, so the bracketed number shows which source won.
    overridden.writeConfigIni(QStringLiteral("[Main]\r\nServerPort=%1\r\n").arg(configured).toUtf8());
    overridden.start({"--port", QString::number(given)});
    QVERIFY(overridden.waitForOutput(QStringLiteral("[%1]").arg(given)));
    overridden.signal(SIGTERM);
    QVERIFY(overridden.waitForExit());
}

void TestHeadless::portInUseExitsWithCode2()
{
    QTcpServer occupier;
    // Port 0 lets the system choose, and the occupier holds that port until the test ends.
    QVERIFY(occupier.listen(QHostAddress::Any, 0));
    HeadlessService service;
    service.start({"--port", QString::number(occupier.serverPort())});
    QVERIFY(service.waitForExit());
    QCOMPARE(service.process().exitCode(), 2);
    QVERIFY2(service.errorOutput().contains(QStringLiteral("cannot listen on port %1").arg(occupier.serverPort())),
             qPrintable(service.errorOutput()));
}

// CUPS's library and the dozen it brings are opened by the first job for a queue, not at
// start: a service printing only PDFs never pays for them.
void TestHeadless::opensCupsOnlyForAQueue()
{
    // The two jobs take different routes: the receipt becomes a PDF, the ticket goes to the
    // capture queue.
    HeadlessService service({"Counter=QvPrint PDF", "Kitchen=QvCapture"});
    QTemporaryDir pdfs;
    service.writeConfigIni("[Output]\r\nPdfOutputDir=" + pdfs.path().toUtf8() + "\r\n[Queue]\r\nJobGapMs=0\r\n");
    const quint16 port = FreePort();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    service.start({"--port", QString::number(port)});
    QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(service.errorOutput()));
    const qint64 pid = service.process().processId();
    QVERIFY(!hasCupsLoaded(pid));

    const QString base = QStringLiteral("ws://127.0.0.1:%1").arg(port);
    QCOMPARE(sendAndCollect(base + "/PrintReceipt", kReceiptExample + "`", 1), QStringList{"1"});
    // Checked without waiting, so the PDF must exist by the time the reply arrives.
    QCOMPARE(QDir(pdfs.path()).entryList({"*.pdf"}).size(), 1);
    QVERIFY(!hasCupsLoaded(pid));

    QCOMPARE(sendAndCollect(base + "/PrintTicket", kTicketExample + "`", 1), QStringList{"1"});
    QVERIFY(hasCupsLoaded(pid));
    QVERIFY2(WaitForCapturedText(before, "Table 7"), "the ticket did not reach the capture queue");
    service.signal(SIGTERM);
    QVERIFY(service.waitForExit());
}

QTEST_MAIN(TestHeadless)
#include "tst_headless.moc"
