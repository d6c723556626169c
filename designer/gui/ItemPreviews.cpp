#include "designer/gui/ItemPreviews.h"

#include "designer/core/Conversions.h"
#include "designer/core/TempFiles.h"
#include "designer/gui/TQvImage.h"
#include "symbols/BarcodeRenderer.h"
#include "symbols/QRCodeRenderer.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace {

// Saves a symbol bitmap beside the other previews and shows it from that file.
bool ShowSavedBitmap(TQvImage* image, const QImage& bitmap)
{
    const QString path = TempFilePath(SafeFileName(image->objectName()), QStringLiteral(".bmp"));
    if (!bitmap.save(path, "BMP"))
        return false;
    image->setAutoSize(true);
    image->setStretch(false);
    return LoadPictureFile(image, path);
}

}   // namespace

bool LoadPictureFile(TQvImage* image, const QString& path)
{
    if (!image || !QFileInfo(path).isFile())
        return false;
    const QImage picture = LoadPictureImage(path);
    if (picture.isNull())
        return false;
    image->setPicture(picture);
    return true;
}

void ShowPlaceholder(TQvImage* image, const QString& text, int fontSize)
{
    if (!image)
        return;
    const int w = image->width() > 0 ? image->width() : 96;
    const int h = image->height() > 0 ? image->height() : 96;
    image->setPicture(MakePlaceholderBitmap(text, w, h, fontSize));
}

void ShowImageItem(TQvImage* image, const QString& url, const QString& caption, double heightMm, double widthMm)
{
    const QString path = FetchImageFile(url, SafeFileName(image->objectName()));
    const bool loaded = !path.isEmpty() && LoadPictureFile(image, path);
    image->setPictureFile(loaded ? path : QString());
    if (!loaded)
        ShowPlaceholder(image, caption, 9);
    if (widthMm > 0 && heightMm > 0) {
        image->setAutoSize(false);
        image->setWidthMm(widthMm);
        image->setHeightMm(heightMm);
        image->setStretch(true);
    } else {
        image->setAutoSize(true);
        image->setStretch(false);
    }
}

void ShowQRCodeItem(TQvImage* image, const QString& content, const QString& caption, TColor back, TColor color,
                    int moduleSize)
{
    QImage bitmap;
    try {
        bitmap =
            CreateQRCodeBitmap(content, moduleSize > 0 ? moduleSize : 1, ColorToHexText(color), ColorToHexText(back));
    } catch (const std::exception&) {
        bitmap = QImage();
    }
    if (!bitmap.isNull() && ShowSavedBitmap(image, bitmap))
        return;
    image->setAutoSize(false);
    image->setStretch(true);
    ShowPlaceholder(image, caption, 9);
}

void ShowBarcodeItem(TQvImage* image, const QString& content, const QString& caption, TColor back, TColor bar,
                     int check, int rotation, int lineWidthPx, int heightPx, int type)
{
    const int height = heightPx > 0 ? heightPx : 60;
    const int lineWidth = lineWidthPx > 0 ? lineWidthPx : 1;
    QImage bitmap;
    try {
        bitmap = CreateBarcodeBitmap(type, height, lineWidth, rotation, check == 1 ? 1 : 0, ColorToHexText(bar),
                                     ColorToHexText(back), content);
    } catch (const std::exception&) {
        bitmap = QImage();
    }
    if (bitmap.width() > 0 && bitmap.height() > 0 && ShowSavedBitmap(image, bitmap))
        return;
    ShowBarcodePlaceholder(image, height, lineWidth, caption, rotation);
}

void ShowBarcodePlaceholder(TQvImage* image, int heightPx, int lineWidthPx, const QString& caption, int rotation)
{
    int h = std::max(heightPx, 16);
    int w = std::max(lineWidthPx, 1) * 80;
    if (rotation == 90 || rotation == 270)
        std::swap(w, h);
    image->setAutoSize(false);
    image->setWidthMm(ScreenPxToMm(w));
    image->setHeightMm(ScreenPxToMm(h));
    image->setStretch(true);
    ShowPlaceholder(image, caption, 9);
}
