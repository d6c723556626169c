// EAN-8, EAN-13, UPC-A, UPC-E and the 2- and 5-digit add-ons drawn alone.

#include "symbols/BarcodeEncoding.h"

namespace barcode {
namespace {

// Number set A (odd parity, "L"), ISO/IEC 15420 Table 1: widths space, bar, space, bar in
// modules. Number set C ("R") has the same widths starting with a bar; number set B (even
// parity, "G") is set C read backwards.
constexpr std::array<std::string_view, 10> kSetA{
    "3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112",
};
constexpr std::array<std::string_view, 10> kSetB{
    "1123", "1222", "2212", "1141", "2311", "1321", "4111", "2131", "3121", "2113",
};

// EAN-13 parity of the left half by the leading digit (ISO/IEC 15420 Table 3): 'A' or 'B'.
constexpr std::array<std::string_view, 10> kEan13Parity{
    "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB", "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA",
};

// UPC-E parity by the check digit, number system 0 (ISO/IEC 15420 Table 6); number system 1
// swaps A and B.
constexpr std::array<std::string_view, 10> kUpcEParity{
    "BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA", "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB",
};

// Add-on parities (ISO/IEC 15420 Annex: 2-digit by value mod 4, 5-digit by its check value).
constexpr std::array<std::string_view, 4> kAddOn2Parity{"AA", "AB", "BA", "BB"};
constexpr std::array<std::string_view, 10> kAddOn5Parity{
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA", "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB",
};

constexpr std::string_view kNormalGuard = "111";       // bar, space, bar
constexpr std::string_view kCentreGuard = "11111";     // space, bar, space, bar, space
constexpr std::string_view kUpcEEndGuard = "111111";   // space, bar, ... bar
constexpr std::string_view kAddOnGuard = "112";        // bar, space, wide bar
constexpr std::string_view kAddOnSeparator = "11";     // space, bar

void appendLeft(QString& out, QChar digit, char parity)
{
    const std::size_t d = std::size_t(digitValue(digit));
    appendWidths(out, parity == 'B' ? kSetB[d] : kSetA[d], false);
}

void appendRight(QString& out, QChar digit)
{
    appendWidths(out, kSetA[std::size_t(digitValue(digit))], true);
}

// Guards, left digits in the given parities, centre guard, right digits in set C, guard.
QString encodeTwoHalves(QStringView left, std::string_view parity, QStringView right)
{
    QString out;
    appendWidths(out, kNormalGuard, true);
    for (qsizetype i = 0; i < left.size(); ++i)
        appendLeft(out, left[i], parity[std::size_t(i)]);
    appendWidths(out, kCentreGuard, false);
    for (const QChar digit : right)
        appendRight(out, digit);
    appendWidths(out, kNormalGuard, true);
    return out;
}

QString withCheckDigit(const QString& digits)
{
    return digits + QChar(u'0' + modulo10CheckDigit(digits));
}

// The UPC-A number that a UPC-E symbol stands for, without its check digit (UPC zero suppression).
QString expandUpcE(QStringView six, QChar numberSystem)
{
    const QString ns(numberSystem);
    const QString d = six.toString();
    const QChar last = d[5];
    if (last <= u'2')
        return ns + d.left(2) + last + QStringLiteral("0000") + d.mid(2, 3);
    if (last == u'3')
        return ns + d.left(3) + QStringLiteral("00000") + d.mid(3, 2);
    if (last == u'4')
        return ns + d.left(4) + QStringLiteral("00000") + d.mid(4, 1);
    return ns + d.left(5) + QStringLiteral("0000") + last;
}

QString encodeAddOn(QStringView digits, std::string_view parity)
{
    QString out;
    appendWidths(out, kAddOnGuard, true);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0)
            appendWidths(out, kAddOnSeparator, false);
        appendLeft(out, digits[i], parity[std::size_t(i)]);
    }
    return out;
}

}   // namespace

QString encodeEan8(const EncodeInput& in)
{
    const QString digits = in.addModulo10 ? withCheckDigit(padLeft(in.text, 7).right(7)) : padLeft(in.text, 8);
    if (digits.size() != 8)
        failTextLength("EAN8");
    return encodeTwoHalves(QStringView(digits).left(4), "AAAA", QStringView(digits).mid(4));
}

QString encodeEan13(const EncodeInput& in)
{
    const QString digits = in.addModulo10 ? withCheckDigit(padLeft(in.text, 12)) : padLeft(in.text, 13);
    if (digits.size() != 13)
        failTextLength("EAN13");
    // The leading digit is not drawn: it selects the parities of the left half.
    return encodeTwoHalves(QStringView(digits).mid(1, 6), kEan13Parity[std::size_t(digitValue(digits[0]))],
                           QStringView(digits).mid(7, 6));
}

QString encodeUpcA(const EncodeInput& in)
{
    // With the check on, up to eleven digits are all kept and the check digit completes them;
    // from twelve digits on, the first eleven are kept and the check digit replaces the rest.
    QString digits;
    if (!in.addModulo10)
        digits = padLeft(in.text, 12).left(12);
    else if (in.text.size() <= 11)
        digits = withCheckDigit(padLeft(in.text, 11));
    else
        digits = withCheckDigit(in.text.left(11));
    return encodeTwoHalves(QStringView(digits).left(6), "AAAAAA", QStringView(digits).mid(6, 6));
}

QString encodeUpcE(const EncodeInput& in)
{
    // Up to six digits are all encoded; from seven on, the seventh (a check digit as written) is
    // ignored because the parities carry the check digit.
    const QString six = in.text.size() <= 6 ? padLeft(in.text, 6) : in.text.left(6);
    const bool system1 = in.type == bcCodeUPC_E1;
    // The parities carry the check digit of the expanded UPC-A number, number system included;
    // a check over the six digits as written gives symbols that scanners reject.
    const int check = modulo10CheckDigit(expandUpcE(six, system1 ? u'1' : u'0'));
    const std::string_view parity = kUpcEParity[std::size_t(check)];

    QString out;
    appendWidths(out, kNormalGuard, true);
    for (qsizetype i = 0; i < 6; ++i) {
        const bool setB = (parity[std::size_t(i)] == 'B') != system1;
        appendLeft(out, six[i], setB ? 'B' : 'A');
    }
    appendWidths(out, kUpcEEndGuard, false);
    return out;
}

QString encodeAddOn2(const EncodeInput& in)
{
    const QString digits = padLeft(in.text, 2);
    // The whole text enters the parity, as a 32-bit integer.
    bool ok = false;
    const int value = digits.toInt(&ok);
    if (!ok)
        failInvalidInteger(digits);
    return encodeAddOn(QStringView(digits).left(2), kAddOn2Parity[std::size_t(value % 4)]);
}

QString encodeAddOn5(const EncodeInput& in)
{
    const QString digits = padLeft(in.text, 5).left(5);
    const int odd = digitValue(digits[0]) + digitValue(digits[2]) + digitValue(digits[4]);
    const int even = digitValue(digits[1]) + digitValue(digits[3]);
    return encodeAddOn(digits, kAddOn5Parity[std::size_t((3 * odd + 9 * even) % 10)]);
}

}   // namespace barcode
