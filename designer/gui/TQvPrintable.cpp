/*
 * Keeps an item's box in millimetres and derives the widget's pixel place from it. The setters of
 * place, size, printed size and zoom store their value and end in syncGeometry, which scales,
 * rounds, moves the widget and repaints the band. Flags that change what surrounds the item go
 * through updateBand, while those that change only its own painting call update.
 */
#include "designer/gui/TQvPrintable.h"

#include "designer/core/Conversions.h"
#include "designer/gui/Languages.h"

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

// Expects pixels measured at zoom 1: m_zoom is not divided out here, and syncGeometry multiplies
// it in afterwards.
void TQvPrintable::setSizePixels(const QSize& size)
{
    m_widthMm = ScreenPxToMm(size.width());
    m_heightMm = ScreenPxToMm(size.height());
    syncGeometry();
}

void TQvPrintable::setPrintedSizeMm(const QSizeF& size)
{
    if (m_printedSizeMm == size)
        return;
    m_printedSizeMm = size;
    syncGeometry();
}

void TQvPrintable::setDrawnByPage(bool drawn)
{
    if (m_drawnByPage == drawn)
        return;
    m_drawnByPage = drawn;
    update();
}

void TQvPrintable::setRenderFault(bool fault)
{
    if (m_renderFault == fault)
        return;
    m_renderFault = fault;
    refreshToolTip();
    update();
}

QRectF TQvPrintable::boxMm() const
{
    // isEmpty holds when either side is zero or less, so a printed size of 30 by 0 is ignored as a
    // whole.
    return QRectF(QPointF(m_leftMm, m_topMm),
                  m_printedSizeMm.isEmpty() ? QSizeF(m_widthMm, m_heightMm) : m_printedSizeMm);
}

void TQvPrintable::setZoom(double zoom)
{
    m_zoom = zoom;
    syncGeometry();
}

double TQvPrintable::pxPerMm() const
{
    return MmToScreenPx(1) * m_zoom;
}

void TQvPrintable::setFrameShown(bool shown)
{
    m_frameShown = shown;
    updateBand();
}

void TQvPrintable::setOutsidePage(bool outside)
{
    if (m_outsidePage == outside)
        return;
    m_outsidePage = outside;
    refreshToolTip();
    updateBand();
}

void TQvPrintable::refreshToolTip()
{
    // An item can be both refused and outside the page: each reason gets its line.
    QStringList reasons;
    if (m_renderFault)
        reasons << Languages::tx(
            "The printer service would refuse this item: it is drawn here as the designer sees it.");
    if (m_outsidePage)
        reasons << Languages::tx("This item reaches outside the page: the printer would cut it.");
    setToolTip(reasons.join(QLatin1Char('\n')));
}

void TQvPrintable::updateBand()
{
    update();
    // The frame and the outside-page mark lie beyond the widget's own area, so without a band
    // repaint old marks would stay.
    if (QWidget* band = parentWidget())
        band->update();
}

void TQvPrintable::syncGeometry()
{
    // Place and size are rounded separately. At 4 pixels per millimetre, left 10.1 and width 5.1
    // give 40 and 20, a right edge of 60, although 15.2 mm alone would round to 61.
    const auto px = [this](double mm) { return static_cast<int>(std::lround(MmToScreenPx(mm) * m_zoom)); };
    const QRectF box = boxMm();
    setGeometry(px(box.left()), px(box.top()), std::max(px(box.width()), 0), std::max(px(box.height()), 0));
    updateBand();
}

void TQvPrintable::paintEvent(QPaintEvent*)
{
    if (m_drawnByPage)
        return;
    QPainter painter(this);
    paintContent(painter);
    if (m_renderFault) {
        // Hatched in orange: the print would not show this item.
        painter.setPen(QPen(QColor(255, 128, 0), 1, Qt::DashLine));
        painter.setBrush(QBrush(QColor(255, 128, 0, 90), Qt::BDiagPattern));
        // The half-pixel inset keeps the one-pixel outline inside the widget, where it is not
        // clipped: a 40 by 20 widget gets corners 0.5, 0.5 and 39.5, 19.5.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
