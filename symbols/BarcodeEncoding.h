#pragma once

// Shared pieces of the linear barcode encoders. Not part of the renderer's interface: the
// encoder families, TBarcodeSymbol and the tests include it; it knows only the type numbers, not
// the symbol class.

#include "symbols/BarcodeType.h"

#include <QString>
#include <QStringView>

#include <array>
#include <string_view>

namespace barcode {

// Everything an encoder needs: the text (already stripped and checked when the type is
// digits-only), the type and whether the optional check characters are wanted.
struct EncodeInput
{
    QString text;
    TBarcodeType type = bcCodeEAN13;
    bool checksum = false;
    // The optional modulo-10 digit of the EAN/UPC and GS1-128 types: on only when the switch
    // is on and the method is csmModulo10.
    bool addModulo10 = false;
};

using Encoder = QString (*)(const EncodeInput&);

// One encoder per family; each returns the element code string of the whole symbol.
QString encodeInterleaved25(const EncodeInput& in);
QString encodeIndustrial25(const EncodeInput& in);
QString encodeMatrix25(const EncodeInput& in);
QString encodeCode39(const EncodeInput& in);
QString encodeCode39FullAscii(const EncodeInput& in);
QString encodeCode128(const EncodeInput& in);   // types 5, 6, 7 and 20, 21, 22
QString encodeCode93(const EncodeInput& in);
QString encodeCode93FullAscii(const EncodeInput& in);
QString encodeMsi(const EncodeInput& in);
QString encodePostnet(const EncodeInput& in);
QString encodeCodabar(const EncodeInput& in);
QString encodeEan8(const EncodeInput& in);
QString encodeEan13(const EncodeInput& in);
QString encodeUpcA(const EncodeInput& in);
QString encodeUpcE(const EncodeInput& in);   // types 16 and 17
QString encodeAddOn2(const EncodeInput& in);
QString encodeAddOn5(const EncodeInput& in);

// Full ASCII: the Code 39 sequence of one character 0..127 ("$A", "/M", "+Z", "A" ...).
// Code 93 reuses it with its own shift characters.
std::string_view code39FullAsciiSequence(char16_t c);

// --- Elements ---------------------------------------------------------------------------

// Element codes: '0'..'3' spaces, '5'..'8' full bars, 'A'..'D' half bars, of width class 1..4.
constexpr char16_t spaceCode(int widthClass)
{
    return char16_t(u'0' + widthClass - 1);
}
constexpr char16_t barCode(int widthClass)
{
    return char16_t(u'5' + widthClass - 1);
}
constexpr char16_t halfBarCode(int widthClass)
{
    return char16_t(u'A' + widthClass - 1);
}

// Appends a width string ('1'..'4' per element) as alternating bars and spaces, starting
// with a bar when barFirst, else with a space.
void appendWidths(QString& out, std::string_view widths, bool barFirst);

// Pixel widths of the classes 1..4 from module M and ratio R: M, W2 = M×R rounded half to
// even, W2×3/2 (remainder dropped), W2×2.
std::array<int, 4> classWidthsPx(int modulePx, double ratio);

// Sum of the pixel widths of an element string; throws the internal-error message for a code
// outside the alphabet.
qint64 elementsWidthPx(QStringView elements, const std::array<int, 4>& classWidths);

// Width class (1..4) and kind of one element code; false for a code outside the alphabet.
enum class ElementKind { Space, Bar, HalfBar };
bool decodeElement(QChar code, ElementKind& kind, int& widthClass);

// --- Check digits and text helpers -------------------------------------------------------

// The EAN/UPC modulo-10 check digit: weights 3, 1, 3 ... from the rightmost digit.
int modulo10CheckDigit(QStringView digits);

// Leading zeros until the text has n characters; a longer text stays unchanged.
QString padLeft(const QString& text, int n);

// The value of a digit character; the caller has checked it is 0-9.
inline int digitValue(QChar c)
{
    return c.unicode() - u'0';
}

// --- Failure messages (the exact texts callers and tests compare) ------------------------

inline constexpr char kClassName[] = "TBarcodeSymbol";

[[noreturn]] void failNotNumeric();
[[noreturn]] void failWrongType();
[[noreturn]] void failCode93BadData(const QString& text);
[[noreturn]] void failCodabarBadData(const QString& text, QChar bad);
[[noreturn]] void failTextLength(const char* symbology);   // "EAN8", "EAN13"
[[noreturn]] void failInternal();
[[noreturn]] void failInvalidInteger(const QString& text);

}   // namespace barcode
