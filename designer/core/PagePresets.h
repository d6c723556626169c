#pragma once

// Pages a shop uses most, offered by the page setup beside the paper list.

#include "designer/core/TemplateRecords.h"

#include <QString>

#include <span>

struct PagePreset
{
    const char* caption;
    const char* paperName;   // a row of the paper table; "Custom" takes the width and length
    double widthMm;
    double lengthMm;
};

std::span<const PagePreset> PagePresets();
// The header with the preset's paper, upright; the printer alias stays.
TemplateHeader WithPreset(TemplateHeader header, const PagePreset& preset);
