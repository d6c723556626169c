#include "format/ColorText.h"

#include <cctype>

std::uint32_t ColorTextToColor(const QString& text)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    // Pieces 5-6, 3-4, 1-2: RRGGBB becomes BBGGRR. A position past the end gives an empty piece.
    const QString swapped = digits.mid(4, 2) + digits.mid(2, 2) + digits.mid(0, 2);
    if (swapped.isEmpty())
        return 0;
    bool ok = false;
    const uint value = swapped.toUInt(&ok, 16);
    // toUInt accepts a leading sign or "0x"; a colour text never does.
    for (const QChar c : swapped) {
        if (!isxdigit(c.unicode() < 128 ? c.toLatin1() : 'g'))
            ok = false;
    }
    return ok ? value : 0x800000u;
}

QColor ColorValueToQColor(std::uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
