/*
 * Turns one label bitmap and the printer's settings into the complete TSPL byte stream for a print
 * job. The set-up commands go out first, then the cleared buffer, the raw rows and the print
 * command, since the rows are drawn with whatever size and origin is already in force. Nothing is
 * kept between calls, so each job carries its full set-up.
 */
#include "service/engines/TsplEncoder.h"

#include "service/engines/LabelMedia.h"

#include <array>

namespace {
// Millimetres as TSPL reads them: a point, at most two decimals, no trailing zeros.
QByteArray mm(double value)
{
    // Fixed notation always leaves a point, which stops the trimming before it reaches
    // whole-number zeros: 100 becomes "100.00", then "100." and "100", while 2.5 gives "2.5".
    QByteArray text = QByteArray::number(value, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

// What follows each label: the cutter after every label, the peeler, or the tear bar. The
// printer keeps these between jobs, so each job states all of them.
struct TAfterLines
{
    TLabelAfter after;
    std::array<const char*, 3> lines;
};
// In each row the chosen way comes last, after the lines for the other two.
constexpr std::array kAfterLines{
    TAfterLines{TLabelAfter::Tear, {"SET CUTTER OFF", "SET PEEL OFF", "SET TEAR ON"}},
    TAfterLines{TLabelAfter::Cut, {"SET PEEL OFF", "SET TEAR ON", "SET CUTTER 1"}},
    TAfterLines{TLabelAfter::Peel, {"SET CUTTER OFF", "SET TEAR OFF", "SET PEEL ON"}},
};
}   // namespace

QByteArray EncodeTspl(const TLabelBitmap& label, const TPrinterOutputSettings& settings, int copies)
{
    const int width = label.dots.width();
    const int length = label.dots.height();
    const int bytesPerRow = (width + 7) / 8;
    const QByteArray rows = LabelRows(label, settings.label.invert);
    const auto line = [](QByteArray& out, const QByteArray& command) { out += command + Tspl::kLineEnd; };

    QByteArray out;
    out.reserve(rows.size() + 256);
    line(out, "SIZE " + mm(label.widthMm) + " mm," + mm(label.lengthMm) + " mm");
    switch (settings.label.media) {
    case TLabelMedia::Gap:
        line(out, "GAP " + mm(settings.label.gapMm) + " mm,0 mm");
        break;
    case TLabelMedia::Mark:
        line(out, "BLINE " + mm(settings.label.gapMm) + " mm,0 mm");
        break;
    case TLabelMedia::Continuous:
        line(out, "GAP 0,0");
        break;
    }
    line(out, "DIRECTION 0");
    line(out, "REFERENCE " + QByteArray::number(label.homeXDots) + ',' + QByteArray::number(label.homeYDots));
    line(out, "DENSITY " + QByteArray::number(LabelDarknessOf(settings)));
    line(out, "SPEED " + QByteArray::number(settings.label.speed));
    for (const TAfterLines& row : kAfterLines)
        if (row.after == settings.label.after)
            for (const char* command : row.lines)
                line(out, command);
    line(out, "CLS");
    // The pixel bytes must follow the last comma directly and may themselves contain CR LF, so the
    // printer finds their end by count, bytesPerRow times length, not by a line end.
    out += "BITMAP 0,0," + QByteArray::number(bytesPerRow) + ',' + QByteArray::number(length) + ",0,";
    out += rows;
    out += Tspl::kLineEnd;
    line(out, "PRINT " + QByteArray::number(std::max(1, copies)));
    return out;
}
