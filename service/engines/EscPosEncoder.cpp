/*
 * Turns a page into one ESC/POS job: the page is checked and rendered to a 1-bit image, then
 * scanned from top to bottom. Long blank runs become paper feeds and the rows between them raster
 * bands, all appended through one writer to the result's byte array. Feeds count in the motion
 * unit sent at the start, so that command has to come before the first feed. Rows that do not fill
 * a unit are handed back and printed as blank raster, which keeps the page's length exact.
 */
#include "service/engines/EscPosEncoder.h"

#include "service/engines/MonoImage.h"
#include "service/engines/PageFit.h"
#include "service/engines/TPage.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr char kEsc = 0x1b;
constexpr char kGs = 0x1d;
constexpr int kMaxFeedUnits = 255;

// The vertical motion unit as a fraction of an inch that fits GS P's byte, and how many dots
// one unit is.
struct TMotionUnit
{
    int perInch;
    int dots;
};
// Rounds up to the fewest dots per unit that keep perInch within 255: 203 dpi gives {203, 1}, 300
// dpi gives {150, 2}. dpi must be at least 1, or the division is by zero.
TMotionUnit motionUnitOf(int dpi)
{
    const int dots = (dpi + 254) / 255;
    return {dpi / dots, dots};
}

class TEscPosWriter
{
public:
    TEscPosWriter(QByteArray& out, TMotionUnit unit) : m_out(out), m_unit(unit) {}

    void bytes(std::initializer_list<int> values)
    {
        for (int value : values)
            m_out.append(char(value));
    }

    // Feeds as many rows as whole motion units allow; returns the rows left over.
    int feed(int rows)
    {
        // At 300 dpi (2 dots a unit) 601 rows make 300 units, sent as 255 and 45, and 1 row is
        // returned.
        int units = rows / m_unit.dots;
        while (units > 0) {
            const int step = std::min(units, kMaxFeedUnits);
            bytes({kEsc, 'J', step});
            units -= step;
        }
        return rows % m_unit.dots;
    }

    // GS v 0: rows first..first+count-1 of the image, bytesPerRow bytes each, bits past
    // widthDots cleared.
    void raster(const QImage& mono, int first, int count, int bytesPerRow, int widthDots)
    {
        bytes({kGs, 'v', '0', 0, bytesPerRow & 0xff, bytesPerRow >> 8, count & 0xff, count >> 8});
        const int fullBytes = widthDots / 8;
        // For 12 dots the mask is 0xf0, keeping the 4 leftmost pixels. For a multiple of 8 it is
        // 0, but then no partial byte is written.
        const uchar lastMask = uchar(0xff00 >> (widthDots % 8));
        for (int y = first; y < first + count; ++y) {
            const uchar* row = mono.constScanLine(y);
            m_out.append(reinterpret_cast<const char*>(row), fullBytes);
            if (fullBytes < bytesPerRow)
                m_out.append(char(row[fullBytes] & lastMask));
        }
    }

private:
    QByteArray& m_out;
    TMotionUnit m_unit;
};

bool rowBlank(const QImage& mono, int y, int widthDots)
{
    const uchar* row = mono.constScanLine(y);
    const int fullBytes = widthDots / 8;
    for (int i = 0; i < fullBytes; ++i)
        if (row[i])
            return false;
    return widthDots % 8 == 0 || (row[fullBytes] & uchar(0xff00 >> (widthDots % 8))) == 0;
}
}   // namespace

TEscPosResult EncodeEscPos(const QImage& mono, const TPrinterOutputSettings& settings)
{
    TEscPosResult result;
    const int widthDots = std::min(mono.width(), settings.widthDots);
    result.clippedDots = mono.width() - widthDots;
    const int bytesPerRow = (widthDots + 7) / 8;
    const TMotionUnit unit = motionUnitOf(settings.dpi);

    QByteArray& out = result.bytes;
    out.reserve(qsizetype(bytesPerRow) * mono.height() + 64);
    TEscPosWriter writer(out, unit);
    // The reset comes first because it would also undo the motion unit set next.
    writer.bytes({kEsc, '@'});
    writer.bytes({kGs, 'P', 0, unit.perInch});

    const int height = mono.height();
    int y = 0;
    while (y < height) {
        // A band: rows up to the next blank run long enough to feed over, at most 256 rows.
        int blankEnd = y;
        while (blankEnd < height && rowBlank(mono, blankEnd, widthDots))
            ++blankEnd;
        const int blankRows = blankEnd - y;
        if (blankRows >= EscPos::kMinFeedRows || blankEnd == height) {
            const int left = writer.feed(blankRows);
            // With 2 dots a unit, 9 blank rows feed 8 and leave y on the ninth, which opens the
            // next band.
            y = blankEnd - left;   // rows a unit cannot cover go out as raster
            if (left == 0)
                continue;
        }
        int end = y;
        int blankRun = 0;
        while (end < height && end - y < EscPos::kMaxBandRows) {
            blankRun = rowBlank(mono, end, widthDots) ? blankRun + 1 : 0;
            ++end;
            if (blankRun >= EscPos::kMinFeedRows) {
                // Gives the blank run back, so that the next pass measures it in full and feeds
                // it.
                end -= blankRun;
                break;
            }
        }
        // A band that opens with kMinFeedRows blank rows shrinks to nothing; taking one row keeps
        // the loop advancing.
        if (end == y)
            end = y + 1;
        writer.raster(mono, y, end - y, bytesPerRow, widthDots);
        y = end;
    }

    // 10 mm at 203 dpi is 80 rows. A remainder smaller than one unit is dropped here.
    const int cutterRows = int(std::lround(settings.feedMm / 25.4 * settings.dpi));
    writer.feed(cutterRows);
    if (settings.cut == TPaperCut::Full)
        writer.bytes({kGs, 'V', 0});
    else if (settings.cut == TPaperCut::Partial)
        writer.bytes({kGs, 'V', 1});
    if (settings.drawer)
        writer.bytes({kEsc, 'p', 0, EscPos::kDrawerOnTime, EscPos::kDrawerOffTime});
    return result;
}

QByteArray EscPosForPage(const TPage& page, const TPrinterOutputSettings& settings, const TJobLog& log,
                         qint64 maxPageDots)
{
    // Comes before rendering, so that an oversized page is refused before its image is built.
    CheckPageDots(page.sizeMm(), settings.dpi, maxPageDots);
    CheckItemsOnGrid(page, settings.dpi, log, settings.widthDots, settings.printerName);
    const QImage mono = RenderMonoPage(page, settings.dpi, maxPageDots);
    TEscPosResult result = EncodeEscPos(mono, settings);
    if (result.clippedDots > 0 && log)
        log(QStringLiteral("The page is %1 mm wider than the head of \"%2\" (%3 dots at %4 dpi): "
                           "its right side is cut off")
                .arg(result.clippedDots * 25.4 / settings.dpi, 0, 'f', 1)
                .arg(settings.printerName)
                .arg(settings.widthDots)
                .arg(settings.dpi));
    return std::move(result.bytes);
}
