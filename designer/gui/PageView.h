#pragma once

#include "designer/core/DesignModel.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QScrollArea;
class QTimer;
class QWidget;
class ResizeHandle;
class TQvPrintable;
class TQvReport;
struct PageRendering;

// The design surface: the page in its scrolled area with a widget over each item, drawn by the
// service's own layout; zoom, the snap grid, the selection and outside-page marks and the resize
// handles around the selected item. It follows the model; the mouse on it is PageMouse's.
class PageView : public QObject
{
    Q_OBJECT
public:
    // The scrolled area goes into container, which also owns the view.
    PageView(DesignModel& model, QWidget* container);
    ~PageView() override;

    QScrollArea* scrollArea() const { return m_scroll; }
    TQvReport* report() const { return m_page; }
    // The widget that shows an item; null for no such item.
    TQvPrintable* itemWidget(int id) const;
    TQvPrintable* selected() const { return itemWidget(m_model.selectedId()); }
    // Items on the band from the bottom up, in the order they print.
    QList<TQvPrintable*> bandItems() const;
    // Items reaching outside the page, which are marked on it.
    QList<TQvPrintable*> itemsOutsidePage() const;
    // A place where a new item of the kind covers no other, startMm when the page has none. The
    // other items count with their printed boxes: a layout still due is done first.
    QPointF freeSpotMm(TQvItemKind kind, QPointF startMm);
    // The file the designer loaded for a picture item; empty when none is loaded.
    QString loadedPictureFile(int id) const;

    double zoom() const;
    // Keeps the page point under anchor (viewport pixels) where it is; the page's centre
    // without an anchor.
    void setZoom(double zoom, std::optional<QPoint> anchor = std::nullopt);
    void zoomIn();
    void zoomOut();
    void zoomToFit();
    static constexpr double kZoomStep = 1.25;
    // Drags and handles snap to it; 0 for no grid.
    double gridMm() const { return m_gridMm; }
    void setGridMm(double gridMm);
    double snapMm(double mm) const;

    // Lays out and draws the page now rather than on the next turn of the event loop.
    void renderNow();
    const PageRendering& rendering() const { return *m_rendering; }
    // The printer resolution the page is drawn at: the one of the last preview.
    int viewDpi() const { return m_viewDpi; }
    // Shows the design as printed; the page follows the resolution looked at last.
    void previewAsPrinted(QWidget* parent);

    const std::vector<ResizeHandle*>& handles() const { return m_handles; }
    // The handles shown around the selected item, none when it cannot be resized.
    QList<ResizeHandle*> visibleHandles() const;

signals:
    void gridChanged(double gridMm);

private:
    void showPage();
    void showAddedItem(int id);
    void showRemovedItem(int id);
    void showChangedItem(int id, DesignModel::Change change);
    void showStackingOrder();
    void showSelection(int previousId, int currentId);
    void markOutsidePage(TQvPrintable* widget);
    void updateHandles();
    void scheduleRender();

    DesignModel& m_model;
    QScrollArea* m_scroll = nullptr;
    TQvReport* m_page = nullptr;
    std::map<int, TQvPrintable*> m_itemWidgets;
    std::vector<ResizeHandle*> m_handles;
    QTimer* m_renderTimer = nullptr;
    std::unique_ptr<PageRendering> m_rendering;
    double m_gridMm = 0;
    int m_viewDpi = 203;
};
