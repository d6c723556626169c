#pragma once

#include "designer/core/PaperSizes.h"

#include <QWidget>

// The band: the white page on which the items lie. Reports presses on the empty page.
class TQvBand : public QWidget
{
    Q_OBJECT
public:
    explicit TQvBand(QWidget* parent);
signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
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

    // A named paper brings its own size; Custom takes the given width and length.
    void setPaper(int paperSize, double customWidthMm, double customLengthMm);
    void setLandscape(bool landscape);

private:
    void applySize();

    TQvBand* m_band;
    int m_paperSize = kPaperCustom;
    bool m_landscape = false;
    double m_widthMm = 211;
    double m_lengthMm = 110;
};
