// Code 39 and its Full ASCII form.

#include "symbols/BarcodeEncoding.h"

namespace barcode {
namespace {

// Code 39 character assignments (ISO/IEC 16388 Table 1): bar, space, ... bar; '1' narrow,
// '2' wide. Index = check character value; '*' (start/stop) last.
constexpr std::string_view kCode39Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
constexpr std::array<std::string_view, 44> kCode39{
    "111221211",   // 0
    "211211112",   // 1
    "112211112",   // 2
    "212211111",   // 3
    "111221112",   // 4
    "211221111",   // 5
    "112221111",   // 6
    "111211212",   // 7
    "211211211",   // 8
    "112211211",   // 9
    "211112112",   // A
    "112112112",   // B
    "212112111",   // C
    "111122112",   // D
    "211122111",   // E
    "112122111",   // F
    "111112212",   // G
    "211112211",   // H
    "112112211",   // I
    "111122211",   // J
    "211111122",   // K
    "112111122",   // L
    "212111121",   // M
    "111121122",   // N
    "211121121",   // O
    "112121121",   // P
    "111111222",   // Q
    "211111221",   // R
    "112111221",   // S
    "111121221",   // T
    "221111112",   // U
    "122111112",   // V
    "222111111",   // W
    "121121112",   // X
    "221121111",   // Y
    "122121111",   // Z
    "121111212",   // -
    "221111211",   // .
    "122111211",   // space
    "121212111",   // $
    "121211121",   // /
    "121112121",   // +
    "111212121",   // %
    "121121211",   // * start/stop
};
constexpr std::size_t kStartStop = 43;

// Code 39 Full ASCII (ISO/IEC 16388 Table A.1), characters 0..127.
constexpr std::array<std::string_view, 128> kFullAscii{
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G",   // 0-7
    "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",   // 8-15
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W",   // 16-23
    "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",   // 24-31
    " ",  "/A", "/B", "/C", "/D", "/E", "/F", "/G",   // 32-39
    "/H", "/I", "/J", "/K", "/L", "/M", "/N", "/O",   // 40-47
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",    // 48-55
    "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",   // 56-63
    "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",    // 64-71
    "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",    // 72-79
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",    // 80-87
    "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",   // 88-95
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G",   // 96-103
    "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",   // 104-111
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W",   // 112-119
    "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",   // 120-127
};

void appendCharacter(QString& out, std::size_t value)
{
    appendWidths(out, kCode39[value], true);
}

}   // namespace

std::string_view code39FullAsciiSequence(char16_t c)
{
    return c < kFullAscii.size() ? kFullAscii[c] : std::string_view();
}

QString encodeCode39(const EncodeInput& in)
{
    QString out;
    appendCharacter(out, kStartStop);
    int sum = 0;
    for (const QChar c : in.text) {
        // Unknown characters, lower-case letters among them, are skipped; '*' is encoded as such
        // and counts 43, that is 0, in the check.
        const std::size_t value = c.unicode() < 128 ? kCode39Chars.find(char(c.unicode())) : std::string_view::npos;
        if (value == std::string_view::npos)
            continue;
        out += spaceCode(1);
        appendCharacter(out, value);
        sum = (sum + int(value)) % 43;
    }
    if (in.checksum) {
        out += spaceCode(1);
        appendCharacter(out, std::size_t(sum));
    }
    out += spaceCode(1);
    appendCharacter(out, kStartStop);
    return out;
}

QString encodeCode39FullAscii(const EncodeInput& in)
{
    EncodeInput plain = in;
    plain.text.clear();
    plain.text.reserve(in.text.size() * 2);
    for (const QChar c : in.text) {
        const std::string_view sequence = code39FullAsciiSequence(c.unicode());
        plain.text += QLatin1String(sequence.data(), qsizetype(sequence.size()));
    }
    return encodeCode39(plain);
}

}   // namespace barcode
