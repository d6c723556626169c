/*
 * Keeps the widgets on the page in step with the design model and lays the printed page image
 * behind them. Each model signal has two effects: a slot here updates the widget concerned at
 * once, and a timer asks for one rendering of the whole page after the burst of changes. That
 * rendering decides which items the page image shows and which their widgets draw, and gives some
 * widgets their printed size. Because geometry can change at each of these steps, they end by
 * marking items outside the page, moving the resize handles, or both.
 */
#include "designer/gui/PageView.h"

#include "designer/core/Conversions.h"
#include "designer/gui/Languages.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/PageRendering.h"
#include "designer/gui/PrintPreviewDialog.h"
#include "designer/gui/ResizeHandle.h"
#include "designer/gui/TQvImage.h"
#include "designer/gui/TQvLabel.h"
#include "designer/gui/TQvReport.h"
#include "designer/gui/TQvShape.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The page keeps this margin to the scrolled area's edge (see TQvReport).
constexpr int kPageMarginPx = 16;

// Clockwise from the top left corner; a corner carries the flags of both its edges.
constexpr std::array<int, 8> kHandleEdges{
    ResizeHandle::Left | ResizeHandle::Top,     ResizeHandle::Top,
    ResizeHandle::Right | ResizeHandle::Top,    ResizeHandle::Right,
    ResizeHandle::Right | ResizeHandle::Bottom, ResizeHandle::Bottom,
    ResizeHandle::Left | ResizeHandle::Bottom,  ResizeHandle::Left,
};

// Edges the handles of an item may move: lines only along their length.
int ResizableEdges(const TemplateItem& item)
{
    // A result of 0 means no handles at all.
    constexpr int all = ResizeHandle::Left | ResizeHandle::Top | ResizeHandle::Right | ResizeHandle::Bottom;
    switch (item.kind) {
    case ikRect:
    case ikCircle:
    case ikImage:
        return all;
    // Text without a fixed width has no box of its own that could be pulled.
    case ikText:
        return item.fixWidth ? all : 0;
    case ikHLine:
        return ResizeHandle::Left | ResizeHandle::Right;
    case ikVLine:
        return ResizeHandle::Top | ResizeHandle::Bottom;
    case ikQRCode:
    case ikBarcode:
        break;
    }
    return 0;
}

// Kinds whose printed box is the service's, not the one the design holds.
bool TakesPrintedSize(const TemplateItem& item)
{
    // renderNow passes the printed size on only for these kinds; the others keep the box of the
    // design.
    switch (item.kind) {
    case ikText:
        return !item.fixWidth;
    case ikImage:
        return item.naturalSize;
    case ikQRCode:
    case ikBarcode:
        return true;
    default:
        return false;
    }
}

// The band is the parent and so owns the widget. Kinds that are neither shape nor text share
// TQvImage.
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

