#pragma once

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpSocket>

// A minimal RFC 6455 client over a plain QTcpSocket, so that a test can choose the source
// address (QWebSocket cannot bind one). Event driven: the server may live in the same thread.
class RawWebSocketClient : public QObject
{
    Q_OBJECT

public:
    // Binds to bindAddress when it is not null, connects and sends the opening handshake, with
    // extraHeaders (whole lines, each ending in CR LF) as they are.
    void open(const QHostAddress& server, quint16 port, const QString& path,
              const QHostAddress& bindAddress = QHostAddress(), const QByteArray& extraHeaders = {});
    bool isUpgraded() const { return m_upgraded; }
    bool isClosed() const { return m_closed; }
    QString errorString() const { return m_socket.errorString(); }
    void sendText(const QString& text);
    // One masked frame: first is its first byte (FIN bit and opcode), payload as it is.
    void sendFrame(quint8 first, const QByteArray& payload);
    // The code of the server's close frame; 0 before one came.
    int closeCode() const { return m_closeCode; }
    const QStringList& received() const { return m_received; }
    QHostAddress localAddress() const { return m_socket.localAddress(); }
    quint16 localPort() const { return m_socket.localPort(); }

signals:
    void textReceived(const QString& text);

private:
    void onReadyRead();
    void parseFrames();

    QTcpSocket m_socket;
    QByteArray m_input;
    QString m_host;
    QString m_path;
    QByteArray m_extraHeaders;
    bool m_upgraded = false;
    bool m_closed = false;
    int m_closeCode = 0;
    QStringList m_received;
};
