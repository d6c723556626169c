#pragma once

#include "symbols/SymbolLimits.h"

#include <QImage>
#include <QString>

// Draws the QR code of Text (byte mode, UTF-8, level L, smallest version, lowest-penalty mask,
// no quiet zone) into a new RGB888 image, each module a ModuleSizePx square. A module size of
// 0 or below gives an empty (null, 0 x 0) image.
// Throws SymbolError when the text does not fit any version or the image would be wider
// than 32767 pixels or larger than kMaxSymbolPixels in all. beforeAllocating, when set, sees
// the size first and may refuse it.
QImage CreateQRCodeBitmap(const QString& Text, int ModuleSizePx, const QString& DarkColorText,
                          const QString& LightColorText, const SymbolSizeCheck& beforeAllocating = {});
