/*
 * Draws a laid-out page through one routine, PaintPage, whether the painter works on an image, a
 * PDF or a device the caller supplies. Items are laid out in reference pixels, 96 to the inch, and
 * the painter's scale enlarges them; symbols drop that scale and are filled in whole device dots
 * so that their modules stay even. Images and PDFs are checked against the dot budget before they
 * are created. The PNG functions render an image first, then write it as grey if no pixel has
 * colour and as a colour PNG otherwise.
 */
#include "service/engines/PageRenderer.h"

#include "service/engines/GreyPng.h"
#include "service/engines/JobCancel.h"
#include "service/engines/TPage.h"
#include "service/engines/TextMetrics.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>

#include <numeric>
#include <stdexcept>

namespace {
// The result does not depend on the device: PaintPage's scale of dotsPerInch / 96 turns it into
// dots.
QRectF boxPx(const TPageItem& item)
{
    return QRectF(MmToReferencePx(item.leftMm), MmToReferencePx(item.topMm), MmToReferencePx(item.widthMm),
                  MmToReferencePx(item.heightMm));
}

// A pen in reference pixels; width 0 is the thinnest line the device can draw.
QPen shapePen(const TPageItem& item)
{
    QPen pen(item.penColor);
    pen.setWidthF(item.penWidth);
    // A cosmetic pen ignores the painter's scale, so width 0 stays one device dot thick, while
    // other widths grow with the resolution.
    pen.setCosmetic(item.penWidth == 0);
    pen.setJoinStyle(Qt::MiterJoin);
    // Flat caps end a line exactly at its end points; square ones would add half the pen's width
    // at both ends.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void paintLabel(QPainter& painter, const TPageItem& item)
{
    const QRectF box = boxPx(item);
    // The background fills the box alone, so text that runs on past its sides stands on whatever
    // was painted before.
    if (item.background.isValid())
        painter.fillRect(box, item.background);
    painter.save();
    // A fixed height cuts off lines below it; sideways nothing is cut: a line may be wider than
    // the box when the box is too narrow to wrap in, and then it runs on across the page.
    if (item.fixedHeight) {
        // The device's area is mapped back into reference pixels because the clip is set under the
        // painter's scale. Its left side and width make the clip span the whole device, while top
        // and height come from the box.
        const QRectF device =
            painter.transform().inverted().mapRect(QRectF(0, 0, painter.device()->width(), painter.device()->height()));
        painter.setClipRect(QRectF(device.left(), box.top(), device.width(), box.height()));
    }
    // The font was sized for the 96-dpi reference device; the painter's scale does the rest.
    QFont font = item.font;
    // The device enlarges point sizes by its own resolution, and this factor takes that out again.
    // At 300 dpi a 12 pt font becomes 3.84 pt, which is 16 pixels; the painter's scale of 3.125
    // makes that 50 dots, the height of 12 pt at 300 dpi.
    font.setPointSizeF(item.font.pointSizeF() * 96.0 / painter.device()->logicalDpiY());
    painter.setFont(font);
    painter.setPen(item.textColor);
    // Measured with the item's own font, not the resized one, so that the widths are in the same
    // reference pixels as the box.
    const TTextMeasure measure(item.font);
    // drawText takes the baseline, so the first line starts one ascent below the top of the box.
    double y = box.top() + measure.ascentPx();
    for (const QString& line : item.lines) {
        double x = box.left();
        if (item.align != TTextAlign::Left) {
            // Negative when the line is wider than the box: with a box of 100 and a line of 120,
            // centred text starts 10 pixels left of the box and right-aligned text 20.
            const double free = box.width() - measure.advancePx(line);
            x += item.align == TTextAlign::Center ? free / 2 : free;
        }
        painter.drawText(QPointF(x, y), line);
        y += item.lineHeightPx;
    }
    painter.restore();
}

void paintShape(QPainter& painter, const TPageItem& item)
{
    const QRectF box = boxPx(item);
    // A pen paints half its width on either side of the path. Moving the path in by that half
    // keeps the outline inside the box: with a pen of 4, a box 100 wide gets a path 96 wide.
    const double inset = item.penWidth / 2.0;
    const QRectF inner = box.adjusted(inset, inset, -inset, -inset);
    painter.setPen(shapePen(item));
    painter.setBrush(item.fillColor);
    if (item.kind == TItemKind::Rectangle)
        painter.drawRect(inner);
    else
        painter.drawEllipse(inner);
}

void paintLine(QPainter& painter, const TPageItem& item)
{
    const QRectF box = boxPx(item);
    painter.setPen(shapePen(item));
    // The line runs through the middle of the box; its thickness comes from the pen, not from the
    // box's height or width.
    if (item.kind == TItemKind::HorizontalLine)
        painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    else
        painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
}

void paintImage(QPainter& painter, const TPageItem& item)
{
    if (item.picture.isNull())
        return;
    // Without stretch, one picture pixel covers one reference pixel, so a picture 96 pixels wide
    // prints one inch wide whatever the item's width and height.
    const QRectF target = item.stretch ? boxPx(item)
                                       : QRectF(MmToReferencePx(item.leftMm), MmToReferencePx(item.topMm),
                                                item.picture.width(), item.picture.height());
    painter.drawImage(target, item.picture);
}

// Run lengths of one line of pixels, added into a running greatest common divisor.
int runGcd(int gcd, const QRgb* pixels, int count, int stride)
{
    int run = 1;
    for (int i = 1; i < count; ++i) {
        if (pixels[i * stride] == pixels[(i - 1) * stride]) {
            ++run;
        } else {
            gcd = std::gcd(gcd, run);
            run = 1;
        }
    }
    // No change of colour follows the last run, so it is added here. Runs of 6, 3 and 9 pixels
    // give 3.
    return std::gcd(gcd, run);
}

// A symbol bitmap's module (the greatest common divisor of its runs, each way) and the dots one
// module covers at dotsPerInch.
struct SymbolGrid
{
    int unitX = 1;
    int unitY = 1;
    int dotsX = 1;
    int dotsY = 1;
};
// The image must have 32-bit pixels and must not be empty: the pixels are read as QRgb, and a unit
// left at 0 would be divided by later. Both callers return on a null bitmap and convert the others
// first.
SymbolGrid symbolGrid(const QImage& image, double dotsPerInch)
{
    const int width = image.width();
    const int height = image.height();
    const auto* first = reinterpret_cast<const QRgb*>(image.constBits());
    const int stride = int(image.bytesPerLine() / sizeof(QRgb));
    SymbolGrid grid;
    // gcd(0, n) is n, so 0 lets the first run set the value; the default of 1 would keep the
    // result at 1.
    grid.unitX = 0;
    for (int y = 0; y < height; ++y)
        grid.unitX = runGcd(grid.unitX, first + y * stride, width, 1);
    // The height is measured on its own. In a barcode of plain bars 60 pixels high no column
    // changes colour, so unitY is 60 and the symbol becomes a single band.
    grid.unitY = 0;
    for (int x = 0; x < width; ++x)
        grid.unitY = runGcd(grid.unitY, first + x, height, stride);
    // A module of 2 pixels is 4.23 dots at 203 dpi and becomes 4; at 300 dpi it is 6.25 and
    // becomes 6. The minimum of 1 keeps modules from vanishing at low resolutions.
    grid.dotsX = std::max(1, int(std::lround(grid.unitX * dotsPerInch / 96.0)));
    grid.dotsY = std::max(1, int(std::lround(grid.unitY * dotsPerInch / 96.0)));
    return grid;
}
}   // namespace

QSize SymbolGridSize(const QImage& bitmap, double dotsPerInch)
{
    if (bitmap.isNull())
        return {};
    const QImage image = bitmap.convertToFormat(QImage::Format_RGB32);
    const SymbolGrid grid = symbolGrid(image, dotsPerInch);
    // This must match what PaintSymbolOnGrid fills, since CheckItemsOnGrid judges the fit by it.
    // The runs of a row add up to the width, so unitX divides it evenly: 58 pixels in modules of 2
    // at 300 dpi make 29 * 6 = 174 dots, where plain scaling would give 181.25.
    return QSize(image.width() / grid.unitX * grid.dotsX, (image.height() + grid.unitY - 1) / grid.unitY * grid.dotsY);
}

void PaintSymbolOnGrid(QPainter& painter, const QImage& bitmap, QPoint topLeftDot, double dotsPerInch)
{
    if (bitmap.isNull())
        return;
    const QImage image = bitmap.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const auto* first = reinterpret_cast<const QRgb*>(image.constBits());
    const int stride = int(image.bytesPerLine() / sizeof(QRgb));
    const int height = image.height();
    // The names are bound by position, so they must follow the order of SymbolGrid's fields.
    const auto [unitX, unitY, dotsX, dotsY] = symbolGrid(image, dotsPerInch);

    painter.save();
    // Positions and sizes below are device dots already; with PaintPage's scale still set they
    // would be enlarged twice.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // One row of pixels stands for the whole band, because colours change down a column only at
    // multiples of unitY.
    for (int band = 0; band * unitY < height; ++band) {
        const QRgb* row = first + band * unitY * stride;
        int start = 0;
        // x goes one past the last pixel to close the final run; the test of x < width comes first
        // so that row[width] is not read.
        for (int x = 1; x <= width; ++x) {
            if (x < width && row[x] == row[start])
                continue;
            // Runs begin and end on multiples of unitX, so the divisions are exact. With modules
            // of 2 pixels and 4 dots, a run from pixel 6 to 12 starts at dot 12 and is 12 dots
            // wide. Light runs are filled as well and cover what lies beneath.
            painter.fillRect(QRect(topLeftDot.x() + start / unitX * dotsX, topLeftDot.y() + band * dotsY,
                                   (x - start) / unitX * dotsX, dotsY),
                             QColor::fromRgb(row[start]));
            start = x;
        }
    }
    painter.restore();
}

// Items are painted in list order, so a later one covers an earlier one. dotsPerInch must be the
// resolution of the painter's device, and the painter should bring no transform of its own:
// symbols discard it while the other items keep it.
void PaintPage(const TPage& page, QPainter& painter, double dotsPerInch)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double scale = dotsPerInch / 96.0;
    painter.scale(scale, scale);
    for (const TPageItem& item : page.items) {
        ThrowIfJobCancelled();
        switch (item.kind) {
        case TItemKind::Label:
            paintLabel(painter, item);
            break;
        case TItemKind::Rectangle:
        case TItemKind::Circle:
            paintShape(painter, item);
            break;
        case TItemKind::HorizontalLine:
        case TItemKind::VerticalLine:
            paintLine(painter, item);
            break;
        case TItemKind::Image:
            paintImage(painter, item);
            break;
        case TItemKind::Symbol:
            PaintSymbolOnGrid(painter, item.picture,
                              QPoint(MmToDots(item.leftMm, dotsPerInch), MmToDots(item.topMm, dotsPerInch)),
                              dotsPerInch);
            break;
        }
    }
    painter.restore();
}

