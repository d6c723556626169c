#pragma once

#include "service/core/PrinterOutputSettings.h"
#include "service/engines/EngineTypes.h"

#include <QByteArray>
#include <QImage>

struct TPage;

// ESC/POS for receipt printers that print the dots they are sent. A job is:
//   ESC @                     reset
//   GS P 0 u                  vertical motion unit 1/u inch (u = dpi, or dpi/2 above 255)
//   GS v 0 0 xL xH yL yH ...  the raster in bands of at most 256 rows; blank runs as ESC J feeds
//   ESC J n ...               feed past the cutter (FeedMm of the printer's section)
//   GS V 0 | GS V 1           full or partial cut, when configured
//   ESC p 0 t1 t2             drawer pulse on pin 2, when configured
namespace EscPos {
inline constexpr int kMaxBandRows = 256;
// Blank runs shorter than this stay in the raster: a feed command would save nothing.
inline constexpr int kMinFeedRows = 8;
// Drawer pulse: on 2 x 25 ms, off 2 x 250 ms, the values drawer kick-out cables expect.
inline constexpr unsigned char kDrawerOnTime = 25;
inline constexpr unsigned char kDrawerOffTime = 250;
}   // namespace EscPos

// What encoding did besides the bytes.
struct TEscPosResult
{
    QByteArray bytes;
    int clippedDots = 0;   // dots cut off at the right (the image was wider than WidthDots)
};

// Encodes a 1-bit image (Format_Mono, index 1 black; see MonoImage.h) as one job.
TEscPosResult EncodeEscPos(const QImage& mono, const TPrinterOutputSettings& settings);

// Renders the page at the head's dpi and encodes it. A page wider than the head loses its
// right side (it is never scaled) and log gets a line saying by how many millimetres, and one
// for each text, shape or picture cut there. Throws PageRefusal for a symbol that would not print
// whole on the head (see CheckItemsOnGrid) and for a page of more than maxPageDots dots.
QByteArray EscPosForPage(const TPage& page, const TPrinterOutputSettings& settings, const TJobLog& log,
                         qint64 maxPageDots = kDefaultMaxPageDots);
