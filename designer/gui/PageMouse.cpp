/*
 * Turns mouse events into changes of the design model through one event filter on the viewport,
 * the resize handles and the item widgets. A press stores the mouse position and the starting
 * place or box and opens an edit group; every move computes the result anew from that start,
 * limits and snaps it and hands it to the model; the release closes the group. The model's
 * signals, not this code, then bring the widgets up to date. Positions are screen pixels on the
 * way in and page millimetres on the way out.
 */
#include "designer/gui/PageMouse.h"

#include "designer/core/Conversions.h"
#include "designer/core/NumberLimits.h"
#include "designer/gui/PageView.h"
#include "designer/gui/ResizeHandle.h"
#include "designer/gui/TQvPrintable.h"
#include "designer/gui/TQvReport.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The smallest box a handle leaves: a shape of no size would not print at all.
constexpr double kMinBoxMm = 1;

// itemEvent and handleEvent cast to QMouseEvent without a check, so only types that carry one may
// be listed here.
bool IsMouseEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

}   // namespace

// Has to run before the first item is added: item widgets get the filter only through itemAdded.
PageMouse::PageMouse(PageView& view, DesignModel& model, std::function<bool()> beforeEdit, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_model(model)
    , m_beforeEdit(std::move(beforeEdit))
{
    m_viewport = m_view.scrollArea()->viewport();
    m_view.scrollArea()->viewport()->installEventFilter(this);
    for (ResizeHandle* handle : m_view.handles())
        handle->installEventFilter(this);
    // The view has made the item's widget by the time this runs: it connected first.
    connect(&m_model, &DesignModel::itemAdded, this, &PageMouse::watchItem);
    // m_dragItem is a QPointer and turns null when its widget is deleted, which the view has done
    // by now. If another item was removed it is still set and the drag goes on.
    connect(&m_model, &DesignModel::itemRemoved, this, [this] {
        if (!m_dragItem)
            stopDragging();   // the dragged item went away
    });
    // A press on the empty page. Any button gives the page the keyboard, but only the left one
    // clears the selection.
    connect(m_view.report()->band(), &TQvBand::mouseDown, this, [this](Qt::MouseButton button) {
        m_view.scrollArea()->setFocus();
        if (button == Qt::LeftButton)
            emit pressed(nullptr);
    });
}

void PageMouse::watchItem(int id)
{
    if (TQvPrintable* widget = m_view.itemWidget(id)) {
        widget->installEventFilter(this);
        widget->setCursor(Qt::SizeAllCursor);
    }
}

// Leaves the edit group open, so later changes still join it; cancelDrag closes it too.
void PageMouse::stopDragging()
{
    m_dragging = false;
    m_dragItem = nullptr;
}

void PageMouse::cancelDrag()
{
    stopDragging();
    m_dragGroup.reset();
}

// True swallows the event and false lets the widget handle it as usual. The viewport is filtered
// only for the wheel, handles and items only for mouse events.
bool PageMouse::eventFilter(QObject* watched, QEvent* event)
{
    // Compared, never followed: the filter still sees events while the window is torn down.
    if (watched == m_viewport)
        return event->type() == QEvent::Wheel && wheelEvent(event);
    if (!IsMouseEvent(event))
        return false;
    if (auto* handle = qobject_cast<ResizeHandle*>(watched))
        return handleEvent(handle, event);
    if (auto* item = qobject_cast<TQvPrintable*>(watched))
        return itemEvent(item, event);
    return false;
}

bool PageMouse::wheelEvent(QEvent* event)
{
    auto* wheel = static_cast<QWheelEvent*>(event);
    // Without Ctrl the event goes on to the scroll area and scrolls; a purely sideways turn has no
    // y delta and gives no zoom direction.
    if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0)
        return false;
    const double factor = wheel->angleDelta().y() > 0 ? PageView::kZoomStep : 1 / PageView::kZoomStep;
    m_view.setZoom(m_view.zoom() * factor, wheel->position().toPoint());
    return true;
}

