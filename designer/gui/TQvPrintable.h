#pragma once

#include <QWidget>

struct TemplateItem;

// A printable item on the band: shows one item of the design, keeping its box in millimetres
// and showing it at the screen's pixels per inch.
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

    // The selection frame: red, two pixels, all four sides.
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

    int m_itemId = 0;
    double m_leftMm = 0;
    double m_topMm = 0;
    double m_widthMm = 0;
    double m_heightMm = 0;
    bool m_frameShown = false;
    bool m_outsidePage = false;
};