QImage RenderPageImage(const TPage& page, int dotsPerInch, qint64 maxPageDots)
{
    const QSizeF size = page.sizeMm();
    // Checked before the image is created, so a page over the budget takes no memory for its
    // pixels.
    CheckPageDots(size, dotsPerInch, maxPageDots);
    QImage image(PageDotsSize(size, dotsPerInch), QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds undefined pixels, so the paper has to be filled in before the items are
    // painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(page, painter, dotsPerInch);
    painter.end();
    return image;
}

void WritePagePdf(const TPage& page, const QString& path, int dotsPerInch, const QString& title, qint64 maxPageDots)
{
    // The budget is counted at a fixed resolution and not at dotsPerInch, so whether a PDF is
    // accepted does not depend on the printer.
    CheckPageDots(page.sizeMm(), kVectorPageBudgetDpi, maxPageDots);
    QPdfWriter writer(path);
    // One painter unit becomes one dot at this resolution, which PaintPage's scale and the
    // symbols' dot positions rely on.
    writer.setResolution(dotsPerInch);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("QvPrint"));
    const QSizeF size = page.sizeMm();
    // ExactMatch keeps the size as given instead of taking a standard size close to it. With no
    // margins, the painter's origin is the corner of the paper.
    const QPageLayout layout(QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter,
                             QMarginsF(0, 0, 0, 0));
    if (!writer.setPageLayout(layout))
        throw std::runtime_error(
            QStringLiteral("Unsupported page size %1 x %2 mm").arg(size.width()).arg(size.height()).toStdString());
    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error(QStringLiteral("Cannot write %1").arg(path).toStdString());
    PaintPage(page, painter, dotsPerInch);
    if (!painter.end())
        throw std::runtime_error(QStringLiteral("Cannot write %1").arg(path).toStdString());
}

