// Code 128 with one code set only (A, B or C), and GS1-128 (FNC1 after the start character).

#include "symbols/BarcodeEncoding.h"

#include <QList>

namespace barcode {
namespace {

// Code 128 symbol character patterns (ISO/IEC 15417 Table 1): widths of bar, space, bar,
// space, bar, space in modules; index = symbol value. 103..105 start A/B/C, 106 stop.
constexpr std::array<std::string_view, 107> kCode128{
    "212222", "222122", "222221",  "121223", "121322", "131222", "122213", "122312",   // 0-7
    "132212", "221213", "221312",  "231212", "112232", "122132", "122231", "113222",   // 8-15
    "123122", "123221", "223211",  "221132", "221231", "213212", "223112", "312131",   // 16-23
    "311222", "321122", "321221",  "312212", "322112", "322211", "212123", "212321",   // 24-31
    "232121", "111323", "131123",  "131321", "112313", "132113", "132311", "211313",   // 32-39
    "231113", "231311", "112133",  "112331", "132131", "113123", "113321", "133121",   // 40-47
    "313121", "211331", "231131",  "213113", "213311", "213131", "311123", "311321",   // 48-55
    "331121", "312113", "312311",  "332111", "314111", "221411", "431111", "111224",   // 56-63
    "111422", "121124", "121421",  "141122", "141221", "112214", "112412", "122114",   // 64-71
    "122411", "142112", "142211",  "241211", "221114", "413111", "241112", "134111",   // 72-79
    "111242", "121142", "121241",  "114212", "124112", "124211", "411212", "421112",   // 80-87
    "421211", "212141", "214121",  "412121", "111143", "111341", "131141", "114113",   // 88-95
    "114311", "411113", "411311",  "113141", "114131", "311141", "411131", "211412",   // 96-103
    "211214", "211232", "2331112",                                                     // 104-106
};

constexpr bool everyCharacterIs11Modules()
{
    for (std::size_t v = 0; v < 106; ++v) {
        int sum = 0;
        for (const char w : kCode128[v])
            sum += w - '0';
        if (sum != 11)
            return false;
    }
    return true;
}
static_assert(everyCharacterIs11Modules(), "Code 128 symbol characters are 11 modules wide");

constexpr int kFnc1 = 102;
constexpr int kStartA = 103;
constexpr int kStartB = 104;
constexpr int kStartC = 105;
constexpr int kStop = 106;

// Code set A: values 0-63 are ASCII 32-95, 64-95 are ASCII 0-31. Missing characters are spaces.
int valueInSetA(char16_t c)
{
    if (c >= 32 && c <= 95)
        return c - 32;
    if (c < 32)
        return c + 64;
    return 0;
}

// Code set B: values 0-95 are ASCII 32-127.
int valueInSetB(char16_t c)
{
    return c >= 32 && c <= 127 ? c - 32 : 0;
}

}   // namespace

QString encodeCode128(const EncodeInput& in)
{
    const bool gs1 = in.type == bcCodeEAN128A || in.type == bcCodeEAN128B || in.type == bcCodeEAN128C;
    const bool setC = in.type == bcCode128C || in.type == bcCodeEAN128C;
    const bool setA = in.type == bcCode128A || in.type == bcCodeEAN128A;

    QString text = in.text;
    if (gs1 && in.addModulo10) {
        // The GS1 check digit is appended to the text itself; a non-digit cannot be weighed.
        for (const QChar c : std::as_const(text))
            if (c < u'0' || c > u'9')
                failInvalidInteger(QString(c));
        text += QChar(u'0' + modulo10CheckDigit(text));
    }

    QList<int> values;
    values.reserve(text.size() + 2);
    values.append(setC ? kStartC : setA ? kStartA : kStartB);
    if (gs1)
        values.append(kFnc1);
    if (setC) {
        if (text.size() % 2 != 0)
            text.prepend(u'0');
        for (qsizetype i = 0; i < text.size(); i += 2)
            values.append(digitValue(text[i]) * 10 + digitValue(text[i + 1]));
    } else {
        for (const QChar c : std::as_const(text))
            values.append(setA ? valueInSetA(c.unicode()) : valueInSetB(c.unicode()));
    }

    // Modulo 103: the start value plus each following value times its position.
    int check = values.first();
    for (qsizetype position = 1; position < values.size(); ++position)
        check = int((check + qint64(values[position]) * position) % 103);
    values.append(check);
    values.append(kStop);

    QString out;
    out.reserve(values.size() * 6 + 1);
    for (const int value : std::as_const(values))
        appendWidths(out, kCode128[std::size_t(value)], true);
    return out;
}

}   // namespace barcode
