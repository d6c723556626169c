/*
 * Builds a copy of a log line in which every control, line-separator or bidirectional character is
 * spelt out as a visible escape. A backslash is not escaped, and the escapes themselves are
 * printable, so a second pass over the result changes nothing.
 */
#include "service/core/LogText.h"

#include <algorithm>

namespace {
bool isBidiControl(char16_t c)
{
    // ALM, LRM, RLM, LRE..RLO, LRI..PDI: they reorder the text around them on screen.
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Decides both the early return and the escaping loop, so the two agree on which characters count.
bool needsEscape(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || isBidiControl(c);
}
}   // namespace

QString EscapeLogControls(const QString& line)
{
    // Ordinary lines leave here without a new string being built.
    if (std::none_of(line.cbegin(), line.cend(), [](QChar c) { return needsEscape(c.unicode()); }))
        return line;
    QString escaped;
    escaped.reserve(line.size() + 16);
    for (const QChar qc : line) {
        const char16_t c = qc.unicode();
        if (!needsEscape(c))
            escaped += qc;
        else if (c == u'\n')
            escaped += QLatin1String("\\n");
        else if (c == u'\r')
            escaped += QLatin1String("\\r");
        else if (c == u'\t')
            escaped += QLatin1String("\\t");
        else if (c > 0xFF)
            escaped += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        else
            escaped += QLatin1String("\\x") + QString::number(int(c), 16).toUpper().rightJustified(2, u'0');
    }
    return escaped;
}
