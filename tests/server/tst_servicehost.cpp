/*
 * Runs a TServiceHost and drives it from outside with real sockets: WebSocket clients, raw clients
 * that pick their own source address, plain HTTP requests and a probe process in another network
 * namespace. A new host is built before a test and torn down after it, so port, log, client rows
 * and queue are not carried over. Outcomes are read back from the log spy, the host's client rows,
 * the stopped worker's queue and the replies the clients collect. Network events arrive through
 * the event loop, so tests poll with the QTRY macros after an action, and wait a fixed time where
 * the point is that nothing arrives.
 */
#include "format/BuildInfo.h"
#include "service/core/AppPaths.h"
#include "service/engines/Endpoints.h"
#include "service/server/PeerAddress.h"
#include "service/server/TPrintThread.h"
#include "service/server/TServiceHost.h"
#include "tests/server/RawWebSocketClient.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/support/VethNamespace.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <memory>

// The endpoint with real sockets. The worker is created and then stopped at once, so every
// job the endpoint accepts stays in its queue where the test can look at it.
class TestServiceHost : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these two by name and runs them around every test function, and around every
    // row of a data-driven one. A slot ending in _data fills the table for the slot of the same
    // name without the suffix.
    void init();
    void cleanup();

    void peerAddressText_data();
    void peerAddressText();
    void document_data();
    void document();

    void startAndStopAreLogged();
    void listenFailureLeavesServiceStopped_data();
    void listenFailureLeavesServiceStopped();
    void connectAndDisconnectAreLogged();
    void stopClosesOpenConnections();
    void informationReplies_data();
    void informationReplies();
    void documentIsTheTargetAsSent_data();
    void documentIsTheTargetAsSent();
    void loopbackPeersQueueJobs_data();
    void loopbackPeersQueueJobs();
    void interleavedConnectionsKeepTheirOwnBuffers();
    void clientRowsAreReused();
    void connectionIsFoundByItsGuidWhileOpen();
    void otherLoopbackAddressIsRefused();
    void peerInOtherNetworkNamespaceIsRefused();
    void plainHttpRequests_data();
    void plainHttpRequests();

private:
    std::unique_ptr<QWebSocket> openClient(const QString& url);
    QString url(const QString& path, const QString& host = QStringLiteral("127.0.0.1")) const;
    QByteArray httpRequest(const QByteArray& request);

    // Declared so that the reverse order of destruction matches cleanup: the spy goes before the
    // host it watches, and the host before its configuration directory.
    std::unique_ptr<QTemporaryDir> m_configDir;
    std::unique_ptr<TServiceHost> m_host;
    std::unique_ptr<QSignalSpy> m_log;
    // Dereferences m_log, so it may be called only between init and cleanup.
    QStringList logLines() const;
};

void TestServiceHost::init()
{
    m_configDir = std::make_unique<QTemporaryDir>();
    // Set before the host is constructed, so that no part of the host's life in the test runs
    // under another configuration directory.
    SetConfigDirOverride(m_configDir->path());
    m_host = std::make_unique<TServiceHost>();
    // The spy is attached before the service starts; the start line would otherwise be lost, and
    // startAndStopAreLogged looks for it.
    m_log = std::make_unique<QSignalSpy>(m_host.get(), &TServiceHost::logLine);
    m_host->CreateWorker();
    // The worker has to exist before it can be stopped, and it is stopped before the service
    // listens, so no job can be taken from the queue between its arrival and the test's look at
    // it.
    m_host->printThread()->Stop();
    m_host->setServerPort(FreePort());
    m_host->StartService();
    QVERIFY(m_host->isStarted());
}

// The order matters: the directory must outlive the host, and the host must outlive the spy
// connected to its signal.
void TestServiceHost::cleanup()
{
    m_log.reset();
    m_host.reset();
    m_configDir.reset();
}

