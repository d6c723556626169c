#pragma once

// Independent reference for the QR tests: ZXing's writer and reader.
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace qrtest {

// ZXing's own QR Code of `text` at level L without margin, row-major, 1 for dark. With the
// default character set ZXing writes ISO-8859-1 without an ECI, so for ASCII texts that
// contain a lower-case letter this is byte mode of exactly the text's UTF-8 bytes.
inline std::vector<std::uint8_t> zxingMatrix(const std::string& text, int& size)
{
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setEccLevel(1)   // 0..2 are level L
                                        .setMargin(0)
                                        .encode(text, 0, 0);
    size = matrix.width();
    std::vector<std::uint8_t> modules(std::size_t(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            modules[std::size_t(y) * size + x] = matrix.get(x, y) ? 1 : 0;
    }
    return modules;
}

// Reads a symbol image after adding a quiet zone of `quietPx` light pixels, as a scanner
// would see it printed on light paper. Texts are taken as UTF-8.
inline ZXing::Result readImage(const QImage& symbol, int quietPx, const QColor& light)
{
    QImage padded(symbol.width() + 2 * quietPx, symbol.height() + 2 * quietPx, QImage::Format_RGB888);
    padded.fill(light);
    {
        QPainter painter(&padded);
        painter.drawImage(quietPx, quietPx, symbol);
    }
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setCharacterSet("UTF-8");
    hints.setTryHarder(true);
    const ZXing::ImageView view(padded.constBits(), padded.width(), padded.height(), ZXing::ImageFormat::RGB,
                                int(padded.bytesPerLine()));
    return ZXing::ReadBarcode(view, hints);
}

}   // namespace qrtest
