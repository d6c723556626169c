// Code 93 and its Full ASCII form. The check characters C and K are always present.

#include "symbols/BarcodeEncoding.h"

#include <QList>

namespace barcode {
namespace {

// Code 93 character assignments (AIM USS-93 Table 1): widths of bar, space, bar, space, bar,
// space in modules; index = character value. 43..46 are the shifts ($) (%) (/) (+), written
// in a text as '[', ']', '{', '}'. 47 is the start/stop character.
constexpr std::string_view kCode93Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%[]{}";
constexpr std::array<std::string_view, 48> kCode93{
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114",   // 0-7
    "131211", "141111", "211113", "211212", "211311", "221112", "221211", "231111",   // 8-F
    "112113", "112212", "112311", "122112", "132111", "111123", "111222", "111321",   // G-N
    "121122", "131121", "212112", "212211", "211122", "211221", "221121", "222111",   // O-V
    "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",   // W-$
    "112131", "113121", "211131", "121221", "312111", "311121", "122211", "111141",   // /-start/stop
};
constexpr std::size_t kStartStop = 47;

constexpr bool everyCharacterIs9Modules()
{
    for (const std::string_view pattern : kCode93) {
        int sum = 0;
        for (const char w : pattern)
            sum += w - '0';
        if (sum != 9)
            return false;
    }
    return true;
}
static_assert(everyCharacterIs9Modules(), "Code 93 characters are 9 modules wide");

// Weighted sum modulo 47, weights 1..maxWeight counted from the rightmost value and repeating.
int checkValue(const QList<int>& values, int maxWeight)
{
    int sum = 0;
    int weight = 1;
    for (qsizetype i = values.size() - 1; i >= 0; --i) {
        sum = (sum + values[i] * weight) % 47;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum;
}

}   // namespace

QString encodeCode93(const EncodeInput& in)
{
    QList<int> values;
    values.reserve(in.text.size() + 2);
    for (const QChar c : in.text) {
        const std::size_t value = c.unicode() < 128 ? kCode93Chars.find(char(c.unicode())) : std::string_view::npos;
        if (value == std::string_view::npos)
            failCode93BadData(in.text);
        values.append(int(value));
    }
    values.append(checkValue(values, 20));   // C
    values.append(checkValue(values, 15));   // K, C included

    QString out;
    out.reserve((values.size() + 2) * 6 + 1);
    appendWidths(out, kCode93[kStartStop], true);
    for (const int value : std::as_const(values))
        appendWidths(out, kCode93[std::size_t(value)], true);
    appendWidths(out, kCode93[kStartStop], true);
    out += barCode(1);   // termination bar
    return out;
}

QString encodeCode93FullAscii(const EncodeInput& in)
{
    // The Code 39 Full ASCII sequences, with Code 93's own shift characters in place of $ % / +.
    EncodeInput plain = in;
    plain.text.clear();
    plain.text.reserve(in.text.size() * 2);
    for (const QChar c : in.text) {
        const std::string_view sequence = code39FullAsciiSequence(c.unicode());
        if (sequence.size() == 2) {
            switch (sequence[0]) {
            case '$':
                plain.text += u'[';
                break;
            case '%':
                plain.text += u']';
                break;
            case '/':
                plain.text += u'{';
                break;
            case '+':
                plain.text += u'}';
                break;
            }
            plain.text += QLatin1Char(sequence[1]);
        } else {
            plain.text += QLatin1String(sequence.data(), qsizetype(sequence.size()));
        }
    }
    return encodeCode93(plain);
}

}   // namespace barcode
