#pragma once

#include "service/engines/EngineTypes.h"

#include <QRectF>
#include <QString>

struct TPage;
struct TPageItem;

// Whether a page's items print whole. A QR code or barcode cut at an edge cannot be read, so a
// symbol that leaves its area refuses the job ("-3"); a text, shape or picture that leaves it is
// printed cut as before, with one log line naming it.

// How the messages name an item: its record (counted from 1 among the job's item records), its
// kind and the start of its content: record 3 (barcode "ABC-123").
QString RecordItemName(int recordNumber, const QString& kind, const QString& content = {});

// Where an item must stay, in millimetres from the page's top left corner.
struct PrintArea
{
    double widthMm = 0;
    double heightMm = 0;   // 0: no lower edge (a ticket grows with its rows)
    QString name;          // "the 58 mm roll", "the 80 x 60 mm page"
};
PrintArea PageArea(const TPage& page);

// Whether anything of the item reaches the paper: not a label of blanks without a background,
// nor a picture that could not be had.
bool PrintsSomething(const TPageItem& item);
bool HasVisibleItem(const TPage& page);

// The box an item covers on paper: a label's lines may run wider than its box.
QRectF ItemExtentMm(const TPageItem& item);

// Where box leaves area: "runs 4.3 mm past the right edge of the 58 mm roll"; empty when inside.
QString OutsideText(const QRectF& boxMm, const PrintArea& area);

// The items of a laid-out page against area: the message of the first symbol that leaves it
// (empty when none does); every other item that leaves it is named once in log.
QString CheckItemsFit(const TPage& page, const PrintArea& area, const TJobLog& log);

// The symbols as they land on the dot grid at dotsPerInch (each module a whole number of dots,
// which may make a symbol a little wider than laid out), within the page and, for a printer with
// a printable width (printableWidthDots above 0), within that: throws PageRefusal ("-3") for the
// first that does not print whole. Other items past the printable width are named in log.
void CheckItemsOnGrid(const TPage& page, double dotsPerInch, const TJobLog& log = {}, int printableWidthDots = 0,
                      const QString& printerName = {});
