#include "service/engines/GreyPng.h"

#include <QImage>

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <vector>

namespace {
void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void flushNothing(png_structp)
{}

// libpng reports failure by jumping back here, so nothing with a destructor may live in this frame.
bool encode(png_structp png, png_infop info, const QImage& grey, png_bytepp rows, QByteArray* out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, appendBytes, flushNothing);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, png_uint_32(grey.width()), png_uint_32(grey.height()), 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (grey.dotsPerMeterX() > 0 || grey.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, png_uint_32(grey.dotsPerMeterX()), png_uint_32(grey.dotsPerMeterY()),
                     PNG_RESOLUTION_METER);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}
}   // namespace

QByteArray GreyPngBytes(const QImage& grey)
{
    if (grey.format() != QImage::Format_Grayscale8 || grey.isNull())
        return {};
    std::vector<png_bytep> rows(size_t(grey.height()));
    for (int y = 0; y < grey.height(); ++y)
        rows[size_t(y)] = const_cast<png_bytep>(grey.constScanLine(y));
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && encode(png, info, grey, rows.data(), &bytes);
    png_destroy_write_struct(&png, &info);
    return written ? bytes : QByteArray();
}
