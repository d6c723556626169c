#include "designer/core/PagePresets.h"

#include <array>

namespace {

// Labels first, the sizes shops print most (the new design's page first), then receipt rolls.
// Rolls have no length of their own: a receipt is cut where it ends, so the page is long enough
// for a receipt of a few dozen lines.
constexpr std::array<PagePreset, 7> kPresets{{
    {"Label 60 × 40 mm", "Custom", 60, 40},
    {"Label 80 × 60 mm", "Custom", 80, 60},
    {"Label 40 × 30 mm", "Custom", 40, 30},
    {"Label 100 × 150 mm", "Custom", 100, 150},
    {"Roll 58 mm", "Custom", 58, 200},
    {"Roll 80 mm", "Custom", 80, 200},
    {"A4", "A4", 210, 297},
}};

}   // namespace

std::span<const PagePreset> PagePresets()
{
    return kPresets;
}

TemplateHeader WithPreset(TemplateHeader header, const PagePreset& preset)
{
    header.paperSize = PaperSizeFromName(QString::fromUtf8(preset.paperName));
    header.widthMm = preset.widthMm;
    header.lengthMm = preset.lengthMm;
    header.landscape = false;
    return header;
}
