#include "service/engines/GreyPng.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {
void appendBigEndian(QByteArray& png, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    png.append(bytes, 4);
}

// Starts a chunk: a place for its length, then its type. Returns where the length goes.
qsizetype openChunk(QByteArray& png, const char type[4])
{
    const qsizetype lengthAt = png.size();
    png.append("\0\0\0\0", 4);
    png.append(type, 4);
    return lengthAt;
}

// Ends the chunk opened at lengthAt: its length, and the CRC of its type and data.
void closeChunk(QByteArray& png, qsizetype lengthAt)
{
    const qsizetype typeAt = lengthAt + 4;
    const auto length = quint32(png.size() - typeAt - 4);
    qToBigEndian(length, png.data() + lengthAt);
    appendBigEndian(png, quint32(crc32_z(0, reinterpret_cast<const Bytef*>(png.constData() + typeAt), length + 4)));
}

// The rows with the "up" filter, deflated onto the end of png.
bool appendDeflatedRows(QByteArray& png, const QImage& grey)
{
    z_stream stream{};
    // Run-length matches only: after the "up" filter a page is mostly long runs of zeros, which
    // Z_RLE finds in one pass. It never reads deflate's hash table, but deflate clears that table
    // whenever its window slides: memory level 4 keeps it small (the default level took a third
    // of the time) and the blocks still long enough for their Huffman codes to pay off.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 4, Z_RLE) != Z_OK)
        return false;
    const qsizetype width = grey.width();
    const int height = grey.height();
    const qsizetype start = png.size();
    const uLong bound = deflateBound(&stream, uLong(height) * uLong(width + 1));
    if (bound > uLong(INT_MAX - 64) - uLong(start)) {   // an IDAT chunk holds less than 2 GiB
        deflateEnd(&stream);
        return false;
    }
    png.resize(start + qsizetype(bound));
    stream.next_out = reinterpret_cast<Bytef*>(png.data() + start);
    stream.avail_out = uInt(bound);

    // Filtered a batch of rows at a time: few calls into deflate, and the batch stays in the cache.
    const int rowsPerBatch = std::max(1, int(16384 / (width + 1)));
    std::vector<Bytef> batch(size_t(rowsPerBatch) * size_t(width + 1));
    int result = Z_OK;
    for (int y = 0; result == Z_OK && y < height;) {
        Bytef* row = batch.data();
        for (const int end = std::min(height, y + rowsPerBatch); y < end; ++y, row += width + 1) {
            row[0] = 2;   // filter type "up": each byte minus the byte above it
            const uchar* line = grey.constScanLine(y);
            if (y == 0) {
                std::memcpy(row + 1, line, size_t(width));
                continue;
            }
            const uchar* above = grey.constScanLine(y - 1);
            for (qsizetype x = 0; x < width; ++x)
                row[x + 1] = Bytef(line[x] - above[x]);
        }
        stream.next_in = batch.data();
        stream.avail_in = uInt(row - batch.data());
        result = deflate(&stream, y == height ? Z_FINISH : Z_NO_FLUSH);
    }
    png.resize(start + qsizetype(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}
}   // namespace

QByteArray GreyPngBytes(const QImage& grey)
{
    if (grey.format() != QImage::Format_Grayscale8 || grey.isNull())
        return {};
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    qsizetype chunk = openChunk(png, "IHDR");
    appendBigEndian(png, quint32(grey.width()));
    appendBigEndian(png, quint32(grey.height()));
    png.append("\x08\x00\x00\x00\x00", 5);   // 8 bits, grey, deflate, adaptive filters, no interlace
    closeChunk(png, chunk);
    if (grey.dotsPerMeterX() > 0 || grey.dotsPerMeterY() > 0) {
        chunk = openChunk(png, "pHYs");
        appendBigEndian(png, quint32(grey.dotsPerMeterX()));
        appendBigEndian(png, quint32(grey.dotsPerMeterY()));
        png.append('\x01');   // per metre
        closeChunk(png, chunk);
    }
    chunk = openChunk(png, "IDAT");
    if (!appendDeflatedRows(png, grey))
        return {};
    closeChunk(png, chunk);
    closeChunk(png, openChunk(png, "IEND"));
    return png;
}
