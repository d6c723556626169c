/*
 * Measures a page's items against the area that can be printed and puts into words what sticks
 * out. Both checks skip items that print nothing, take the rest as boxes in millimetres from the
 * page's top left corner and ask OutsideText, whose empty answer means the item fits.
 * CheckItemsFit works on the layout's own measures and returns the message for a cut symbol;
 * CheckItemsOnGrid works on the dots of one resolution and throws it. Other items cost at most one
 * log line per description and call.
 */
#include "service/engines/PageFit.h"

#include "format/PixelUnits.h"
#include "service/engines/PageBudget.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/TPage.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
// Less than this beyond an edge is rounding, not an item that is cut.
constexpr double kToleranceMm = 0.01;
// The content a message quotes, enough to find the record by.
constexpr qsizetype kQuotedCharacters = 20;

QString millimetres(double mm)
{
    // An overhang past the tolerance never reads as 0.0 mm.
    return QString::number(std::max(0.1, mm), 'f', 1);
}

// The box as the page renderer places it on the dots at dotsPerInch, back in millimetres.
QRectF onDots(const QRectF& boxMm, double dotsPerInch)
{
    const double mmPerDot = 25.4 / dotsPerInch;
    const auto snap = [&](double mm) { return MmToDots(mm, dotsPerInch) * mmPerDot; };
    // The edges are converted one by one, so the box's width is the distance between two converted
    // edges and can differ slightly from the item's own width.
    return QRectF(QPointF(snap(boxMm.left()), snap(boxMm.top())), QPointF(snap(boxMm.right()), snap(boxMm.bottom())));
}

bool isSymbol(const TPageItem& item)
{
    return item.kind == TItemKind::Symbol;
}

QString notFitting(const TPageItem& item, const QString& where)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the quoted content
    // stays as it is.
    return QStringLiteral("%1 does not fit: it %2, and a QR code or barcode is never printed cut")
        .arg(item.description, where);
}
}   // namespace

bool PrintsSomething(const TPageItem& item)
{
    switch (item.kind) {
    case TItemKind::Label:
        // A label with no lines, or with blank ones only, still prints if it has a background.
        return item.background.isValid() || std::any_of(item.lines.cbegin(), item.lines.cend(),
                                                        [](const QString& line) { return !line.trimmed().isEmpty(); });
    case TItemKind::Image:
    case TItemKind::Symbol:
        return !item.picture.isNull();
    default:
        return true;
    }
}

bool HasVisibleItem(const TPage& page)
{
    return std::any_of(page.items.cbegin(), page.items.cend(), PrintsSomething);
}

QString RecordItemName(int recordNumber, const QString& kind, const QString& content)
{
    QString name = QStringLiteral("Record %1 (%2").arg(recordNumber).arg(kind);
    if (!content.isEmpty()) {
        // Content of 20 characters is quoted whole; of 25, the first 20 and an ellipsis.
        const QString start =
            content.size() > kQuotedCharacters ? content.left(kQuotedCharacters) + QChar(0x2026) : content;
        name += QStringLiteral(" \"%1\"").arg(start);
    }
    return name + QLatin1Char(')');
}

PrintArea PageArea(const TPage& page)
{
    const QSizeF size = page.sizeMm();
    return {size.width(), size.height(), QStringLiteral("the %1 x %2 mm page").arg(size.width()).arg(size.height())};
}

QRectF ItemExtentMm(const TPageItem& item)
{
    QRectF box(item.leftMm, item.topMm, item.widthMm, item.heightMm);
    if (item.kind != TItemKind::Label || item.textWidthMm <= item.widthMm)
        return box;
    // A line wider than its box runs on past the side the alignment leaves open.
    const double extra = item.textWidthMm - item.widthMm;
    // With a box from 10 to 40 mm and text 36 mm wide, extra is 6: the text covers 10 to 46 mm
    // aligned left, 7 to 43 centred and 4 to 40 aligned right. This has to agree with where
    // paintLabel starts its lines.
    switch (item.align) {
    case TTextAlign::Left:
        return box.adjusted(0, 0, extra, 0);
    case TTextAlign::Center:
        return box.adjusted(-extra / 2, 0, extra / 2, 0);
    case TTextAlign::Right:
        return box.adjusted(-extra, 0, 0, 0);
    }
    return box;
}

