#pragma once

#include "designer/core/DesignModel.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <optional>

class PageView;
class ResizeHandle;
class TQvPrintable;

// The mouse on the page: a press selects, a drag moves the item, a handle resizes it, both
// snapping to the grid and each one edit; Ctrl and the wheel zoom about the pointer.
class PageMouse : public QObject
{
    Q_OBJECT
public:
    // beforeEdit applies what was typed on the selected item's sheet; false keeps the mouse off
    // the item, since the typing would be lost.
    PageMouse(PageView& view, DesignModel& model, std::function<bool()> beforeEdit, QObject* parent);

    bool dragging() const { return m_dragging; }
    // Ends a drag without a release: the item went away or the design was replaced.
    void stopDragging();
    // Also ends the drag's edit.
    void cancelDrag();

signals:
    // An item was pressed, or the empty page (null): the window selects it.
    void pressed(TQvPrintable* item);
    // The mouse moved or resized the item: its sheet shows the new values.
    void edited(TQvPrintable* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchItem(int id);
    bool wheelEvent(QEvent* event);
    bool itemEvent(TQvPrintable* item, QEvent* event);
    bool handleEvent(ResizeHandle* handle, QEvent* event);
    void itemPressed(TQvPrintable* item, const QPoint& screenPos);
    void itemDragTo(const QPoint& screenPos);
    void handlePressed(ResizeHandle* handle, const QPoint& screenPos);
    void handleMoved(const QPoint& screenPos);

    PageView& m_view;
    const QObject* m_viewport = nullptr;
    DesignModel& m_model;
    std::function<bool()> m_beforeEdit;
    std::optional<DesignModel::EditGroup> m_dragGroup;   // a drag is one edit
    bool m_dragging = false;
    QPointer<TQvPrintable> m_dragItem;
    QPoint m_dragMouseStart;
    QPoint m_dragStartPos;
    ResizeHandle* m_activeHandle = nullptr;
    QRectF m_resizeStartMm;
    QPoint m_resizeMouseStart;
};
