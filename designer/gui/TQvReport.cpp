/*
 * Sizes the page in pixels from its paper, orientation and zoom, and paints the band that covers
 * it. Changes of paper, orientation and zoom all end in applySize, which reads the zoom kept in
 * the band and resizes page, band and workspace together. The band paints from back to front:
 * white, page image, grid, then the marks around its child items, whose geometry and flags it
 * reads at each paint.
 */
#include "designer/gui/TQvReport.h"

#include "designer/core/Conversions.h"
#include "designer/gui/TQvPrintable.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

TQvBand::TQvBand(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QRBand1"));
}

void TQvBand::setPageImage(const QImage& image)
{
    m_pageImage = image;
    update();
}

void TQvBand::setGridMm(double gridMm)
{
    m_gridMm = std::max(gridMm, 0.0);
    update();
}

void TQvBand::mousePressEvent(QMouseEvent* event)
{
    // A press on an item goes to that item's widget first and arrives here only if the item leaves
    // it unaccepted.
    emit mouseDown(event->button());
}

void TQvBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_pageImage.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect()), m_pageImage);
    }
    paintGrid(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Both marks lie just outside the item's box, so that they never colour the item itself.
    for (const TQvPrintable* item : findChildren<TQvPrintable*>(Qt::FindDirectChildrenOnly)) {
        // An item from x 10 to 30 gets its dashed mark from 8.5 to 30.5 and its selection frame
        // from 6.5 to 32.5, so both can be seen at once.
        const QRectF box = QRectF(item->geometry());
        if (item->outsidePage()) {
            painter.setPen(QPen(QColor(255, 0, 255), 1, Qt::DashLine));
            painter.drawRect(box.adjusted(-1.5, -1.5, 0.5, 0.5));
        }
        if (item->frameShown()) {
            painter.setPen(QPen(QColor(0, 120, 215), 1));
            painter.drawRect(box.adjusted(-3.5, -3.5, 2.5, 2.5));
        }
    }
}

void TQvBand::paintGrid(QPainter& painter)
{
    // At 4 pixels per millimetre a 1 mm grid shows at zoom 1 with a step of 4, and disappears at
    // zoom 0.9, where the step is 3.6.
    const double stepPx = m_gridMm * MmToScreenPx(1) * m_zoom;
    if (m_gridMm <= 0 || stepPx < 4)
        return;   // denser than this the grid would grey the whole page
    painter.setPen(QPen(QColor(0, 0, 0, 28), 0));
    for (double x = stepPx; x < width(); x += stepPx)
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    for (double y = stepPx; y < height(); y += stepPx)
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
}

TQvReport::TQvReport(QWidget* parent) : QWidget(parent), m_band(new TQvBand(this))
{
    setObjectName(QStringLiteral("QuickRep1"));
    applySize();
}

QSizeF TQvReport::pageSizeMm() const
{
    // The stored width and length are never swapped themselves, so turning landscape on and off
    // again gives back the same page.
    return m_landscape ? QSizeF(m_lengthMm, m_widthMm) : QSizeF(m_widthMm, m_lengthMm);
}

void TQvReport::setPaper(int paperSize, double customWidthMm, double customLengthMm)
{
    m_paperSize = paperSize;
    if (paperSize == kPaperCustom) {
        m_widthMm = customWidthMm;
        m_lengthMm = customLengthMm;
    } else {
        const QSizeF size = PaperSizeMm(paperSize);
        m_widthMm = size.width();
        m_lengthMm = size.height();
    }
    applySize();
}

void TQvReport::setLandscape(bool landscape)
{
    m_landscape = landscape;
    applySize();
}

void TQvReport::setZoom(double zoom)
{
    // Set before applySize, which reads the zoom back from the band. The loop below reaches only
    // items that exist now; a new TQvPrintable starts at zoom 1 and needs its own setZoom call.
    m_band->m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    applySize();
    for (TQvPrintable* item : m_band->findChildren<TQvPrintable*>(Qt::FindDirectChildrenOnly))
        item->setZoom(m_band->m_zoom);
}

void TQvReport::applySize()
{
    const QSizeF mm = pageSizeMm();
    const double zoom = m_band->zoom();
    // At least one pixel each way, even for a paper without a size. At 4 pixels per millimetre and
    // zoom 1, a page of 211 by 110 mm becomes 844 by 440 pixels and its workspace 876 by 472.
    const QSize px(std::max(1L, std::lround(MmToScreenPx(mm.width()) * zoom)),
                   std::max(1L, std::lround(MmToScreenPx(mm.height()) * zoom)));
    setFixedSize(px);
    m_band->setGeometry(QRect(QPoint(0, 0), px));
    // The scrolled workspace keeps a 16-pixel margin around the page.
    if (QWidget* workspace = parentWidget())
        workspace->resize(px + QSize(32, 32));
}
