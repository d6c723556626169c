/*
 * Holds the helpers that barcode encoding and drawing have in common. Widths become one string of
 * element codes, each standing for a kind and a width class, and decodeElement is the inverse that
 * elementsWidthPx uses to measure the string in pixels. No state is kept between calls, and each
 * failure is thrown as a SymbolError.
 */
#include "symbols/BarcodeEncoding.h"

#include "symbols/SymbolError.h"

#include <cmath>

namespace barcode {

void appendWidths(QString& out, std::string_view widths, bool barFirst)
{
    bool bar = barFirst;
    for (const char w : widths) {
        // Widths are not checked here: a space of '6' would come out as '5', the code of a narrow
        // bar.
        const int widthClass = w - '0';
        out += bar ? barCode(widthClass) : spaceCode(widthClass);
        bar = !bar;
    }
}

std::array<int, 4> classWidthsPx(int modulePx, double ratio)
{
    // Round half to even without depending on the floating-point rounding mode.
    const double exact = modulePx * ratio;
    double wide = std::floor(exact);
    const double fraction = exact - wide;
    // An exact half goes to the even neighbour: 3 × 2.5 = 7.5 gives 8, while 1 × 2.5 = 2.5 stays
    // 2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(wide, 2.0) != 0.0))
        wide += 1.0;
    const int w2 = int(wide);
    // Integer division drops the half: a W2 of 5 gives 7 and 10.
    return {modulePx, w2, w2 * 3 / 2, w2 * 2};
}

bool decodeElement(QChar code, ElementKind& kind, int& widthClass)
{
    const char16_t c = code.unicode();
    if (c >= u'0' && c <= u'3') {
        kind = ElementKind::Space;
        widthClass = c - u'0' + 1;
    } else if (c >= u'5' && c <= u'8') {
        kind = ElementKind::Bar;
        widthClass = c - u'5' + 1;
    } else if (c >= u'A' && c <= u'D') {
        kind = ElementKind::HalfBar;
        widthClass = c - u'A' + 1;
    } else {
        // Both outputs keep their old values here.
        return false;
    }
    return true;
}

qint64 elementsWidthPx(QStringView elements, const std::array<int, 4>& classWidths)
{
    qint64 total = 0;
    for (const QChar code : elements) {
        ElementKind kind;
        int widthClass;
        if (!decodeElement(code, kind, widthClass))
            failInternal();
        total += classWidths[std::size_t(widthClass - 1)];
    }
    return total;
}

int modulo10CheckDigit(QStringView digits)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += digitValue(digits[i]) * weight;
        weight = 4 - weight;
    }
    // The outer remainder turns 10 into 0: "1234567" sums to 60, so its digit is 0.
    return (10 - sum % 10) % 10;
}

QString padLeft(const QString& text, int n)
{
    return text.size() >= n ? text : QString(n - text.size(), u'0') + text;
}

void failNotNumeric()
{
    throw SymbolError(QStringLiteral("Barcode must be numeric"));
}

void failWrongType()
{
    throw SymbolError(QStringLiteral("%1: wrong BarcodeType").arg(QLatin1String(kClassName)));
}

void failCode93BadData(const QString& text)
{
    // Both values go into one arg call, so a "%1" inside the text is not replaced.
    throw SymbolError(QStringLiteral("%1:Code93 bad Data <%2>").arg(QLatin1String(kClassName), text));
}

void failCodabarBadData(const QString& text, QChar bad)
{
    throw SymbolError(QStringLiteral("%1:Codabar bad Data <%2>: '%3' is not one of 0-9 - $ : / . + A-D")
                          .arg(QLatin1String(kClassName), text, QString(bad)));
}

void failTextLength(const char* symbology)
{
    throw SymbolError(QStringLiteral("Invalid Text len (%1)").arg(QLatin1String(symbology)));
}

void failInternal()
{
    throw SymbolError(QStringLiteral("%1: internal Error").arg(QLatin1String(kClassName)));
}

void failInvalidInteger(const QString& text)
{
    throw SymbolError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

}   // namespace barcode
