#pragma once

#include "format/RecordSchema.h"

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

// The job record an item of the kind is exported as.
constexpr TRecordKind RecordKindOf(TQvItemKind kind)
{
    switch (kind) {
    case ikRect:
        return TRecordKind::Rectangle;
    case ikCircle:
        return TRecordKind::Circle;
    case ikVLine:
        return TRecordKind::VerticalLine;
    case ikHLine:
        return TRecordKind::HorizontalLine;
    case ikText:
        return TRecordKind::Label;
    case ikImage:
        return TRecordKind::Image;
    case ikQRCode:
        return TRecordKind::QRCode;
    case ikBarcode:
        return TRecordKind::Barcode;
    }
    return TRecordKind::Rectangle;
}

// The record schema of a kind: its keyword and fields.
inline const TRecordSchema& ItemRecordSchema(TQvItemKind kind)
{
    return FreeLayoutRecord(RecordKindOf(kind));
}

// Colours as the pickers and items hold them: 0x00BBGGRR, red in the lowest byte.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
