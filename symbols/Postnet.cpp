// POSTNET: full and half bars of one width, separated by wide spaces, between two frame bars.

#include "symbols/BarcodeEncoding.h"

namespace barcode {
namespace {

// POSTNET digit codes, weights 7-4-2-1-0 (USPS Publication 25): '1' full bar, '0' half bar.
constexpr std::array<std::string_view, 10> kPostnet{
    "11000",   // 0
    "00011",   // 1
    "00101",   // 2
    "00110",   // 3
    "01001",   // 4
    "01010",   // 5
    "01100",   // 6
    "10001",   // 7
    "10010",   // 8
    "10100",   // 9
};

}   // namespace

QString encodePostnet(const EncodeInput& in)
{
    QString out;
    out.reserve(in.text.size() * 10 + 3);
    out += barCode(1);
    out += spaceCode(2);
    for (const QChar c : in.text) {
        for (const char bar : kPostnet[std::size_t(digitValue(c))]) {
            out += bar == '1' ? barCode(1) : halfBarCode(1);
            out += spaceCode(2);
        }
    }
    out += barCode(1);
    return out;
}

}   // namespace barcode