// Each spy entry holds the arguments of one logLine emission, and the text is the first of them.
// The list covers everything since init, so the service's own start line is in it besides the
// lines of the connections.
QStringList TestServiceHost::logLines() const
{
    QStringList lines;
    for (const QList<QVariant>& args : *m_log)
        lines << args.at(0).toString();
    return lines;
}

// The path must bring its own leading slash and an IPv6 host its brackets, as in [::1]. The path
// is filled in last because arg replaces the lowest marker still present: a percent escape in a
// path put in earlier could be taken for a marker by a later arg.
QString TestServiceHost::url(const QString& path, const QString& host) const
{
    return QStringLiteral("ws://%1:%2%3").arg(host).arg(m_host->serverPort()).arg(path);
}

// Waits up to 5 s with the event loop running. A failed connection gives only a warning and the
// client is returned all the same, so a caller notices it through its own checks.
std::unique_ptr<QWebSocket> TestServiceHost::openClient(const QString& address)
{
    auto client = std::make_unique<QWebSocket>();
    client->open(QUrl(address));
    if (!QTest::qWaitFor([&] { return client->state() == QAbstractSocket::ConnectedState; }, 5000))
        qWarning("could not connect to %s: %s", qPrintable(address), qPrintable(client->errorString()));
    return client;
}

void TestServiceHost::peerAddressText_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("IPv4 loopback") << "127.0.0.1"
                                   << "127.0.0.1" << true;
    // A dual-stack socket reports IPv4 peers in mapped form. The prefix has to go before the peer
    // is judged, or an ordinary local client would be refused.
    QTest::newRow("IPv4 loopback on a dual-stack socket") << "::ffff:127.0.0.1"
                                                          << "127.0.0.1" << true;
    QTest::newRow("IPv6 loopback") << "::1"
                                   << "localhost" << true;
    QTest::newRow("IPv6 loopback written out") << "0:0:0:0:0:0:0:1"
                                               << "localhost" << true;
    QTest::newRow("other loopback address") << "127.0.0.2"
                                            << "127.0.0.2" << false;
    QTest::newRow("mapped other loopback address") << "::ffff:127.0.0.2"
                                                   << "127.0.0.2" << false;
    QTest::newRow("LAN peer") << "::ffff:192.168.1.20"
                              << "192.168.1.20" << false;
    QTest::newRow("IPv6 peer") << "2001:db8::5"
                               << "2001:db8::5" << false;
}

void TestServiceHost::peerAddressText()
{
    QFETCH(QString, address);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(PeerAddressText(QHostAddress(address)), text);
    // The decision is made on the text, not on the QHostAddress, so the two functions must agree
    // on spelling: ::1 is accepted in the form localhost.
    QCOMPARE(IsAcceptedPeer(text), accepted);
}

void TestServiceHost::document_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("document");

    QTest::newRow("plain") << "/PrintReceipt"
                           << "PrintReceipt";
    // Slashes are removed, not used to pick the last segment: /a/b/PrintTicket/ gives
    // abPrintTicket.
    QTest::newRow("nested path") << "/a/b/PrintTicket/"
                                 << "abPrintTicket";
    // The removal does not stop at the question mark, so x=1/2 becomes x=12.
    QTest::newRow("query kept") << "/PrintReceipt?x=1/2"
                                << "PrintReceipt?x=12";
    QTest::newRow("root") << "/"
                          << "";
}

void TestServiceHost::document()
{
    QFETCH(QString, target);
    QFETCH(QString, document);
    QCOMPARE(documentFromRequestTarget(target), document);
}

// Begins with the service already started by init, which is why the start line is expected before
// anything is called here.
void TestServiceHost::startAndStopAreLogged()
{
    const int port = m_host->serverPort();
    QVERIFY(LinesContaining(logLines(), QStringLiteral("] Print service [%1] started...").arg(port)).size() == 1);
    QSignalSpy stopped(m_host.get(), &TServiceHost::stopped);
    m_host->StopService();
    QVERIFY(!m_host->isStarted());
    // Checked without waiting: stopped has to be emitted before StopService returns. The same
    // holds for started and StartService below.
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(stopped.at(0).at(0).toInt(), port);
    QCOMPARE(LinesContaining(logLines(), QStringLiteral("] Print service [%1] stopped.").arg(port)).size(), 1);

    QSignalSpy started(m_host.get(), &TServiceHost::started);
    // Starting again on the same port also shows that stopping released the listening socket.
    m_host->StartService();
    QVERIFY(m_host->isStarted());
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), port);
}

