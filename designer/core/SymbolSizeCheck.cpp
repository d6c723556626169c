#include "designer/core/SymbolSizeCheck.h"

#include "symbols/BarcodeRenderer.h"
#include "symbols/QRCodeRenderer.h"
#include "symbols/SymbolError.h"

namespace {
// Thrown by the size check to stop a renderer once the size has passed: nothing is drawn.
struct SizeAccepted
{};

// The renderer's complaint about an item's size, or an empty text when it fits or fails for
// another reason (a content the symbology refuses shows as a placeholder, not as too large).
template <typename Render>
QString sizeProblem(Render render)
{
    const SymbolSizeCheck stop = [](QSize) { throw SizeAccepted{}; };
    try {
        render(stop);
    } catch (const SizeAccepted&) {
        return {};
    } catch (const SymbolError& e) {
        if (e.message().contains(QLatin1String("too large")))
            return e.message();
    }
    return {};
}
}   // namespace

QStringList OversizedSymbols(const DesignModel& model)
{
    QStringList oversized;
    for (const DesignItem& item : model.items()) {
        const TemplateItem& v = item.values;
        QString problem;
        // The same defaults as the item previews use for sizes of 0 and below.
        if (v.kind == ikQRCode)
            problem = sizeProblem([&](const SymbolSizeCheck& check) {
                CreateQRCodeBitmap(v.qrContent, v.qrModuleSize > 0 ? v.qrModuleSize : 1, QStringLiteral("#000000"),
                                   QStringLiteral("#FFFFFF"), check);
            });
        else if (v.kind == ikBarcode)
            problem = sizeProblem([&](const SymbolSizeCheck& check) {
                CreateBarcodeBitmap(v.barcodeType, v.barcodeHeightPx > 0 ? v.barcodeHeightPx : 60,
                                    v.barcodeLineWidth > 0 ? v.barcodeLineWidth : 1, v.barcodeRotation,
                                    v.barcodeChecksum == 1 ? 1 : 0, QStringLiteral("#000000"),
                                    QStringLiteral("#FFFFFF"), v.barcodeContent, check);
            });
        if (!problem.isEmpty())
            oversized << item.name + QStringLiteral(": ") + problem;
    }
    return oversized;
}

QString OversizedSymbolsMessage(const QStringList& oversized, const QString& heading)
{
    if (oversized.isEmpty())
        return {};
    return heading + QLatin1Char('\n') + oversized.join(QLatin1Char('\n'));
}

QString OversizedSymbolsHeading()
{
    return QStringLiteral("以下条码过大，无法显示和打印：");
}
