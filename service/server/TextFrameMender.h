#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>

class QTcpSocket;
class ReadGate;

// Qt's WebSocket (6.4) checks UTF-8 frame by frame, so a text message whose frames split a
// character (RFC 6455 allows it; only the whole message must be valid UTF-8) closes the
// connection with 1007 and loses the job. The mender sits in the byte stream from the client
// to Qt and relabels the first frame of a text message sent in several frames as binary (one
// byte of its header), so Qt joins the message without looking at its characters; the front
// door then checks the whole message and hands it on as text. Every other byte passes as it
// came and stays in the socket's buffer: the socket is gated (GatedSocket), Qt is let read up
// to the header, and that one byte is changed at the buffer's front. A frame longer than the
// frame limit ends all relabelling (Qt closes such a connection with 1009).
class TextFrameMender : public QObject
{
    Q_OBJECT

public:
    explicit TextFrameMender(qint64 maxFrameBytes, QObject* parent = nullptr);

    // The client's bytes in the order they came; answers the bytes to hand on.
    QByteArray feed(QByteArrayView bytes);

    // For each binary message Qt delivers, in order: whether it is a text message relabelled
    // here (else the client sent it as binary).
    bool takeRelabelled();

    // Puts a mender into socket's input; none when the socket is not a GatedSocket. Call it before the WebSocket server connects to the
    // socket (so the mender reads each arrival first) and call activate() once the handshake
    // is done and Qt reads frames (from then on, after Qt has read).
    static TextFrameMender* attach(QTcpSocket* socket, qint64 maxFrameBytes);
    void activate();

private:
    // Reads bytes as the continuation of the stream; answers the offsets in them of header
    // bytes to relabel.
    QList<qsizetype> scan(QByteArrayView bytes);
    static void relabel(char& first);
    void onArrival();
    void look();
    void afterQt();
    // Relabels the headers now at the front of the socket's buffer and sets the gate at the
    // next one; true when it relabelled any.
    bool relabelAtFront();

    qint64 m_maxFrameBytes;
    QByteArray m_header;         // of the frame being read, while incomplete
    quint64 m_payloadLeft = 0;   // of the current frame, still to come
    QList<bool> m_binaryMessages;   // relabelled or not, for each binary message still to come out of Qt
    bool m_passAll = false;         // after an oversized frame

    QTcpSocket* m_socket = nullptr;
    ReadGate* m_gate = nullptr;   // the socket's
    QList<qint64> m_relabels;     // headers scanned and still to relabel, from the buffer's front
    bool m_active = false;
    qint64 m_leftInSocket = 0;   // bytes already scanned that Qt had not read yet
};
