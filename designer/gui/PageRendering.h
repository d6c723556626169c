#pragma once

// The page of a design laid out and drawn by the service's own engine, as it prints: fonts and
// font substitutes, symbol sizes on the printer's dot grid and the printed stacking order.

#include "designer/core/DesignModel.h"

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <map>
#include <set>

struct PageRendering
{
    QImage image;   // the page at dotsPerInch; null when nothing could be laid out
    int dotsPerInch = 0;
    // Items the page shows, with the size they take in print.
    std::map<int, QSizeF> printedSizeMm;
    // Items the service refuses; their widgets draw them, marked.
    std::set<int> refused;
};

// The dots a symbol bitmap of the service's renderers takes on a printer of that resolution:
// its modules snap to whole dots (PaintSymbolOnGrid), so the size is not the bitmap's scaled.
QSize SymbolDotsOnGrid(const QImage& bitmap, int dotsPerInch);
inline double DotsToMm(int dots, int dotsPerInch)
{
    return dots * 25.4 / dotsPerInch;
}

// The job text a page sends for the design: the exported records joined by "&".
QString DesignJobText(const DesignModel::State& state);

// The same with each picture the designer has loaded pointing at that file instead of its URL:
// what the preview renders, so that it never waits for a download the designer already made.
// A picture without a file keeps its URL, as the service would fetch it.
QString DesignJobTextWithPictures(const DesignModel::State& state, const std::function<QString(int id)>& pictureFile);

// pictureFile gives the local file the designer loaded for a picture item, or empty: a picture
// without one is left to its widget, so that drawing the page never waits for a download.
PageRendering RenderDesign(const DesignModel::State& state, const std::function<QString(int id)>& pictureFile,
                           int dotsPerInch);
