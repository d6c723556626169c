#pragma once

#include <QRectF>
#include <QSizeF>
#include <QWidget>

struct TemplateItem;

// A printable item on the band: keeps one item's box in millimetres and lies over it at the
// band's scale. The band shows the page as the service draws it, so the widget is a hit target
// that paints nothing of its own; only an item the page could not draw is painted here.
class TQvPrintable : public QWidget
{
    Q_OBJECT
public:
    explicit TQvPrintable(QWidget* band);

    // The design item shown; 0 for a widget that shows no item of a design.
    int itemId() const { return m_itemId; }
    void setItemId(int id) { m_itemId = id; }
    // Every value of the item, as after an update from its property sheet; the object name
    // must already be the item's name.
    virtual void showItem(const TemplateItem& item) = 0;

    double leftMm() const { return m_leftMm; }
    double topMm() const { return m_topMm; }
    double widthMm() const { return m_widthMm; }
    double heightMm() const { return m_heightMm; }
    void setLeftMm(double mm);
    void setTopMm(double mm);
    void setWidthMm(double mm);
    void setHeightMm(double mm);

    void setPositionMm(double leftMm, double topMm);

    // The box the item takes in print when it differs from its own (a text sized by the
    // service's font, a symbol on the printer's dot grid); an empty size goes back to its own.
    void setPrintedSizeMm(const QSizeF& size);
    QSizeF printedSizeMm() const { return m_printedSizeMm; }
    // The box the view shows for the item: its place, and its printed size where there is one.
    QRectF boxMm() const;
    // The page draws the item, so the widget paints nothing of it.
    void setDrawnByPage(bool drawn);
    bool drawnByPage() const { return m_drawnByPage; }
    // The service would refuse the item: the widget paints it as before, marked.
    void setRenderFault(bool fault);
    bool renderFault() const { return m_renderFault; }
    // The view's zoom, which the band sets on its items: 1 shows the screen's own pixels per
    // millimetre. Places the widget again at the new scale.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Screen pixels per millimetre on the band: the screen's resolution times the view's zoom.
    double pxPerMm() const;

    // The selection: an outline the band draws around the box, never over the item.
    void setFrameShown(bool shown);
    bool frameShown() const { return m_frameShown; }
    // A dashed mark around an item that reaches outside the page: it would be cut in print.
    void setOutsidePage(bool outside);
    bool outsidePage() const { return m_outsidePage; }

protected:
    // Size in pixels chosen by the item itself (automatic size); converted to millimetres.
    void setSizePixels(const QSize& size);
    virtual void paintContent(QPainter& painter) = 0;
    void paintEvent(QPaintEvent* event) final;

private:
    void syncGeometry();
    void updateBand();
    void refreshToolTip();

    int m_itemId = 0;
    double m_zoom = 1;
    double m_leftMm = 0;
    double m_topMm = 0;
    double m_widthMm = 0;
    double m_heightMm = 0;
    bool m_frameShown = false;
    bool m_outsidePage = false;
    QSizeF m_printedSizeMm;
    bool m_drawnByPage = false;
    bool m_renderFault = false;
};
