#pragma once

#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>
#include <QTimer>

#include <memory>
#include <optional>

class QSocketNotifier;
class QTcpSocket;

// Listens on the service's port and accepts its connections. Qt's server binds and listens;
// the accepting is done here, because Qt's server keeps the first error its socket ever had:
// after one ordinary "no connection waiting", "too many open files" reads as "try again" and
// accepting spins at full speed without a word. Here, when the system has no descriptor (or
// memory) for a new connection, accepting rests ConnectionLimits::kAcceptPauseMs at a time,
// logs that once per stretch, and logs again when it can accept.
class ConnectionAcceptor : public QObject
{
    Q_OBJECT

public:
    explicit ConnectionAcceptor(QObject* parent = nullptr);
    ~ConnectionAcceptor() override;

    // On all interfaces, or on address; false with the reason in *reason.
    bool listen(quint16 port, QString* reason);
    bool listen(const QHostAddress& address, quint16 port, QString* reason);
    // With a configuration, every connection is a QSslSocket whose server handshake starts at
    // once; accepted() comes before the handshake ends, so that the receiver's limits and
    // deadlines hold for the handshake too. Takes effect for connections accepted from then on.
    void setTls(std::optional<QSslConfiguration> configuration) { m_tls = std::move(configuration); }
    // Stops listening; connections accepted and not yet handed on are this object's children.
    void close();
    bool isListening() const;

signals:
    // A connected socket, child of this object until the receiver takes it.
    void accepted(QTcpSocket* socket);
    void logLine(const QString& line);

private:
    void acceptWaiting();
    void rest(int error);

    QTcpServer m_server;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_rest;
    std::optional<QSslConfiguration> m_tls;
    bool m_resting = false;   // since the last refused descriptor, until a connection is accepted
};
