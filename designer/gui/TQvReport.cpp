#include "designer/gui/TQvReport.h"

#include "designer/core/Conversions.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TQvBand::TQvBand(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QRBand1"));
}

void TQvBand::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->button());
}

void TQvBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

TQvReport::TQvReport(QWidget* parent) : QWidget(parent), m_band(new TQvBand(this))
{
    setObjectName(QStringLiteral("QuickRep1"));
    applySize();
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

void TQvReport::applySize()
{
    const double w = m_landscape ? m_lengthMm : m_widthMm;
    const double h = m_landscape ? m_widthMm : m_lengthMm;
    const QSize px(std::max(1L, std::lround(MmToScreenPx(w))), std::max(1L, std::lround(MmToScreenPx(h))));
    setFixedSize(px);
    m_band->setGeometry(QRect(QPoint(0, 0), px));
    // The scrolled workspace keeps a 16-pixel margin around the page.
    if (QWidget* workspace = parentWidget())
        workspace->resize(px + QSize(32, 32));
}
