#include "designer/gui/TQvImage.h"

#include "designer/core/TemplateRecords.h"
#include "designer/gui/ItemPreviews.h"

#include <QPainter>

TQvImage::TQvImage(QWidget* band) : TQvPrintable(band)
{}

void TQvImage::showItem(const TemplateItem& item)
{
    setPositionMm(item.leftMm, item.topMm);
    switch (item.kind) {
    case ikQRCode:
        ShowQRCodeItem(this, item.qrContent, objectName(), item.qrBackColor, item.qrColor, item.qrModuleSize);
        break;
    case ikBarcode:
        ShowBarcodeItem(this, item.barcodeContent, objectName(), item.barcodeBackColor, item.barcodeColor,
                        item.barcodeChecksum, item.barcodeRotation, item.barcodeLineWidth, item.barcodeHeightPx,
                        item.barcodeType);
        break;
    default:
        ShowImageItem(this, item.imageUrl, objectName(), item.naturalSize ? 0 : item.heightMm,
                      item.naturalSize ? 0 : item.widthMm);
        break;
    }
}

void TQvImage::showPictureSize(const TemplateItem& item)
{
    setAutoSize(item.naturalSize);
    setStretch(!item.naturalSize);
    if (!item.naturalSize) {
        setWidthMm(item.widthMm);
        setHeightMm(item.heightMm);
    }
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
    if (m_stretch)
        painter.drawImage(rect(), m_picture);
    else
        painter.drawImage(QPoint(0, 0), m_picture);
}
