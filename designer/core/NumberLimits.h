#pragma once

// The range every typed number of an item must lie in. Wider than any label printer needs and
// narrow enough that a slip of the keyboard (a 500 mm box, a font of 0) is caught where it is typed.

struct NumberLimits
{
    double minimum;
    double maximum;
    bool contains(double value) const { return value >= minimum && value <= maximum; }
};

namespace limits {
inline constexpr NumberLimits kPositionMm{-100, 1000};
inline constexpr NumberLimits kSizeMm{0, 1000};
inline constexpr NumberLimits kPenWidth{0, 50};
inline constexpr NumberLimits kFontSize{1, 200};
inline constexpr NumberLimits kQrModule{1, 50};
inline constexpr NumberLimits kBarcodeHeightPx{1, 5000};
inline constexpr NumberLimits kBarcodeLineWidth{1, 20};
inline constexpr NumberLimits kPaperMm{5, 5000};
}   // namespace limits
