// Load test of a running service: opens many connections at once, sends several jobs on
// each and checks that every job is answered exactly once, on its own connection, in order.
// Each connection's jobs give a rotating sequence of result codes, so a reply that went to
// the wrong connection or out of order shows up as a mismatch.
//
//   qvprint_loadtest PORT [CONNECTIONS=200] [JOBS_PER_CONNECTION=5]
//
// The service's printer.ini must map the alias Counter to a printer (scripts/loadtest.sh
// uses the built-in PDF printer).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWebSocket>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
struct TJobKind
{
    const char* reply;
    const char* text;   // %1: a marker that makes each job's text unique
};

constexpr TJobKind kJobKinds[] = {
    {"1", "QvPrintPaper|Counter|Custom|60|30|1&label|5|4|50|8|Arial|10|#000000||1|1|%1"},
    {"-1", "label|5|4|50|8|Arial|10|#000000||1|1|%1"},
    {"-2", "QvPrintPaper|Counter|Custom|wide|30|1&label|5|4|50|8|Arial|10|#000000||1|1|%1"},
    {"-3", "QvPrintPaper|Counter|Custom|wide|30|1&label|5|%1"},
};
constexpr int kKindCount = int(std::size(kJobKinds));

struct TConnection
{
    std::unique_ptr<QWebSocket> socket;
    QStringList expected;
    QStringList received;
    qint64 lastReplyMs = 0;
};
}   // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: qvprint_loadtest PORT [CONNECTIONS] [JOBS_PER_CONNECTION]\n", stderr);
        return 2;
    }
    const int port = args.at(1).toInt();
    const int connections = args.size() > 2 ? args.at(2).toInt() : 200;
    const int jobsPerConnection = args.size() > 3 ? args.at(3).toInt() : 5;
    const int totalJobs = connections * jobsPerConnection;

    QElapsedTimer clock;
    clock.start();
    std::vector<TConnection> all(connections);
    int answered = 0;
    int opened = 0;
    for (int i = 0; i < connections; ++i) {
        TConnection& c = all[i];
        c.socket = std::make_unique<QWebSocket>();
        QWebSocket* socket = c.socket.get();
        for (int j = 0; j < jobsPerConnection; ++j)
            c.expected << QString::fromLatin1(kJobKinds[(i + j) % kKindCount].reply);
        QObject::connect(socket, &QWebSocket::textMessageReceived, [&, i](const QString& text) {
            all[i].received << text;
            all[i].lastReplyMs = clock.elapsed();
            ++answered;
        });
        QObject::connect(socket, &QWebSocket::connected, [&, i, socket] {
            ++opened;
            // One message per job, all sent at once.
            for (int j = 0; j < jobsPerConnection; ++j) {
                const TJobKind& kind = kJobKinds[(i + j) % kKindCount];
                socket->sendTextMessage(QString::fromLatin1(kind.text).arg(QStringLiteral("c%1j%2").arg(i).arg(j)) +
                                        "`");
            }
        });
        socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/PrintReceipt").arg(port)));
    }

    // Pacing is about half a second per job; allow twice that, then a quiet period for extras.
    const qint64 deadlineMs = qint64(totalJobs) * 1000 + 30000;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        static qint64 completeAtMs = -1;
        if (answered >= totalJobs && completeAtMs < 0)
            completeAtMs = clock.elapsed();
        if ((completeAtMs >= 0 && clock.elapsed() - completeAtMs > 3000) || clock.elapsed() > deadlineMs)
            app.quit();
    });
    poll.start(100);
    app.exec();

    int wrong = 0;
    int missing = 0;
    int extra = 0;
    qint64 lastReplyMs = 0;
    for (int i = 0; i < connections; ++i) {
        const TConnection& c = all[i];
        lastReplyMs = std::max(lastReplyMs, c.lastReplyMs);
        const qsizetype common = std::min(c.expected.size(), c.received.size());
        for (qsizetype k = 0; k < common; ++k)
            wrong += c.expected.at(k) != c.received.at(k) ? 1 : 0;
        missing += int(std::max<qsizetype>(0, c.expected.size() - c.received.size()));
        extra += int(std::max<qsizetype>(0, c.received.size() - c.expected.size()));
    }
    std::printf("connections opened: %d of %d\n", opened, connections);
    std::printf("jobs sent: %d, replies: %d, wrong or out of order: %d, missing: %d, extra: %d\n", totalJobs, answered,
                wrong, missing, extra);
    std::printf("time to last reply: %.1f s (%.0f ms per job)\n", lastReplyMs / 1000.0,
                totalJobs ? double(lastReplyMs) / totalJobs : 0.0);
    const bool ok = opened == connections && wrong == 0 && missing == 0 && extra == 0;
    std::printf("%s\n", ok ? "load test passed" : "load test FAILED");
    return ok ? 0 : 1;
}