void TestServiceHost::listenFailureLeavesServiceStopped_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("reasonPart");
    // Here -1 is a marker, not a port to try: the test replaces it with a port it has occupied
    // itself.
    QTest::newRow("port in use") << -1 << "";
    QTest::newRow("port 0") << 0 << "outside 1..65535";
    // The range must be checked on the int. Cut to 16 bits, 65536 becomes 0, which QTcpServer
    // takes as a request for any free port, and -8918 becomes 56618, a valid port.
    QTest::newRow("port 65536") << 65536 << "outside 1..65535";
    QTest::newRow("negative port") << -8918 << "outside 1..65535";
}

// Uses a host of its own, since the one from init is already listening. No worker is created for
// it, so StartService must be able to report the failure without one.
void TestServiceHost::listenFailureLeavesServiceStopped()
{
    QFETCH(int, port);
    QFETCH(QString, reasonPart);
    QTcpServer occupier;
    if (port == -1) {
        // Port 0 lets the system choose a free port. The occupier lives until the end of the
        // function, so the port stays taken while the host tries it.
        QVERIFY(occupier.listen(QHostAddress::Any, 0));
        port = occupier.serverPort();
    }
    TServiceHost host;
    QSignalSpy failed(&host, &TServiceHost::listenFailed);
    QSignalSpy started(&host, &TServiceHost::started);
    QSignalSpy log(&host, &TServiceHost::logLine);
    host.setServerPort(port);
    host.StartService();
    QVERIFY(!host.isStarted());
    QCOMPARE(started.size(), 0);
    QCOMPARE(failed.size(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(reasonPart));
    // A failed start logs exactly one line, and that line names the port as it was set, so 65536
    // appears as [65536].
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.at(0).at(0).toString().contains(QStringLiteral("Print service [%1] could not start: ").arg(port)),
             qPrintable(log.at(0).at(0).toString()));
}

void TestServiceHost::connectAndDisconnectAreLogged()
{
    auto client = openClient(url("/PrintReceipt"));
    // The client's local port is the peer port the host sees, which ties the log lines to this
    // connection. It is read while the socket is still open.
    const QString peer = QStringLiteral("127.0.0.1/%1").arg(client->localPort());
    QTRY_COMPARE(LinesContaining(logLines(), peer + ": Connected.").size(), 1);
    QCOMPARE(m_host->clients().size(), 1);
    client->close();
    QTRY_COMPARE(LinesContaining(logLines(), peer + ": Disconnected.").size(), 1);
    // The row stays in the list after the disconnect; an empty Guid is what marks it as free.
    QVERIFY(m_host->clients().at(0).Guid.isEmpty());
}

// The client learns of the stop through the event loop, hence the polling. The rows remain
// readable after StopService, with the Guid emptied once the connection is gone.
void TestServiceHost::stopClosesOpenConnections()
{
    auto client = openClient(url("/PrintTicket"));
    QTRY_COMPARE(m_host->clients().size(), 1);
    m_host->StopService();
    QTRY_COMPARE(client->state(), QAbstractSocket::UnconnectedState);
    QTRY_VERIFY(m_host->clients().at(0).Guid.isEmpty());
}

void TestServiceHost::informationReplies_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reply");

    QTest::newRow("software") << "/software" << softwareName();
    QTest::newRow("soft, any case") << "/SOFT" << softwareName();
    QTest::newRow("version") << "/version" << versionText();
    QTest::newRow("ver, any case") << "/Ver" << versionText();
    QTest::newRow("about") << "/about" << contactAddress();
    QTest::newRow("author") << "/author" << contactAddress();
    QTest::newRow("print document answers nothing now") << "/PrintReceipt"
                                                        << "";
}

