#pragma once

#include <QWidget>

// One of the squares around the selected item that resize it: it names the edges of the box
// it moves. The window handles its mouse; the handle only shows itself.
class ResizeHandle : public QWidget
{
    Q_OBJECT
public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };
    static constexpr int kSizePx = 7;

    ResizeHandle(QWidget* band, int edges);
    int edges() const { return m_edges; }
    // Centred on its point of the box (in band pixels).
    void placeOn(const QRect& box);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_edges;
};
