#pragma once

#include "designer/core/ItemKind.h"
#include "designer/gui/TQvPrintable.h"

// Rectangle, circle (the ellipse filling the box), vertical or horizontal line.
class TQvShape : public TQvPrintable
{
    Q_OBJECT
public:
    enum ShapeType { stRectangle, stCircle, stVertLine, stHorLine };

    TQvShape(QWidget* band, ShapeType type);
    // The shape an item of that kind shows: rectangle, circle or one of the lines.
    static ShapeType shapeTypeOf(TQvItemKind kind);

    void showItem(const TemplateItem& item) override;

    ShapeType shapeType() const { return m_type; }
    TColor brushColor() const { return m_brushColor; }
    void setBrushColor(TColor color);
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);
    TColor penColor() const { return m_penColor; }
    void setPenColor(TColor color);

protected:
    void paintContent(QPainter& painter) override;

private:
    ShapeType m_type;
    TColor m_brushColor = clWhite;
    int m_penWidth = 1;
    TColor m_penColor = clBlack;
};