// Every message gets an answer, whether or not it ends in a backtick: the first one here has none,
// and two replies are still expected.
void TestServiceHost::informationReplies()
{
    QFETCH(QString, path);
    QFETCH(QString, reply);
    // An empty contact text would turn the about and author rows into rows that expect silence,
    // and they would pass without testing anything.
    QVERIFY(!contactAddress().isEmpty());

    auto client = openClient(url(path));
    QStringList replies;
    connect(client.get(), &QWebSocket::textMessageReceived, this, [&](const QString& text) { replies << text; });
    client->sendTextMessage("first message");
    client->sendTextMessage("second`");
    const QStringList expected = reply.isEmpty() ? QStringList{} : QStringList{reply, reply};
    // QTRY_COMPARE succeeds at once when both lists are empty, so an unwanted reply must first be
    // given time to arrive.
    if (expected.isEmpty())
        QTest::qWait(300);
    QTRY_COMPARE(replies, expected);
}

void TestServiceHost::loopbackPeersQueueJobs_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("ip");
    QTest::newRow("IPv4 loopback") << "127.0.0.1"
                                   << "127.0.0.1";
    // The host column is written as a URL needs it, the ip column as the service records it.
    QTest::newRow("IPv6 loopback") << "[::1]"
                                   << "localhost";
}

void TestServiceHost::loopbackPeersQueueJobs()
{
    QFETCH(QString, host);
    QFETCH(QString, ip);
    // The bracket singles out the IPv6 row. Trying to listen on ::1 shows whether the machine has
    // that address; without it the row is skipped, not failed.
    if (host.startsWith('[')) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHostIPv6, 0))
            QSKIP("this machine has no IPv6 loopback");
    }
    auto client = openClient(url("/Print/Receipt?copy=1", host));
    QCOMPARE(client->state(), QAbstractSocket::ConnectedState);
    // A backtick ends a job. A and B are therefore queued, while C has no terminator and waits in
    // the Data of the client's row.
    client->sendTextMessage("A`B`C");
    const TPrintThread& worker = *m_host->printThread();
    QTRY_COMPARE(worker.queuedJobs(), 2);
    const TClientPrintData& first = worker.pendingJobs().at(0);
    QCOMPARE(first.IP, ip);
    QCOMPARE(first.Port, QString::number(client->localPort()));
    // The job carries the Guid of its connection's row, which is also the key SendData uses to
    // reach that client.
    QCOMPARE(first.Guid, m_host->clients().at(0).Guid);
    QCOMPARE(first.Document, QStringLiteral("PrintReceipt?copy=1"));
    QCOMPARE(first.ReceiveData, QStringLiteral("A"));
    QCOMPARE(worker.pendingJobs().at(1).ReceiveData, QStringLiteral("B"));
    QCOMPARE(m_host->clients().at(0).Data, QStringLiteral("C"));
    QCOMPARE(LinesContaining(logLines(), ip + "/" + first.Port + ": Connected.").size(), 1);
}

void TestServiceHost::documentIsTheTargetAsSent_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("document");

    // Read as a URL reference, the part after // would be a host name and the path would be lost.
    QTest::newRow("leading double slash is no host") << "//PrintReceipt//"
                                                     << "PrintReceipt";
    QTest::newRow("query kept as sent") << "/PrintReceipt?a|b"
                                        << "PrintReceipt?a|b";
    // Decoding would turn %50 into P and give PrintReceipt, so this row fails if the target is
    // unescaped anywhere on the way.
    QTest::newRow("percent escape kept") << "/%50rintReceipt"
                                         << "%50rintReceipt";
    QTest::newRow("slashes in path and query") << "/Print/Receipt?copy=1/2"
                                               << "PrintReceipt?copy=12";
}

