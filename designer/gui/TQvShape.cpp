/*
 * Draws a rectangle, ellipse or line that fills the widget's box. The shape is fixed at
 * construction; showItem copies only colours, pen width and box from the item, and the setters ask
 * for a repaint that ends in paintContent.
 */
#include "designer/gui/TQvShape.h"

#include "designer/core/Conversions.h"
#include "designer/core/TemplateRecords.h"

#include <QPainter>

TQvShape::TQvShape(QWidget* band, ShapeType type) : TQvPrintable(band), m_type(type)
{}

TQvShape::ShapeType TQvShape::shapeTypeOf(TQvItemKind kind)
{
    switch (kind) {
    case ikCircle:
        return stCircle;
    case ikVLine:
        return stVertLine;
    case ikHLine:
        return stHorLine;
    // Any kind that is neither a circle nor a line becomes a rectangle.
    default:
        return stRectangle;
    }
}

void TQvShape::showItem(const TemplateItem& item)
{
    setBrushColor(item.fillColor);
    setPenWidth(item.penWidth);
    setPenColor(item.penColor);
    setPositionMm(item.leftMm, item.topMm);
    setWidthMm(item.widthMm);
    setHeightMm(item.heightMm);
}

void TQvShape::setBrushColor(TColor color)
{
    m_brushColor = color;
    update();
}

void TQvShape::setPenWidth(int width)
{
    m_penWidth = width;
    update();
}

void TQvShape::setPenColor(TColor color)
{
    m_penColor = color;
    update();
}

void TQvShape::paintContent(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, m_type == stCircle);
    const QColor pen = ColorValueToQtColor(m_penColor);
    // The pen width is in screen pixels and does not grow with the zoom. Zero or less means no
    // outline, hence NoPen: a Qt pen of width 0 would still draw a thin line.
    const int w = std::max(m_penWidth, 0);
    const QRectF box(rect());
    switch (m_type) {
    case stRectangle:
    case stCircle: {
        painter.setPen(w > 0 ? QPen(pen, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
        painter.setBrush(ColorValueToQtColor(m_brushColor));
        // The stroke is centred on its path, so the path moves in by half of it. A width of 4 in a
        // 40 by 20 box gives 2, 2 to 38, 18.
        const QRectF inner = box.adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
        if (m_type == stRectangle)
            painter.drawRect(inner);
        else
            painter.drawEllipse(inner);
        break;
    }
    case stVertLine:
        // Lines ignore m_penWidth and are one pixel wide, centred in the box.
        painter.setPen(QPen(pen, 1));
        painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
        break;
    case stHorLine:
        painter.setPen(QPen(pen, 1));
        painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        break;
    }
}
