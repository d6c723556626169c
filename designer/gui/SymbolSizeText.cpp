/*
 * Works out how large a QR code or barcode comes out on paper by drawing its bitmap, fitting that
 * to a printer's dot grid and turning dots into millimetres. MeasureSymbol does this for one
 * resolution; SymbolSizeText asks it for both resolutions of kSymbolDpis and writes the answers as
 * one sentence.
 */
#include "designer/gui/SymbolSizeText.h"

#include "designer/gui/Languages.h"
#include "designer/gui/PageRendering.h"
#include "symbols/BarcodeRenderer.h"
#include "symbols/QRCodeRenderer.h"
#include "symbols/SymbolError.h"

namespace {

// The bitmap the service would draw, and its module in the bitmap's pixels along the axis the
// module runs; nothing when the symbol refuses the content.
struct Bitmap
{
    QImage image;
    int modulePx = 0;
    bool moduleAcross = true;   // false: the module runs down the image (a turned barcode)
};

// Sizes must be positive before a renderer is called. A SymbolError is swallowed here, so refused
// content and a wrong kind look the same to the caller: no bitmap.
std::optional<Bitmap> SymbolBitmap(const TemplateItem& v)
{
    const QString dark = QStringLiteral("#000000"), light = QStringLiteral("#FFFFFF");
    try {
        if (v.kind == ikQRCode && v.qrModuleSize > 0)
            return Bitmap{CreateQRCodeBitmap(v.qrContent, v.qrModuleSize, dark, light), v.qrModuleSize, true};
        if (v.kind == ikBarcode && v.barcodeLineWidth > 0 && v.barcodeHeightPx > 0) {
            // A quarter turn stacks the bars down the image, so the module is then measured along
            // the height.
            const bool turned = v.barcodeRotation == 90 || v.barcodeRotation == 270;
            return Bitmap{CreateBarcodeBitmap(v.barcodeType, v.barcodeHeightPx, v.barcodeLineWidth, v.barcodeRotation,
                                              v.barcodeChecksum == 1 ? 1 : 0, dark, light, v.barcodeContent),
                          v.barcodeLineWidth, !turned};
        }
    } catch (const SymbolError&) {}
    return std::nullopt;
}

QString Mm(double mm, int decimals)
{
    return QString::number(mm, 'f', decimals);
}

}   // namespace

std::optional<SymbolPrintSize> MeasureSymbol(const TemplateItem& item, int dotsPerInch)
{
    const std::optional<Bitmap> bitmap = SymbolBitmap(item);
    // Also keeps sidePx below from being zero.
    if (!bitmap || bitmap->image.isNull())
        return std::nullopt;
    const QSize dots = SymbolDotsOnGrid(bitmap->image, dotsPerInch);
    // The module takes its share of the printed side it runs along.
    const double sideDots = bitmap->moduleAcross ? dots.width() : dots.height();
    const double sidePx = bitmap->moduleAcross ? bitmap->image.width() : bitmap->image.height();
    SymbolPrintSize size;
    // A 100 px wide bitmap with a 2 px module, printed 200 dots wide, has a module of 200 * 2 /
    // 100 = 4 dots; at 203 dpi that is 4 * 25.4 / 203, about 0.5 mm.
    size.moduleMm = sideDots * bitmap->modulePx / sidePx * 25.4 / dotsPerInch;
    size.symbolMm = QSizeF(DotsToMm(dots.width(), dotsPerInch), DotsToMm(dots.height(), dotsPerInch));
    return size;
}

QString SymbolSizeText(const TemplateItem& item)
{
    const int low = kSymbolDpis[0], high = kSymbolDpis[1];
    const std::optional<SymbolPrintSize> atLow = MeasureSymbol(item, low);
    const std::optional<SymbolPrintSize> atHigh = MeasureSymbol(item, high);
    if (!atLow || !atHigh)
        return Languages::tx("The content does not suit this symbol: it has no size.");
    // One arg() call fills all eight places in a single pass; %2 and %4 occur twice and take the
    // same resolution both times.
    return Languages::tx("Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi")
        .arg(Mm(atLow->moduleMm, 3), QString::number(low), Mm(atHigh->moduleMm, 3), QString::number(high),
             Mm(atLow->symbolMm.width(), 1), Mm(atLow->symbolMm.height(), 1), Mm(atHigh->symbolMm.width(), 1),
             Mm(atHigh->symbolMm.height(), 1));
}
