#pragma once

#include "service/engines/PageBudget.h"

#include <QImage>

struct TPage;

// 1-bit pages for printers that print dots, not PDF: QImage::Format_Mono whose colour index 1
// is black, so that a set bit is a printed dot.

// The page at dotsPerInch as dots: pictures by error diffusion, everything else (text, shapes,
// symbols already on the dot grid) by a threshold at half grey. A page of more than maxPageDots
// dots throws PageRefusal before any image exists.
QImage RenderMonoPage(const TPage& page, int dotsPerInch, qint64 maxPageDots = kDefaultMaxPageDots);

// page: the page as rendered (white background). pictureLayer: the same size, the page's
// pictures alone on a transparent background, or a null image when the page has none. A dot
// belongs to a picture where the layer covers it and nothing was painted over it on the page.
QImage ToMonoImage(const QImage& page, const QImage& pictureLayer);

// An empty Format_Mono image of that size, all white, with index 1 black.
QImage BlankMonoImage(int width, int height);