// The raw client takes the target as a plain string. openClient goes through QUrl, which may
// interpret or rewrite such targets before they are sent.
void TestServiceHost::documentIsTheTargetAsSent()
{
    QFETCH(QString, target);
    QFETCH(QString, document);
    RawWebSocketClient client;
    client.open(QHostAddress::LocalHost, quint16(m_host->serverPort()), target);
    QTRY_VERIFY(client.isUpgraded());
    client.sendText("A`");
    const TPrintThread& worker = *m_host->printThread();
    QTRY_COMPARE(worker.queuedJobs(), 1);
    QCOMPARE(worker.pendingJobs().at(0).Document, document);
    QCOMPARE(LinesContaining(logLines(), "/" + QString::number(client.localPort()) + ": Connected.").size(), 1);
}

// Each connection sends its job in two halves, with the other's message in between. With one
// shared buffer the first terminator would queue A1B1A2 instead of A1A2.
void TestServiceHost::interleavedConnectionsKeepTheirOwnBuffers()
{
    auto first = openClient(url("/PrintReceipt"));
    auto second = openClient(url("/PrintTicket"));
    first->sendTextMessage("A1");
    second->sendTextMessage("B1");
    first->sendTextMessage("A2`");
    second->sendTextMessage("B2`");
    const TPrintThread& worker = *m_host->printThread();
    QTRY_COMPARE(worker.queuedJobs(), 2);
    QCOMPARE(worker.pendingJobs().at(0).ReceiveData, QStringLiteral("A1A2"));
    QCOMPARE(worker.pendingJobs().at(0).Document, QStringLiteral("PrintReceipt"));
    QCOMPARE(worker.pendingJobs().at(1).ReceiveData, QStringLiteral("B1B2"));
    QCOMPARE(worker.pendingJobs().at(1).Document, QStringLiteral("PrintTicket"));
    QVERIFY(worker.pendingJobs().at(0).Guid != worker.pendingJobs().at(1).Guid);
}

// Pins the choice of row: a new connection takes the lowest free one, and the list grows only when
// none is free. With all three rows free, two new clients land in rows 0 and 1, row 2 stays empty
// and the size stays 3.
void TestServiceHost::clientRowsAreReused()
{
    std::vector<std::unique_ptr<QWebSocket>> clients;
    for (int i = 0; i < 3; ++i)
        clients.push_back(openClient(url("/PrintReceipt")));
    QTRY_COMPARE(m_host->clients().size(), 3);
    const QString thirdGuid = m_host->clients().at(2).Guid;
    clients[0]->close();
    clients[2]->close();
    // Waiting here makes row 1 the last to be freed. Handing rows out in the order they were freed
    // would then fill 0 and 2, and the checks below would notice.
    QTRY_VERIFY(m_host->clients().at(0).Guid.isEmpty() && m_host->clients().at(2).Guid.isEmpty());
    clients[1]->close();
    QTRY_VERIFY(m_host->clients().at(1).Guid.isEmpty());

    clients.clear();
    clients.push_back(openClient(url("/PrintReceipt")));
    clients.push_back(openClient(url("/PrintReceipt")));
    QTRY_VERIFY(!m_host->clients().at(0).Guid.isEmpty() && !m_host->clients().at(1).Guid.isEmpty());
    QCOMPARE(m_host->clients().size(), 3);
    QVERIFY(m_host->clients().at(2).Guid.isEmpty());
    QVERIFY(m_host->clients().at(0).Guid != thirdGuid);
}

