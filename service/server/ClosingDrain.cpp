#include "service/server/ClosingDrain.h"

#include <QSocketNotifier>
#include <QTcpSocket>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

void ClosingDrain::keepOpenWhileClosing(QTcpSocket* socket, QObject* owner)
{
    const qintptr own = socket->socketDescriptor();
    if (own < 0)
        return;
    const int descriptor = ::fcntl(int(own), F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0)
        return;   // out of descriptors: the connection closes as Qt closes it
    auto* drain = new ClosingDrain(descriptor, owner);
    // Qt closes its descriptor once everything it had to send is written; either signal may
    // come first, or the socket may go without a disconnect.
    connect(socket, &QTcpSocket::disconnected, drain, &ClosingDrain::start);
    connect(socket, &QObject::destroyed, drain, &ClosingDrain::start);
}

ClosingDrain::ClosingDrain(int descriptor, QObject* owner) : QObject(owner), m_descriptor(descriptor)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &ClosingDrain::finish);
}

ClosingDrain::~ClosingDrain()
{
    m_notifier.reset();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void ClosingDrain::start()
{
    if (m_started)
        return;
    m_started = true;
    // The close frame is on its way: the peer reads it, then end of stream.
    ::shutdown(m_descriptor, SHUT_WR);
    ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) | O_NONBLOCK);
    m_notifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &ClosingDrain::readAndDrop);
    m_deadline.start(kMaxMs);
    readAndDrop();
}

void ClosingDrain::readAndDrop()
{
    char buffer[64 * 1024];
    while (m_notifier) {
        const ssize_t got = ::recv(m_descriptor, buffer, sizeof buffer, 0);
        if (got > 0) {
            m_dropped += got;
            if (m_dropped >= kMaxBytes) {
                // Enough read for nothing: the peer is left to its full window until the
                // deadline, since closing now, with its input unread, would reset the
                // connection before it may have read the close frame.
                m_notifier.reset();
                return;
            }
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        finish();   // the peer has closed, or the connection failed
    }
}

void ClosingDrain::finish()
{
    m_notifier.reset();
    m_deadline.stop();
    deleteLater();
}
