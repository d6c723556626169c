#include "symbols/BarcodeRenderer.h"

#include "format/ColorText.h"
#include "symbols/SymbolError.h"
#include "symbols/TBarcodeSymbol.h"

#include <QPainter>

#include <cstring>

namespace {

// Larger images than this are refused before anything is allocated: no printer page needs
// them, and a runaway text must not take the program's memory.
constexpr qint64 kMaxSidePx = 32767;

// Copies the 24-bit pixels into a new image, the source pixel (x, y) going to map(x, y).
template <typename Map>
QImage turned(const QImage& source, int newWidth, int newHeight, Map map)
{
    QImage result(newWidth, newHeight, QImage::Format_RGB888);
    uchar* const bits = result.bits();
    const qsizetype stride = result.bytesPerLine();
    for (int y = 0; y < source.height(); ++y) {
        const uchar* from = source.constScanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QPoint to = map(x, y);
            std::memcpy(bits + to.y() * stride + 3 * to.x(), from + 3 * x, 3);
        }
    }
    return result;
}

}   // namespace

QImage CreateBarcodeBitmap(int BarcodeType, int HeightPx, int ModulePx, int Angle, int Checksum,
                           const QString& BarColorText, const QString& SpaceColorText, const QString& Text)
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
    const qint64 width = symbol.Width();
    if (HeightPx < 1)
        throw SymbolError(QStringLiteral("Barcode height must be at least 1 pixel, not %1").arg(HeightPx));
    if (width > kMaxSidePx || HeightPx > kMaxSidePx)
        throw SymbolError(QStringLiteral("Barcode too large: %1 x %2 pixels, at most %3 pixels either way")
                              .arg(width)
                              .arg(HeightPx)
                              .arg(kMaxSidePx));

    const int w = int(width);
    QImage image(w, HeightPx, QImage::Format_RGB888);
    if (image.isNull())
        throw SymbolError(QStringLiteral("Barcode: not enough memory for %1 x %2 pixels").arg(w).arg(HeightPx));
    image.fill(Qt::white);
    {
        QPainter canvas(&image);
        symbol.DrawBarcode(canvas);
    }

    const int h = HeightPx;
    switch (Angle) {
    case 90:   // a quarter turn clockwise
        return turned(image, h, w, [h](int x, int y) { return QPoint(h - 1 - y, x); });
    case 180:
        return turned(image, w, h, [w, h](int x, int y) { return QPoint(w - 1 - x, h - 1 - y); });
    case 270:   // a quarter turn anticlockwise
        return turned(image, h, w, [w](int x, int y) { return QPoint(y, w - 1 - x); });
    default:
        return image;
    }
}
