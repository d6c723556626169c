#include "designer/gui/TQvImage.h"

#include <QPainter>

TQvImage::TQvImage(QWidget* band) : TQvPrintable(band)
{}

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
