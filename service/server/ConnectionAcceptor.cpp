#include "service/server/ConnectionAcceptor.h"

#include "service/core/LogTimeStamp.h"
#include "service/server/ConnectionLimits.h"
#include "service/server/GatedSocket.h"

#include <QSocketNotifier>
#include <QSslSocket>
#include <QTcpSocket>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Connections taken per wake-up; the rest wait for the next turn of the event loop.
constexpr int kAcceptsPerTurn = 64;
}   // namespace

ConnectionAcceptor::ConnectionAcceptor(QObject* parent) : QObject(parent)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(ConnectionLimits::kAcceptPauseMs);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        if (m_notifier)
            m_notifier->setEnabled(true);
    });
}

ConnectionAcceptor::~ConnectionAcceptor()
{
    close();
}

bool ConnectionAcceptor::listen(quint16 port, QString* reason)
{
    return listen(QHostAddress::Any, port, reason);
}

bool ConnectionAcceptor::listen(const QHostAddress& address, quint16 port, QString* reason)
{
    if (!m_server.listen(address, port)) {
        *reason = m_server.errorString();
        return false;
    }
    // Qt's own accepting stays off: nothing here asks it for a pending connection, which
    // would switch it on again.
    m_server.pauseAccepting();
    m_notifier = std::make_unique<QSocketNotifier>(m_server.socketDescriptor(), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &ConnectionAcceptor::acceptWaiting);
    m_resting = false;
    return true;
}

void ConnectionAcceptor::close()
{
    m_rest.stop();
    m_notifier.reset();
    m_server.close();
}

bool ConnectionAcceptor::isListening() const
{
    return m_server.isListening();
}

void ConnectionAcceptor::acceptWaiting()
{
    for (int i = 0; i < kAcceptsPerTurn && m_notifier; ++i) {
        const int descriptor = ::accept4(int(m_server.socketDescriptor()), nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor < 0) {
            const int error = errno;
            if (error == EINTR || error == ECONNABORTED)
                continue;
            if (error != EAGAIN && error != EWOULDBLOCK)
                rest(error);
            return;
        }
        if (m_resting) {
            m_resting = false;
            emit logLine(QStringLiteral("[%1] Accepting connections again").arg(LogTimeStamp()));
        }
        // Gated, so that a WebSocket's frames can be relabelled ahead of Qt's reader (TextFrameMender).
        QTcpSocket* socket = m_tls ? static_cast<QTcpSocket*>(new GatedSocket<QSslSocket>(this))
                                   : new GatedSocket<QTcpSocket>(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            ::close(descriptor);
            delete socket;
            continue;
        }
        if (m_tls) {
            auto* tls = static_cast<QSslSocket*>(socket);
            tls->setSslConfiguration(*m_tls);
            // A peer that fails the handshake (an untrusted certificate, plain HTTP) is dropped.
            connect(tls, &QSslSocket::errorOccurred, tls, [tls](QAbstractSocket::SocketError error) {
                if (error == QAbstractSocket::SslHandshakeFailedError || error == QAbstractSocket::SslInternalError)
                    tls->abort();
            });
            tls->startServerEncryption();
        }
        emit accepted(socket);
    }
}

void ConnectionAcceptor::rest(int error)
{
    // The waiting connection stays queued and keeps the socket readable: rest instead of
    // asking again at once.
    m_notifier->setEnabled(false);
    m_rest.start();
    if (m_resting)
        return;
    m_resting = true;
    emit logLine(QStringLiteral("[%1] Cannot accept connections: %2; accepting rests %3 ms at a time until it can")
                     .arg(LogTimeStamp(), qt_error_string(error))
                     .arg(ConnectionLimits::kAcceptPauseMs));
}
