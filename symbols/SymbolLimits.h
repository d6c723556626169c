#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <functional>

// Largest symbol bitmap, by side and by area, refused before anything is allocated.
// The area cap of 64 million pixels holds a symbol that covers a whole A4 sheet at 600 dpi
// (35 million) with room to spare; no label, ticket or receipt needs more, and a runaway
// module size or height must not take the program's memory (a 64-million-pixel RGB bitmap
// is 192 MB).
inline constexpr qint64 kMaxSymbolSidePx = 32767;
inline constexpr qint64 kMaxSymbolPixels = 64'000'000;

// Called with a symbol's bitmap size once it is known and before the bitmap is allocated;
// it may throw SymbolError to refuse the symbol (a job's pixel budget, for instance).
using SymbolSizeCheck = std::function<void(QSize sizePx)>;

// The area cap's message for a symbol called what ("Barcode", "QR code"), or an empty text
// when widthPx x heightPx is within it.
inline QString SymbolAreaProblem(const QString& what, qint64 widthPx, qint64 heightPx)
{
    if (widthPx * heightPx <= kMaxSymbolPixels)
        return {};
    return QStringLiteral("%1 too large: %2 x %3 pixels, at most %4 pixels in all")
        .arg(what)
        .arg(widthPx)
        .arg(heightPx)
        .arg(kMaxSymbolPixels);
}
