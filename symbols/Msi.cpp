// MSI (Modified Plessey) with its modulo-10 check digit.

#include "symbols/BarcodeEncoding.h"

namespace barcode {
namespace {

// MSI bit patterns: bit 1 is a wide bar and a narrow space, bit 0 a narrow bar and a wide space.
constexpr std::string_view kBitOne = "21";
constexpr std::string_view kBitZero = "12";
constexpr std::string_view kStart = "21";   // wide bar, narrow space
constexpr std::string_view kStop = "121";   // narrow bar, wide space, narrow bar

// The MSI modulo 10 (Luhn) digit: the digits at odd positions counted from the right, the
// rightmost included, are doubled. Counting from the left would agree only for an even count
// of digits and give symbols that scanners reject (12345 checks with 5, not 9).
int msiCheckDigit(QStringView digits)
{
    int total = 0;
    bool doubled = true;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int d = digitValue(digits[i]);
        if (doubled) {
            d *= 2;
            if (d > 9)
                d -= 9;   // the sum of the two decimal digits of 10..18
        }
        total += d;
        doubled = !doubled;
    }
    return (10 - total % 10) % 10;
}

void appendDigit(QString& out, int digit)
{
    for (int bit = 3; bit >= 0; --bit)
        appendWidths(out, (digit >> bit) & 1 ? kBitOne : kBitZero, true);
}

}   // namespace

QString encodeMsi(const EncodeInput& in)
{
    QString out;
    out.reserve((in.text.size() + 1) * 8 + 5);
    appendWidths(out, kStart, true);
    for (const QChar c : in.text)
        appendDigit(out, digitValue(c));
    appendDigit(out, msiCheckDigit(in.text));
    appendWidths(out, kStop, true);
    return out;
}

}   // namespace barcode
