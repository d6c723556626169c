/*
 * Shows a picture, QR code or barcode by turning each into a QImage that paintContent draws.
 * showItem picks the route by kind; symbols are drawn, saved to a file and loaded back, while
 * pictures are fetched to a local file first. When a route fails, a placeholder bitmap takes the
 * picture's place. Two flags govern size: automatic size makes the widget follow the picture, and
 * stretch makes the picture follow the widget.
 */
#include "designer/gui/TQvImage.h"

#include "designer/core/Conversions.h"
#include "designer/core/PictureFiles.h"
#include "designer/core/TemplateRecords.h"
#include "designer/gui/ItemPreviews.h"

#include <QFileInfo>
#include <QPainter>

TQvImage::TQvImage(QWidget* band) : TQvPrintable(band)
{}

void TQvImage::showItem(const TemplateItem& item)
{
    setPositionMm(item.leftMm, item.topMm);
    switch (item.kind) {
    case ikQRCode:
        // The object name serves as placeholder caption and as the name for the preview file, so
        // it must be set before an item is shown.
        showQRCode(item.qrContent, objectName(), item.qrBackColor, item.qrColor, item.qrModuleSize);
        break;
    case ikBarcode:
        showBarcode(item.barcodeContent, objectName(), item.barcodeBackColor, item.barcodeColor, item.barcodeChecksum,
                    item.barcodeRotation, item.barcodeLineWidth, item.barcodeHeightPx, item.barcodeType);
        break;
    default:
        // Height comes before width in this call. Natural size passes 0 for both, which
        // showPicture takes as having no box.
        showPicture(item.imageUrl, objectName(), item.naturalSize ? 0 : item.heightMm,
                    item.naturalSize ? 0 : item.widthMm);
        break;
    }
}

void TQvImage::showPictureSize(const TemplateItem& item)
{
    // Turning automatic size on refits the widget to the picture already held, so nothing is
    // fetched again.
    setAutoSize(item.naturalSize);
    setStretch(!item.naturalSize);
    if (!item.naturalSize) {
        setWidthMm(item.widthMm);
        setHeightMm(item.heightMm);
    }
}

// On failure the earlier picture stays in place; callers that get false must put up a placeholder
// themselves.
bool TQvImage::loadPictureFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QImage loaded = LoadPictureImage(path);
    if (loaded.isNull())
        return false;
    setPicture(loaded);
    return true;
}

void TQvImage::showPlaceholder(const QString& text, int fontSize)
{
    // Uses the widget's present size, or 96 for a side that is still 0, so a caller wanting a
    // certain box must set it first.
    const int w = width() > 0 ? width() : 96;
    const int h = height() > 0 ? height() : 96;
    setPicture(MakePlaceholderBitmap(text, w, h, fontSize));
}

void TQvImage::showPicture(const QString& url, const QString& caption, double heightMm, double widthMm)
{
    const QString path = FetchImageFile(url, SafeFileName(objectName()));
    const bool loaded = !path.isEmpty() && loadPictureFile(path);
    setPictureFile(loaded ? path : QString());
    if (!loaded)
        showPlaceholder(caption, 9);
    if (widthMm > 0 && heightMm > 0) {
        setAutoSize(false);
        setWidthMm(widthMm);
        setHeightMm(heightMm);
        setStretch(true);
    } else {
        setAutoSize(true);
        setStretch(false);
    }
}

bool TQvImage::showSavedBitmap(const QImage& bitmap)
{
    const QString path = SavePreviewBitmap(bitmap, objectName());
    if (path.isEmpty())
        return false;
    // Set before loading, so that setPicture resizes the widget to the new bitmap.
    setAutoSize(true);
    setStretch(false);
    return loadPictureFile(path);
}

void TQvImage::showQRCode(const QString& content, const QString& caption, TColor back, TColor color, int moduleSize)
{
    const QImage bitmap = QRCodePreview(content, back, color, moduleSize);
    if (!bitmap.isNull() && showSavedBitmap(bitmap))
        return;
    // Automatic size may still be on from showSavedBitmap; with it off, the placeholder fills the
    // present box instead of resizing it.
    setAutoSize(false);
    setStretch(true);
    showPlaceholder(caption, 9);
}

void TQvImage::showBarcode(const QString& content, const QString& caption, TColor back, TColor bar, int check,
                           int rotation, int lineWidthPx, int heightPx, int type)
{
    // Zero or negative sizes fall back here: height 0 and line width -2 give 60 and 1. The
    // placeholder gets the same corrected values.
    const int height = heightPx > 0 ? heightPx : 60;
    const int lineWidth = lineWidthPx > 0 ? lineWidthPx : 1;
    const QImage bitmap = BarcodePreview(content, back, bar, check, rotation, lineWidth, height, type);
    if (bitmap.width() > 0 && bitmap.height() > 0 && showSavedBitmap(bitmap))
        return;
    showBarcodePlaceholder(height, lineWidth, caption, rotation);
}

void TQvImage::showBarcodePlaceholder(int heightPx, int lineWidthPx, const QString& caption, int rotation)
{
    const QSize box = BarcodePlaceholderPx(heightPx, lineWidthPx, rotation);
    // The box is set before the placeholder is made, because showPlaceholder reads the widget's
    // width and height.
    setAutoSize(false);
    setWidthMm(ScreenPxToMm(box.width()));
    setHeightMm(ScreenPxToMm(box.height()));
    setStretch(true);
    showPlaceholder(caption, 9);
}

void TQvImage::setPicture(const QImage& picture)
{
    m_picture = picture;
    fitPicture();
}

void TQvImage::setAutoSize(bool on)
{
    m_autoSize = on;
    fitPicture();
}

void TQvImage::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void TQvImage::fitPicture()
{
    if (m_autoSize && !m_picture.isNull())
        setSizePixels(m_picture.size());
    update();
}

void TQvImage::paintContent(QPainter& painter)
{
    if (m_picture.isNull())
        return;
    // Unstretched, the picture keeps its own pixels from the top left corner, and whatever exceeds
    // the widget is cut off.
    if (m_stretch)
        painter.drawImage(rect(), m_picture);
    else
        painter.drawImage(QPoint(0, 0), m_picture);
}
