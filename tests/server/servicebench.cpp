// Measures a service from the outside, as a page would see it (not part of CTest; run by
// scripts/bench-service.sh, which starts the service with its own settings).
//
//   qvprint_servicebench startup PORT PROGRAM [ARGS...]
//       starts PROGRAM, times until PORT accepts a connection, waits a second and reads the
//       process's resident memory; prints "listen_ms=… rss_kb=…" and stops the process.
//   qvprint_servicebench idle PORT ALIAS COUNT PAUSE_MS
//       sends COUNT receipt jobs for ALIAS one at a time, each after the service has been idle
//       for PAUSE_MS, and prints the send-to-reply times.
//   qvprint_servicebench stream PORT CONNECTIONS JOBS_PER_CONNECTION
//       opens CONNECTIONS connections sending JOBS_PER_CONNECTION jobs each (alias Counter) while
//       one more connection asks /version every 10 ms; prints the job rate and the /version
//       round trips.
//   qvprint_servicebench jobs-idle PORT ALIAS COUNT PAUSE_MS
//       the same as idle over /jobs: each job a JSON print with an id of its own, timed from the
//       send to its "spooled" event.
//   qvprint_servicebench jobs-stream PORT CONNECTIONS JOBS_PER_CONNECTION
//       the same as stream over /jobs: a job is answered by its id's "spooled" event.
//   qvprint_servicebench hang PORT ALIAS SAMPLES
//       times SAMPLES /version round trips (one every 10 ms) at an idle service, then again while
//       a job for ALIAS waits on a picture server that accepts and never answers; prints both,
//       and how long the job took to be answered without its picture.
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {
// The receipt example of the README with a unique order number.
const QString kReceiptJob = QStringLiteral(
    "QvPrintPaper|%1|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order %2"
    "&horizontalline|5|14|70|1|#000000&rectangle|5|17|30|20|FFFFFF|1|000000&qrcode|45|17|4|#000000|#FFFFFF|ORDER-%2"
    "&barcode|5|40|6|40|2|0|0|#000000|#FFFFFF|ABC-%2`");

QString receiptJob(const QString& alias, int order)
{
    return kReceiptJob.arg(alias).arg(order);
}

// Ids no earlier run has used: the service keeps every id it has seen for days and answers a
// known one without printing it.
QString newJobId(int n)
{
    static const QString run =
        QStringLiteral("bench-%1-%2-").arg(QDateTime::currentMSecsSinceEpoch()).arg(QCoreApplication::applicationPid());
    return run + QString::number(n);
}

// A /jobs print request for the receipt job: the text without the grave accent that ends it
// on the old endpoints.
QString jobsPrint(const QString& id, const QString& alias, int order)
{
    const QJsonObject request{{QStringLiteral("op"), QStringLiteral("print")},
                              {QStringLiteral("id"), id},
                              {QStringLiteral("kind"), QStringLiteral("receipt")},
                              {QStringLiteral("text"), receiptJob(alias, order).chopped(1)}};
    return QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
}

// One /jobs event, as far as a benchmark cares.
struct TJobEvent
{
    QString id;
    QString state;
    bool duplicate = false;
    bool final() const
    {
        return state == u"spooled" || state == u"printed" || state == u"failed" || state == u"cancelled" ||
               state == u"unknown";
    }
    bool good() const { return (state == u"spooled" || state == u"printed") && !duplicate; }
};

TJobEvent readJobEvent(const QString& text)
{
    const QJsonObject event = QJsonDocument::fromJson(text.toUtf8()).object();
    return {event.value(QLatin1String("id")).toString(), event.value(QLatin1String("state")).toString(),
            event.value(QLatin1String("duplicate")).toBool()};
}

struct TPercentiles
{
    double median = 0;
    double p90 = 0;
    double p99 = 0;
    double max = 0;
};

TPercentiles percentiles(std::vector<double> values)
{
    TPercentiles result;
    if (values.empty())
        return result;
    std::sort(values.begin(), values.end());
    const auto at = [&values](double q) { return values[std::min(values.size() - 1, size_t(q * values.size()))]; };
    result.median = at(0.5);
    result.p90 = at(0.9);
    result.p99 = at(0.99);
    result.max = values.back();
    return result;
}

void printPercentiles(const char* what, const std::vector<double>& values)
{
    const TPercentiles p = percentiles(values);
    std::printf("%s: n=%zu median=%.2f ms p90=%.2f ms p99=%.2f ms max=%.2f ms\n", what, values.size(), p.median, p.p90,
                p.p99, p.max);
}

long residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Waits for one text reply on `socket`, running the event loop; false on time-out.
bool waitForReply(QWebSocket& socket, QString* reply, int timeoutMs)
{
    bool got = false;
    const auto connection = QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) {
        *reply = text;
        got = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!got && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QObject::disconnect(connection);
    return got;
}

bool openSocket(QWebSocket& socket, int port, const QString& path)
{
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/%2").arg(port).arg(path)));
    QElapsedTimer clock;
    clock.start();
    while (socket.state() != QAbstractSocket::ConnectedState && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return socket.state() == QAbstractSocket::ConnectedState;
}

int runStartup(int port, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return 1;
    }
    double listenMs = -1;
    while (clock.elapsed() < 10000) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
        if (probe.waitForConnected(50)) {
            listenMs = clock.nsecsElapsed() / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    QThread::msleep(1000);
    const long rss = residentKb(process.processId());
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    if (listenMs < 0) {
        std::fprintf(stderr, "%s never listened on port %d\n", qPrintable(program), port);
        return 1;
    }
    std::printf("listen_ms=%.2f rss_kb=%ld\n", listenMs, rss);
    return 0;
}

int runIdle(int port, const QString& alias, int count, int pauseMs)
{
    QWebSocket socket;
    if (!openSocket(socket, port, QStringLiteral("PrintReceipt"))) {
        std::fputs("cannot connect\n", stderr);
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        QThread::msleep(pauseMs);
        QElapsedTimer clock;
        clock.start();
        socket.sendTextMessage(receiptJob(alias, i));
        QString reply;
        if (!waitForReply(socket, &reply, 60000) || reply != u"1") {
            std::fprintf(stderr, "job %d: reply \"%s\"\n", i, qPrintable(reply));
            return 1;
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    printPercentiles(qPrintable(QStringLiteral("idle job answered (%1)").arg(alias)), times);
    return 0;
}

int runJobsIdle(int port, const QString& alias, int count, int pauseMs)
{
    QWebSocket socket;
    if (!openSocket(socket, port, QStringLiteral("jobs"))) {
        std::fputs("cannot connect to /jobs\n", stderr);
        return 1;
    }
    QString current;
    std::optional<TJobEvent> ended;
    QElapsedTimer clock;
    // When the job was heard queued (written and synced) and printing (taken by the worker):
    // where its time goes, seen from the page.
    double queuedMs = -1;
    double printingMs = -1;
    // Later events of earlier ids (printed, from CUPS) are not this job's answer.
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) {
        const TJobEvent event = readJobEvent(text);
        if (event.id != current || ended)
            return;
        if (event.state == u"queued" && queuedMs < 0)
            queuedMs = clock.nsecsElapsed() / 1e6;
        else if (event.state == u"printing" && printingMs < 0)
            printingMs = clock.nsecsElapsed() / 1e6;
        else if (event.final())
            ended = event;
    });
    std::vector<double> times;
    std::vector<double> toQueued;
    std::vector<double> toPrinting;
    for (int i = 0; i < count; ++i) {
        QThread::msleep(pauseMs);
        // Whatever arrived during the pause belongs to earlier jobs.
        QCoreApplication::processEvents();
        current = newJobId(i);
        ended.reset();
        queuedMs = printingMs = -1;
        clock.start();
        socket.sendTextMessage(jobsPrint(current, alias, i));
        while (!ended && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!ended || !ended->good()) {
            std::fprintf(stderr, "job %s: %s\n", qPrintable(current),
                         ended ? qPrintable(ended->state) : "no final event within 60 s");
            return 1;
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (queuedMs >= 0)
            toQueued.push_back(queuedMs);
        if (printingMs >= 0)
            toPrinting.push_back(printingMs);
    }
    printPercentiles(qPrintable(QStringLiteral("idle job spooled over /jobs (%1)").arg(alias)), times);
    printPercentiles("  of which until queued", toQueued);
    printPercentiles("  of which until printing", toPrinting);
    return 0;
}

// SAMPLES /version round trips on socket, one every 10 ms.
std::vector<double> versionRoundTrips(QWebSocket& socket, int samples)
{
    std::vector<double> times;
    for (int i = 0; i < samples; ++i) {
        QThread::msleep(10);
        QElapsedTimer clock;
        clock.start();
        socket.sendTextMessage(QStringLiteral("v"));
        QString reply;
        if (!waitForReply(socket, &reply, 60000))
            break;
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return times;
}

int runHang(int port, const QString& alias, int samples)
{
    // The picture server: takes the connection and the request, and never says a word.
    QTcpServer silent;
    std::vector<std::unique_ptr<QTcpSocket>> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            held.emplace_back(socket);
    });
    if (!silent.listen(QHostAddress::LocalHost)) {
        std::fputs("cannot listen for the silent picture server\n", stderr);
        return 1;
    }
    QWebSocket version;
    QWebSocket job;
    if (!openSocket(version, port, QStringLiteral("version")) ||
        !openSocket(job, port, QStringLiteral("PrintReceipt"))) {
        std::fputs("cannot connect\n", stderr);
        return 1;
    }
    printPercentiles("/version round trip, idle", versionRoundTrips(version, samples));

    QString reply;
    bool answered = false;
    QObject::connect(&job, &QWebSocket::textMessageReceived, [&](const QString& text) {
        reply = text;
        answered = true;
    });
    QElapsedTimer jobClock;
    jobClock.start();
    job.sendTextMessage(kReceiptJob.arg(alias).arg(1).chopped(1) +
                        QStringLiteral("&image|5|45|20|10|http://127.0.0.1:%1/picture.png`").arg(silent.serverPort()));
    while (held.empty() && jobClock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    if (held.empty()) {
        std::fputs("the service never asked for the picture\n", stderr);
        return 1;
    }
    const std::vector<double> hanging = versionRoundTrips(version, samples);
    const bool stillHanging = !answered;
    printPercentiles("/version round trip while a picture download hangs", hanging);
    while (!answered && jobClock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    std::printf("the job waiting on the picture: %s, answered \"%s\" after %.1f s\n",
                stillHanging ? "still waiting when the round trips ended" : "answered before they ended",
                qPrintable(reply), jobClock.nsecsElapsed() / 1e9);
    return answered && stillHanging ? 0 : 1;
}

// jobs: over /jobs, each job with its own id, answered by the id's first final event.
int runStream(int port, int connections, int jobsPerConnection, bool jobs)
{
    QWebSocket version;
    if (!openSocket(version, port, QStringLiteral("version"))) {
        std::fputs("cannot connect to /version\n", stderr);
        return 1;
    }
    const int total = connections * jobsPerConnection;
    std::vector<std::unique_ptr<QWebSocket>> sockets;
    int answered = 0;
    int wrong = 0;
    QSet<QString> ended;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < connections; ++i) {
        auto socket = std::make_unique<QWebSocket>();
        QWebSocket* raw = socket.get();
        QObject::connect(raw, &QWebSocket::textMessageReceived, [&, jobs](const QString& text) {
            if (!jobs) {
                ++answered;
                wrong += text != u"1" ? 1 : 0;
                return;
            }
            const TJobEvent event = readJobEvent(text);
            if (!event.final() || ended.contains(event.id))
                return;
            ended.insert(event.id);
            ++answered;
            wrong += event.good() ? 0 : 1;
        });
        QObject::connect(raw, &QWebSocket::connected, [raw, i, jobsPerConnection, jobs] {
            for (int j = 0; j < jobsPerConnection; ++j) {
                // Numbers of at most five digits: a longer one would push the barcode past the page's edge.
                const int order = i * jobsPerConnection + j;
                raw->sendTextMessage(jobs ? jobsPrint(newJobId(order), QStringLiteral("Counter"), order)
                                          : receiptJob(QStringLiteral("Counter"), order));
            }
        });
        raw->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/%2").arg(port).arg(jobs ? "jobs" : "PrintReceipt")));
        sockets.push_back(std::move(socket));
    }

    // /version round trips, one at a time, every 10 ms while jobs are answered.
    std::vector<double> roundTrips;
    QElapsedTimer roundTrip;
    bool waiting = false;
    // When the longest round trip began, and how many jobs had been answered by then: a stall
    // at the start is the connections' opening, one later the jobs'.
    double longestAtSeconds = 0;
    int longestAtAnswered = 0;
    int answeredWhenAsked = 0;
    QObject::connect(&version, &QWebSocket::textMessageReceived, [&](const QString&) {
        const double ms = roundTrip.nsecsElapsed() / 1e6;
        if (roundTrips.empty() || ms > *std::max_element(roundTrips.begin(), roundTrips.end())) {
            longestAtSeconds = (clock.nsecsElapsed() / 1e6 - ms) / 1e3;
            longestAtAnswered = answeredWhenAsked;
        }
        roundTrips.push_back(ms);
        waiting = false;
    });
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, [&] {
        if (waiting)
            return;
        waiting = true;
        answeredWhenAsked = answered;
        roundTrip.start();
        version.sendTextMessage(QStringLiteral("v"));
    });
    ask.start(10);
    while (answered < total && clock.elapsed() < qint64(total) * 2000 + 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    const double seconds = clock.nsecsElapsed() / 1e9;
    ask.stop();

    std::printf("jobs%s: %d sent over %d connections, %d answered, %d not %s, %.1f s, %.1f jobs/s\n",
                jobs ? " over /jobs" : "", total, connections, answered, wrong, jobs ? "\"spooled\"" : "\"1\"", seconds,
                answered / seconds);
    printPercentiles("/version round trip while jobs stream", roundTrips);
    std::printf("the longest round trip was asked %.2f s into the stream, with %d jobs answered\n", longestAtSeconds,
                longestAtAnswered);
    return answered == total && wrong == 0 ? 0 : 1;
}
}   // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    const int port = args.value(2).toInt();
    if (mode == u"startup" && args.size() >= 4)
        return runStartup(port, args.at(3), args.mid(4));
    if (mode == u"idle" && args.size() == 6)
        return runIdle(port, args.at(3), args.at(4).toInt(), args.at(5).toInt());
    if (mode == u"stream" && args.size() == 5)
        return runStream(port, args.at(3).toInt(), args.at(4).toInt(), false);
    if (mode == u"jobs-idle" && args.size() == 6)
        return runJobsIdle(port, args.at(3), args.at(4).toInt(), args.at(5).toInt());
    if (mode == u"jobs-stream" && args.size() == 5)
        return runStream(port, args.at(3).toInt(), args.at(4).toInt(), true);
    if (mode == u"hang" && args.size() == 5)
        return runHang(port, args.at(3), args.at(4).toInt());
    std::fputs("usage: qvprint_servicebench startup PORT PROGRAM [ARGS...]\n"
               "       qvprint_servicebench idle PORT ALIAS COUNT PAUSE_MS\n"
               "       qvprint_servicebench stream PORT CONNECTIONS JOBS_PER_CONNECTION\n"
               "       qvprint_servicebench jobs-idle PORT ALIAS COUNT PAUSE_MS\n"
               "       qvprint_servicebench jobs-stream PORT CONNECTIONS JOBS_PER_CONNECTION\n"
               "       qvprint_servicebench hang PORT ALIAS SAMPLES\n",
               stderr);
    return 2;
}
