#pragma once

#include "designer/core/TemplateRecords.h"

#include <QSize>
#include <QString>

#include <optional>

// How large a QR code or barcode prints: its module and whole size in printer dots, measured by
// the same renderers the service draws with (nothing is drawn), and in millimetres at the
// printers' usual resolutions.
struct SymbolDots
{
    int moduleDots = 0;
    QSize symbolDots;   // as printed, turned by the barcode's rotation
};

// Nothing for other kinds and for a content the symbol refuses.
std::optional<SymbolDots> MeasureSymbol(const TemplateItem& item);

inline constexpr int kSymbolDpis[] = {203, 300};

double DotsToMm(int dots, int dpi);

// One line for the property page, in the current language.
QString SymbolSizeText(const TemplateItem& item);
