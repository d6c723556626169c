// The 2 of 5 family: Interleaved, Industrial and Matrix 2 of 5. None carries a check digit.

#include "symbols/BarcodeEncoding.h"

namespace barcode {
namespace {

// 2 of 5 character assignments, weights 1-2-4-7-0 (ISO/IEC 16390 Table 1): '1' narrow, '2' wide.
constexpr std::array<std::string_view, 10> kTwoOfFive{
    "11221",   // 0
    "21112",   // 1
    "12112",   // 2
    "22111",   // 3
    "11212",   // 4
    "21211",   // 5
    "12211",   // 6
    "11122",   // 7
    "21121",   // 8
    "12121",   // 9
};

std::string_view weightsOf(QChar digit)
{
    return kTwoOfFive[std::size_t(digitValue(digit))];
}

}   // namespace

QString encodeInterleaved25(const EncodeInput& in)
{
    // Start narrow bar, narrow space, narrow bar, narrow space; stop wide bar, narrow space, narrow bar.
    QString out;
    appendWidths(out, "1111", true);
    // Pairs: bars from the first digit, spaces from the second; an unpaired last digit is dropped.
    for (qsizetype i = 0; i + 1 < in.text.size(); i += 2) {
        const std::string_view bars = weightsOf(in.text[i]);
        const std::string_view spaces = weightsOf(in.text[i + 1]);
        for (std::size_t k = 0; k < 5; ++k) {
            out += barCode(bars[k] - '0');
            out += spaceCode(spaces[k] - '0');
        }
    }
    appendWidths(out, "211", true);
    return out;
}

QString encodeIndustrial25(const EncodeInput& in)
{
    // Start wide bar, narrow space, wide bar, narrow space, narrow bar, narrow space.
    QString out;
    appendWidths(out, "212111", true);
    // Only the bars carry information; each is followed by a narrow space.
    for (const QChar digit : in.text) {
        for (const char w : weightsOf(digit)) {
            out += barCode(w - '0');
            out += spaceCode(1);
        }
    }
    // Stop wide bar, narrow space, narrow bar, narrow space, wide bar, narrow space.
    appendWidths(out, "211121", true);
    return out;
}

QString encodeMatrix25(const EncodeInput& in)
{
    // Start: class-3 bar, then narrow space, bar, space, bar, space.
    QString out;
    appendWidths(out, "311111", true);
    // Five weights as bar, space, bar, space, bar, then a narrow space between characters.
    for (const QChar digit : in.text) {
        appendWidths(out, weightsOf(digit), true);
        out += spaceCode(1);
    }
    appendWidths(out, "31111", true);
    return out;
}

}   // namespace barcode
