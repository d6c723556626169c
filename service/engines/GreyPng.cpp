#include "service/engines/GreyPng.h"

#include <QImage>
#include <QtEndian>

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
    // qCompress gives a zlib stream behind four bytes of length, and a zlib stream is what IDAT holds.
    const QByteArray compressed = qCompress(filtered, 1);
    if (compressed.size() <= 4)
        return {};   // out of memory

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
    AppendChunk(png, "IDAT", compressed.constData() + 4, compressed.size() - 4);
    AppendChunk(png, "IEND", nullptr, 0);
    return png;
}
