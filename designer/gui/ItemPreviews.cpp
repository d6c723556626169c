/*
 * Turns an item's content and colours into page bitmaps through the symbol renderers, and stores
 * such bitmaps as temporary BMP files. A renderer's exception ends here as a null image.
 */
#include "designer/gui/ItemPreviews.h"

#include "designer/core/Conversions.h"
#include "designer/core/PictureFiles.h"
#include "symbols/BarcodeRenderer.h"
#include "symbols/QRCodeRenderer.h"

#include <algorithm>
#include <exception>

QImage QRCodePreview(const QString& content, TColor back, TColor color, int moduleSize)
{
    try {
        return CreateQRCodeBitmap(content, moduleSize > 0 ? moduleSize : 1, ColorToHexText(color),
                                  ColorToHexText(back));
    } catch (const std::exception&) {
        return QImage();
    }
}

QImage BarcodePreview(const QString& content, TColor back, TColor bar, int check, int rotation, int lineWidthPx,
                      int heightPx, int type)
{
    try {
        // Only check 1 turns the check digit on; 2 or -1 count as off.
        return CreateBarcodeBitmap(type, heightPx, lineWidthPx, rotation, check == 1 ? 1 : 0, ColorToHexText(bar),
                                   ColorToHexText(back), content);
    } catch (const std::exception&) {
        return QImage();
    }
}

QString SavePreviewBitmap(const QImage& bitmap, const QString& itemName)
{
    const QString path = TempFilePath(SafeFileName(itemName), QStringLiteral(".bmp"));
    // A null bitmap cannot be saved, so it gives the empty path too.
    return bitmap.save(path, "BMP") ? path : QString();
}

QSize BarcodePlaceholderPx(int heightPx, int lineWidthPx, int rotation)
{
    const int h = std::max(heightPx, 16);
    // Line width 2 gives 160 pixels; with height 50, rotation 90 returns 50 by 160.
    const int w = std::max(lineWidthPx, 1) * 80;
    return rotation == 90 || rotation == 270 ? QSize(h, w) : QSize(w, h);
}
