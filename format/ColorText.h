#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

// Colour text: six hex digits RRGGBB, optionally preceded by "#". The value is held in the
// Windows layout 0x00BBGGRR. An empty text is black; anything that is not hexadecimal
// gives 0x800000 (dark blue), which is what stored jobs have always printed.
std::uint32_t ColorTextToColor(const QString& text);

// The Windows colour value 0x00BBGGRR as a QColor.
QColor ColorValueToQColor(std::uint32_t value);

// Both steps at once, for painters.
inline QColor ColorTextToQColor(const QString& text)
{
    return ColorValueToQColor(ColorTextToColor(text));
}
