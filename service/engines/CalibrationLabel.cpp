/*
 * Draws a calibration label, encodes it for a label printer and sends it as a raw job.
 * PrintCalibrationLabel picks the printer's settings, CalibrationLabelBytes fixes the size and
 * encodes, and CalibrationLabelDots paints the ruler, grid and settings text. Positions are held
 * in millimetres and turned into dots at the printer's dpi as they are drawn.
 */
#include "service/engines/CalibrationLabel.h"

#include "service/engines/LabelMedia.h"
#include "service/engines/MonoImage.h"
#include "service/engines/PagePrinter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace {
constexpr double kDefaultWidthMm = 100;
constexpr double kDefaultLengthMm = 150;
constexpr double kGridMm = 20;   // the grid patch's side

// Marks along one edge: every millimetre 1 mm long, every 5 mm 2 mm, every 10 mm 3 mm.
double markLengthMm(int mm)
{
    // The test for 10 must come first, since a multiple of 10 is one of 5 too: 20 gives 3, 15
    // gives 2, 7 gives 1.
    return mm % 10 == 0 ? 3 : mm % 5 == 0 ? 2 : 1;
}

QString settingsText(const TPrinterOutputSettings& settings, QSizeF sizeMm)
{
    const TLabelSettings& label = settings.label;
    // Six significant digits without trailing zeros: 100.0 reads "100" and 2.5 reads "2.5".
    const auto mm = [](double value) { return QString::number(value, 'g', 6); };
    // An arg call fills the lowest-numbered markers still left, so the calls below must stay in
    // the order of the numbers.
    return QStringLiteral("QvPrint calibration: %1\n"
                          "%2 at %3 dpi, label %4 x %5 mm\n"
                          "Media %6, gap %7 mm, after %8, rotate %9\n"
                          "OffsetXMm %10, OffsetYMm %11\n"
                          "Darkness %12 of %13, speed %14 in/s\n"
                          "Marks every 1 mm, the grid is 1 mm.")
        .arg(settings.printerName, OutputLanguageText(settings.language))
        .arg(settings.dpi)
        .arg(mm(sizeMm.width()), mm(sizeMm.height()), LabelMediaText(label.media), mm(label.gapMm),
             LabelAfterText(label.after))
        .arg(label.rotate)
        .arg(mm(label.offsetXMm), mm(label.offsetYMm))
        .arg(LabelDarknessOf(settings))
        .arg(LabelDarknessMaximum(settings.language))
        .arg(label.speed);
}
}   // namespace

QSizeF CalibrationLabelSizeMm(const TPrinterOutputSettings& settings)
{
    return LabelSizeMm(settings, kDefaultWidthMm, kDefaultLengthMm);
}

