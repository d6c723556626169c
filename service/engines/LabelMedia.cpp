/*
 * Turns a laid-out page into the bytes a label printer takes. LabelForPage runs the whole path:
 * the paper width is checked, the page is rendered to 1-bit dots, LabelBitmapOf lays these on a
 * canvas of the label's size, turns and shifts them, and EncodeLabel writes the result in the
 * printer's language. LabelRows gives the dots as packed rows. In the bitmaps a set bit is black,
 * and bits beyond a row's width are kept clear because the shift works on whole bytes.
 */
#include "service/engines/LabelMedia.h"

#include "service/engines/MonoImage.h"
#include "service/engines/PrinterChoice.h"
#include "service/engines/TPage.h"
#include "service/engines/TsplEncoder.h"
#include "service/engines/ZplEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace {
bool dotAt(const uchar* row, int x)
{
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

void setDot(uchar* row, int x)
{
    row[x >> 3] |= uchar(0x80 >> (x & 7));
}

// A quarter turn anticlockwise: the page's right edge becomes its top.
QImage turnedAnticlockwise(const QImage& dots)
{
    // Dot (x, y) goes to column y of row width - 1 - x: on a page 3 dots wide and 2 high, (2, 0)
    // lands on (0, 0) and (0, 1) on (1, 2).
    QImage turned = BlankMonoImage(dots.height(), dots.width());
    const int width = dots.width();
    for (int y = 0; y < dots.height(); ++y) {
        const uchar* in = dots.constScanLine(y);
        for (int x = 0; x < width; ++x)
            if (dotAt(in, x))
                setDot(turned.scanLine(width - 1 - x), y);
    }
    return turned;
}

QImage turnedHalf(const QImage& dots)
{
    QImage turned = BlankMonoImage(dots.width(), dots.height());
    const int width = dots.width();
    const int height = dots.height();
    for (int y = 0; y < height; ++y) {
        const uchar* in = dots.constScanLine(y);
        uchar* out = turned.scanLine(height - 1 - y);
        for (int x = 0; x < width; ++x)
            if (dotAt(in, x))
                setDot(out, width - 1 - x);
    }
    return turned;
}

// The dots moved left by left and up by up dots; what moves off the canvas is lost.
QImage movedUpLeft(const QImage& dots, int left, int up)
{
    QImage moved = BlankMonoImage(dots.width(), dots.height());
    const int width = dots.width();
    const int bytes = int((width + 7) / 8);
    // A shift of 11 dots is 1 whole byte and 3 bits: out[0] is in[1] shifted left by 3, its low
    // end filled with the top 3 bits of in[2]. Past the row's last byte zeros come in, which are
    // white.
    const int whole = left / 8;
    const int bits = left % 8;
    for (int y = up; y < dots.height(); ++y) {
        const uchar* in = dots.constScanLine(y);
        uchar* out = moved.scanLine(y - up);
        for (int i = 0; i + whole < bytes; ++i) {
            const int next = i + whole + 1 < bytes ? in[i + whole + 1] : 0;
            out[i] = uchar((in[i + whole] << bits) | (bits ? next >> (8 - bits) : 0));
        }
    }
    return moved;
}

QString mm(double value)
{
    return QString::number(value, 'f', 1);
}
}   // namespace

int LabelDots(double mm, int dpi)
{
    // 50 mm at 203 dpi is 399.6 dots, which gives 400.
    return int(std::lround(mm / 25.4 * dpi));
}

QSizeF LabelSizeMm(const TPrinterOutputSettings& settings, double paperWidthMm, double paperLengthMm)
{
    return QSizeF(settings.label.widthMm > 0 ? settings.label.widthMm : paperWidthMm,
                  settings.label.lengthMm > 0 ? settings.label.lengthMm : paperLengthMm);
}

QString LabelWidthError(const TPrinterOutputSettings& settings, double paperWidthMm)
{
    // Compared in whole dots, so an excess that rounds away still fits: 50.04 mm and 50 mm are
    // both 400 dots at 203 dpi. A label width of 0 stands for the paper's own width, so there is
    // nothing to compare.
    if (!IsLabelLanguage(settings.language) || settings.label.widthMm <= 0 ||
        LabelDots(paperWidthMm, settings.dpi) <= LabelDots(settings.label.widthMm, settings.dpi))
        return {};
    return QStringLiteral("The paper is %1 mm wide, wider than the %2 mm label of \"%3\" (LabelWidthMm of "
                          "[Printer:%3] in config.ini)")
        .arg(mm(paperWidthMm), mm(settings.label.widthMm), settings.printerName);
}

QString LabelWidthError(const TPrinterChoice& choice, double paperWidthMm)
{
    QString printer;
    try {
        printer = choice.printerName();
    } catch (const std::exception&) {
        return {};
    }
    return LabelWidthError(PrinterOutputSettingsFor(choice.printSettings().printerOutputs, printer), paperWidthMm);
}