std::optional<QImage> GreyPageImage(const QImage& page)
{
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    QImage grey(rgb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        if (y % 1024 == 0)
            ThrowIfJobCancelled();
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = grey.scanLine(y);
        // Red equals green and green equals blue exactly when the pixel's low 16 bits match
        // the same bits shifted by one channel; a row is checked once, with no branch per pixel.
        quint32 colour = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = in[x];
            // For the grey pixel 0xFF808080 both operands end in 0x8080 and nothing is left; for
            // 0xFF808081 a bit remains and marks the row as coloured.
            colour |= (pixel ^ (pixel >> 8)) & 0xffffu;
            // The low byte is blue, which equals the grey value whenever the row passes the test
            // below.
            out[x] = uchar(pixel);
        }
        if (colour != 0)
            return std::nullopt;
    }
    // The new image does not take over the page's resolution by itself, and without it the PNG
    // would lose its physical size.
    grey.setDotsPerMeterX(page.dotsPerMeterX());
    grey.setDotsPerMeterY(page.dotsPerMeterY());
    return grey;
}

namespace {
QImage renderForPng(const TPage& page, int dotsPerInch, qint64 maxPageDots, const QString& target)
{
    QImage image = RenderPageImage(page, dotsPerInch, maxPageDots);
    // A QImage that could not be allocated is null, so the size is reported here instead of a
    // failed write later.
    if (image.isNull()) {
        const QSizeF size = page.sizeMm();
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: a page of %2 x %3 mm at %4 dpi is too large for an image")
                .arg(target)
                .arg(size.width())
                .arg(size.height())
                .arg(dotsPerInch)
                .toStdString());
    }
    return image;
}

