// Codabar, framed by start A and stop B, without a check character.

#include "symbols/BarcodeEncoding.h"

namespace barcode {
namespace {

// Codabar character assignments (AIM USS-Codabar / ANSI/AIM BC3): bar, space, ... bar;
// '1' narrow, '2' wide.
constexpr std::string_view kCodabarChars = "0123456789-$:/.+ABCD";
constexpr std::array<std::string_view, 20> kCodabar{
    "1111122",   // 0
    "1111221",   // 1
    "1112112",   // 2
    "2211111",   // 3
    "1121121",   // 4
    "2111121",   // 5
    "1211112",   // 6
    "1211211",   // 7
    "1221111",   // 8
    "2112111",   // 9
    "1112211",   // -
    "1122111",   // $
    "2111212",   // :
    "2121112",   // /
    "2121211",   // .
    "1121212",   // +
    "1122121",   // A
    "1212112",   // B
    "1112122",   // C
    "1112221",   // D
};
constexpr std::size_t kStartA = 16;
constexpr std::size_t kStopB = 17;

}   // namespace

QString encodeCodabar(const EncodeInput& in)
{
    QString out;
    out.reserve((in.text.size() + 2) * 8);
    appendWidths(out, kCodabar[kStartA], true);
    for (const QChar c : in.text) {
        // A character outside the set is refused: skipping or replacing it would print a symbol
        // that reads differently from what was asked.
        const std::size_t index = c.unicode() < 128 ? kCodabarChars.find(char(c.unicode())) : std::string_view::npos;
        if (index == std::string_view::npos)
            failCodabarBadData(in.text, c);
        out += spaceCode(1);
        appendWidths(out, kCodabar[index], true);
    }
    out += spaceCode(1);
    appendWidths(out, kCodabar[kStopB], true);
    return out;
}

}   // namespace barcode
