#include "symbols/BarcodeRenderer.h"

#include "format/ColorText.h"
#include "symbols/BarcodeEncoding.h"
#include "symbols/SymbolError.h"
#include "symbols/TBarcodeSymbol.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

struct Rgb
{
    uchar r, g, b;
};

Rgb rgbOf(const QColor& colour)
{
    return {uchar(colour.red()), uchar(colour.green()), uchar(colour.blue())};
}

// Writes count pixels of one colour from pixel on; returns the pixel after them.
uchar* fillRun(uchar* pixel, Rgb rgb, qsizetype count)
{
    for (qsizetype k = 0; k < count; ++k, pixel += 3) {
        pixel[0] = rgb.r;
        pixel[1] = rgb.g;
        pixel[2] = rgb.b;
    }
    return pixel;
}

// The symbol has at most two distinct scan lines: `full` above half the bar height and
// `lower` below it, where half bars end and the background shows. Every image is built
// from them, so each pixel is written once, turned or not.
struct ScanLines
{
    std::vector<uchar> full;
    std::vector<uchar> lower;
    int halfHeight = 0;   // rows 0 .. halfHeight - 1 use `full`
    const uchar* line(int y) const { return (y < halfHeight ? full : lower).data(); }
};

ScanLines scanLines(const QString& elements, const std::array<int, 4>& modules, int widthPx, int heightPx, Rgb space,
                    Rgb bar)
{
    using namespace barcode;
    // Half bars of the top two fifths, against white as the image starts out.
    constexpr Rgb Background = {255, 255, 255};
    ScanLines lines;
    lines.halfHeight = heightPx * 2 / 5;
    lines.full.resize(std::size_t(widthPx) * 3);
    lines.lower.resize(std::size_t(widthPx) * 3);
    bool anyHalfBar = false;
    uchar* full = lines.full.data();
    uchar* lower = lines.lower.data();
    for (const QChar code : elements) {
        ElementKind kind = ElementKind::Space;
        int widthClass = 1;
        decodeElement(code, kind, widthClass);   // every code was checked by elementsWidthPx
        const int w = modules[std::size_t(widthClass - 1)];
        switch (kind) {
        case ElementKind::Space:
            full = fillRun(full, space, w);
            lower = fillRun(lower, space, w);
            break;
        case ElementKind::Bar:
            full = fillRun(full, bar, w);
            lower = fillRun(lower, bar, w);
            break;
        case ElementKind::HalfBar:
            anyHalfBar = true;
            full = fillRun(full, bar, w);
            lower = fillRun(lower, Background, w);
            break;
        }
    }
    if (!anyHalfBar)
        lines.halfHeight = heightPx;   // one line serves every row
    return lines;
}

// Copies line into every row of image from first to last, both included.
void copyDown(QImage& image, const uchar* line, int first, int last)
{
    const std::size_t bytes = std::size_t(image.width()) * 3;
    for (int y = first; y <= last; ++y)
        std::memcpy(image.scanLine(y), line, bytes);
}

// A column of the upright symbol laid along a row of a turned image: the pixels of the rows
// below half the bar height and those above, in the order the turn puts them.
void writeTurnedRow(uchar* row, const ScanLines& lines, int x, int heightPx, bool topFirst)
{
    const uchar* full = lines.full.data() + 3 * std::size_t(x);
    const uchar* lower = lines.lower.data() + 3 * std::size_t(x);
    const Rgb fullRgb = {full[0], full[1], full[2]};
    const Rgb lowerRgb = {lower[0], lower[1], lower[2]};
    const int fullRows = std::min(lines.halfHeight, heightPx);
    if (topFirst) {
        row = fillRun(row, fullRgb, fullRows);
        fillRun(row, lowerRgb, heightPx - fullRows);
    } else {
        row = fillRun(row, lowerRgb, heightPx - fullRows);
        fillRun(row, fullRgb, fullRows);
    }
}

}   // namespace

QImage CreateBarcodeBitmap(int BarcodeType, int HeightPx, int ModulePx, int Angle, int Checksum,
                           const QString& BarColorText, const QString& SpaceColorText, const QString& Text,
                           const SymbolSizeCheck& beforeAllocating)
{
    TBarcodeSymbol symbol;
    symbol.setTop(0);
    symbol.setLeft(0);
    symbol.setHeight(HeightPx);
    symbol.setTyp(TBarcodeType(BarcodeType & 0xFF));
    symbol.setShowText(bcoNone);
    symbol.setChecksum(Checksum == 1);
    symbol.setModul(ModulePx);
    symbol.setRatio(2.0);
    symbol.Color = ColorTextToQColor(SpaceColorText);
    symbol.ColorBar = ColorTextToQColor(BarColorText);
    symbol.setAngle(0);
    symbol.setText(Text);

    // Encoding failures come first: they tell the caller more than a size complaint would.
    const QString elements = symbol.Encode();
    const qint64 width = barcode::elementsWidthPx(elements, symbol.modules());
    if (HeightPx < 1)
        throw SymbolError(QStringLiteral("Barcode height must be at least 1 pixel, not %1").arg(HeightPx));
    if (width > kMaxSymbolSidePx || HeightPx > kMaxSymbolSidePx)
        throw SymbolError(QStringLiteral("Barcode too large: %1 x %2 pixels, at most %3 pixels either way")
                              .arg(width)
                              .arg(HeightPx)
                              .arg(kMaxSymbolSidePx));
    if (const QString problem = SymbolAreaProblem(QStringLiteral("Barcode"), width, HeightPx); !problem.isEmpty())
        throw SymbolError(problem);
    if (beforeAllocating)
        beforeAllocating(QSize(int(width), HeightPx));

    const int w = int(width);
    const int h = HeightPx;
    const bool quarterTurn = Angle == 90 || Angle == 270;
    QImage image(quarterTurn ? h : w, quarterTurn ? w : h, QImage::Format_RGB888);
    if (image.isNull())
        throw SymbolError(QStringLiteral("Barcode: not enough memory for %1 x %2 pixels").arg(w).arg(HeightPx));

    // The bars are written straight into the rows; a painter per bar costs far more than the
    // pixels themselves.
    const ScanLines lines = scanLines(elements, symbol.modules(), w, h, rgbOf(symbol.Color), rgbOf(symbol.ColorBar));
    switch (Angle) {
    case 90:   // a quarter turn clockwise: column x becomes row x, the bottom on the left
        for (int x = 0; x < w; ++x)
            writeTurnedRow(image.scanLine(x), lines, x, h, false);
        return image;
    case 270:   // a quarter turn anticlockwise: column x becomes row w - 1 - x, the top on the left
        for (int x = 0; x < w; ++x)
            writeTurnedRow(image.scanLine(w - 1 - x), lines, x, h, true);
        return image;
    case 180: {   // the lines read right to left, the lower part on top
        ScanLines turned = lines;
        for (std::vector<uchar>* line : {&turned.full, &turned.lower}) {
            const std::vector<uchar> upright = *line;
            for (int x = 0; x < w; ++x)
                std::memcpy(line->data() + 3 * std::size_t(w - 1 - x), upright.data() + 3 * std::size_t(x), 3);
        }
        const int lowerRows = h - std::min(lines.halfHeight, h);
        copyDown(image, turned.lower.data(), 0, lowerRows - 1);
        copyDown(image, turned.full.data(), lowerRows, h - 1);
        return image;
    }
    default:
        copyDown(image, lines.full.data(), 0, std::min(lines.halfHeight, h) - 1);
        copyDown(image, lines.lower.data(), lines.halfHeight, h - 1);
        return image;
    }
}