// The PNG of a grey page, written by GreyPngBytes (a third of the bytes of RGB); *grey tells
// whether the page is grey at all. Empty for a page with colour, or when the encoding fails.
QByteArray greyPng(const QImage& image, bool* grey)
{
    const std::optional<QImage> greyImage = GreyPageImage(image);
    *grey = greyImage.has_value();
    ThrowIfJobCancelled();
    return greyImage ? GreyPngBytes(*greyImage) : QByteArray();
}

constexpr QLatin1StringView kEncodeFailure("the page could not be encoded");
}   // namespace

void WritePagePng(const TPage& page, const QString& path, int dotsPerInch, qint64 maxPageDots)
{
    const QImage image = renderForPng(page, dotsPerInch, maxPageDots, path);
    bool grey = false;
    const QByteArray bytes = greyPng(image, &grey);
    if (!grey) {
        // The format is named, so the path's ending does not decide it.
        QImageWriter writer(path, "PNG");
        if (!writer.write(image))
            throw std::runtime_error(
                QStringLiteral("Cannot write %1: %2").arg(path, writer.errorString()).toStdString());
        return;
    }
    if (bytes.isEmpty())
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, kEncodeFailure).toStdString());
    QFile file(path);
    // write() may only fill a buffer; flush() brings out a failure such as a full disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        // The reason is read before remove(), which resets the file's error. A file that could not
        // be opened is left alone, as nothing was written to it.
        const QString reason = file.errorString();
        if (file.isOpen())
            file.remove();
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, reason).toStdString());
    }
}

QByteArray PagePngBytes(const TPage& page, int dotsPerInch, qint64 maxPageDots)
{
    const QImage image = renderForPng(page, dotsPerInch, maxPageDots, QStringLiteral("the preview"));
    bool grey = false;
    QByteArray bytes = greyPng(image, &grey);
    if (grey) {
        if (bytes.isEmpty())
            throw std::runtime_error(
                QStringLiteral("Cannot encode the page as PNG: %1").arg(kEncodeFailure).toStdString());
        return bytes;
    }
    // A page with colour is encoded in memory; the bytes returned stay valid after the buffer is
    // gone.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image))
        throw std::runtime_error(
            QStringLiteral("Cannot encode the page as PNG: %1").arg(writer.errorString()).toStdString());
    return buffer.data();
}
