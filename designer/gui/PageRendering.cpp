/*
 * Lays a design out and draws it with the service's layout and rendering functions, by exporting
 * it to the same text records a print job carries. RenderDesign drops pictures that have no local
 * file, sorts out items the layout refuses, and then matches the placed items back to design items
 * to report their printed sizes. The matching relies on records, layout and design keeping the
 * same order.
 */
#include "designer/gui/PageRendering.h"

#include "service/engines/JobLayout.h"
#include "service/engines/PageRenderer.h"

#include <QPainter>
#include <QPicture>

#include <cmath>
#include <optional>

namespace {

const QString kDocument = QStringLiteral("PrintReceipt");

// The export works on a whole model, so the state is restored into a temporary one. The first line
// describes the page and each item's record follows, which the callers count on.
QStringList RecordLines(const DesignModel::State& state)
{
    DesignModel scratch;
    scratch.restore(state);
    QStringList lines = scratch.exportText().split(QStringLiteral("\r\n"));
    // Empty lines at the end would become stray "&" separators in the job text.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Keeps the header and the stacking order, but only for the items given; ids in the stack without
// an item among them are dropped.
DesignModel::State Only(const DesignModel::State& state, const std::vector<DesignItem>& items)
{
    DesignModel::State subset{state.header, items, {}};
    for (const int id : state.stack)
        for (const DesignItem& item : items)
            if (item.id == id)
                subset.stack.push_back(id);
    return subset;
}

// The name the service gives a laid-out item starts with its kind.
QString PagePrefix(TQvItemKind kind)
{
    switch (kind) {
    case ikRect:
        return QStringLiteral("Rectangle_");
    case ikCircle:
        return QStringLiteral("Circle_");
    case ikVLine:
        return QStringLiteral("VerticalLine_");
    case ikHLine:
        return QStringLiteral("HorizontalLine_");
    case ikText:
        return QStringLiteral("Label_");
    case ikImage:
        return QStringLiteral("Image_");
    case ikQRCode:
        return QStringLiteral("QRCode_");
    case ikBarcode:
        return QStringLiteral("Barcode_");
    }
    return {};
}

}   // namespace

QSize SymbolDotsOnGrid(const QImage& bitmap, int dotsPerInch)
{
    // Recorded, not drawn: the runs the service paints give the size.
    QPicture picture;
    {
        // The inner block ends the painter before the size is read, since the recording is
        // complete only then.
        QPainter painter(&picture);
        PaintSymbolOnGrid(painter, bitmap, QPoint(0, 0), dotsPerInch);
    }
    return picture.boundingRect().size();
}

QString DesignJobText(const DesignModel::State& state)
{
    return RecordLines(state).join(QLatin1Char('&'));
}

QString DesignJobTextWithPictures(const DesignModel::State& state, const std::function<QString(int id)>& pictureFile)
{
    // A copy, so the file names never reach the design itself.
    DesignModel::State local = state;
    for (DesignItem& item : local.items)
        if (item.values.kind == ikImage)
            if (const QString file = pictureFile(item.id); !file.isEmpty())
                item.values.imageUrl = file;
    return DesignJobText(local);
}

PageRendering RenderDesign(const DesignModel::State& state, const std::function<QString(int id)>& pictureFile,
                           int dotsPerInch)
{
    PageRendering rendering;
    rendering.dotsPerInch = dotsPerInch;
    std::vector<DesignItem> drawn;
    for (DesignItem item : state.items) {
        if (item.values.kind == ikImage) {
            item.values.imageUrl = pictureFile(item.id);
            // Left out of the layout, the picture gets no printed size and no mark as refused.
            if (item.values.imageUrl.isEmpty())
                continue;
        }
        drawn.push_back(item);
    }

    TLaidOutJob laidOut = LayOutJob(kDocument, DesignJobText(Only(state, drawn)));
    if (!laidOut.page) {
        // One refused item would blank the whole page: find it and leave it to its widget.
        std::vector<DesignItem> accepted;
        for (const DesignItem& item : drawn) {
            if (LayOutJob(kDocument, DesignJobText(Only(state, {item}))).page)
                accepted.push_back(item);
            else
                rendering.refused.insert(item.id);
        }
        drawn = accepted;
        // Items that pass one by one can still fail together; then only the refused ids are
        // returned, without an image or sizes.
        laidOut = LayOutJob(kDocument, DesignJobText(Only(state, drawn)));
        if (!laidOut.page)
            return rendering;
    }

    // Which item each record stands for: the record of the item alone is its line in the job.
    std::map<int, QString> ownRecord;
    for (const DesignItem& item : drawn)
        ownRecord[item.id] = RecordLines(Only(state, {item})).value(1);
    std::vector<const DesignItem*> byRecord;
    // Each item is matched once, so two items with identical records get one record each.
    std::set<int> matched;
    for (const QString& record : RecordLines(Only(state, drawn)).mid(1)) {
        const DesignItem* found = nullptr;
        for (const DesignItem& item : drawn)
            if (!matched.count(item.id) && ownRecord[item.id] == record) {
                found = &item;
                break;
            }
        // A record without an item is kept as null, so that the list stays in step with the
        // records.
        byRecord.push_back(found);
        if (found)
            matched.insert(found->id);
    }
    // The service leaves out what it cannot place (a shape of no size); the rest keep their order.
    const TPage& page = *laidOut.page;
    // Moves only forward and is shared by all placed items. For records A, B, C of which the
    // layout left out B, A takes the first, and C passes over B and takes the third.
    qsizetype next = 0;
    for (const TPageItem& placed : page.items) {
        while (next < qsizetype(byRecord.size())) {
            const DesignItem* item = byRecord[size_t(next++)];
            if (!item)
                continue;
            const TemplateItem& v = item->values;
            // The 0.01 mm allows for rounding on the way through the text and the layout.
            if (!placed.name.startsWith(PagePrefix(v.kind)) || std::abs(placed.leftMm - v.leftMm) > 0.01 ||
                std::abs(placed.topMm - v.topMm) > 0.01)
                continue;
            // A symbol's size follows from its dots: 150 dots at 300 dpi are 150 * 25.4 / 300 =
            // 12.7 mm.
            if (placed.kind == TItemKind::Symbol) {
                const QSize dots = SymbolDotsOnGrid(placed.picture, dotsPerInch);
                rendering.printedSizeMm[item->id] =
                    QSizeF(DotsToMm(dots.width(), dotsPerInch), DotsToMm(dots.height(), dotsPerInch));
            } else {
                rendering.printedSizeMm[item->id] = QSizeF(placed.widthMm, placed.heightMm);
            }
            break;
        }
    }
    try {
        rendering.image = RenderPageImage(page, dotsPerInch);
    } catch (const PageRefusal&) {
        // A page over the service's page budget is not drawn, as the service would not print it.
    }
    return rendering;
}
