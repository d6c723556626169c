/*
 * Turns millimetres, colours, font and alignment codes, integers and template lines into text and
 * back, without keeping any state. Readers of typed or imported text trim it with
 * TrimBlanksAndSpaces first, then fall back to a default instead of reporting an error. Template
 * lines are cut at "|" by SplitTemplateLine, and the resulting fields go to IsHeaderLine or
 * ParseItemKind, which tell the records apart by their first field.
 */
#include "designer/core/Conversions.h"

#include "format/LayoutHelpers.h"
#include "format/PixelUnits.h"

#include <QLocale>
#include <QStringView>

#include <cmath>

namespace {

// Guards the schema lookups: a kind outside the table gives an empty name and a field count of 0.
bool IsItemKind(TQvItemKind kind)
{
    return kind >= 0 && kind < kItemKindCount;
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// -1 marks a character that is no hexadecimal digit, which callers must test before they combine
// digits.
int HexDigitValue(QChar c)
{
    if (IsAsciiDigit(c))
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

}   // namespace

QString FormatMm(double mm, const QLocale& locale)
{
    if (!std::isfinite(mm))
        return QString::number(mm);
    // A value no page has (from a damaged or hand-made file) is written back whole, as digits:
    // hundredths of it would not fit in an integer.
    if (std::fabs(mm) >= 1e15)
        return QString::number(mm, 'f', 0);
    // 9.96 becomes 10, and -0.02 becomes 0 without a minus sign. Zero leaves here too, so log10
    // below never meets it.
    const double r = std::round(mm);
    if (std::fabs(mm - r) < 0.05)
        return QString::number(static_cast<long long>(r));
    // Hundredths rounded half away from zero on the number as 15 significant digits show it,
    // so 2.675 gives 2.68 as written, not 2.67 as its binary value would.
    const double magnitude = std::fabs(mm);
    const int integerDigits = std::max(1, static_cast<int>(std::floor(std::log10(magnitude))) + 1);
    // 2.675 has one integer digit, so 14 decimals are written: "2.67500000000000" gives 267
    // hundredths, and the third decimal, 5, lifts them to 268.
    const QString digits = QString::number(magnitude, 'f', std::max(2, 15 - integerDigits));
    const qsizetype dot = digits.indexOf(u'.');
    qint64 hundredths = QStringView(digits).left(dot).toLongLong() * 100 + digits.mid(dot + 1, 2).toInt();
    if (dot + 3 < digits.size() && digits.at(dot + 3) >= u'5')
        ++hundredths;
    // ASCII digits and sign whatever the locale: only its decimal separator is taken, so a reader
    // of the template never meets a Unicode minus or native digits.
    QString text = QString::number(hundredths / 100) + locale.decimalPoint() +
                   QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    // One zero at most can go, since values close to a whole number have already returned: 12.50
    // becomes 12.5.
    if (text.endsWith(u'0'))
        text.chop(1);
    return mm < 0 ? QLatin1Char('-') + text : text;
}

// Accepts a comma or a point as the decimal separator and "mm" in any case: "12,5 MM" gives 12.5.
// A comma never groups thousands, so "1,234.5" turns into "1.234.5" and gives the default, as do
// empty text, infinity and NaN. Negative values pass.
double ParseMm(const QString& text, double defaultMm)
{
    QString t = TrimBlanksAndSpaces(text);
    t.remove(QStringLiteral("mm"), Qt::CaseInsensitive);
    t.remove(u' ');
    t.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return defaultMm;
    return value;
}

// TColor keeps red in its lowest byte while the text starts with red, so 0x0000FF is written
// "FF0000".
QString ColorToHexText(TColor color)
{
    const unsigned red = color & 0xFF;
    const unsigned green = (color >> 8) & 0xFF;
    const unsigned blue = (color >> 16) & 0xFF;
    return QString::asprintf("%.2X%.2X%.2X", red, green, blue);
}

// The reverse of ColorToHexText, with an optional "#". Any length other than six gives black; a
// bad pair clears only its own channel, so "FF00ZZ" is pure red.
TColor HexTextToColor(const QString& text)
{
    QString t = TrimBlanksAndSpaces(text);
    if (t.startsWith(u'#'))
        t.remove(0, 1);
    if (t.size() != 6)
        return clBlack;
    // Exactly two hexadecimal digits, else 0: no sign, blank or prefix is read along.
    auto channel = [&t](int at) -> TColor {
        const int high = HexDigitValue(t.at(at)), low = HexDigitValue(t.at(at + 1));
        return high < 0 || low < 0 ? 0 : TColor(high * 16 + low);
    };
    return channel(0) + channel(2) * 256 + channel(4) * 65536;
}

QColor ColorValueToQtColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor QtColorToColorValue(const QColor& color)
{
    // Colours held as HSV or CMYK are converted once before the channels are read; alpha is
    // dropped.
    const QColor rgb = color.toRgb();
    return TColor(rgb.red()) | (TColor(rgb.green()) << 8) | (TColor(rgb.blue()) << 16);
}

// One code holds one style: a bold italic font gives 1, and the italic is not in the result.
int FontStyleToCode(const QFont& font)
{
    if (font.bold())
        return 1;
    if (font.italic())
        return 2;
    if (font.underline())
        return 3;
    if (font.strikeOut())
        return 4;
    return 0;
}

void ApplyFontStyleCode(QFont& font, const QString& code)
{
    ApplyFontStyles(font, FontStyleCodeToStyles(code));
}

// Left, justified and purely vertical alignments all give 0.
int AlignmentToCode(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return 1;
    if (alignment & Qt::AlignRight)
        return 2;
    return 0;
}

Qt::Alignment CodeToAlignment(int code)
{
    return ToQtAlignment(AlignmentFromCode(code));
}

// "12.5" and numbers too large for an int give the default too, not a part of the number.
int ParseIntOr(const QString& text, int defaultValue)
{
    bool ok = false;
    const int value = TrimBlanksAndSpaces(text).toInt(&ok, 10);
    return ok ? value : defaultValue;
}

QString ItemKindName(TQvItemKind kind)
{
    return IsItemKind(kind) ? QString::fromUtf16(ItemRecordSchema(kind).keyword) : QString();
}

int ItemKindFieldCount(TQvItemKind kind)
{
    return IsItemKind(kind) ? ItemRecordSchema(kind).fieldCount() : 0;
}

bool IsValidItemName(const QString& name)
{
    if (name.isEmpty() || !IsAsciiLetter(name.front()))
        return false;
    // The first character was checked above and must be a letter, so "a_1" is valid while "_a" and
    // "1a" are not.
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != u'_')
            return false;
    }
    return true;
}

