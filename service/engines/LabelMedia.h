#pragma once

#include "service/core/PrinterOutputSettings.h"
#include "service/engines/EngineTypes.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

class TPrinterChoice;
struct TPage;

// What a label printer (zpl, tspl) gets of a page: the page's dots (MonoImage.h) laid on a
// canvas the size of the label, turned as the settings say, and the label's size and home
// that the language's own commands state beside the bitmap.
struct TLabelBitmap
{
    QImage dots;          // Format_Mono, index 1 black; as wide and as long as the label
    double widthMm = 0;   // the label as SIZE / ^PW state it
    double lengthMm = 0;
    int homeXDots = 0;   // positive calibration offsets (^LH, REFERENCE); negative ones are
    int homeYDots = 0;   // already in the dots, which moved up or left
};

// Millimetres as whole dots of the printer's grid, rounded as the page renderer rounds.
int LabelDots(double mm, int dpi);

// The label's size for a page whose paper is that wide and long (portrait terms): the settings'
// LabelWidthMm and LabelLengthMm, or the paper's where they are 0.
QSizeF LabelSizeMm(const TPrinterOutputSettings& settings, double paperWidthMm, double paperLengthMm);

// Empty when a paper that wide fits on the label printer; else the message saying why not
// (a job asking for it is answered "-2"). Empty for printers that are no label printers.
QString LabelWidthError(const TPrinterOutputSettings& settings, double paperWidthMm);
// The same for the printer a job's header chose. Empty when the printer cannot be had now:
// the job then fails when it prints, with the reason.
QString LabelWidthError(const TPrinterChoice& choice, double paperWidthMm);

// The label of a page whose dots are pageDots (the page as laid out; a landscape page is turned
// a quarter turn anticlockwise, as CUPS turns it, so that its paper width lies across the head).
// paperMm: the paper in portrait terms. Throws std::runtime_error with LabelWidthError's message
// when the paper is wider than the label. A page longer than the label loses its bottom, and
// log gets a line saying by how much.
TLabelBitmap LabelBitmapOf(const QImage& pageDots, QSizeF paperMm, bool landscape,
                           const TPrinterOutputSettings& settings, const TJobLog& log);
TLabelBitmap LabelBitmapForPage(const TPage& page, const TPrinterOutputSettings& settings, const TJobLog& log);

// The label's rows one after the other in whole bytes, the leftmost dot in the highest bit.
// setBitIsBlack false sends every bit the other way round, the bits past the label's width too
// (they stay white either way).
QByteArray LabelRows(const TLabelBitmap& label, bool setBitIsBlack);

// The copies one label is printed: the job's own number when it gives one (TPrintSettings::copies),
// else the printer's Copies setting.
int LabelCopiesFor(const TPrinterOutputSettings& output, const TPrintSettings& settings);

// The printer's bytes for the label, in its language (ZplEncoder.h, TsplEncoder.h).
QByteArray EncodeLabel(const TLabelBitmap& label, const TPrinterOutputSettings& settings, int copies);
QByteArray LabelForPage(const TPage& page, const TPrinterOutputSettings& settings, int copies, const TJobLog& log);
