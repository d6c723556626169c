#pragma once

// Helpers shared by the engine tests: a printer catalogue of our choosing and ZXing's reader.
#include "service/engines/PrinterChoice.h"

#include <ZXing/ReadBarcode.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace enginetest {

class TFakePrinters final : public TPrinterCatalog
{
public:
    TFakePrinters(QStringList installed, QString defaultName)
        : m_installed(std::move(installed))
        , m_default(std::move(defaultName))
    {}
    QStringList installedPrinters() const override { return m_installed; }
    QString defaultPrinter() const override { return m_default; }

private:
    QStringList m_installed;
    QString m_default;
};

inline std::shared_ptr<const TPrinterCatalog> fakePrinters(QStringList installed, QString defaultName)
{
    return std::make_shared<const TFakePrinters>(std::move(installed), std::move(defaultName));
}

// The symbols ZXing finds in the image, one per format, as sorted "Format:text" entries.
// (One reading per format: this ZXing's multi-symbol reader trips over linear symbols read
// on several rows.)
// A picture of one colour, encoded as an image file of the given format ("PNG", "JPEG" ...).
inline QByteArray encodedPicture(const QSize& size, const char* format, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QStringList decodeAll(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const ZXing::ImageView view(rgb.constBits(), rgb.width(), rgb.height(), ZXing::ImageFormat::RGB,
                                int(rgb.bytesPerLine()));
    QStringList found;
    for (ZXing::BarcodeFormat format :
         {ZXing::BarcodeFormat::QRCode, ZXing::BarcodeFormat::Code128, ZXing::BarcodeFormat::EAN13}) {
        ZXing::DecodeHints hints;
        hints.setFormats(format);
        hints.setTryHarder(true);
        hints.setCharacterSet("UTF-8");
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        if (result.isValid())
            found << QString::fromUtf8(ZXing::ToString(result.format())) + QLatin1Char(':') +
                         QString::fromStdString(result.text());
    }
    found.sort();
    return found;
}

// The two worked examples of a receipt and a ticket.
inline const QString kReceiptJob =
    QStringLiteral("QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order 1024&"
                   "horizontalline|5|14|70|1|#000000&rectangle|5|17|30|20|FFFFFF|1|000000&"
                   "qrcode|45|17|4|#000000|#FFFFFF|ORDER-1024&barcode|5|40|6|40|2|0|0|#000000|#FFFFFF|ABC-123");
inline const QString kTicketJob =
    QStringLiteral("QvPrintPaper|Kitchen|58|2|6|2|2|1.5&label|Arial|14|#000000||1|Table 7&"
                   "label|Arial|10|#000000|||Noodles |x2&qrcode|Arial|10|#000000|||Scan: |3|#000000|#FFFFFF|ORDER-1024&"
                   "label|Arial|10|#000000|||Thank you");

}   // namespace enginetest
