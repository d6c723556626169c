/*
 * Raises the process's open file limit, and drops sockets whose request is late: a one-shot timer
 * checks a property on the socket that ending the deadline sets.
 */
#include "service/server/ConnectionLimits.h"

#include <QTcpSocket>
#include <QTimer>

#include <sys/resource.h>

#include <limits>

qint64 RaiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return -1;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        // If the raise is refused, limit keeps the old value for the answer.
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<qint64>::max() : qint64(limit.rlim_cur);
}

namespace {
constexpr char kRequestDone[] = "qvRequestDone";
}   // namespace

void startRequestDeadline(QTcpSocket* socket, int ms)
{
    // With the socket as context, the timer's callback never runs once the socket is destroyed.
    QTimer::singleShot(ms, socket, [socket] {
        if (!socket->property(kRequestDone).toBool())
            socket->abort();
    });
}

void endRequestDeadline(QTcpSocket* socket)
{
    socket->setProperty(kRequestDone, true);
}