TLabelBitmap LabelBitmapOf(const QImage& pageDots, QSizeF paperMm, bool landscape,
                           const TPrinterOutputSettings& settings, const TJobLog& log)
{
    if (const QString error = LabelWidthError(settings, paperMm.width()); !error.isEmpty())
        throw std::runtime_error(error.toStdString());
    // paperMm is in portrait terms, so the dots of a landscape page have to be turned before they
    // are laid on the label.
    const QImage page = landscape ? turnedAnticlockwise(pageDots) : pageDots;
    const QSizeF labelMm = LabelSizeMm(settings, paperMm.width(), paperMm.height());
    TLabelBitmap label;
    label.widthMm = labelMm.width();
    label.lengthMm = labelMm.height();
    const int dpi = settings.dpi;
    const int width = std::max(1, LabelDots(label.widthMm, dpi));
    const int length = std::max(1, LabelDots(label.lengthMm, dpi));
    label.dots = BlankMonoImage(width, length);

    // The page from the label's top left corner; rounding may leave it a dot wider than the label.
    const int rows = std::min(page.height(), length);
    const int used = std::min(page.width(), width);
    const qsizetype usedBytes = (used + 7) / 8;
    // Clears the dots right of the used width that share its last byte. With 799 dots used, 100
    // bytes are copied and the mask is 0xfe, which drops the lowest bit; left in, movedUpLeft
    // could shift it into view.
    const uchar lastMask = used % 8 ? uchar(0xff00 >> (used % 8)) : uchar(0xff);
    for (int y = 0; y < rows; ++y) {
        uchar* out = label.dots.scanLine(y);
        std::memcpy(out, page.constScanLine(y), size_t(usedBytes));
        out[usedBytes - 1] &= lastMask;
    }
    if (page.height() > length && log)
        log(QStringLiteral("The page is %1 mm longer than the %2 mm label of \"%3\": its bottom is cut off")
                .arg(mm((page.height() - length) * 25.4 / dpi), mm(label.lengthMm), settings.printerName));

    // The turn comes before the shift, so the offsets apply to the label as it is printed. The
    // whole canvas turns, which puts a page shorter than the label at the label's far end.
    if (settings.label.rotate == 180)
        label.dots = turnedHalf(label.dots);
    // The home of ^LH and REFERENCE takes no negative values: a shift up or left moves the dots.
    const int offsetX = LabelDots(settings.label.offsetXMm, dpi);
    const int offsetY = LabelDots(settings.label.offsetYMm, dpi);
    label.homeXDots = std::max(0, offsetX);
    label.homeYDots = std::max(0, offsetY);
    // Each axis is handled on its own: an X offset of -2 mm at 203 dpi leaves homeXDots at 0 and
    // moves the dots left by 16, while a positive Y offset still goes to homeYDots.
    if (offsetX < 0 || offsetY < 0)
        label.dots = movedUpLeft(label.dots, std::max(0, -offsetX), std::max(0, -offsetY));
    return label;
}

TLabelBitmap LabelBitmapForPage(const TPage& page, const TPrinterOutputSettings& settings, const TJobLog& log)
{
    // Checked before the page is rendered: a page too wide for the label is never drawn.
    if (const QString error = LabelWidthError(settings, page.paperWidthMm); !error.isEmpty())
        throw std::runtime_error(error.toStdString());
    return LabelBitmapOf(RenderMonoPage(page, settings.dpi), QSizeF(page.paperWidthMm, page.paperLengthMm),
                         page.landscape, settings, log);
}

QByteArray LabelRows(const TLabelBitmap& label, bool setBitIsBlack)
{
    const int width = label.dots.width();
    const int height = label.dots.height();
    // QImage pads its scan lines to 4 bytes, so rows are copied one by one without the padding: 50
    // dots take 7 bytes of an 8-byte scan line.
    const qsizetype rowBytes = (width + 7) / 8;
    QByteArray rows(rowBytes * height, Qt::Uninitialized);
    const uchar lastMask = width % 8 ? uchar(0xff00 >> (width % 8)) : uchar(0xff);
    for (int y = 0; y < height; ++y) {
        char* out = rows.data() + rowBytes * y;
        std::memcpy(out, label.dots.constScanLine(y), size_t(rowBytes));
        out[rowBytes - 1] = char(out[rowBytes - 1] & lastMask);
        if (!setBitIsBlack)
            for (qsizetype i = 0; i < rowBytes; ++i)
                out[i] = char(~out[i]);
    }
    return rows;
}

int LabelCopiesFor(const TPrinterOutputSettings& output, const TPrintSettings& settings)
{
    return settings.copies > 0 ? settings.copies : output.label.copies;
}

QByteArray EncodeLabel(const TLabelBitmap& label, const TPrinterOutputSettings& settings, int copies)
{
    // Whatever is not Tspl is written as ZPL, so the caller has to know already that the printer
    // is a label printer.
    if (settings.language == TOutputLanguage::Tspl)
        return EncodeTspl(label, settings, copies);
    return EncodeZpl(label, settings, copies);
}

QByteArray LabelForPage(const TPage& page, const TPrinterOutputSettings& settings, int copies, const TJobLog& log)
{
    return EncodeLabel(LabelBitmapForPage(page, settings, log), settings, copies);
}
