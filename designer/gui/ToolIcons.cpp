/*
 * Paints icons with vector calls instead of loading images. ToolIcon finds the action name in
 * kIcons and passes the row's function to Draw, which runs it on a new pixmap for each size and
 * state. The drawing functions share one coordinate grid and a few colours. They set the pen and
 * brush they need and don't restore them, so a helper such as Tray leaves its own pen behind.
 */
#include "designer/gui/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace {

// Drawn on a 24 × 24 grid, scaled to each pixmap size.
constexpr int kGrid = 24;
const QColor kInk(40, 40, 48);
const QColor kAccent(30, 110, 200);
const QColor kDanger(200, 40, 40);

// Round caps reach half the pen width past each end: the 3-wide line of VLine, from 3 to 21,
// covers 1.5 to 22.5 and still fits the grid.
QPen Pen(const QColor& color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Rect(QPainter& p)
{
    p.setPen(Pen(kInk, 2));
    p.setBrush(QColor(230, 240, 252));
    p.drawRect(QRectF(3, 6, 18, 12));
}

void Circle(QPainter& p)
{
    p.setPen(Pen(kInk, 2));
    p.setBrush(QColor(230, 240, 252));
    p.drawEllipse(QRectF(4, 4, 16, 16));
}

void VLine(QPainter& p)
{
    p.setPen(Pen(kInk, 3));
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
}

void HLine(QPainter& p)
{
    p.setPen(Pen(kInk, 3));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
}

void Text(QPainter& p)
{
    // A capital T with serifs: a letter without depending on an installed font.
    p.setPen(Pen(kInk, 2.5));
    p.drawLine(QPointF(5, 5), QPointF(19, 5));
    p.drawLine(QPointF(12, 5), QPointF(12, 20));
    p.setPen(Pen(kInk, 1.5));
    p.drawLine(QPointF(9, 20), QPointF(15, 20));
    p.drawLine(QPointF(5, 5), QPointF(5, 8));
    p.drawLine(QPointF(19, 5), QPointF(19, 8));
}

void Picture(QPainter& p)
{
    p.setPen(Pen(kInk, 1.5));
    p.setBrush(QColor(235, 245, 255));
    p.drawRect(QRectF(3, 4, 18, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 170, 30));
    p.drawEllipse(QRectF(14, 6.5, 4, 4));
    p.setBrush(QColor(60, 150, 80));
    p.drawPolygon(QPolygonF({QPointF(4, 19), QPointF(10, 10), QPointF(15, 19)}));
    p.drawPolygon(QPolygonF({QPointF(11, 19), QPointF(15, 13), QPointF(20, 19)}));
}

void QrCode(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (const QPointF corner : {QPointF(3, 3), QPointF(14, 3), QPointF(3, 14)}) {
        p.drawRect(QRectF(corner, QSizeF(7, 7)));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(corner + QPointF(1.5, 1.5), QSizeF(4, 4)));
        // Besides painting the core, this leaves the brush dark for the next corner and for the
        // small squares after the loop.
        p.setBrush(kInk);
        p.drawRect(QRectF(corner + QPointF(2.5, 2.5), QSizeF(2, 2)));
    }
    // Upper left corners of 2 × 2 squares. They stay between 14 and 22 on both axes, the quarter
    // without a corner mark.
    static constexpr std::array<std::array<int, 2>, 7> kModules{
        {{14, 14}, {17, 14}, {19, 16}, {15, 17}, {18, 19}, {14, 20}, {20, 20}}};
    for (const auto& m : kModules)
        p.drawRect(QRectF(m[0], m[1], 2, 2));
}

void Barcode(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Left edge and width of each bar: {12.5, 2.5} covers 12.5 to 15. The bars are painted
    // independently in one colour, so their order has no effect.
    static constexpr std::array<std::array<double, 2>, 9> kBars{
        {{3, 1}, {5, 2}, {8, 1}, {10, 1}, {12.5, 2.5}, {16, 1}, {18, 1.5}, {20, 1}, {6.5, 0.8}}};
    for (const auto& bar : kBars)
        p.drawRect(QRectF(bar[0], 4, bar[1], 16));
}

void Delete(QPainter& p)
{
    p.setPen(Pen(kDanger, 3));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

void Clear(QPainter& p)
{
    // An empty page with a stroke through it.
    p.setPen(Pen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 3, 14, 18));
    p.setPen(Pen(kDanger, 2.5));
    p.drawLine(QPointF(3, 19), QPointF(21, 5));
}

