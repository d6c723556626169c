// Adding items through their dialogs, and the item widgets that show the model's items.
#include "designer/gui/TForm1.h"

#include "designer/core/Conversions.h"
#include "designer/gui/ShapeDialogs.h"
#include "designer/gui/TQvImage.h"
#include "designer/gui/TQvLabel.h"
#include "designer/gui/TQvReport.h"
#include "designer/gui/TQvShape.h"
#include "designer/gui/TdlgBarcode.h"
#include "designer/gui/TdlgImage.h"
#include "designer/gui/TdlgQRCode.h"
#include "designer/gui/TdlgText.h"

#include <array>

namespace {

TQvPrintable* CreateItemWidget(QWidget* band, TQvItemKind kind)
{
    switch (kind) {
    case ikRect:
    case ikCircle:
    case ikVLine:
    case ikHLine:
        return new TQvShape(band, TQvShape::shapeTypeOf(kind));
    case ikText:
        return new TQvLabel(band);
    case ikImage:
    case ikQRCode:
    case ikBarcode:
        break;
    }
    return new TQvImage(band);
}

}   // namespace

template <class Dialog>
void TForm1::AddWithDialog(TQvItemKind kind)
{
    if (!CommitPropertyPage())
        return;
    Dialog dialog(this);
    TemplateItem values = DesignModel::newItemValues(kind);
    const QPointF spot = FreeSpotMm(kind, QPointF(values.leftMm, values.topMm));
    values.leftMm = spot.x();
    values.topMm = spot.y();
    if (!dialog.Execute(values))
        return;
    SelectItem(itemWidget(m_model.addItem(values)));
}

void TForm1::btnAddRectClick()
{
    AddWithDialog<TdlgRect>(ikRect);
}

void TForm1::btnAddCircleClick()
{
    AddWithDialog<TdlgCircle>(ikCircle);
}

void TForm1::btnAddVLineClick()
{
    AddWithDialog<TdlgVLine>(ikVLine);
}

void TForm1::btnAddHLineClick()
{
    AddWithDialog<TdlgHLine>(ikHLine);
}

void TForm1::btnAddTextClick()
{
    AddWithDialog<TdlgText>(ikText);
}

void TForm1::btnAddImageClick()
{
    AddWithDialog<TdlgImage>(ikImage);
}

void TForm1::btnAddQRClick()
{
    AddWithDialog<TdlgQRCode>(ikQRCode);
}

void TForm1::btnAddBarcodeClick()
{
    AddWithDialog<TdlgBarcode>(ikBarcode);
}

void TForm1::ShowPage()
{
    const TemplateHeader& header = m_model.header();
    m_page->setPaper(header.paperSize, header.widthMm, header.lengthMm);
    m_page->setLandscape(header.landscape);
    for (const auto& [id, widget] : m_itemWidgets)
        MarkOutsidePage(widget);
}

void TForm1::ShowAddedItem(int id)
{
    const DesignItem* item = m_model.item(id);
    TQvPrintable* widget = CreateItemWidget(m_page->band(), item->values.kind);
    widget->setItemId(id);
    widget->setObjectName(item->name);
    widget->showItem(item->values);
    m_itemWidgets[id] = widget;
    AttachDragHandlers(widget);
    // Installed after the drag handler, so it sees the item's moves first (zoom and grid).
    widget->installEventFilter(m_viewEvents);
    MarkOutsidePage(widget);
}

void TForm1::ShowRemovedItem(int id)
{
    TQvPrintable* widget = itemWidget(id);
    if (m_dragItem == widget) {
        m_dragging = false;
        m_dragItem = nullptr;
    }
    m_itemWidgets.erase(id);
    delete widget;
    UpdateHandles();
}

void TForm1::ShowChangedItem(int id, DesignModel::Change change)
{
    TQvPrintable* widget = itemWidget(id);
    const DesignItem* item = m_model.item(id);
    if (!widget || !item)
        return;
    switch (change) {
    case DesignModel::Change::Position:
        widget->setPositionMm(item->values.leftMm, item->values.topMm);
        break;
    case DesignModel::Change::Name:
        widget->setObjectName(item->name);
        break;
    case DesignModel::Change::PictureSize:
        if (auto* image = qobject_cast<TQvImage*>(widget))
            image->showPictureSize(item->values);
        break;
    case DesignModel::Change::BarcodeType:
        break;   // the preview is drawn again on the next update from the sheet
    case DesignModel::Change::Values:
        widget->showItem(item->values);
        break;
    }
    MarkOutsidePage(widget);
    UpdateHandles();
    // The selected item's sheet always shows the item as it is, whoever changed it.
    if (id == m_model.selectedId() && !m_applying && !m_fillingSheet && !m_dragging)
        FillPropertyPage(widget);
}

void TForm1::ShowRaisedItem(int id)
{
    if (TQvPrintable* widget = itemWidget(id))
        widget->raise();
}

void TForm1::ShowSelection(int previousId, int currentId)
{
    if (TQvPrintable* previous = itemWidget(previousId))
        previous->setFrameShown(false);
    if (TQvPrintable* current = itemWidget(currentId))
        current->setFrameShown(true);
    UpdateHandles();
    EnableSelectedSheet();
}

void TForm1::MarkOutsidePage(TQvPrintable* widget)
{
    widget->setOutsidePage(!m_page->band()->rect().contains(widget->geometry()));
}

QList<TQvPrintable*> TForm1::itemsOutsidePage() const
{
    QList<TQvPrintable*> outside;
    for (TQvPrintable* widget : bandItems())
        if (widget->outsidePage())
            outside << widget;
    return outside;
}

QPointF TForm1::FreeSpotMm(TQvItemKind kind, QPointF startMm) const
{
    // Roughly the room a new item of the kind takes before it is edited.
    static constexpr std::array<QSizeF, kItemKindCount> kRoomMm{
        {{40, 10}, {20, 20}, {2, 30}, {30, 2}, {30, 6}, {22, 7}, {20, 20}, {40, 15}}};
    const QSizeF room = kRoomMm[kind];
    const double zoomNow = zoom();
    const auto taken = [this, room, zoomNow](QPointF at) {
        const QRectF box(MmToScreenPx(at.x()) * zoomNow, MmToScreenPx(at.y()) * zoomNow,
                         MmToScreenPx(room.width()) * zoomNow, MmToScreenPx(room.height()) * zoomNow);
        for (const auto& [id, widget] : m_itemWidgets)
            if (box.intersects(QRectF(widget->geometry())))
                return true;
        return false;
    };
    if (!taken(startMm))
        return startMm;
    const TemplateHeader& page = m_model.header();
    const double stepMm = 2;
    for (double top = 0; top + room.height() <= page.lengthMm; top += stepMm)
        for (double left = 0; left + room.width() <= page.widthMm; left += stepMm)
            if (!taken(QPointF(left, top)))
                return QPointF(left, top);
    return startMm;   // a full page: on top of the others, as before
}