QString OutsideText(const QRectF& boxMm, const PrintArea& area)
{
    QStringList parts;
    // Positions left of or above the page are negative, so the turned sign is the overhang.
    if (-boxMm.left() > kToleranceMm)
        parts << QStringLiteral("starts %1 mm left of the left edge").arg(millimetres(-boxMm.left()));
    if (-boxMm.top() > kToleranceMm)
        parts << QStringLiteral("starts %1 mm above the top edge").arg(millimetres(-boxMm.top()));
    if (boxMm.right() - area.widthMm > kToleranceMm)
        parts << QStringLiteral("runs %1 mm past the right edge").arg(millimetres(boxMm.right() - area.widthMm));
    if (area.heightMm > 0 && boxMm.bottom() - area.heightMm > kToleranceMm)
        parts << QStringLiteral("runs %1 mm past the bottom edge").arg(millimetres(boxMm.bottom() - area.heightMm));
    if (parts.isEmpty())
        return {};
    return parts.join(QLatin1String(" and ")) + QStringLiteral(" of ") + area.name;
}

QString CheckItemsFit(const TPage& page, const PrintArea& area, const TJobLog& log)
{
    QSet<QString> named;
    for (const TPageItem& item : page.items) {
        if (!PrintsSomething(item))
            continue;
        const QString where = OutsideText(ItemExtentMm(item), area);
        if (where.isEmpty())
            continue;
        // The first cut symbol ends the check: items before it may already be in the log, those
        // after it are not looked at.
        if (isSymbol(item))
            return notFitting(item, where);
        // A text of many lines is one item to the person who sent it.
        if (log && !named.contains(item.description)) {
            named.insert(item.description);
            log(QStringLiteral("%1 %2: the part outside is not printed").arg(item.description, where));
        }
    }
    return {};
}

void CheckItemsOnGrid(const TPage& page, double dotsPerInch, const TJobLog& log, int printableWidthDots,
                      const QString& printerName)
{
    const QSize pageDots = PageDotsSize(page.sizeMm(), dotsPerInch);
    // The head matters only where it is narrower than the page; otherwise the page's own edge is
    // met first.
    const bool head = printableWidthDots > 0 && printableWidthDots < pageDots.width();
    const double mmPerDot = 25.4 / dotsPerInch;
    const PrintArea pageArea = PageArea(page);
    // For example, 576 dots at 203 dpi give 72.1 mm. The height of 0 leaves the head without a
    // lower edge.
    const PrintArea headArea{printableWidthDots * mmPerDot, 0,
                             QStringLiteral("the printable width of \"%1\" (%2 dots, %3 mm at %4 dpi)")
                                 .arg(printerName)
                                 .arg(printableWidthDots)
                                 .arg(printableWidthDots * mmPerDot, 0, 'f', 1)
                                 .arg(dotsPerInch)};
    QSet<QString> named;
    for (const TPageItem& item : page.items) {
        if (!PrintsSomething(item))
            continue;
        if (isSymbol(item)) {
            // In dots, as PaintSymbolOnGrid places it.
            const QSize grid = SymbolGridSize(item.picture, dotsPerInch);
            const QRectF dotsBox(MmToDots(item.leftMm, dotsPerInch), MmToDots(item.topMm, dotsPerInch), grid.width(),
                                 grid.height());
            const QRectF box(dotsBox.left() * mmPerDot, dotsBox.top() * mmPerDot, dotsBox.width() * mmPerDot,
                             dotsBox.height() * mmPerDot);
            // The page is measured in dots too, so rounding it to dots does not count as an
            // overhang; the message keeps the nominal size.
            const PrintArea gridPage{pageDots.width() * mmPerDot, pageDots.height() * mmPerDot, pageArea.name};
            QString where = OutsideText(box, gridPage);
            if (where.isEmpty() && head)
                where = OutsideText(box, headArea);
            if (!where.isEmpty())
                throw PageRefusal(ResultCode::ItemsRejected, notFitting(item, where));
            continue;
        }
        // Cut at the page's edges was said while laying out; the head may cut what the page holds.
        const QRectF box = onDots(ItemExtentMm(item), dotsPerInch);
        // The page test uses the unrounded extent, as CheckItemsFit does, so an item reported
        // there is not reported again for the head.
        if (head && log && OutsideText(ItemExtentMm(item), pageArea).isEmpty() && !named.contains(item.description)) {
            if (const QString where = OutsideText(box, headArea); !where.isEmpty()) {
                named.insert(item.description);
                log(QStringLiteral("%1 %2: the part outside is not printed").arg(item.description, where));
            }
        }
    }
}
