// The page view: the page drawn by the service's own layout, zoom, the snap grid, resize
// handles and the preview as printed.
#include "designer/gui/TForm1.h"

#include "designer/core/Conversions.h"
#include "designer/core/NumberLimits.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/PageRendering.h"
#include "designer/gui/PrintPreviewDialog.h"
#include "designer/gui/ResizeHandle.h"
#include "designer/gui/TQvImage.h"
#include "designer/gui/TQvPrintable.h"
#include "designer/gui/TQvReport.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Hands the events of the page's widgets to the window before its own drag handling sees them.
class EventForwarder : public QObject
{
public:
    EventForwarder(QObject* parent, std::function<bool(QObject*, QEvent*)> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {}
    // The handler's answer is the filter's answer: true ends the event here, false lets it go on
    // to the watched widget.
    bool eventFilter(QObject* watched, QEvent* event) override { return m_handler(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> m_handler;
};

struct GridRow
{
    const char* name;
    const char* text;
    double mm;
};
// The step is compared exactly with m_gridMm to tick the menu entry. That holds because the menu
// passes these same numbers on; a step that is not in the table leaves no entry ticked.
constexpr std::array<GridRow, 4> kGrids{{
    {"actGridOff", QT_TR_NOOP("&No Grid"), 0},
    {"actGrid05", QT_TR_NOOP("Grid &0.5 mm"), 0.5},
    {"actGrid1", QT_TR_NOOP("Grid &1 mm"), 1},
    {"actGrid5", QT_TR_NOOP("Grid &5 mm"), 5},
}};

constexpr double kZoomStep = 1.25;
// The smallest box a handle leaves: a shape of no size would not print at all.
constexpr double kMinBoxMm = 1;
// The page keeps this margin to the scrolled area's edge (see TQvReport).
constexpr int kPageMarginPx = 16;

// Clockwise from the top left corner. A corner carries two edge bits and moves both edges, a side
// carries one; UpdateHandles and HandleMoved work from these bits alone.
constexpr std::array<int, 8> kHandleEdges{
    ResizeHandle::Left | ResizeHandle::Top,     ResizeHandle::Top,
    ResizeHandle::Right | ResizeHandle::Top,    ResizeHandle::Right,
    ResizeHandle::Right | ResizeHandle::Bottom, ResizeHandle::Bottom,
    ResizeHandle::Left | ResizeHandle::Bottom,  ResizeHandle::Left,
};

// Edges the handles of an item may move: lines only along their length.
int ResizableEdges(const TemplateItem& item)
{
    constexpr int all = ResizeHandle::Left | ResizeHandle::Top | ResizeHandle::Right | ResizeHandle::Bottom;
    switch (item.kind) {
    case ikRect:
    case ikCircle:
    case ikImage:
        return all;
    case ikText:
        // A label that sizes itself has no box to pull, so it gets 0, which means no handles at
        // all.
        return item.fixWidth ? all : 0;
    case ikHLine:
        return ResizeHandle::Left | ResizeHandle::Right;
    case ikVLine:
        return ResizeHandle::Top | ResizeHandle::Bottom;
    // Codes are sized by their content and by the pixel values on their sheets, not by a width and
    // height in millimetres, so there is nothing for a handle to change.
    case ikQRCode:
    case ikBarcode:
        break;
    }
    return 0;
}

// Kinds whose printed box is the service's, not the one the design holds.
bool TakesPrintedSize(const TemplateItem& item)
{
    switch (item.kind) {
    case ikText:
        // With a fixed width the label's own box counts; otherwise the rendered size replaces it
        // in RenderPageNow. A picture follows the same rule through naturalSize.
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

}   // namespace

// Sets up more than the menu: the rendering, the event filter, the render timer and the resize
// handles also start here. m_page and m_pageScroll must already exist, since the handles become
// children of the page's band.
void TForm1::buildViewActions(QMenu* viewMenu)
{
    m_rendering = std::make_shared<PageRendering>();
    m_viewEvents = new EventForwarder(this, [this](QObject* w, QEvent* e) { return PageViewEvent(w, e); });
    m_pageScroll->viewport()->installEventFilter(m_viewEvents);

    // Edits come in bursts (a drag, an import): the page is laid out once the burst is over.
    m_renderTimer = new QTimer(this);
    m_renderTimer->setSingleShot(true);
    // An interval of 0 fires when control is back in the event loop, and each start replaces the
    // one before: an import that adds 30 items in one call leads to one layout.
    m_renderTimer->setInterval(0);
    connect(m_renderTimer, &QTimer::timeout, this, &TForm1::RenderPageNow);
    connect(&m_model, &DesignModel::headerChanged, this, &TForm1::SchedulePageRender);
    connect(&m_model, &DesignModel::itemAdded, this, &TForm1::SchedulePageRender);
    connect(&m_model, &DesignModel::itemRemoved, this, &TForm1::SchedulePageRender);
    connect(&m_model, &DesignModel::itemChanged, this, &TForm1::SchedulePageRender);
    connect(&m_model, &DesignModel::itemRaised, this, &TForm1::SchedulePageRender);

    for (const int edges : kHandleEdges) {
        auto* handle = new ResizeHandle(m_page->band(), edges);
        handle->installEventFilter(m_viewEvents);
        m_handles.push_back(handle);
    }

    viewMenu->addSeparator();
    struct ZoomRow
    {
        const char* name;
        const char* text;
        QKeySequence::StandardKey standardKey;
        const char* keys;
        void (TForm1::*handler)();
    };
    static constexpr std::array<ZoomRow, 3> kZoomRows{{
        {"actZoomIn", QT_TR_NOOP("Zoom &In"), QKeySequence::ZoomIn, "Ctrl+=", &TForm1::ZoomIn},
        {"actZoomOut", QT_TR_NOOP("Zoom &Out"), QKeySequence::ZoomOut, "Ctrl+-", &TForm1::ZoomOut},
        {"actZoomFit", QT_TR_NOOP("&Fit Page"), QKeySequence::UnknownKey, "Ctrl+0", &TForm1::ZoomToFit},
    }};
    for (const ZoomRow& row : kZoomRows) {
        QAction* action = viewMenu->addAction(tr(row.text));
        action->setObjectName(QLatin1String(row.name));
        // UnknownKey has no bindings, so Fit Page gets Ctrl+0 alone. For the zoom keys the extra
        // one is added only where the platform's own list lacks it, because a key listed twice
        // would be pointless.
        QList<QKeySequence> keys = QKeySequence::keyBindings(row.standardKey);
        if (const QKeySequence extra(QString::fromLatin1(row.keys)); !keys.contains(extra))
            keys << extra;
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, row.handler);
    }
    QAction* actual = viewMenu->addAction(tr("&Actual Size"));
    actual->setObjectName(QStringLiteral("actZoomActual"));
    actual->setShortcut(QKeySequence(QStringLiteral("Ctrl+1")));
    connect(actual, &QAction::triggered, this, [this] { SetZoom(1); });

    QMenu* gridMenu = viewMenu->addMenu(tr("Snap &Grid"));
    gridMenu->setObjectName(QStringLiteral("mnuGrid"));
    auto* gridGroup = new QActionGroup(gridMenu);
    for (const GridRow& row : kGrids) {
        QAction* action = gridMenu->addAction(tr(row.text));
        action->setObjectName(QLatin1String(row.name));
        action->setCheckable(true);
        action->setChecked(row.mm == m_gridMm);
        gridGroup->addAction(action);
        const double mm = row.mm;
        connect(action, &QAction::triggered, this, [this, mm] { SetGridMm(mm); });
    }

    viewMenu->addSeparator();
    QAction* preview = viewMenu->addAction(tr("&Preview as Printed…"));
    preview->setObjectName(QStringLiteral("actPreview"));
    preview->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    connect(preview, &QAction::triggered, this, &TForm1::PreviewAsPrinted);
}

double TForm1::zoom() const
{
    return m_page->zoom();
}

// Changes the zoom while one point of the page stays in place: the given viewport position, or the
// middle of the viewport when there is none. That point is turned into millimetres at the old
// scale, and the scroll bars are then set so that it lies at the same spot at the new scale.
void TForm1::SetZoom(double zoom, std::optional<QPoint> anchor)
{
    QWidget* viewport = m_pageScroll->viewport();
    const QPoint at = anchor.value_or(viewport->rect().center());
    const double oldPxPerMm = MmToScreenPx(1) * m_page->zoom();
    // Must be worked out before setZoom, while the band still has its old scale. With 4 px per mm,
    // a point 200 px into the band is at 50 mm.
    const QPointF pointMm = QPointF(m_page->band()->mapFrom(viewport, at)) / oldPxPerMm;
    m_page->setZoom(zoom);
    UpdateHandles();
    // The point that was under the mouse stays under it.
    const double newPxPerMm = MmToScreenPx(1) * m_page->zoom();
    const QPointF inWorkspace = QPointF(m_page->pos()) + pointMm * newPxPerMm;
    // Continuing at 5 px per mm, 50 mm is 250 px, or 266 with the page at 16; for a mouse at 100
    // the bar goes to 166. The scroll bar limits the value to its range, so near the ends the
    // point may shift.
    m_pageScroll->horizontalScrollBar()->setValue(int(std::lround(inWorkspace.x() - at.x())));
    m_pageScroll->verticalScrollBar()->setValue(int(std::lround(inWorkspace.y() - at.y())));
}

void TForm1::ZoomIn()
{
    SetZoom(zoom() * kZoomStep);
}

void TForm1::ZoomOut()
{
    SetZoom(zoom() / kZoomStep);
}

void TForm1::ZoomToFit()
{
    // maximumViewportSize leaves the scroll bars out, so the result does not depend on whether
    // they are showing now. Both margins and one spare pixel take 33 px from each direction.
    const QSize room = m_pageScroll->maximumViewportSize() - QSize(2 * kPageMarginPx + 1, 2 * kPageMarginPx + 1);
    const QSizeF pageMm = m_page->pageSizeMm();
    // The smaller ratio lets both sides fit: 800 x 600 px of room for a page of 400 x 600 px gives
    // min(2, 1) = 1.
    SetZoom(std::min(room.width() / MmToScreenPx(pageMm.width()), room.height() / MmToScreenPx(pageMm.height())));
}

void TForm1::SetGridMm(double gridMm)
{
    // A negative step counts as no grid, which is 0.
    m_gridMm = std::max(gridMm, 0.0);
    m_page->band()->setGridMm(m_gridMm);
    for (QAction* action : findChildren<QAction*>())
        for (const GridRow& row : kGrids)
            if (action->objectName() == QLatin1String(row.name))
                action->setChecked(row.mm == m_gridMm);
}

double TForm1::SnapMm(double mm) const
{
    // Rounds to the nearest grid line: 12.3 becomes 12.5 on a 0.5 mm grid and 10 on a 5 mm grid.
    // Without a grid the value comes back unchanged.
    return m_gridMm > 0 ? std::round(mm / m_gridMm) * m_gridMm : mm;
}

void TForm1::SchedulePageRender()
{
    // The timer exists only once buildViewActions has run; requests before that are dropped.
    if (m_renderTimer)
        m_renderTimer->start();
}

QString TForm1::loadedPictureFile(int id) const
{
    const auto* image = qobject_cast<const TQvImage*>(itemWidget(id));
    return image ? image->pictureFile() : QString();
}

void TForm1::RenderPageNow()
{
    // A direct call, as after the preview, also covers a run that is still waiting, so the page is
    // not laid out twice.
    m_renderTimer->stop();
    *m_rendering = RenderDesign(
        m_model.state(), [this](int id) { return loadedPictureFile(id); }, m_viewDpi);
    m_page->band()->setPageImage(m_rendering->image);
    for (const auto& [id, widget] : m_itemWidgets) {
        const DesignItem* item = m_model.item(id);
        const auto printed = m_rendering->printedSizeMm.find(id);
        // An item without an entry among the printed sizes is not in the page image, and its
        // widget is told so.
        const bool drawn = printed != m_rendering->printedSizeMm.end();
        widget->setDrawnByPage(drawn);
        widget->setRenderFault(m_rendering->refused.count(id) > 0);
        // An invalid QSizeF tells the widget that no printed size applies, which is the case for
        // kinds whose box is the design's own.
        widget->setPrintedSizeMm(drawn && item && TakesPrintedSize(item->values) ? printed->second : QSizeF());
        MarkOutsidePage(widget);
    }
    // Comes last, because the sizes passed on above can change the geometry the handles are placed
    // on.
    UpdateHandles();
}

QList<ResizeHandle*> TForm1::visibleHandles() const
{
    QList<ResizeHandle*> shown;
    for (ResizeHandle* handle : m_handles)
        if (!handle->isHidden())
            shown << handle;
    return shown;
}

void TForm1::UpdateHandles()
{
    TQvPrintable* widget = selected();
    const DesignItem* item = widget ? m_model.item(widget->itemId()) : nullptr;
    const int edges = item ? ResizableEdges(item->values) : 0;
    for (ResizeHandle* handle : m_handles) {
        // A handle shows only if all its edges may move. For a horizontal line, Left passes, but
        // the top left corner also carries Top and stays hidden.
        const bool shown = edges != 0 && (handle->edges() & ~edges) == 0;
        handle->setVisible(shown);
        if (shown) {
            handle->placeOn(widget->geometry());
            handle->raise();
        }
    }
}

// Sorts the events of the viewport, the handles and the items. Returning true keeps an event from
// the widget: done for Ctrl+wheel, for all mouse events on a handle and for mouse moves over an
// item. Everything else goes on as usual.
bool TForm1::PageViewEvent(QObject* watched, QEvent* event)
{
    if (watched == m_pageScroll->viewport()) {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A plain wheel turn still scrolls, and so does one that is purely sideways, which has no
        // y part.
        if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0)
            return false;
        const double factor = wheel->angleDelta().y() > 0 ? kZoomStep : 1 / kZoomStep;
        SetZoom(zoom() * factor, wheel->position().toPoint());
        return true;
    }
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                       event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick;
    if (!mouse)
        return false;
    auto* e = static_cast<QMouseEvent*>(event);
    // Screen coordinates are used because handles and items move under the mouse during a drag,
    // which would shift positions measured inside them.
    const QPoint screenPos = e->globalPosition().toPoint();
    if (auto* handle = qobject_cast<ResizeHandle*>(watched)) {
        if (event->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
            HandlePressed(handle, screenPos);
        } else if (event->type() == QEvent::MouseMove) {
            HandleMoved(screenPos);
        } else if (event->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton) {
            m_activeHandle = nullptr;
            // Closes the group that HandlePressed opened, so the next change counts as an edit of
            // its own.
            m_dragGroup.reset();
            if (TQvPrintable* current = selected())
                FillPropertyPage(current);
        }
        return true;
    }
    // An item's press and release stay with the window's drag; the move follows zoom and grid.
    if (qobject_cast<TQvPrintable*>(watched) && event->type() == QEvent::MouseMove) {
        ItemDragTo(screenPos);
        return true;
    }
    return false;
}

// Moves the dragged item to follow the mouse. The new place is always measured from where the drag
// began, kept inside the band in pixels, turned into millimetres at the current zoom and only then
// snapped to the grid.
void TForm1::ItemDragTo(const QPoint& screenPos)
{
    if (!m_dragging || !m_dragItem)
        return;
    int left = m_dragStartPos.x() + (screenPos.x() - m_dragMouseStart.x());
    int top = m_dragStartPos.y() + (screenPos.y() - m_dragMouseStart.y());
    const QWidget* band = m_dragItem->parentWidget();
    // The outer max handles an item wider than the page: a band of 100 and an item of 150 would
    // give -50, which becomes 0.
    left = std::max(std::min(std::max(left, 0), band->width() - m_dragItem->width()), 0);
    top = std::max(std::min(std::max(top, 0), band->height() - m_dragItem->height()), 0);
    const double zoomNow = zoom();
    double leftMm = ScreenPxToMm(left / zoomNow);
    double topMm = ScreenPxToMm(top / zoomNow);
    if (m_gridMm > 0) {
        // On the grid, and still inside the page: a step back where rounding went past its edge.
        const QSizeF pageMm = m_page->pageSizeMm();
        const QSizeF boxMm(ScreenPxToMm(m_dragItem->width() / zoomNow), ScreenPxToMm(m_dragItem->height() / zoomNow));
        // With a 98 mm page, a 20 mm box and a 5 mm grid there are 78 mm of room: 78 snaps to 80,
        // which is too far, so it steps back to 75. The tiny tolerance keeps a rounding error from
        // costing a whole step.
        const auto snapInside = [this](double mm, double roomMm) {
            double snapped = SnapMm(mm);
            if (snapped > roomMm + 1e-9)
                snapped -= m_gridMm;
            return std::max(snapped, 0.0);
        };
        leftMm = snapInside(leftMm, pageMm.width() - boxMm.width());
        topMm = snapInside(topMm, pageMm.height() - boxMm.height());
        if (leftMm == m_dragItem->leftMm() && topMm == m_dragItem->topMm())
            return;
    } else if (left == m_dragItem->x() && top == m_dragItem->y()) {
        return;
    }
    m_model.moveItem(m_dragItem->itemId(), leftMm, topMm);
    FillPropertyPage(m_dragItem);
}

// Records the start of a resize. If the sheet's input is refused, m_activeHandle stays unset and
// the moves that follow do nothing.
void TForm1::HandlePressed(ResizeHandle* handle, const QPoint& screenPos)
{
    TQvPrintable* widget = selected();
    if (!widget || !CommitPropertyPage())
        return;
    // Looked up after the commit, which may just have changed the values the resize starts from.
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

// Recomputes the box from the start rectangle and the whole mouse distance at each move, so
// snapping errors do not add up from one move to the next.
void TForm1::HandleMoved(const QPoint& screenPos)
{
    TQvPrintable* widget = selected();
    const DesignItem* item = widget ? m_model.item(widget->itemId()) : nullptr;
    if (!m_activeHandle || !item)
        return;
    const double perMm = widget->pxPerMm();
    const double dx = (screenPos.x() - m_resizeMouseStart.x()) / perMm;
    const double dy = (screenPos.y() - m_resizeMouseStart.y()) / perMm;
    const QSizeF pageMm = m_page->pageSizeMm();
    const double maxMm = limits::kSizeMm.maximum;
    // On a grid the smallest box is one grid step, but never under 1 mm: a 5 mm grid gives 5, a
    // 0.5 mm grid gives 1.
    const double minMm = std::max(kMinBoxMm, m_gridMm);
    const int edges = m_activeHandle->edges();
    double l = m_resizeStartMm.left(), t = m_resizeStartMm.top();
    double r = m_resizeStartMm.right(), b = m_resizeStartMm.bottom();
    // A moved edge stays on the page, within the size limits and never past the opposite edge.
    if (edges & ResizeHandle::Left)
        l = std::min(std::max(SnapMm(l + dx), std::max(0.0, r - maxMm)), r - minMm);
    // The outer limit wins, so the minimum size comes before page and grid. With l = 10, r = 30, a
    // 5 mm grid and a 100 mm page, dx = 11.2 gives 41.2 and snaps to 40; dx = -30 gives 0 and is
    // held at 15.
    if (edges & ResizeHandle::Right)
        r = std::max(std::min(SnapMm(r + dx), std::min(pageMm.width(), l + maxMm)), l + minMm);
    if (edges & ResizeHandle::Top)
        t = std::min(std::max(SnapMm(t + dy), std::max(0.0, b - maxMm)), b - minMm);
    if (edges & ResizeHandle::Bottom)
        b = std::max(std::min(SnapMm(b + dy), std::min(pageMm.height(), t + maxMm)), t + minMm);

    TemplateItem v = item->values;
    if (v.kind == ikImage) {
        if (v.leftMm != l || v.topMm != t)
            m_model.moveItem(item->id, l, t);
        // Any resize gives a picture a box of its own: the false turns the natural size off, even
        // if the numbers happen to match.
        if (v.naturalSize || v.widthMm != r - l || v.heightMm != b - t)
            m_model.setPictureSize(item->id, false, r - l, b - t);
    } else {
        v.leftMm = l;
        v.topMm = t;
        // Only a dragged direction is written. Recomputing the other as r - l or b - t could
        // change its last digits and make an untouched size look edited.
        if (edges & (ResizeHandle::Left | ResizeHandle::Right))
            v.widthMm = r - l;
        if (edges & (ResizeHandle::Top | ResizeHandle::Bottom))
            v.heightMm = b - t;
        if (v == item->values)
            return;
        m_model.updateFromPage(item->id, item->name, v);
    }
    FillPropertyPage(widget);
}

void TForm1::PreviewAsPrinted()
{
    if (!CommitPropertyPage())
        return;
    // Built after the commit, so the preview has what was typed, and with the picture files the
    // widgets have loaded.
    PrintPreviewDialog dialog(
        this, DesignJobTextWithPictures(m_model.state(), [this](int id) { return loadedPictureFile(id); }), m_viewDpi);
    MessageBoxes::execDialog(dialog);
    // The page view follows the resolution last looked at.
    if (dialog.dotsPerInch() != m_viewDpi) {
        // Taken over however the dialog was closed, and set before the call, since RenderPageNow
        // lays the page out at m_viewDpi.
        m_viewDpi = dialog.dotsPerInch();
        RenderPageNow();
    }
}
