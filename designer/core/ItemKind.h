#pragma once

#include <cstdint>

// The kind of a design item; the ordinal values are the kind codes used everywhere.
enum TQvItemKind : int {
    ikRect = 0,
    ikCircle = 1,
    ikVLine = 2,
    ikHLine = 3,
    ikText = 4,
    ikImage = 5,
    ikQRCode = 6,
    ikBarcode = 7,
};

constexpr int kItemKindCount = 8;

// Colours as the pickers and items hold them: 0x00BBGGRR, red in the lowest byte.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
