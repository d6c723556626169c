#include "service/engines/GreyPng.h"

#include <QImage>

#include <png.h>
#include <zlib.h>

#include <csetjmp>

namespace {
void appendBytes(png_structp png, png_bytep data, size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void flushNothing(png_structp) {}

// libpng reports a failure by jumping back to the setjmp here, so this function holds nothing
// with a destructor.
bool writeGrey(png_structp png, png_infop info, const QImage& grey, QByteArray* out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, appendBytes, flushNothing);
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);   // any page the renderer made
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_level(png, Z_BEST_SPEED);
    // Z_RLE never reads deflate's hash table, but deflate clears it whenever its window slides:
    // at the default memory level that took a third of the time. Level 4 keeps the table small
    // and the blocks long enough for their Huffman tables to pay off.
    png_set_compression_mem_level(png, 4);
    png_set_compression_buffer_size(png, 64 * 1024);   // IDAT chunks of up to 64 KiB
    png_set_IHDR(png, info, png_uint_32(grey.width()), png_uint_32(grey.height()), 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (grey.dotsPerMeterX() > 0 || grey.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, png_uint_32(grey.dotsPerMeterX()), png_uint_32(grey.dotsPerMeterY()),
                     PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (int y = 0; y < grey.height(); ++y)
        png_write_row(png, grey.constScanLine(y));
    png_write_end(png, info);
    return true;
}
}   // namespace

QByteArray GreyPngBytes(const QImage& grey)
{
    if (grey.format() != QImage::Format_Grayscale8 || grey.isNull())
        return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    QByteArray bytes;
    const bool written = info && writeGrey(png, info, grey, &bytes);
    png_destroy_write_struct(&png, &info);
    return written ? bytes : QByteArray();
}
