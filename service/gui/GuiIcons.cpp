/*
 * Draws the icons as vector shapes with QPainter. Each public function hands drawn a painting
 * lambda in 32-unit coordinates, and drawn runs it once per pixel size and collects the pixmaps in
 * one QIcon. The two printer icons share paintPrinter and differ only in its stopped flag. Pixmaps
 * need the GUI application object, so these functions must be called after it exists. Nothing is
 * kept between calls; each one draws its icon again.
 */
#include "service/gui/GuiIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <functional>

namespace {
// Every icon is drawn on a 32-unit square and rendered at the usual sizes.
QIcon drawn(const std::function<void(QPainter&)>& paint)
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        // A new pixmap has undefined content, so it is cleared before the first stroke.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Scales pen widths along with the shapes: at 16 pixels the factor is 0.5 and a 1.5 pen is
        // 0.75 pixels wide, at 64 pixels it is 3.
        p.scale(size / 32.0, size / 32.0);
        paint(p);
        // Painting has to be finished before the pixmap goes to the icon; p would otherwise stay
        // active on it until the end of the loop body.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPen outline(const QColor& colour, qreal width = 1.5)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The order of the shapes matters, as later ones cover earlier ones: the body starts at y 12 and
// hides the last 2 units of the paper, and the output sheet at y 20 covers the lower edge of the
// body.
void paintPrinter(QPainter& p, bool stopped)
{
    const QColor body = stopped ? QColor(150, 150, 150) : QColor(45, 110, 190);
    const QColor bodyLine = stopped ? QColor(95, 95, 95) : QColor(30, 60, 110);
    const QColor text = stopped ? QColor(170, 170, 170) : QColor(40, 110, 200);
    // paper coming out of the top
    p.setPen(outline(QColor(90, 90, 90), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 2, 14, 12));
    p.setPen(outline(text, 1.2));
    p.drawLine(QPointF(11.5, 6), QPointF(20.5, 6));
    p.drawLine(QPointF(11.5, 9), QPointF(18, 9));
    // body
    p.setPen(outline(bodyLine, 1.2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 3, 3);
    // output slot and sheet
    p.setBrush(Qt::white);
    p.setPen(outline(QColor(90, 90, 90), 1.2));
    p.drawRect(QRectF(9, 20, 14, 9));
    if (stopped) {
        // a red stop mark where it shows at 16 pixels too
        p.setPen(outline(Qt::white, 1.5));
        p.setBrush(QColor(210, 40, 40));
        // The disc reaches from 17 to 31, and half the pen adds 0.75, so it just stays inside the
        // 32-unit square. The bar below is centred on the same point.
        p.drawEllipse(QPointF(24, 24), 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(20.5, 22.6, 7, 2.8));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 210, 120));
        p.drawEllipse(QPointF(25, 16), 1.6, 1.6);
    }
}
}   // namespace

namespace GuiIcons {

QIcon Application()
{
    return drawn([](QPainter& p) { paintPrinter(p, false); });
}

QIcon ApplicationStopped()
{
    return drawn([](QPainter& p) { paintPrinter(p, true); });
}

QIcon Start()
{
    return drawn([](QPainter& p) {
        QPainterPath triangle;
        triangle.moveTo(9, 5);
        triangle.lineTo(27, 16);
        triangle.lineTo(9, 27);
        // Filling would close the triangle by itself, but the outline gets its third side only
        // from this call.
        triangle.closeSubpath();
        p.setPen(outline(QColor(20, 110, 40)));
        p.setBrush(QColor(50, 175, 80));
        p.drawPath(triangle);
    });
}

QIcon Stop()
{
    return drawn([](QPainter& p) {
        p.setPen(outline(QColor(140, 20, 20)));
        p.setBrush(QColor(215, 55, 50));
        p.drawRoundedRect(QRectF(6, 6, 20, 20), 3, 3);
    });
}

QIcon Option()
{
    return drawn([](QPainter& p) {
        const QPointF centre(16, 16);
        QPainterPath gear;
        constexpr int kTeeth = 8;
        // Sixteen steps of 22.5 degrees alternate between a tooth at radius 13 and a gap at radius
        // 10. Each step draws a flat from a to b, about 10.2 degrees to either side of its angle.
        // The remaining 2 degrees or so to the next step become the steep flank of the tooth.
        for (int i = 0; i < kTeeth * 2; ++i) {
            const qreal angle = i * M_PI / kTeeth;
            const qreal radius = (i % 2 == 0) ? 13.0 : 10.0;
            const qreal half = M_PI / kTeeth / 2.2;
            const QPointF a = centre + QPointF(radius * qCos(angle - half), radius * qSin(angle - half));
            const QPointF b = centre + QPointF(radius * qCos(angle + half), radius * qSin(angle + half));
            if (i == 0)
                gear.moveTo(a);
            else
                gear.lineTo(a);
            gear.lineTo(b);
        }
        gear.closeSubpath();
        gear.addEllipse(centre, 4.5, 4.5);
        // With this rule the inner circle counts as outside, which leaves a transparent hole in
        // the gear.
        gear.setFillRule(Qt::OddEvenFill);
        p.setPen(outline(QColor(60, 60, 70), 1.2));
        p.setBrush(QColor(130, 135, 150));
        p.drawPath(gear);
    });
}

QIcon Website()
{
    return drawn([](QPainter& p) {
        const QPointF centre(16, 16);
        p.setPen(outline(QColor(20, 90, 160)));
        p.setBrush(QColor(120, 185, 240));
        p.drawEllipse(centre, 13, 13);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 5.5, 13);
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        p.drawLine(QPointF(16, 3), QPointF(16, 29));
        // At 6.5 units from the centre the circle is about 11.3 units wide to each side; these
        // lines reach 10.5, so they end just inside the rim.
        p.drawLine(QPointF(5.5, 9.5), QPointF(26.5, 9.5));
        p.drawLine(QPointF(5.5, 22.5), QPointF(26.5, 22.5));
    });
}

QIcon About()
{
    return drawn([](QPainter& p) {
        p.setPen(outline(QColor(20, 90, 160)));
        p.setBrush(QColor(45, 120, 205));
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9.5), 2, 2);
        // The stem is centred on x 16 like the dot, and starts 1.5 units below it so that the two
        // stay apart.
        p.drawRoundedRect(QRectF(14.2, 13, 3.6, 11), 1.2, 1.2);
    });
}

QIcon Quit()
{
    return drawn([](QPainter& p) {
        p.setPen(outline(QColor(180, 40, 40), 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(5, 6, 22, 22), 120 * 16, -240 * 16);
        p.drawLine(QPointF(16, 3.5), QPointF(16, 15));
    });
}

}   // namespace GuiIcons
