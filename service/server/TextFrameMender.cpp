#include "service/server/TextFrameMender.h"

#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>

namespace {
constexpr quint8 kFin = 0x80;
constexpr quint8 kOpcodeMask = 0x0F;
constexpr quint8 kContinuation = 0x0;
constexpr quint8 kText = 0x1;
constexpr quint8 kBinary = 0x2;

// The bytes at the end of text that begin a UTF-8 sequence not finished there (0 to 3).
qsizetype unfinishedCharacter(QByteArrayView text)
{
    for (qsizetype back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = quint8(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;   // a continuation byte: the lead byte is further back
        const qsizetype length = (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : (byte & 0xF8) == 0xF0 ? 4 : 1;
        return length > back ? back : 0;
    }
    return 0;
}
}   // namespace

TextFrameMender::TextFrameMender(qint64 maxFrameBytes, QObject* parent)
    : QObject(parent)
    , m_maxFrameBytes(maxFrameBytes)
{}

QByteArray TextFrameMender::feed(QByteArrayView bytes)
{
    if (m_passAll)
        return bytes.toByteArray();
    QByteArray out;
    if (m_payloadLeft > 0) {
        const qsizetype through = qsizetype(std::min<quint64>(m_payloadLeft, quint64(bytes.size())));
        out = bytes.first(through).toByteArray();
        m_payloadLeft -= quint64(through);
        bytes = bytes.sliced(through);
    }
    m_pending.append(bytes);
    return out + handOver();
}

TextFrameMender::Header TextFrameMender::readHeader(QByteArrayView bytes)
{
    Header header;
    if (bytes.size() < 2)
        return header;
    header.first = quint8(bytes[0]);
    header.masked = (quint8(bytes[1]) & 0x80) != 0;
    const quint8 length = quint8(bytes[1]) & 0x7F;
    qsizetype size = 2 + (length == 126 ? 2 : length == 127 ? 8 : 0) + (header.masked ? 4 : 0);
    if (bytes.size() < size)
        return header;
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    header.payload = length == 126   ? qFromBigEndian<quint16>(data + 2)
                     : length == 127 ? qFromBigEndian<quint64>(data + 2)
                                     : length;
    if (header.masked)
        header.mask = qFromBigEndian<quint32>(data + size - 4);
    header.bytes = size;
    return header;
}

QByteArray TextFrameMender::handOver()
{
    QByteArray out;
    while (!m_pending.isEmpty()) {
        const Header header = readHeader(m_pending);
        if (header.bytes == 0)
            break;   // wait for the rest of the header
        if (header.payload > quint64(m_maxFrameBytes)) {
            // Qt refuses it at its header; nothing after it is read.
            m_passAll = true;
            out += std::exchange(m_pending, {});
            break;
        }
        const quint8 opcode = header.first & kOpcodeMask;
        const bool final = (header.first & kFin) != 0;
        const bool textPart =
            (opcode == kText && !final) || (opcode == kContinuation && m_fragments == Fragments::Text);
        const qsizetype frameBytes = header.bytes + qsizetype(header.payload);
        if (textPart && m_pending.size() < frameBytes)
            break;   // held until whole
        // The frame goes on now, whole or (passing as it is) in part: the message moves on.
        if (opcode == kText || opcode == kBinary)
            m_fragments = final ? Fragments::None : opcode == kText ? Fragments::Text : Fragments::Binary;
        else if (opcode == kContinuation && final)
            m_fragments = Fragments::None;
        if (textPart) {
            out += mended(header, QByteArrayView(m_pending).sliced(header.bytes, qsizetype(header.payload)));
            m_pending.remove(0, frameBytes);
        } else if (m_pending.size() >= frameBytes) {
            out += m_pending.first(frameBytes);
            m_pending.remove(0, frameBytes);
        } else {
            // Handed on as it comes: Qt waits for the rest itself.
            m_payloadLeft = quint64(frameBytes - m_pending.size());
            out += std::exchange(m_pending, {});
        }
    }
    return out;
}

QByteArray TextFrameMender::mended(const Header& header, QByteArrayView payload)
{
    QByteArray text = m_carry;
    const qsizetype start = text.size();
    text.append(payload);
    if (header.masked) {
        const quint8 key[4] = {quint8(header.mask >> 24), quint8(header.mask >> 16), quint8(header.mask >> 8),
                               quint8(header.mask)};
        for (qsizetype i = start; i < text.size(); ++i)
            text[i] = char(quint8(text[i]) ^ key[(i - start) % 4]);
    }
    m_carry.clear();
    if ((header.first & kFin) == 0) {
        const qsizetype split = unfinishedCharacter(text);
        m_carry = text.right(split);
        text.chop(split);
    }
    // Written again with the shortest length form, masked with the key 0 (the text unchanged).
    QByteArray frame;
    frame.append(char(header.first));
    const quint8 maskBit = header.masked ? 0x80 : 0;
    if (text.size() < 126) {
        frame.append(char(maskBit | quint8(text.size())));
    } else if (text.size() <= 0xFFFF) {
        frame.append(char(maskBit | 126));
        const quint16 length = qToBigEndian(quint16(text.size()));
        frame.append(reinterpret_cast<const char*>(&length), 2);
    } else {
        frame.append(char(maskBit | 127));
        const quint64 length = qToBigEndian(quint64(text.size()));
        frame.append(reinterpret_cast<const char*>(&length), 8);
    }
    if (header.masked)
        frame.append(4, '\0');
    return frame + text;
}

TextFrameMender* TextFrameMender::attach(QTcpSocket* socket, qint64 maxFrameBytes)
{
    auto* mender = new TextFrameMender(maxFrameBytes, socket);
    mender->m_socket = socket;
    connect(socket, &QTcpSocket::readyRead, mender, &TextFrameMender::onArrival);
    return mender;
}

void TextFrameMender::activate()
{
    // Bytes sent along with the handshake may be a frame Qt has begun to read: such a client is
    // left unmended rather than risk a frame cut in two.
    if (m_socket->bytesAvailable() > 0)
        m_passAll = true;
    m_active = true;
    // Runs after Qt's reader on every arrival: what it left is already handed on.
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { m_leftInSocket = m_socket->bytesAvailable(); });
}

void TextFrameMender::onArrival()
{
    if (!m_active || m_passAll)
        return;
    const qint64 available = m_socket->bytesAvailable();
    const qint64 arrived = available - m_leftInSocket;
    if (arrived <= 0)
        return;
    if (m_pending.isEmpty() && quint64(arrived) <= m_payloadLeft) {
        // Inside a frame that passes as it is: it stays where Qt reads it.
        m_payloadLeft -= quint64(arrived);
        m_leftInSocket = available;
        return;
    }
    const QByteArray all = m_socket->read(available);
    const QByteArray out = all.first(m_leftInSocket) + feed(QByteArrayView(all).sliced(m_leftInSocket));
    // Back in front of the socket's buffer, where Qt's reader, next in line, finds it.
    for (qsizetype i = out.size() - 1; i >= 0; --i)
        m_socket->ungetChar(out[i]);
    m_leftInSocket = out.size();
}
