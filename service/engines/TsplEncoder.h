#pragma once

#include "service/core/PrinterOutputSettings.h"

#include <QByteArray>

struct TLabelBitmap;

// TSPL for label printers that print the dots they are sent. One label, each command a line
// ending in CR LF:
//   SIZE w mm,l mm                     the label
//   GAP g mm,0 mm | BLINE g mm,0 mm    media: gaps, black marks; GAP 0,0 for continuous
//   DIRECTION 0                        the printer's own direction (Rotate turns the bitmap)
//   REFERENCE x,y                      the calibration offsets to the right and down, in dots
//   DENSITY d  SPEED s                 darkness 0-15, inches per second
//   SET CUTTER / SET PEEL / SET TEAR   what follows each label (the printer keeps them: all set)
//   CLS                                the image buffer cleared
//   BITMAP 0,0,b,h,0,<b*h bytes>       the bitmap, rows of b bytes, overwrite mode
//   PRINT n                            the label n times
// TSPL's manual has a 0 bit print a dot and a 1 bit leave the label white, the other way round
// from ZPL: the bits go out so unless Invert=1 asks for the opposite.
namespace Tspl {
inline constexpr char kLineEnd[] = "\r\n";
}

// The printer's bytes for one label printed copies times.
QByteArray EncodeTspl(const TLabelBitmap& label, const TPrinterOutputSettings& settings, int copies);
