#pragma once

#include "format/LayoutHelpers.h"
#include "format/PixelUnits.h"   // ReferencePxToMm, MmToReferencePx

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

enum class TItemKind { Label, Rectangle, Circle, HorizontalLine, VerticalLine, Image, Symbol };

// One placed item. Positions and sizes are millimetres from the page's top left corner.
struct TPageItem
{
    TItemKind kind = TItemKind::Label;
    QString name;   // kind prefix + RandomName()
    // How messages name the item: its record, kind and content ("record 3 (barcode \"ABC-123\")").
    QString description;
    double leftMm = 0;
    double topMm = 0;
    double widthMm = 0;
    double heightMm = 0;

    // Label: its lines (already wrapped), font, colours and alignment inside the width.
    QStringList lines;
    QFont font;
    QColor textColor;
    QColor background;   // invalid: transparent
    TTextAlign align = TTextAlign::Left;
    double lineHeightPx = 0;
    double textWidthMm = 0;   // the widest line, which may be wider than the box
    bool fixedHeight = false;

    // Rectangle, circle, lines: pen width in reference pixels (0 is the thinnest line).
    QColor fillColor;
    int penWidth = 0;
    QColor penColor;

    // Image: the picture (null for an empty item), stretched to the box or at natural size.
    // Symbol: a QR code or barcode bitmap, painted module by module on the device's dot grid.
    QImage picture;
    bool stretch = false;
};

// The report page: paper in portrait terms, orientation, zero margins and the items.
struct TPage
{
    QString paperName = QStringLiteral("Custom");
    double paperWidthMm = 100;
    double paperLengthMm = 100;
    bool landscape = false;
    QList<TPageItem> items;

    // The page as laid out: width and length swap in landscape.
    QSizeF sizeMm() const
    {
        return landscape ? QSizeF(paperLengthMm, paperWidthMm) : QSizeF(paperWidthMm, paperLengthMm);
    }
};
