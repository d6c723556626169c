/*
 * Turns text into a QR code picture: a TQRCodeSymbol encodes it, then its modules are painted as
 * dark or light pixel squares. The pixel size follows from the symbol's module counts and must
 * pass the side limit, the area limit and the optional callback, in that order, before the image
 * is allocated.
 */
#include "symbols/QRCodeRenderer.h"

#include "format/ColorText.h"
#include "symbols/SymbolError.h"
#include "symbols/TQRCodeSymbol.h"

#include <algorithm>
#include <cstring>

QImage CreateQRCodeBitmap(const QString& Text, int ModuleSizePx, const QString& DarkColorText,
                          const QString& LightColorText, const SymbolSizeCheck& beforeAllocating)
{
    const QColor dark = ColorTextToQColor(DarkColorText);
    const QColor light = ColorTextToQColor(LightColorText);

    TQRCodeSymbol symbol;
    // Encoding first, so the text is encoded once, straight in UTF-8 byte mode.
    symbol.setEncoding(TQREncoding::Utf8NoBom);
    symbol.setData(Text);
    symbol.setQuietZone(0);

    const int modulePx = std::max(ModuleSizePx, 0);
    // Multiplied in 64 bits so a huge module size cannot overflow before the limits are checked;
    // the int casts further down rely on those checks.
    const qint64 widthPx = qint64(symbol.Columns()) * modulePx;
    const qint64 heightPx = qint64(symbol.Rows()) * modulePx;
    if (widthPx > kMaxSymbolSidePx || heightPx > kMaxSymbolSidePx)
        throw SymbolError(QStringLiteral("QR code image too large: %1 modules of %2 pixels exceed %3 pixels")
                              .arg(symbol.Columns())
                              .arg(modulePx)
                              .arg(kMaxSymbolSidePx));
    if (const QString problem = SymbolAreaProblem(QStringLiteral("QR code image"), widthPx, heightPx);
        !problem.isEmpty())
        throw SymbolError(problem);
    // Leaves before the callback, so beforeAllocating never sees an empty size.
    if (modulePx == 0)
        return QImage();
    if (beforeAllocating)
        beforeAllocating(QSize(int(widthPx), int(heightPx)));

    QImage image(int(widthPx), int(heightPx), QImage::Format_RGB888);
    if (image.isNull())
        throw SymbolError(QStringLiteral("QR code image of %1 x %2 pixels: out of memory").arg(widthPx).arg(heightPx));

    // Each module row is drawn once into the first of its pixel rows, then copied, so every
    // module is a uniform modulePx square and every pixel is painted.
    const uchar darkRgb[3] = {uchar(dark.red()), uchar(dark.green()), uchar(dark.blue())};
    const uchar lightRgb[3] = {uchar(light.red()), uchar(light.green()), uchar(light.blue())};
    // Painted bytes only: QImage pads scan lines to 4 bytes, so 21 modules of 3 pixels fill 189
    // bytes of a 192-byte line.
    const std::size_t rowBytes = std::size_t(widthPx) * 3;
    for (int row = 0; row < symbol.Rows(); ++row) {
        uchar* first = image.scanLine(row * modulePx);
        uchar* pixel = first;
        for (int column = 0; column < symbol.Columns(); ++column) {
            const uchar* rgb = symbol.IsBlack(row, column) ? darkRgb : lightRgb;
            for (int k = 0; k < modulePx; ++k, pixel += 3)
                std::memcpy(pixel, rgb, 3);
        }
        // Starts at 1 because the first pixel row is already drawn; one-pixel modules need no
        // copy.
        for (int k = 1; k < modulePx; ++k)
            std::memcpy(image.scanLine(row * modulePx + k), first, rowBytes);
    }
    return image;
}