void Tray(QPainter& p)
{
    p.setPen(Pen(kInk, 2));
    p.drawPolyline(QPolygonF({QPointF(3, 14), QPointF(3, 20), QPointF(21, 20), QPointF(21, 14)}));
}

void Import(QPainter& p)
{
    // Tray goes first because it sets its own pen; the arrow's pen has to be chosen after it.
    Tray(p);
    p.setPen(Pen(kAccent, 2.5));
    p.drawLine(QPointF(12, 3), QPointF(12, 15));
    p.drawPolyline(QPolygonF({QPointF(7, 10), QPointF(12, 15), QPointF(17, 10)}));
}

void Export(QPainter& p)
{
    Tray(p);
    p.setPen(Pen(kAccent, 2.5));
    p.drawLine(QPointF(12, 15), QPointF(12, 3));
    p.drawPolyline(QPolygonF({QPointF(7, 8), QPointF(12, 3), QPointF(17, 8)}));
}

void Alias(QPainter& p)
{
    // A printer with a name tag.
    p.setPen(Pen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 3, 10, 6));
    p.setBrush(QColor(200, 205, 215));
    p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
    // Painted last so that the lower sheet covers the body's edge where they overlap, from 15 to
    // 17.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 15, 10, 6));
    p.setPen(Pen(kAccent, 1.5));
    p.drawLine(QPointF(9, 18), QPointF(15, 18));
}

void PageSetup(QPainter& p)
{
    // A page with a folded corner and a ruler along its foot.
    QPainterPath page;
    page.moveTo(5, 2);
    page.lineTo(15, 2);
    page.lineTo(19, 6);
    page.lineTo(19, 17);
    page.lineTo(5, 17);
    page.closeSubpath();
    p.setPen(Pen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawPolyline(QPolygonF({QPointF(15, 2), QPointF(15, 6), QPointF(19, 6)}));
    p.setPen(Pen(kAccent, 1.5));
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
    // Ticks stand every 3 units. Those at 3, 9, 15 and 21 leave remainder 3 and are 2.5 long;
    // those at 6, 12 and 18 are 1.5 long.
    for (int x = 3; x <= 21; x += 3)
        p.drawLine(QPointF(x, 21), QPointF(x, x % 6 == 3 ? 18.5 : 19.5));
}

void About(QPainter& p)
{
    p.setPen(Pen(kAccent, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.drawLine(QPointF(12, 11), QPointF(12, 17));
    // A point takes the shape of the pen's cap, so this pen makes a round dot 3 units across.
    p.setPen(Pen(kAccent, 3));
    p.drawPoint(QPointF(12, 7.5));
}

struct IconRow
{
    const char* action;
    void (*draw)(QPainter&);
};

// Keep the array size equal to the number of rows. A size too large compiles but adds rows with
// null pointers, and an empty action name would match one and call a null function.
constexpr std::array<IconRow, 15> kIcons{{
    {"actAddRect", Rect},
    {"actAddCircle", Circle},
    {"actAddVLine", VLine},
    {"actAddHLine", HLine},
    {"actAddText", Text},
    {"actAddImage", Picture},
    {"actAddQR", QrCode},
    {"actAddBarcode", Barcode},
    {"actDelete", Delete},
    {"actClear", Clear},
    {"actImport", Import},
    {"actExport", Export},
    {"actAlias", Alias},
    {"actPageSetup", PageSetup},
    {"actAbout", About},
}};

QPixmap Draw(void (*draw)(QPainter&), int size, bool disabled)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content, so it must be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale along with the shapes: a width of 3 becomes 2 pixels at size 16 and 6
    // pixels at size 48.
    p.scale(double(size) / kGrid, double(size) / kGrid);
    // Opacity applies to each shape as it is painted, so in a disabled icon lower shapes show
    // through the ones above them.
    if (disabled)
        p.setOpacity(0.35);
    draw(p);
    return pixmap;
}

}   // namespace

QIcon ToolIcon(const QString& actionName)
{
    for (const IconRow& row : kIcons) {
        if (actionName != QLatin1String(row.action))
            continue;
        QIcon icon;
        // Eight pixmaps are painted on every successful call; nothing is cached here.
        for (const int size : {16, 24, 32, 48}) {
            icon.addPixmap(Draw(row.draw, size, false), QIcon::Normal);
            icon.addPixmap(Draw(row.draw, size, true), QIcon::Disabled);
        }
        return icon;
    }
    return {};
}
