#include "designer/gui/SymbolSizeText.h"

#include "designer/gui/Languages.h"
#include "symbols/BarcodeRenderer.h"
#include "symbols/QRCodeRenderer.h"
#include "symbols/SymbolError.h"

namespace {

// Thrown from the renderer's size check: the size is known and nothing needs drawing.
struct Measured
{
    QSize size;
};

template <typename Render>
std::optional<QSize> MeasuredSize(Render render)
{
    try {
        render([](QSize size) { throw Measured{size}; });
    } catch (const Measured& m) {
        return m.size;
    } catch (const SymbolError&) {}
    return std::nullopt;
}

QString Mm(double mm, int decimals)
{
    return QString::number(mm, 'f', decimals);
}

}   // namespace

std::optional<SymbolDots> MeasureSymbol(const TemplateItem& v)
{
    const QString dark = QStringLiteral("#000000"), light = QStringLiteral("#FFFFFF");
    if (v.kind == ikQRCode && v.qrModuleSize > 0) {
        const auto size = MeasuredSize(
            [&](const SymbolSizeCheck& check) { CreateQRCodeBitmap(v.qrContent, v.qrModuleSize, dark, light, check); });
        return size ? std::optional(SymbolDots{v.qrModuleSize, *size}) : std::nullopt;
    }
    if (v.kind == ikBarcode && v.barcodeLineWidth > 0 && v.barcodeHeightPx > 0) {
        const auto size = MeasuredSize([&](const SymbolSizeCheck& check) {
            CreateBarcodeBitmap(v.barcodeType, v.barcodeHeightPx, v.barcodeLineWidth, v.barcodeRotation,
                                v.barcodeChecksum == 1 ? 1 : 0, dark, light, v.barcodeContent, check);
        });
        if (!size)
            return std::nullopt;
        // The check sees the upright symbol; a quarter turn prints it the other way round.
        const bool turned = v.barcodeRotation == 90 || v.barcodeRotation == 270;
        return SymbolDots{v.barcodeLineWidth, turned ? size->transposed() : *size};
    }
    return std::nullopt;
}

double DotsToMm(int dots, int dpi)
{
    return dots * 25.4 / dpi;
}

QString SymbolSizeText(const TemplateItem& item)
{
    const std::optional<SymbolDots> dots = MeasureSymbol(item);
    if (!dots)
        return Languages::tx("The content does not suit this symbol: it has no size.");
    const int low = kSymbolDpis[0], high = kSymbolDpis[1];
    const QSize s = dots->symbolDots;
    return Languages::tx("Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi")
        .arg(Mm(DotsToMm(dots->moduleDots, low), 3), QString::number(low), Mm(DotsToMm(dots->moduleDots, high), 3),
             QString::number(high), Mm(DotsToMm(s.width(), low), 1), Mm(DotsToMm(s.height(), low), 1),
             Mm(DotsToMm(s.width(), high), 1), Mm(DotsToMm(s.height(), high), 1));
}
