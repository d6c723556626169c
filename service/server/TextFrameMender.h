#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>

class QTcpSocket;

// Qt's WebSocket (6.4) checks UTF-8 frame by frame, so a text message whose frames split a
// character (RFC 6455 allows it; only the whole message must be valid UTF-8) closes the
// connection with 1007 and loses the job. The mender sits in the byte stream from the client
// to Qt: it moves the first bytes of a character split at the end of a text frame into the
// next frame of the same message, the way an intermediary may re-fragment a message. Every
// other byte passes as it came; a frame it changes is held until it is whole, and a frame
// longer than the frame limit ends all mending (Qt closes such a connection with 1009).
class TextFrameMender : public QObject
{
    Q_OBJECT

public:
    explicit TextFrameMender(qint64 maxFrameBytes, QObject* parent = nullptr);

    // The client's bytes in the order they came; answers the bytes to hand on.
    QByteArray feed(QByteArrayView bytes);

    // Puts a mender into socket's input. Call it before the WebSocket server connects to the
    // socket (so the mender reads each arrival first) and call activate() once the handshake
    // is done and Qt reads frames (from then on, after Qt has read).
    static TextFrameMender* attach(QTcpSocket* socket, qint64 maxFrameBytes);
    void activate();

private:
    struct Header
    {
        qsizetype bytes = 0;   // the header's own length, 0 while incomplete
        quint8 first = 0;      // FIN, RSV and opcode
        bool masked = false;
        quint32 mask = 0;
        quint64 payload = 0;
    };
    static Header readHeader(QByteArrayView bytes);
    QByteArray handOver();
    QByteArray mended(const Header& header, QByteArrayView payload);
    void onArrival();

    enum class Fragments { None, Text, Binary };
    qint64 m_maxFrameBytes;
    QByteArray m_pending;        // read and not handed on yet; starts at a frame
    quint64 m_payloadLeft = 0;   // of the frame handed on in part, still to come
    QByteArray m_carry;          // the start of a split character, for the next frame
    Fragments m_fragments = Fragments::None;
    bool m_passAll = false;   // after an oversized frame

    QTcpSocket* m_socket = nullptr;
    bool m_active = false;
    qint64 m_leftInSocket = 0;   // bytes already handed on that Qt had not read yet
};
