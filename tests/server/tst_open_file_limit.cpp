// The service at its limit of open files (prlimit on the real program, real sockets): accepting
// rests and says so once, the service stays idle instead of spinning, and once descriptors are
// free again it accepts and answers as before.
#include "service/engines/Endpoints.h"
#include "tests/server/HeadlessService.h"
#include "tests/server/ServerTestSupport.h"

#include <QTcpSocket>
#include <QWebSocket>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {
// Ticks of user and system time the process has used so far; -1 when unknown.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}
}   // namespace

class TestOpenFileLimit : public QObject
{
    Q_OBJECT

private slots:
    void acceptingRestsAtTheLimitAndResumes()
    {
        HeadlessService service;
        const quint16 port = FreePort();
        service.setOpenFileLimit(64);
        service.start({"--port", QString::number(port)});
        QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(service.errorOutput()));

        // Connections one after the other, each accepted before the next comes, until the
        // service has no descriptor left; the kernel queues the rest.
        std::vector<std::unique_ptr<QTcpSocket>> held;
        for (int i = 0; i < 90; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(QHostAddress::LocalHost, port);
            QVERIFY(socket->waitForConnected(5000));
            QTest::qWait(5);
            held.push_back(std::move(socket));
        }
        QVERIFY2(service.waitForOutput("Cannot accept connections: Too many open files; accepting rests 250 ms at a "
                                       "time until it can",
                                       5000),
                 qPrintable(service.output()));

        // Resting, not spinning: well under half of one core over two seconds.
        const qint64 pid = service.process().processId();
        const qint64 before = cpuTicks(pid);
        QTest::qWait(2000);
        const qint64 used = cpuTicks(pid) - before;
        QVERIFY2(before >= 0 && used < ::sysconf(_SC_CLK_TCK), qPrintable(QString::number(used)));

        held.clear();
        QVERIFY2(service.waitForOutput("Accepting connections again", 15000), qPrintable(service.output()));
        QWebSocket page;
        QStringList answers;
        connect(&page, &QWebSocket::textMessageReceived, this, [&](const QString& text) { answers << text; });
        page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/version").arg(port)));
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), QAbstractSocket::ConnectedState, 15000);
        page.sendTextMessage("x");
        QTRY_COMPARE_WITH_TIMEOUT(answers, QStringList{versionText()}, 5000);
        QCOMPARE(service.output().count("Cannot accept connections"), 1);
    }
};

QTEST_MAIN(TestOpenFileLimit)
#include "tst_open_file_limit.moc"
