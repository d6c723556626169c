// Adding items through their dialogs, and the selected item's sheet following the model.
#include "designer/gui/TForm1.h"

#include "designer/gui/PageMouse.h"
#include "designer/gui/PageView.h"
#include "designer/gui/PropertySheets.h"
#include "designer/gui/ShapeDialogs.h"
#include "designer/gui/TdlgBarcode.h"
#include "designer/gui/TdlgImage.h"
#include "designer/gui/TdlgQRCode.h"
#include "designer/gui/TdlgText.h"

// Puts new items into the design and keeps the open property sheet in step with the model. The add
// buttons differ only in the dialog class and item kind they pass to one template. That template
// commits the open sheet, lets the dialog edit a set of starting values and adds the item to the
// model only if the dialog returns true. The new item is then selected.
template <class Dialog>
void TForm1::AddWithDialog(TQvItemKind kind)
{
    if (!CommitPropertyPage())
        return;
    Dialog dialog(this);
    TemplateItem values = DesignModel::newItemValues(kind);
    // The kind's own starting position is only a wish: the dialog opens with the place freeSpotMm
    // returns for it.
    const QPointF spot = m_pageView->freeSpotMm(kind, QPointF(values.leftMm, values.topMm));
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

void TForm1::ShowChangedItem(int id)
{
    // The selected item's sheet always shows the item as it is, whoever changed it.
    if (id == m_model.selectedId() && !m_sheets->busy() && !m_pageMouse->dragging())
        FillPropertyPage(itemWidget(id));
}