PageView::PageView(DesignModel& model, QWidget* container)
    : QObject(container)
    , m_model(model)
    , m_rendering(std::make_unique<PageRendering>())
{
    m_scroll = new QScrollArea(container);
    m_scroll->setObjectName(QStringLiteral("ScrollBox1"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    Languages::keepTextsWithin(m_scroll);
    // Has no parent here; setWidget below hands it to the scroll area, which then owns it.
    auto* workspace = new QWidget;
    workspace->setObjectName(QStringLiteral("pnlWorkspace"));
    m_page = new TQvReport(workspace);
    m_page->move(kPageMarginPx, kPageMarginPx);
    m_scroll->setWidget(workspace);
    // The page takes the keyboard when it or an item is clicked, for the arrow keys.
    m_scroll->setFocusPolicy(Qt::StrongFocus);

    for (const int edges : kHandleEdges)
        m_handles.push_back(new ResizeHandle(m_page->band(), edges));

    connect(&m_model, &DesignModel::headerChanged, this, &PageView::showPage);
    connect(&m_model, &DesignModel::itemAdded, this, &PageView::showAddedItem);
    connect(&m_model, &DesignModel::itemRemoved, this, &PageView::showRemovedItem);
    connect(&m_model, &DesignModel::itemChanged, this, &PageView::showChangedItem);
    connect(&m_model, &DesignModel::stackingChanged, this, &PageView::showStackingOrder);
    connect(&m_model, &DesignModel::selectionChanged, this, &PageView::showSelection);

    // Edits come in bursts (a drag, an import): the page is laid out once the burst is over.
    m_renderTimer = new QTimer(this);
    // With interval 0 the timer fires when control is back in the event loop, so all changes made
    // in one go share one rendering.
    m_renderTimer->setSingleShot(true);
    m_renderTimer->setInterval(0);
    connect(m_renderTimer, &QTimer::timeout, this, &PageView::renderNow);
    connect(&m_model, &DesignModel::headerChanged, this, &PageView::scheduleRender);
    connect(&m_model, &DesignModel::itemAdded, this, &PageView::scheduleRender);
    connect(&m_model, &DesignModel::itemRemoved, this, &PageView::scheduleRender);
    connect(&m_model, &DesignModel::itemChanged, this, &PageView::scheduleRender);
    connect(&m_model, &DesignModel::stackingChanged, this, &PageView::scheduleRender);
    // The model sends no signal for the header it already has, so the page is set up from it once
    // here.
    showPage();
}

// Defined here, where PageRendering is a complete type, as the unique_ptr needs that to delete it.
PageView::~PageView() = default;

// Null for an id without a widget, such as that of no selection; callers rely on this.
TQvPrintable* PageView::itemWidget(int id) const
{
    const auto at = m_itemWidgets.find(id);
    return at == m_itemWidgets.end() ? nullptr : at->second;
}

// Bottom first: the last one in the list is raised last and lies on top.
QList<TQvPrintable*> PageView::bandItems() const
{
    QList<TQvPrintable*> list;
    for (const int id : m_model.stackingOrder())
        list << itemWidget(id);
    return list;
}

QList<TQvPrintable*> PageView::itemsOutsidePage() const
{
    QList<TQvPrintable*> outside;
    for (TQvPrintable* widget : bandItems())
        if (widget->outsidePage())
            outside << widget;
    return outside;
}

// Returns startMm if nothing is there, otherwise the first free place, searched row by row from
// the top left.
QPointF PageView::freeSpotMm(TQvItemKind kind, QPointF startMm)
{
    // Widgets may still have the size from before a pending rendering, and the search goes by
    // their geometry.
    if (m_renderTimer->isActive())
        renderNow();
    // Roughly the room a new item of the kind takes before it is edited.
    static constexpr std::array<QSizeF, kItemKindCount> kRoomMm{
        {{40, 10}, {20, 20}, {2, 30}, {30, 2}, {30, 6}, {22, 7}, {20, 20}, {40, 15}}};
    // The table is indexed by kind, so its rows have to stay in the order of TQvItemKind.
    const QSizeF room = kRoomMm[kind];
    const double zoomNow = zoom();
    const auto taken = [this, room, zoomNow](QPointF at) {
        // Compared in zoomed screen pixels, the unit of the widgets' geometry.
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
    // Only places where the whole room fits are tried: with 40 mm of room and a width of 100, left
    // runs from 0 to 60 in steps of 2.
    for (double top = 0; top + room.height() <= page.lengthMm; top += stepMm)
        for (double left = 0; left + room.width() <= page.widthMm; left += stepMm)
            if (!taken(QPointF(left, top)))
                return QPointF(left, top);
    return startMm;   // a full page: on top of the others, as before
}

QString PageView::loadedPictureFile(int id) const
{
    // The cast gives null for a missing widget as well as for one that is no picture, and both
    // mean no file.
    const auto* image = qobject_cast<const TQvImage*>(itemWidget(id));
    return image ? image->pictureFile() : QString();
}

void PageView::showPage()
{
    const TemplateHeader& header = m_model.header();
    m_page->setPaper(header.paperSize, header.widthMm, header.lengthMm);
    m_page->setLandscape(header.landscape);
    // The items have not moved, but the page edges may have.
    for (const auto& [id, widget] : m_itemWidgets)
        markOutsidePage(widget);
}

// The id must be in the model already, since the item is used without a check.
void PageView::showAddedItem(int id)
{
    const DesignItem* item = m_model.item(id);
    TQvPrintable* widget = CreateItemWidget(m_page->band(), item->values.kind);
    widget->setZoom(m_page->zoom());
    widget->setItemId(id);
    widget->setObjectName(item->name);
    widget->showItem(item->values);
    m_itemWidgets[id] = widget;
    markOutsidePage(widget);
}

void PageView::showRemovedItem(int id)
{
    TQvPrintable* widget = itemWidget(id);
    // Taken out of the map first, so that no lookup can return the deleted widget.
    m_itemWidgets.erase(id);
    delete widget;
    updateHandles();
}

// Updates only what the change touches; a move, for instance, sets the position without showing
// all values again.
void PageView::showChangedItem(int id, DesignModel::Change change)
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
    markOutsidePage(widget);
    updateHandles();
}

void PageView::showStackingOrder()
{
    // The widgets take the order the items print in, so that a click finds the item on top.
    for (const int id : m_model.stackingOrder())
        if (TQvPrintable* widget = itemWidget(id))
            widget->raise();
    // Raising the items has put them above the handles, which have to come back on top.
    updateHandles();
}

// Either id may have no widget, when nothing was or is selected.
void PageView::showSelection(int previousId, int currentId)
{
    if (TQvPrintable* previous = itemWidget(previousId))
        previous->setFrameShown(false);
    if (TQvPrintable* current = itemWidget(currentId))
        current->setFrameShown(true);
    updateHandles();
}

void PageView::markOutsidePage(TQvPrintable* widget)
{
    // Both rectangles are in band pixels; an item counts as outside as soon as part of it is.
    widget->setOutsidePage(!m_page->band()->rect().contains(widget->geometry()));
}

double PageView::zoom() const
{
    return m_page->zoom();
}

// Keeps one point of the page fixed in the viewport, the anchor or else the centre. The point is
// noted in millimetres, which the zoom does not change, and scrolled back afterwards.
void PageView::setZoom(double zoom, std::optional<QPoint> anchor)
{
    QWidget* viewport = m_scroll->viewport();
    const QPoint at = anchor.value_or(viewport->rect().center());
    const double oldPxPerMm = MmToScreenPx(1) * m_page->zoom();
    const QPointF pointMm = QPointF(m_page->band()->mapFrom(viewport, at)) / oldPxPerMm;
    m_page->setZoom(zoom);
    updateHandles();
    // The point that was under the mouse stays under it.
    const double newPxPerMm = MmToScreenPx(1) * m_page->zoom();
    // For example, with the page at 16 px, a point at 50 mm and 4 px per mm lies at 216 in the
    // workspace; to appear at 100 in the viewport, the bar goes to 116. A scroll bar limits the
    // value to its range, so near the edges the point can still shift.
    const QPointF inWorkspace = QPointF(m_page->pos()) + pointMm * newPxPerMm;
    m_scroll->horizontalScrollBar()->setValue(int(std::lround(inWorkspace.x() - at.x())));
    m_scroll->verticalScrollBar()->setValue(int(std::lround(inWorkspace.y() - at.y())));
}

void PageView::zoomIn()
{
    setZoom(zoom() * kZoomStep);
}

void PageView::zoomOut()
{
    setZoom(zoom() / kZoomStep);
}

void PageView::zoomToFit()
{
    // The viewport's size without scroll bars, so bars shown at the moment do not make the page
    // smaller. The margin is taken off on both sides.
    const QSize room = m_scroll->maximumViewportSize() - QSize(2 * kPageMarginPx + 1, 2 * kPageMarginPx + 1);
    const QSizeF pageMm = m_page->pageSizeMm();
    // The smaller ratio wins so that both directions fit: 900 px for a page 600 wide gives 1.5,
    // 600 px for 800 of height gives 0.75, and the zoom is 0.75.
    setZoom(std::min(room.width() / MmToScreenPx(pageMm.width()), room.height() / MmToScreenPx(pageMm.height())));
}

// 0 means no grid, and negative values are taken as 0.
void PageView::setGridMm(double gridMm)
{
    m_gridMm = std::max(gridMm, 0.0);
    m_page->band()->setGridMm(m_gridMm);
    emit gridChanged(m_gridMm);
}

// On a 5 mm grid 12.4 becomes 10 and 12.6 becomes 15; without a grid the value comes back
// unchanged.
double PageView::snapMm(double mm) const
{
    return m_gridMm > 0 ? std::round(mm / m_gridMm) * m_gridMm : mm;
}

void PageView::scheduleRender()
{
    m_renderTimer->start();
}

void PageView::renderNow()
{
    // When called directly, this also replaces a rendering that is still waiting.
    m_renderTimer->stop();
    *m_rendering = RenderDesign(
        m_model.state(), [this](int id) { return loadedPictureFile(id); }, m_viewDpi);
    m_page->band()->setPageImage(m_rendering->image);
    for (const auto& [id, widget] : m_itemWidgets) {
        const DesignItem* item = m_model.item(id);
        const auto printed = m_rendering->printedSizeMm.find(id);
        const bool drawn = printed != m_rendering->printedSizeMm.end();
        // An item in the page image must not be painted a second time by its widget.
        widget->setDrawnByPage(drawn);
        widget->setRenderFault(m_rendering->refused.count(id) > 0);
        // The empty size tells the widget that no printed size applies, which also clears one from
        // an earlier rendering.
        widget->setPrintedSizeMm(drawn && item && TakesPrintedSize(item->values) ? printed->second : QSizeF());
        // After the printed size, which can change the widget's geometry.
        markOutsidePage(widget);
    }
    updateHandles();
}

void PageView::previewAsPrinted(QWidget* parent)
{
    PrintPreviewDialog dialog(
        parent, DesignJobTextWithPictures(m_model.state(), [this](int id) { return loadedPictureFile(id); }),
        m_viewDpi);
    MessageBoxes::execDialog(dialog);
    // The resolution chosen in the dialog is kept for the page, whatever button closed it; an
    // unchanged one needs no new rendering.
    if (dialog.dotsPerInch() != m_viewDpi) {
        m_viewDpi = dialog.dotsPerInch();
        renderNow();
    }
}

QList<ResizeHandle*> PageView::visibleHandles() const
{
    QList<ResizeHandle*> shown;
    // isHidden() rather than isVisible(), which would also be false while the window itself is not
    // shown.
    for (ResizeHandle* handle : m_handles)
        if (!handle->isHidden())
            shown << handle;
    return shown;
}

void PageView::updateHandles()
{
    TQvPrintable* widget = selected();
    const DesignItem* item = widget ? m_model.item(widget->itemId()) : nullptr;
    const int edges = item ? ResizableEdges(item->values) : 0;
    for (ResizeHandle* handle : m_handles) {
        // A handle shows only if every edge it moves may be moved. A horizontal line allows left
        // and right, so the corner handles, which also move top or bottom, stay hidden.
        const bool shown = edges != 0 && (handle->edges() & ~edges) == 0;
        handle->setVisible(shown);
        if (shown) {
            handle->placeOn(widget->geometry());
            handle->raise();
        }
    }
}
