#include "designer/gui/TQvPrintable.h"

#include "designer/core/Conversions.h"

#include <QPainter>

#include <cmath>

TQvPrintable::TQvPrintable(QWidget* band) : QWidget(band)
{
    syncGeometry();   // no size until the item gets one, not a widget's default size
    show();
}

void TQvPrintable::setLeftMm(double mm)
{
    m_leftMm = mm;
    syncGeometry();
}

void TQvPrintable::setTopMm(double mm)
{
    m_topMm = mm;
    syncGeometry();
}

void TQvPrintable::setWidthMm(double mm)
{
    m_widthMm = mm;
    syncGeometry();
}

void TQvPrintable::setHeightMm(double mm)
{
    m_heightMm = mm;
    syncGeometry();
}

void TQvPrintable::setPositionMm(double leftMm, double topMm)
{
    m_leftMm = leftMm;
    m_topMm = topMm;
    syncGeometry();
}

void TQvPrintable::setSizePixels(const QSize& size)
{
    m_widthMm = ScreenPxToMm(size.width());
    m_heightMm = ScreenPxToMm(size.height());
    syncGeometry();
}

void TQvPrintable::setFrameShown(bool shown)
{
    m_frameShown = shown;
    update();
}

void TQvPrintable::setOutsidePage(bool outside)
{
    if (m_outsidePage == outside)
        return;
    m_outsidePage = outside;
    setToolTip(outside ? tr("This item reaches outside the page: the printer would cut it.") : QString());
    update();
}

void TQvPrintable::syncGeometry()
{
    const auto px = [](double mm) { return static_cast<int>(std::lround(MmToScreenPx(mm))); };
    setGeometry(px(m_leftMm), px(m_topMm), std::max(px(m_widthMm), 0), std::max(px(m_heightMm), 0));
    update();
}

void TQvPrintable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintContent(painter);
    if (m_frameShown) {
        painter.setPen(QPen(Qt::red, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (m_outsidePage) {
        painter.setPen(QPen(QColor(255, 0, 255), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
