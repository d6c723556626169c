#include "service/engines/GreyPng.h"

#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// The CRC of PNG chunks (ISO 3309), byte by byte from a table built once.
quint32 Crc32(const char* data, qsizetype length, quint32 crc = 0xffffffffu)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (qsizetype i = 0; i < length; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xff] ^ (crc >> 8);
    return crc;
}

quint32 Adler32(const uchar* data, qsizetype length)
{
    quint32 a = 1;
    quint32 b = 0;
    while (length > 0) {
        const qsizetype chunk = std::min<qsizetype>(length, 5552);   // the most before b can overflow
        for (qsizetype i = 0; i < chunk; ++i) {
            a += data[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
        data += chunk;
        length -= chunk;
    }
    return (b << 16) | a;
}

// Deflate with the fixed codes and one kind of match only: a run of the byte before (distance 1).
// After the "up" filter a page is mostly long runs of zeros, which this packs as tightly as a
// searching compressor in a single pass over the bytes.
class RunLengthDeflate
{
public:
    explicit RunLengthDeflate(QByteArray& out) : m_out(out)
    {
        static const Tables tables;
        m_tables = &tables;
    }

    void compress(const uchar* data, qsizetype length)
    {
        put(1, 1);   // the last block
        put(1, 2);   // fixed codes
        qsizetype i = 0;
        while (i < length) {
            code(data[i]);   // a literal
            const uchar value = data[i++];
            while (i < length) {
                qsizetype run = 0;
                while (run < 258 && i + run < length && data[i + run] == value)
                    ++run;
                if (run < 3)
                    break;
                match(int(run));
                i += run;
            }
        }
        code(256);   // end of block
        if (m_bitCount > 0)
            m_out.append(char(m_bits));
    }

private:
    struct Code
    {
        quint16 bits;   // reversed, ready to go out least significant bit first
        quint8 length;
    };
    struct Tables
    {
        std::array<Code, 288> literals{};
        std::array<quint16, 259> lengthSymbol{};   // by match length 3..258
        std::array<quint8, 259> lengthExtraBits{};
        std::array<quint16, 259> lengthExtra{};
        Tables()
        {
            for (int symbol = 0; symbol < 288; ++symbol) {
                int value, length;
                if (symbol < 144)
                    value = 0x30 + symbol, length = 8;
                else if (symbol < 256)
                    value = 0x190 + symbol - 144, length = 9;
                else if (symbol < 280)
                    value = symbol - 256, length = 7;
                else
                    value = 0xc0 + symbol - 280, length = 8;
                int reversed = 0;
                for (int bit = 0; bit < length; ++bit)
                    reversed |= ((value >> bit) & 1) << (length - 1 - bit);
                literals[size_t(symbol)] = {quint16(reversed), quint8(length)};
            }
            static constexpr std::array<int, 29> kBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
            static constexpr std::array<int, 29> kExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
            for (int code = 0; code < 29; ++code) {
                const int last = code + 1 < 29 ? kBase[size_t(code) + 1] - 1 : 258;   // 258 has a code of its own
                for (int length = kBase[size_t(code)]; length <= last; ++length) {
                    lengthSymbol[size_t(length)] = quint16(257 + code);
                    lengthExtraBits[size_t(length)] = quint8(kExtra[size_t(code)]);
                    lengthExtra[size_t(length)] = quint16(length - kBase[size_t(code)]);
                }
            }
        }
    };

    void put(quint32 value, int count)
    {
        m_bits |= quint64(value) << m_bitCount;
        m_bitCount += count;
        while (m_bitCount >= 8) {
            m_out.append(char(m_bits & 0xff));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }
    void code(int symbol)
    {
        const Code& c = m_tables->literals[size_t(symbol)];
        put(c.bits, c.length);
    }
    void match(int length)
    {
        code(m_tables->lengthSymbol[size_t(length)]);
        if (const int extra = m_tables->lengthExtraBits[size_t(length)])
            put(m_tables->lengthExtra[size_t(length)], extra);
        put(0, 5);   // distance code 0: one byte back
    }

    QByteArray& m_out;
    const Tables* m_tables = nullptr;
    quint64 m_bits = 0;
    int m_bitCount = 0;
};

void AppendBigEndian(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void AppendChunk(QByteArray& out, const char type[4], const char* data, qsizetype length)
{
    AppendBigEndian(out, quint32(length));
    const qsizetype typeAt = out.size();
    out.append(type, 4);
    out.append(data, length);
    AppendBigEndian(out, Crc32(out.constData() + typeAt, length + 4) ^ 0xffffffffu);
}
}   // namespace

QByteArray GreyPngBytes(const QImage& grey)
{
    if (grey.format() != QImage::Format_Grayscale8 || grey.isNull())
        return {};
    const qsizetype width = grey.width();
    const int height = grey.height();

    // Every row as filter type 2 ("up"): each byte minus the byte above it.
    QByteArray filtered(qsizetype(height) * (width + 1), Qt::Uninitialized);
    char* row = filtered.data();
    for (int y = 0; y < height; ++y, row += width + 1) {
        const uchar* line = grey.constScanLine(y);
        row[0] = 2;
        if (y == 0) {
            std::memcpy(row + 1, line, size_t(width));
            continue;
        }
        const uchar* above = grey.constScanLine(y - 1);
        for (qsizetype x = 0; x < width; ++x)
            row[1 + x] = char(uchar(line[x] - above[x]));
    }
    // The zlib stream IDAT holds: its header (deflate, 32 KiB window, fastest), the data, its check.
    QByteArray compressed("\x78\x01", 2);
    compressed.reserve(filtered.size() / 8 + 64);
    RunLengthDeflate(compressed).compress(reinterpret_cast<const uchar*>(filtered.constData()), filtered.size());
    AppendBigEndian(compressed, Adler32(reinterpret_cast<const uchar*>(filtered.constData()), filtered.size()));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    AppendBigEndian(header, quint32(width));
    AppendBigEndian(header, quint32(height));
    header.append("\x08\x00\x00\x00\x00", 5);   // 8 bits, grey, deflate, adaptive filters, no interlace
    AppendChunk(png, "IHDR", header.constData(), header.size());
    if (grey.dotsPerMeterX() > 0 || grey.dotsPerMeterY() > 0) {
        QByteArray physical;
        AppendBigEndian(physical, quint32(grey.dotsPerMeterX()));
        AppendBigEndian(physical, quint32(grey.dotsPerMeterY()));
        physical.append('\x01');   // per metre
        AppendChunk(png, "pHYs", physical.constData(), physical.size());
    }
    AppendChunk(png, "IDAT", compressed.constData(), compressed.size());
    AppendChunk(png, "IEND", nullptr, 0);
    return png;
}