bool PageMouse::itemEvent(TQvPrintable* item, QEvent* event)
{
    auto* e = static_cast<QMouseEvent*>(event);
    // Screen coordinates, because the item moves under the mouse during the drag and local ones
    // would shift with it.
    const QPoint screenPos = e->globalPosition().toPoint();
    switch (event->type()) {
    // A double-click's second press must not fall through to the band, which would deselect.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (e->button() == Qt::LeftButton)
            itemPressed(item, screenPos);
        break;
    case QEvent::MouseMove:
        itemDragTo(screenPos);
        break;
    default:   // the release
        if (e->button() == Qt::LeftButton) {
            // The group is closed before edited is emitted, so whatever the receiver does is no
            // longer part of the drag's edit.
            cancelDrag();
            emit edited(m_view.selected());
        }
        break;
    }
    // Other buttons are swallowed as well, so that no press on an item reaches the band as one on
    // the empty page.
    return true;
}

bool PageMouse::handleEvent(ResizeHandle* handle, QEvent* event)
{
    auto* e = static_cast<QMouseEvent*>(event);
    const QPoint screenPos = e->globalPosition().toPoint();
    if (event->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
        handlePressed(handle, screenPos);
    } else if (event->type() == QEvent::MouseMove) {
        handleMoved(screenPos);
    } else if (event->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton) {
        m_activeHandle = nullptr;
        m_dragGroup.reset();
        emit edited(m_view.selected());
    }
    return true;
}

void PageMouse::itemPressed(TQvPrintable* item, const QPoint& screenPos)
{
    // The receiver is expected to select the item during this call; the check of selectedId below
    // depends on it.
    emit pressed(item);
    m_view.scrollArea()->setFocus();
    if (m_model.selectedId() != item->itemId())
        return;   // the sheet of the item selected before holds typing that cannot be applied
    m_dragGroup.emplace(m_model);
    m_dragging = true;
    m_dragItem = item;
    m_dragMouseStart = screenPos;
    m_dragStartPos = item->pos();
    // The pressed widget holds the mouse until the button is released, even outside it.
}

// Works from the start of the drag, not from the previous move, so rounding does not add up over
// many moves.
void PageMouse::itemDragTo(const QPoint& screenPos)
{
    if (!m_dragging || !m_dragItem)
        return;
    int left = m_dragStartPos.x() + (screenPos.x() - m_dragMouseStart.x());
    int top = m_dragStartPos.y() + (screenPos.y() - m_dragMouseStart.y());
    const QWidget* band = m_dragItem->parentWidget();
    // The limit at 0 comes last, so an item larger than the band sits at its left edge: with a
    // band of 300 px and an item of 340, 50 becomes -40 and then 0.
    left = std::max(std::min(std::max(left, 0), band->width() - m_dragItem->width()), 0);
    top = std::max(std::min(std::max(top, 0), band->height() - m_dragItem->height()), 0);
    const double zoom = m_view.zoom();
    // Widget pixels include the zoom, which is divided out before the conversion to millimetres.
    double leftMm = ScreenPxToMm(left / zoom);
    double topMm = ScreenPxToMm(top / zoom);
    if (const double gridMm = m_view.gridMm(); gridMm > 0) {
        // On the grid, and still inside the page: a step back where rounding went past its edge.
        const QSizeF pageMm = m_view.report()->pageSizeMm();
        const QSizeF boxMm(ScreenPxToMm(m_dragItem->width() / zoom), ScreenPxToMm(m_dragItem->height() / zoom));
        const auto snapInside = [this, gridMm](double mm, double roomMm) {
            // With a 5 mm grid and room up to 63, a drag to 63 snaps to 65, which is too far, and
            // steps back to 60. The 1e-9 keeps a position that fits exactly from being pushed back
            // by rounding.
            double snapped = m_view.snapMm(mm);
            if (snapped > roomMm + 1e-9)
                snapped -= gridMm;
            // A box larger than the page has negative room; it ends at 0.
            return std::max(snapped, 0.0);
        };
        leftMm = snapInside(leftMm, pageMm.width() - boxMm.width());
        topMm = snapInside(topMm, pageMm.height() - boxMm.height());
        // Most small moves snap to the place the item already has; they change nothing and emit
        // nothing.
        if (leftMm == m_dragItem->leftMm() && topMm == m_dragItem->topMm())
            return;
    } else if (left == m_dragItem->x() && top == m_dragItem->y()) {
        // Compared in pixels: a move that leaves the item where it is must not replace its stored
        // millimetres with values rounded to a pixel.
        return;
    }
    m_model.moveItem(m_dragItem->itemId(), leftMm, topMm);
    emit edited(m_dragItem);
}

