#pragma once

#include "symbols/SymbolLimits.h"

#include <QImage>
#include <QString>

// Draws a linear barcode (type numbers 0..22) into a new RGB888 image exactly Width x HeightPx,
// no quiet zone and no human-readable text, then turns it by Angle (90, 180, 270; anything
// else stays upright). Throws SymbolError with the exact message on any failure, a bitmap
// over kMaxSymbolSidePx or kMaxSymbolPixels among them. beforeAllocating, when set, sees the
// upright size first and may refuse it.
QImage CreateBarcodeBitmap(int BarcodeType, int HeightPx, int ModulePx, int Angle, int Checksum,
                           const QString& BarColorText, const QString& SpaceColorText, const QString& Text,
                           const SymbolSizeCheck& beforeAllocating = {});
