/*
 * Speaks the WebSocket protocol by hand over a TCP socket, which leaves the local address, the
 * handshake headers and the first byte of a frame to the caller. open() connects and sends the
 * handshake once the socket is up. After that onReadyRead() collects bytes in m_input, checks the
 * reply and hands over to parseFrames(), which records texts and the close code.
 */
#include "tests/server/RawWebSocketClient.h"

#include <QRandomGenerator>

void RawWebSocketClient::open(const QHostAddress& server, quint16 port, const QString& path,
                              const QHostAddress& bindAddress, const QByteArray& extraHeaders)
{
    m_path = path;
    m_extraHeaders = extraHeaders;
    // An IPv6 address needs brackets to keep its colons apart from the port: ::1 with port 8080
    // gives [::1]:8080.
    m_host = (server.protocol() == QAbstractSocket::IPv6Protocol ? "[" + server.toString() + "]" : server.toString()) +
             ":" + QString::number(port);
    connect(&m_socket, &QTcpSocket::readyRead, this, &RawWebSocketClient::onReadyRead);
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] { m_closed = true; });
    // A refused connection never emits disconnected, so errors mark the client as closed too.
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] { m_closed = true; });
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        QByteArray key(16, '\0');
        for (char& c : key)
            c = char(QRandomGenerator::global()->bounded(256));
        // m_extraHeaders stands right before the blank line that ends the request, so each header
        // in it must bring its own \r\n.
        m_socket.write("GET " + m_path.toUtf8() + " HTTP/1.1\r\nHost: " + m_host.toUtf8() +
                       "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key.toBase64() +
                       "\r\nSec-WebSocket-Version: 13\r\n" + m_extraHeaders + "\r\n");
    });
    // The source address must be set before connecting; a null one leaves the choice to the
    // system.
    if (!bindAddress.isNull())
        m_socket.bind(bindAddress);
    m_socket.connectToHost(server, port);
}

void RawWebSocketClient::sendText(const QString& text)
{
    sendFrame(0x81, text.toUtf8());   // FIN, text
}

// The first byte holds FIN and opcode and is sent unchecked. The length takes the shortest form: 5
// gives 0x85, while 300 gives 0xFE 0x01 0x2C, where the top bit says the payload is masked.
void RawWebSocketClient::sendFrame(quint8 first, const QByteArray& payload)
{
    QByteArray frame;
    frame.append(char(first));
    const qsizetype n = payload.size();
    if (n < 126) {
        frame.append(char(0x80 | n));
    } else if (n < 65536) {
        frame.append(char(0x80 | 126));
        frame.append(char(n >> 8));
        frame.append(char(n & 0xFF));
    } else {
        frame.append(char(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((quint64(n) >> shift) & 0xFF));
    }
    // The protocol requires clients to mask their payload, with the four key bytes sent ahead of
    // it.
    const quint32 mask = QRandomGenerator::global()->generate();
    const char maskBytes[4] = {char(mask >> 24), char(mask >> 16), char(mask >> 8), char(mask)};
    frame.append(maskBytes, 4);
    for (qsizetype i = 0; i < n; ++i)
        frame.append(char(payload[i] ^ maskBytes[i % 4]));
    m_socket.write(frame);
}

void RawWebSocketClient::onReadyRead()
{
    m_input += m_socket.readAll();
    if (!m_upgraded) {
        // TCP may deliver the reply in pieces, so nothing is judged until its blank line is there.
        const qsizetype end = m_input.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        m_upgraded = m_input.startsWith("HTTP/1.1 101");
        // Bytes after the headers stay in the buffer, as the first frames can arrive in the same
        // read.
        m_input.remove(0, end + 4);
        if (!m_upgraded) {
            m_socket.abort();
            return;
        }
    }
    parseFrames();
}

void RawWebSocketClient::parseFrames()
{
    // One read can hold several frames or part of one. An incomplete frame stays in m_input
    // untouched and is parsed from its start on the next read.
    for (;;) {
        if (m_input.size() < 2)
            return;
        const int opcode = quint8(m_input[0]) & 0x0F;
        quint64 length = quint8(m_input[1]) & 0x7F;
        qsizetype header = 2;
        if (length == 126) {
            if (m_input.size() < 4)
                return;
            length = (quint64(quint8(m_input[2])) << 8) | quint8(m_input[3]);
            header = 4;
        } else if (length == 127) {
            if (m_input.size() < 10)
                return;
            length = 0;
            for (int i = 2; i < 10; ++i)
                length = (length << 8) | quint8(m_input[i]);
            header = 10;
        }
        if (quint64(m_input.size()) < header + length)
            return;
        const QByteArray payload = m_input.mid(header, qsizetype(length));
        // Removed before textReceived is emitted, so the buffer already starts at the next frame
        // when a slot runs.
        m_input.remove(0, header + qsizetype(length));
        if (opcode == 0x1) {
            const QString text = QString::fromUtf8(payload);
            m_received << text;
            emit textReceived(text);
        } else if (opcode == 0x8) {
            // The code is big-endian: 0x03 0xE8 gives 1000. A close frame without one leaves
            // m_closeCode as it was.
            if (payload.size() >= 2)
                m_closeCode = (quint8(payload[0]) << 8) | quint8(payload[1]);
            m_closed = true;
            m_socket.disconnectFromHost();
        }
    }
}
