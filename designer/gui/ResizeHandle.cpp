/*
 * Draws one small square handle and places it at a corner or the middle of a side, according to
 * the edge bits it was made with.
 */
#include "designer/gui/ResizeHandle.h"

#include <QPainter>

namespace {

Qt::CursorShape CursorFor(int edges)
{
    using E = ResizeHandle::Edge;
    if (edges == (E::Left | E::Top) || edges == (E::Right | E::Bottom))
        return Qt::SizeFDiagCursor;
    if (edges == (E::Right | E::Top) || edges == (E::Left | E::Bottom))
        return Qt::SizeBDiagCursor;
    return (edges & (E::Left | E::Right)) ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

QString NameFor(int edges)
{
    QString name = QStringLiteral("hdl");
    if (edges & ResizeHandle::Top)
        name += QStringLiteral("Top");
    if (edges & ResizeHandle::Bottom)
        name += QStringLiteral("Bottom");
    if (edges & ResizeHandle::Left)
        name += QStringLiteral("Left");
    if (edges & ResizeHandle::Right)
        name += QStringLiteral("Right");
    return name;
}

}   // namespace

ResizeHandle::ResizeHandle(QWidget* band, int edges) : QWidget(band), m_edges(edges)
{
    setObjectName(NameFor(edges));
    setFixedSize(kSizePx, kSizePx);
    setCursor(CursorFor(edges));
    hide();
}

void ResizeHandle::placeOn(const QRect& box)
{
    // box.left() + box.width() is one past QRect::right(). With left 10 and width 50 the right
    // handle is centred on 60: it moves to 60 - 3 = 57 and covers 57 to 63.
    const double x = (m_edges & Left) ? box.left() : (m_edges & Right) ? box.left() + box.width() : box.center().x();
    const double y = (m_edges & Top) ? box.top() : (m_edges & Bottom) ? box.top() + box.height() : box.center().y();
    move(int(x) - kSizePx / 2, int(y) - kSizePx / 2);
}

void ResizeHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(0, 120, 215));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so 7 is cut
    // to 6 to keep it inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
