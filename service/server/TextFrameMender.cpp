#include "service/server/TextFrameMender.h"

#include "service/server/GatedSocket.h"

#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>

namespace {
constexpr quint8 kFin = 0x80;
constexpr quint8 kOpcodeMask = 0x0F;
constexpr quint8 kText = 0x1;
constexpr quint8 kBinary = 0x2;

// The header's length once its second byte is known.
qsizetype headerLength(quint8 second)
{
    const quint8 length = second & 0x7F;
    return 2 + (length == 126 ? 2 : length == 127 ? 8 : 0) + ((second & 0x80) != 0 ? 4 : 0);
}

quint64 payloadLength(QByteArrayView header)
{
    const quint8 length = quint8(header[1]) & 0x7F;
    const auto* data = reinterpret_cast<const uchar*>(header.data());
    return length == 126 ? qFromBigEndian<quint16>(data + 2) : length == 127 ? qFromBigEndian<quint64>(data + 2) : length;
}
}   // namespace

TextFrameMender::TextFrameMender(qint64 maxFrameBytes, QObject* parent)
    : QObject(parent)
    , m_maxFrameBytes(maxFrameBytes)
{}

QList<qsizetype> TextFrameMender::scan(QByteArrayView bytes)
{
    QList<qsizetype> relabel;
    qsizetype at = 0;
    while (at < bytes.size() && !m_passAll) {
        if (m_payloadLeft > 0) {
            const qsizetype through = qsizetype(std::min<quint64>(m_payloadLeft, quint64(bytes.size() - at)));
            m_payloadLeft -= quint64(through);
            at += through;
            continue;
        }
        if (m_header.isEmpty()) {
            // The first byte alone says what the frame begins.
            const auto first = quint8(bytes[at]);
            const quint8 opcode = first & kOpcodeMask;
            if (opcode == kText && (first & kFin) == 0) {
                relabel << at;
                m_binaryMessages << true;
            } else if (opcode == kBinary) {
                m_binaryMessages << false;
            }
        }
        m_header.append(bytes[at++]);
        if (m_header.size() < 2 || m_header.size() < headerLength(quint8(m_header[1])))
            continue;
        m_payloadLeft = payloadLength(m_header);
        m_header.clear();
        // Qt refuses it at its header; nothing after it is read.
        if (m_payloadLeft > quint64(m_maxFrameBytes))
            m_passAll = true;
    }
    return relabel;
}

void TextFrameMender::relabel(char& first)
{
    first = char((quint8(first) & ~kOpcodeMask) | kBinary);
}

QByteArray TextFrameMender::feed(QByteArrayView bytes)
{
    QByteArray out = bytes.toByteArray();
    for (const qsizetype at : scan(bytes))
        relabel(out[at]);
    return out;
}

bool TextFrameMender::takeRelabelled()
{
    return !m_binaryMessages.isEmpty() && m_binaryMessages.takeFirst();
}

TextFrameMender* TextFrameMender::attach(QTcpSocket* socket, qint64 maxFrameBytes)
{
    auto* gate = dynamic_cast<ReadGate*>(socket);
    if (!gate)
        return nullptr;
    auto* mender = new TextFrameMender(maxFrameBytes, socket);
    mender->m_socket = socket;
    mender->m_gate = gate;
    connect(socket, &QTcpSocket::readyRead, mender, &TextFrameMender::onArrival);
    return mender;
}

void TextFrameMender::activate()
{
    // Bytes sent along with the handshake may be a frame Qt has begun to read: such a client is
    // left unmended rather than risk reading a frame from its middle.
    if (m_socket->bytesAvailable() > 0)
        m_passAll = true;
    m_active = true;
    // Runs after Qt's reader on every arrival: what it left is already scanned.
    connect(m_socket, &QTcpSocket::readyRead, this, &TextFrameMender::afterQt);
}

void TextFrameMender::onArrival()
{
    if (!m_active)
        return;
    if (!m_passAll)
        look();
    // What came stays behind a gate set before it came.
    m_gate->setVisibleBytes(m_relabels.isEmpty() ? -1 : m_relabels.first());
}

void TextFrameMender::look()
{
    const qint64 available = m_gate->allBytesAvailable();
    const qint64 arrived = available - m_leftInSocket;
    if (arrived <= 0)
        return;
    if (m_header.isEmpty() && quint64(arrived) <= m_payloadLeft) {
        // Inside a frame's payload: nothing to look at.
        m_payloadLeft -= quint64(arrived);
        m_leftInSocket = available;
        return;
    }
    const qint64 before = m_leftInSocket;
    const QByteArray all = m_socket->peek(available);
    const QList<qsizetype> found = scan(QByteArrayView(all).sliced(before));
    m_leftInSocket = available;
    for (const qsizetype at : found)
        m_relabels << before + at;
    if (!found.isEmpty())
        relabelAtFront();
}

void TextFrameMender::afterQt()
{
    const qint64 now = m_gate->allBytesAvailable();
    const qint64 read = m_leftInSocket - now;
    m_leftInSocket = now;
    if (m_relabels.isEmpty())
        return;
    for (qint64& at : m_relabels)
        at -= read;
    if (relabelAtFront() && m_gate->allBytesAvailable() > 0) {
        // Qt stopped at the gate: let it read on past the header just relabelled.
        QMetaObject::invokeMethod(
            m_socket, [socket = m_socket] { emit socket->readyRead(); }, Qt::QueuedConnection);
    }
}

bool TextFrameMender::relabelAtFront()
{
    bool any = false;
    while (!m_relabels.isEmpty() && m_relabels.first() == 0) {
        // The header's first byte alone, out and back in.
        char first = 0;
        m_socket->getChar(&first);
        relabel(first);
        m_socket->ungetChar(first);
        m_relabels.removeFirst();
        any = true;
    }
    // Qt reads every frame before the next header to relabel, and waits there.
    m_gate->setVisibleBytes(m_relabels.isEmpty() ? -1 : m_relabels.first());
    return any;
}
