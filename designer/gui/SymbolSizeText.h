#pragma once

#include "designer/core/TemplateRecords.h"

#include <QSizeF>
#include <QString>

#include <optional>

// How large a QR code or barcode prints on a printer of a resolution: drawn by the same
// renderers the service draws with and put on the printer's dot grid as the service puts it.
struct SymbolPrintSize
{
    double moduleMm = 0;   // the narrowest bar or one QR module
    QSizeF symbolMm;       // as printed, turned by the barcode's rotation
};

// Nothing for other kinds and for a content the symbol refuses.
std::optional<SymbolPrintSize> MeasureSymbol(const TemplateItem& item, int dotsPerInch);

// The printers' usual resolutions, which the property pages name.
inline constexpr int kSymbolDpis[] = {203, 300};

// One line for the property page, in the current language.
QString SymbolSizeText(const TemplateItem& item);