void TestServiceHost::connectionIsFoundByItsGuidWhileOpen()
{
    auto first = openClient(url("/Print/Receipt?copy=1"));
    QStringList firstReplies;
    connect(first.get(), &QWebSocket::textMessageReceived, this, [&](const QString& text) { firstReplies << text; });
    QTRY_COMPARE(m_host->clients().size(), 1);
    const QString guid = m_host->clients().at(0).Guid;
    // The pointer is used only while the first client is open; once it has closed, the lookup for
    // the same Guid gives null.
    const TConnection* open = m_host->connectionByGuid(guid);
    QVERIFY(open);
    QCOMPARE(open->IP, QStringLiteral("127.0.0.1"));
    QCOMPARE(open->Port, QString::number(first->localPort()));
    QCOMPARE(open->Document, QStringLiteral("PrintReceipt?copy=1"));
    m_host->SendData(guid, QStringLiteral("1"));
    QTRY_COMPARE(firstReplies, QStringList{"1"});

    first->close();
    QTRY_VERIFY(!m_host->connectionByGuid(guid));

    // The next connection takes the freed row; the old identifier reaches nobody.
    auto second = openClient(url("/PrintTicket"));
    QStringList secondReplies;
    connect(second.get(), &QWebSocket::textMessageReceived, this, [&](const QString& text) { secondReplies << text; });
    QTRY_VERIFY(!m_host->clients().at(0).Guid.isEmpty());
    // The size is still 1, so the second client sits in the row the first one left. Only the new
    // Guid tells the two apart, which is why replies are addressed by Guid and not by row.
    QCOMPARE(m_host->clients().size(), 1);
    const QString secondGuid = m_host->clients().at(0).Guid;
    QVERIFY(secondGuid != guid);
    QVERIFY(!m_host->connectionByGuid(guid));
    QCOMPARE(m_host->connectionByGuid(secondGuid)->Document, QStringLiteral("PrintTicket"));
    m_host->SendData(guid, QStringLiteral("-1"));
    m_host->SendData(secondGuid, QStringLiteral("1"));
    // In order on one socket: a stale answer would arrive first and never leave the list.
    QTRY_COMPARE(secondReplies, QStringList{"1"});
    QCOMPARE(firstReplies, QStringList{"1"});
}

// The last argument of open is the source address, so both clients come from 127.0.0.2. Such a
// peer may complete the handshake and is answered on /version, but its print data never becomes a
// job.
void TestServiceHost::otherLoopbackAddressIsRefused()
{
    RawWebSocketClient version;
    version.open(QHostAddress::LocalHost, quint16(m_host->serverPort()), "/version", QHostAddress("127.0.0.2"));
    RawWebSocketClient receipt;
    receipt.open(QHostAddress::LocalHost, quint16(m_host->serverPort()), "/PrintReceipt", QHostAddress("127.0.0.2"));
    QTRY_VERIFY(version.isUpgraded() && receipt.isUpgraded());
    QCOMPARE(version.localAddress(), QHostAddress("127.0.0.2"));
    version.sendText("A`");
    version.sendText("B`");
    // The message ends in a backtick, so from an accepted peer it would be queued at once; an
    // empty queue cannot be put down to an unfinished job.
    receipt.sendText("QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|x`");
    QTRY_COMPARE(version.received(), (QStringList{versionText(), versionText()}));
    // The version replies came over another socket and say nothing about how far the receipt
    // message has got, so it gets time of its own before the queue is checked.
    QTest::qWait(300);
    QCOMPARE(m_host->printThread()->queuedJobs(), 0);
    QVERIFY(receipt.received().isEmpty());
    // The peer still got its row and its log line, written as it is.
    QCOMPARE(LinesContaining(logLines(), "127.0.0.2/").size(), 2);
}

