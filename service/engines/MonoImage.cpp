#include "service/engines/MonoImage.h"

#include "service/engines/PageRenderer.h"
#include "service/engines/TPage.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr int kHalfGrey = 128;

// Luminance 0..255 of a pixel (ITU-R BT.601 weights in 256ths, so that white stays 255).
int lightness(QRgb pixel)
{
    return (qRed(pixel) * 77 + qGreen(pixel) * 150 + qBlue(pixel) * 29) >> 8;
}

// One row by threshold alone, eight dots to a byte.
void thresholdRow(const QRgb* in, int width, uchar* out)
{
    for (int x0 = 0; x0 < width; x0 += 8) {
        uchar byte = 0;
        const int end = std::min(width, x0 + 8);
        // Most of a ticket is paper: eight white dots in a row are told by one test.
        bool white = true;
        if (end - x0 == 8) {
            quint64 pairs[4];
            std::memcpy(pairs, in + x0, sizeof pairs);
            constexpr quint64 kWhitePair = 0x00ffffff00ffffffULL;
            white = (pairs[0] & pairs[1] & pairs[2] & pairs[3] & kWhitePair) == kWhitePair;
        } else {
            for (int x = x0; x < end; ++x)
                white = white && (in[x] & 0xffffff) == 0xffffff;
        }
        if (white) {
            out[x0 >> 3] = 0;
            continue;
        }
        for (int x = x0; x < end; ++x)
            if ((in[x] & 0xffffff) != 0xffffff && lightness(in[x]) < kHalfGrey)
                byte |= uchar(0x80 >> (x - x0));
        out[x0 >> 3] = byte;
    }
}

// What a layer pixel gives when it is laid over white.
QRgb overWhite(QRgb premultiplied)
{
    const int cover = 255 - qAlpha(premultiplied);
    return qRgb(qRed(premultiplied) + cover, qGreen(premultiplied) + cover, qBlue(premultiplied) + cover);
}

void setDot(uchar* row, int x)
{
    row[x >> 3] |= uchar(0x80 >> (x & 7));
}
}   // namespace

QImage BlankMonoImage(int width, int height)
{
    QImage mono(width, height, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    return mono;
}

QImage ToMonoImage(const QImage& page, const QImage& pictureLayer)
{
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    QImage mono = BlankMonoImage(width, height);
    mono.setDotsPerMeterX(page.dotsPerMeterX());
    mono.setDotsPerMeterY(page.dotsPerMeterY());
    const QImage layer = pictureLayer.isNull() || pictureLayer.size() != rgb.size()
                             ? QImage()
                             : pictureLayer.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Floyd-Steinberg over picture dots only: their error is spread among picture dots, so a
    // picture keeps its mean grey and text beside it stays crisp.
    std::vector<int> error(size_t(width) + 2, 0);
    std::vector<int> nextError(size_t(width) + 2, 0);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = mono.scanLine(y);
        if (layer.isNull()) {
            thresholdRow(in, width, out);
            continue;
        }
        const auto* pictures = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        std::fill(nextError.begin(), nextError.end(), 0);
        for (int x = 0; x < width; ++x) {
            const bool inPicture = qAlpha(pictures[x]) > 0 && overWhite(pictures[x]) == in[x];
            if (!inPicture) {
                if (lightness(in[x]) < kHalfGrey)
                    setDot(out, x);
                continue;
            }
            const int wanted = std::clamp(lightness(in[x]) + error[size_t(x) + 1] / 16, -255, 510);
            const int shown = wanted < kHalfGrey ? 0 : 255;
            if (shown == 0)
                setDot(out, x);
            const int e = wanted - shown;
            error[size_t(x) + 2] += e * 7;
            nextError[size_t(x)] += e * 3;
            nextError[size_t(x) + 1] += e * 5;
            nextError[size_t(x) + 2] += e;
        }
        std::swap(error, nextError);
    }
    return mono;
}

QImage RenderMonoPage(const TPage& page, int dotsPerInch, qint64 maxPageDots)
{
    const QImage rendered = RenderPageImage(page, dotsPerInch, maxPageDots);
    TPage pictures = page;
    pictures.items.removeIf(
        [](const TPageItem& item) { return item.kind != TItemKind::Image || item.picture.isNull(); });
    if (pictures.items.isEmpty())
        return ToMonoImage(rendered, QImage());
    // The pictures once more on their own layer, to tell their dots from the rest.
    QImage layer(rendered.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    PaintPage(pictures, painter, dotsPerInch);
    painter.end();
    return ToMonoImage(rendered, layer);
}