QImage CalibrationLabelDots(const TPrinterOutputSettings& settings)
{
    const int dpi = settings.dpi;
    const QSizeF sizeMm = CalibrationLabelSizeMm(settings);
    // At least one dot each way, as a QImage of zero width or length is null and cannot be painted
    // on.
    const int width = std::max(1, LabelDots(sizeMm.width(), dpi));
    const int length = std::max(1, LabelDots(sizeMm.height(), dpi));
    const auto dots = [dpi](double mm) { return LabelDots(mm, dpi); };
    // Two dots make a line that prints even on a worn head; one would test the head, not the offsets.
    const int line = std::max(2, dpi / 150);

    QImage image(width, length, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor black(Qt::black);
    painter.setPen(Qt::NoPen);

    // The frame just inside the label's edges.
    painter.fillRect(0, 0, width, line, black);
    painter.fillRect(0, length - line, width, line, black);
    painter.fillRect(0, 0, line, length, black);
    painter.fillRect(width - line, 0, line, length, black);

    QFont numbers(QStringLiteral("Liberation Sans"));
    numbers.setPixelSize(std::max(8, dots(2.2)));
    painter.setFont(numbers);
    painter.setPen(black);
    // Each position is converted afresh from whole millimetres, so rounding does not add up along
    // the edge. The mark is centred on its position by stepping back half the line's thickness.
    for (int mm = 1; dots(mm) < width; ++mm) {
        painter.fillRect(dots(mm) - line / 2, 0, line, dots(markLengthMm(mm)), black);
        if (mm % 10 == 0)
            painter.drawText(QPoint(dots(mm) + line, dots(5.5)), QString::number(mm));
    }
    for (int mm = 1; dots(mm) < length; ++mm) {
        painter.fillRect(0, dots(mm) - line / 2, dots(markLengthMm(mm)), line, black);
        if (mm % 10 == 0)
            painter.drawText(QPoint(dots(4), dots(mm) + dots(1)), QString::number(mm));
    }

    // The grid patch, 1-dot lines a millimetre apart, right of the text.
    const double gridMm = std::min({kGridMm, sizeMm.width() / 3, sizeMm.height() / 3});
    // On a 100 x 150 mm label the side is min(20, 33.3, 50) = 20 mm, so the patch starts 100 - 20
    // - 8 = 72 mm from the left.
    const double gridLeftMm = sizeMm.width() - gridMm - 8;
    const double gridTopMm = 10;
    // Both ends count, so 20 mm takes 21 lines each way. The extra dot in their length closes the
    // corner where the last two lines meet.
    for (int i = 0; i <= int(gridMm); ++i) {
        painter.fillRect(dots(gridLeftMm + i), dots(gridTopMm), 1, dots(gridMm) + 1, black);
        painter.fillRect(dots(gridLeftMm), dots(gridTopMm + i), dots(gridMm) + 1, 1, black);
    }

    // The settings in the room below the grid: as large as 2.5 mm letters, smaller on a small label.
    const QRect textBox(dots(9), dots(gridTopMm + gridMm + 4), width - dots(12), length - dots(gridTopMm + gridMm + 6));
    const QString text = settingsText(settings, sizeMm);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QFont font(QStringLiteral("Liberation Sans"));
    // Tries sizes downwards until the wrapped text is no higher than its box. If none fits, the
    // loop ends with the font at 8 pixels and the text is drawn at that size.
    for (int pixels = std::max(8, dots(2.5)); pixels >= 8; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font, &image).boundingRect(textBox, flags, text).height() <= textBox.height())
            break;
    }
    painter.setFont(font);
    painter.drawText(textBox, flags, text);
    // The painter has to let go of the image before the image is converted.
    painter.end();
    return ToMonoImage(image, QImage());
}

QByteArray CalibrationLabelBytes(const TPrinterOutputSettings& settings)
{
    const QSizeF sizeMm = CalibrationLabelSizeMm(settings);
    // The copy carries the size worked out above, so the encoder is told the same size the dots
    // were drawn for, even where the settings leave it to the job.
    TPrinterOutputSettings sized = settings;
    sized.label.widthMm = sizeMm.width();
    sized.label.lengthMm = sizeMm.height();
    return EncodeLabel(LabelBitmapOf(CalibrationLabelDots(settings), sizeMm, false, sized, {}), sized, 1);
}

QString PrintCalibrationLabel(const QString& printerName, const TPrintSettings& settings, const TJobLog& log)
{
    // The language is checked before anything is drawn or sent, because the bytes are printer
    // commands that mean something only to a label printer.
    const TPrinterOutputSettings output = PrinterOutputSettingsFor(settings.printerOutputs, printerName);
    if (!IsLabelLanguage(output.language))
        throw std::runtime_error(QStringLiteral("\"%1\" is no label printer: its [Printer:%1] section of config.ini "
                                                "does not say Language=zpl or Language=tspl")
                                     .arg(printerName)
                                     .toStdString());
    return PrintRawJob(CalibrationLabelBytes(output), printerName, QStringLiteral("QvPrint calibration label"),
                       settings, log);
}
