#pragma once

#include "designer/core/PaperSizes.h"

#include <QImage>
#include <QWidget>

// The band: the white page on which the items lie. It shows the page as the service draws it,
// the snap grid, and around the items the selection outline and the outside-page mark.
// Reports presses on the empty page.
class TQvBand : public QWidget
{
    Q_OBJECT
public:
    explicit TQvBand(QWidget* parent);

    // The view's zoom: 1 shows the page at the screen's own pixels per millimetre.
    double zoom() const { return m_zoom; }
    // The page as printed, filling the band whatever its resolution; a null image shows white.
    void setPageImage(const QImage& image);
    const QImage& pageImage() const { return m_pageImage; }
    // 0 shows no grid.
    void setGridMm(double gridMm);
    double gridMm() const { return m_gridMm; }

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TQvReport;
    void paintGrid(QPainter& painter);

    double m_zoom = 1;
    double m_gridMm = 0;
    QImage m_pageImage;
};

// The page: paper size, orientation and size in millimetres; its one band covers it.
class TQvReport : public QWidget
{
    Q_OBJECT
public:
    explicit TQvReport(QWidget* parent);

    TQvBand* band() const { return m_band; }
    int paperSize() const { return m_paperSize; }
    bool landscape() const { return m_landscape; }
    double pageWidthMm() const { return m_widthMm; }
    double pageLengthMm() const { return m_lengthMm; }
    // The page as laid out: width and length swap in landscape.
    QSizeF pageSizeMm() const;

    // A named paper brings its own size; Custom takes the given width and length.
    void setPaper(int paperSize, double customWidthMm, double customLengthMm);
    void setLandscape(bool landscape);
    // Scales the page and every item on it; kept between kMinZoom and kMaxZoom.
    void setZoom(double zoom);
    double zoom() const { return m_band->zoom(); }

    static constexpr double kMinZoom = 0.1;
    static constexpr double kMaxZoom = 8;

private:
    void applySize();

    TQvBand* m_band;
    int m_paperSize = kPaperCustom;
    bool m_landscape = false;
    double m_widthMm = 211;
    double m_lengthMm = 110;
};
