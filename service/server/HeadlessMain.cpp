/*
 * Runs the service on the console until SIGINT or SIGTERM. The handler writes a byte to a pipe,
 * and a notifier on the other end quits the event loop, after which the host is shut down in
 * normal code. The result is 0 after a normal run, 1 when the handlers cannot be installed and 2
 * when the port cannot be opened.
 */
#include "service/server/HeadlessMain.h"

#include "service/core/CommandLine.h"
#include "service/core/ServiceConfig.h"
#include "service/server/TServiceHost.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// SIGINT and SIGTERM reach the event loop through a pipe: a signal handler may only write().
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

bool installSignalHandlers()
{
    // Non-blocking on both ends: the handler cannot hang on a full pipe, and the loop that empties
    // it ends when nothing is left to read.
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

void printLine(std::FILE* stream, const QString& line)
{
    std::fputs(line.toUtf8().constData(), stream);
    std::fputc('\n', stream);
    // Flushed per line, since stdio buffers whole blocks when the output goes to a file or pipe.
    std::fflush(stream);
}
}   // namespace

int RunHeadless(const TCommandLine& commandLine)
{
    if (!installSignalHandlers()) {
        printLine(stderr, QStringLiteral("QvPrint: cannot install the SIGINT/SIGTERM handlers"));
        return 1;
    }
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, [] {
        char byte = 0;
        while (::read(g_signalPipe[0], &byte, 1) > 0) {}
        QCoreApplication::quit();
    });

    int exitCode = 0;
    {
        // The inner scope destroys the host before the pipe is closed.
        TServiceHost host;
        QObject::connect(&host, &TServiceHost::logLine, [](const QString& line) { printLine(stdout, line); });

        host.CreateWorker();
        // The language of the log lines, as the window would apply it.
        const int language = StartLanguage();
        host.setLanguage(language);
        host.setWorkerLanguage(language);
        host.ReadServerPortFromConfig();
        // Set after the configuration is read, so a port on the command line wins.
        if (commandLine.port)
            host.setServerPort(*commandLine.port);

        QString failure;
        // Connected before StartService, so that a reason given during the call is caught for the
        // message below.
        QObject::connect(&host, &TServiceHost::listenFailed, [&failure](const QString& reason) { failure = reason; });
        host.StartService();
        if (!host.isStarted()) {
            printLine(stderr,
                      QStringLiteral("QvPrint: cannot listen on port %1: %2").arg(host.serverPort()).arg(failure));
            exitCode = 2;
        } else {
            QCoreApplication::exec();
            host.Shutdown();
        }
    }
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    return exitCode;
}