// A client in a network namespace of its own, reaching the service over a veth pair.
void TestServiceHost::peerInOtherNetworkNamespaceIsRefused()
{
    VethNamespace peerNet(QStringLiteral("qvtest"), QStringLiteral("10.231"));
    // A refusal skips the test, while any other reason for not getting the namespace counts as a
    // failure.
    if (!peerNet.make()) {
        if (peerNet.refused())
            QSKIP(qPrintable(peerNet.reason()));
        QFAIL(qPrintable(peerNet.reason()));
    }

    // The probe is a separate program and must lie in the same directory as this test. A socket
    // opened here would belong to this process's own namespace.
    const QString probe = QCoreApplication::applicationDirPath() + "/wsprobe";
    // Starts one probe and returns without waiting, so the two below run side by side. The
    // messages follow the fixed arguments, and the process object must be kept until its output
    // has been read.
    auto runProbe = [&](const QString& path, const QStringList& messages) {
        auto process = std::make_unique<QProcess>();
        peerNet.start(*process, probe,
                      QStringList{peerNet.hostAddress(), QString::number(m_host->serverPort()), path, "1500"} +
                          messages);
        return process;
    };
    auto version = runProbe("/version", {"A`", "B`"});
    auto receipt =
        runProbe("/PrintReceipt", {"QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|x`"});
    // qWaitFor keeps this thread's event loop turning, so the host created in it can serve the
    // probes meanwhile; a blocking wait on the processes would hold it up.
    QVERIFY(QTest::qWaitFor(
        [&] { return version->state() == QProcess::NotRunning && receipt->state() == QProcess::NotRunning; }, 15000));
    const QString versionOutput = QString::fromUtf8(version->readAllStandardOutput());
    const QString receiptOutput = QString::fromUtf8(receipt->readAllStandardOutput());
    QVERIFY2(versionOutput.contains("upgraded"), qPrintable(versionOutput + version->readAllStandardError()));
    QCOMPARE(versionOutput.count("received: " + versionText().toUtf8()), 2);
    QVERIFY2(receiptOutput.contains("upgraded"), qPrintable(receiptOutput));
    QVERIFY(!receiptOutput.contains("received:"));
    QCOMPARE(m_host->printThread()->queuedJobs(), 0);
    QCOMPARE(LinesContaining(logLines(), peerNet.peerAddress() + "/").size(), 4);   // two connects, two disconnects
}

// Collects the response until the host closes the connection, so it depends on the host doing so
// after each answer. If the connection stayed open, the 5 s would run out and whatever had arrived
// would be returned after a warning.
QByteArray TestServiceHost::httpRequest(const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(m_host->serverPort()));
    QByteArray response;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { response += socket.readAll(); });
    connect(&socket, &QTcpSocket::connected, this, [&] { socket.write(request); });
    // The response must also be non-empty, since a failed connection ends in the unconnected state
    // too.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState && !response.isEmpty(); },
                         5000))
        qWarning("no complete HTTP response");
    return response;
}

void TestServiceHost::plainHttpRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    // These parts are searched for in the whole response, headers included, so a row can name a
    // content type next to pieces of the page.
    QTest::addColumn<QByteArrayList>("bodyParts");

    QTest::newRow("page")
        << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n") << QByteArray("HTTP/1.1 200 OK")
        << QByteArrayList{"text/html",         QByteArray(kQvPrintName), QByteArray(kQvPrintVersion),
                          "btnReceiptExample", "btnTicketExample",       "QvPrintPaper|Counter|Custom|80|60|1&label"};
    QTest::newRow("page with query") << QByteArray("GET /?x=1 HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 200 OK")
                                     << QByteArrayList{"btnSend"};
    QTest::newRow("client script") << QByteArray("GET /qvprint.js HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 200 OK")
                                   << QByteArrayList{"text/javascript", "class QvPrintClient"};
    // The same path that a WebSocket client opens to print is an unknown page to a plain GET.
    QTest::newRow("other path") << QByteArray("GET /PrintReceipt HTTP/1.1\r\n\r\n")
                                << QByteArray("HTTP/1.1 404 Not Found") << QByteArrayList{};
    QTest::newRow("post") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n")
                          << QByteArray("HTTP/1.1 405 Method Not Allowed") << QByteArrayList{};
}

void TestServiceHost::plainHttpRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    QFETCH(QByteArrayList, bodyParts);
    const QByteArray response = httpRequest(request);
    QVERIFY2(response.startsWith(status), response.left(200).constData());
    for (const QByteArray& part : bodyParts)
        QVERIFY2(response.contains(part), part.constData());
    // Plain HTTP must not take a client row; rows belong to WebSocket connections, and other tests
    // count them.
    QVERIFY(m_host->clients().isEmpty());
}

// The Q_OBJECT class is declared in this source file, not in a header, so its moc output has to be
// included after it.
QTEST_MAIN(TestServiceHost)
#include "tst_servicehost.moc"