void PageMouse::handlePressed(ResizeHandle* handle, const QPoint& screenPos)
{
    // Handles belong to the selected item, so no item is passed in. If m_beforeEdit refuses,
    // m_activeHandle stays null and the moves that follow do nothing.
    TQvPrintable* widget = m_view.selected();
    if (!widget || !m_beforeEdit())
        return;
    // Looked up after m_beforeEdit, which may have changed the values the start box is taken from.
    const DesignItem* item = m_model.item(widget->itemId());
    if (!item)
        return;
    const TemplateItem& v = item->values;
    // A picture at its natural size has no box of its own yet: it starts from the one shown.
    const bool natural = v.kind == ikImage && v.naturalSize;
    const double perMm = widget->pxPerMm();
    m_resizeStartMm = QRectF(v.leftMm, v.topMm, natural ? widget->width() / perMm : v.widthMm,
                             natural ? widget->height() / perMm : v.heightMm);
    m_resizeMouseStart = screenPos;
    m_activeHandle = handle;
    m_dragGroup.emplace(m_model);   // the whole resize is one edit
}

void PageMouse::handleMoved(const QPoint& screenPos)
{
    TQvPrintable* widget = m_view.selected();
    const DesignItem* item = widget ? m_model.item(widget->itemId()) : nullptr;
    if (!m_activeHandle || !item)
        return;
    const double perMm = widget->pxPerMm();
    const double dx = (screenPos.x() - m_resizeMouseStart.x()) / perMm;
    const double dy = (screenPos.y() - m_resizeMouseStart.y()) / perMm;
    const QSizeF pageMm = m_view.report()->pageSizeMm();
    const double maxMm = limits::kSizeMm.maximum;
    // With a grid the smallest box is one grid step, so the moved edge can stop on the grid line
    // next to the opposite edge.
    const double minMm = std::max(kMinBoxMm, m_view.gridMm());
    const int edges = m_activeHandle->edges();
    const auto snap = [this](double mm) { return m_view.snapMm(mm); };
    // Example for the left edge: a box from 20 to 50 on a 5 mm grid, pulled right by 28, gives
    // snap(48) = 50, which is held at 50 - 5 = 45.
    double l = m_resizeStartMm.left(), t = m_resizeStartMm.top();
    double r = m_resizeStartMm.right(), b = m_resizeStartMm.bottom();
    // A moved edge stays on the page, within the size limits and never past the opposite edge.
    if (edges & ResizeHandle::Left)
        l = std::min(std::max(snap(l + dx), std::max(0.0, r - maxMm)), r - minMm);
    // The minimum is applied last and so wins over the page edge and the largest size.
    if (edges & ResizeHandle::Right)
        r = std::max(std::min(snap(r + dx), std::min(pageMm.width(), l + maxMm)), l + minMm);
    if (edges & ResizeHandle::Top)
        t = std::min(std::max(snap(t + dy), std::max(0.0, b - maxMm)), b - minMm);
    if (edges & ResizeHandle::Bottom)
        b = std::max(std::min(snap(b + dy), std::min(pageMm.height(), t + maxMm)), t + minMm);

    TemplateItem v = item->values;
    // Pictures go to the model as a move and a size, other kinds as one set of values.
    if (v.kind == ikImage) {
        if (v.leftMm != l || v.topMm != t)
            m_model.moveItem(item->id, l, t);
        // The false switches the natural size off: from the first move of a handle the picture has
        // a box of its own, even if its size is still the same.
        if (v.naturalSize || v.widthMm != r - l || v.heightMm != b - t)
            m_model.setPictureSize(item->id, false, r - l, b - t);
    } else {
        v.leftMm = l;
        v.topMm = t;
        // Only a dimension whose edge was moved is written. Recomputing the other as r - l or b -
        // t could change its last digits and make the comparison below see an edit.
        if (edges & (ResizeHandle::Left | ResizeHandle::Right))
            v.widthMm = r - l;
        if (edges & (ResizeHandle::Top | ResizeHandle::Bottom))
            v.heightMm = b - t;
        if (v == item->values)
            return;
        m_model.updateFromPage(item->id, item->name, v);
    }
    emit edited(widget);
}
