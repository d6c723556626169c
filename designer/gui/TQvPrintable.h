#pragma once

#include <QWidget>

// A printable item on the band: keeps its box in millimetres and shows it at the screen's
// pixels per inch. Moving it in pixels sets the millimetres the pixels stand for.
class TQvPrintable : public QWidget
{
    Q_OBJECT
public:
    explicit TQvPrintable(QWidget* band);

    double leftMm() const { return m_leftMm; }
    double topMm() const { return m_topMm; }
    double widthMm() const { return m_widthMm; }
    double heightMm() const { return m_heightMm; }
    void setLeftMm(double mm);
    void setTopMm(double mm);
    void setWidthMm(double mm);
    void setHeightMm(double mm);

    // Position in whole pixels relative to the band, as dragging sets it.
    void movePixels(const QPoint& topLeft);

    // The selection frame: red, two pixels, all four sides.
    void setFrameShown(bool shown);
    bool frameShown() const { return m_frameShown; }

protected:
    // Size in pixels chosen by the item itself (automatic size); converted to millimetres.
    void setSizePixels(const QSize& size);
    virtual void paintContent(QPainter& painter) = 0;
    void paintEvent(QPaintEvent* event) final;

private:
    void syncGeometry();

    double m_leftMm = 0;
    double m_topMm = 0;
    double m_widthMm = 0;
    double m_heightMm = 0;
    bool m_frameShown = false;
};