QString TrimBlanksAndSpaces(const QString& text)
{
    const auto blank = [](QChar c) { return c.unicode() <= u' ' || c.isSpace(); };
    // The range is half open, and both loops stop when its ends meet, so text made only of blanks
    // gives an empty string.
    qsizetype first = 0, last = text.size();
    while (first < last && blank(text.at(first)))
        ++first;
    while (last > first && blank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QStringList SplitTemplateLine(const QString& line)
{
    // Empty fields are kept because a field is known by its position: "a||b" gives three fields.
    return line.split(u'|', Qt::KeepEmptyParts);
}

// Puts back together a last field that itself held "|": from "a|b|c|d", first 2 gives "c|d". An
// index outside the list gives an empty string.
QString JoinFieldsFrom(const QStringList& fields, int first)
{
    if (first < 0 || first >= fields.size())
        return QString();
    return fields.mid(first).join(u'|');
}

bool IsHeaderLine(const QStringList& fields)
{
    return fields.size() >= kPaperHeaderRecord.fieldCount() &&
           TrimBlanksAndSpaces(fields.at(0)).compare(kHeaderKeyword, Qt::CaseInsensitive) == 0;
}

// Writes *kind only on success, and a null kind just asks whether the line is an item. A known
// keyword with too few fields fails at once; extra fields are accepted.
bool ParseItemKind(const QStringList& fields, TQvItemKind* kind)
{
    if (fields.isEmpty())
        return false;
    const QString keyword = TrimBlanksAndSpaces(fields.at(0));
    if (keyword.compare(kHeaderKeyword, Qt::CaseInsensitive) == 0)
        return false;
    for (int code = 0; code < kItemKindCount; ++code) {
        const TRecordSchema& schema = ItemRecordSchema(TQvItemKind(code));
        if (keyword.compare(QStringView(schema.keyword), Qt::CaseInsensitive) == 0) {
            if (fields.size() < schema.fieldCount())
                return false;
            if (kind)
                *kind = TQvItemKind(code);
            return true;
        }
    }
    return false;
}
