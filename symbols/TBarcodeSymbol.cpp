/*
 * Turns a barcode's settings into a string of element codes and paints that string as adjacent
 * rectangles. A constant table, indexed by type number, supplies the names, the content rules, the
 * ratio bounds and the encoder function of each symbology. Encode picks the row, recomputes the
 * class widths into the mutable m_modules, checks the text and calls the row's encoder. Width and
 * DrawBarcode both start with Encode, because the widths they then read from m_modules are only
 * current after it. The setters just store a value and raise OnChange, so a text that does not
 * suit the type is refused at the next encoding, not when it is set.
 */
#include "symbols/TBarcodeSymbol.h"

#include "symbols/BarcodeEncoding.h"
#include "symbols/SymbolError.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

using namespace barcode;

namespace {

// One row per type number. commonName: what a person knows the symbology by, as the designer's
// picker shows it; "A", "B", "C" name the one code set a Code 128 or GS1-128 type uses. Ratio
// bounds apply to the two-width symbologies; 0/0 keeps the ratio.
// typed: what the designer accepts as typed content; it asks digits of Codabar, which the
// encoder does not.
struct TypeRow
{
    TBarcodeType type;
    const char* name;
    const char* commonName;
    bool digitsOnly;
    TBarcodeSymbol::TTypedContent typed;
    double minRatio;
    double maxRatio;
    // Several rows share one function, as the six Code 128 and GS1-128 rows do; Encode passes the
    // type number along in EncodeInput.
    Encoder encode;
};

using T = TBarcodeSymbol::TTypedContent;
constexpr std::array<TypeRow, TBarcodeSymbol::kTypeCount> kTypes{{
    // type, name, digits only, typed in the designer, min and max ratio, encoder
    {bcCode_2_5_interleaved, "bcCode_2_5_interleaved", "Interleaved 2 of 5", true, T::Digits, 2.0, 3.0,
     encodeInterleaved25},
    {bcCode_2_5_industrial, "bcCode_2_5_industrial", "Industrial 2 of 5", true, T::Digits, 2.0, 3.0,
     encodeIndustrial25},
    {bcCode_2_5_matrix, "bcCode_2_5_matrix", "Matrix 2 of 5", true, T::Digits, 2.25, 3.0, encodeMatrix25},
    {bcCode39, "bcCode39", "Code 39", false, T::Any, 2.0, 3.0, encodeCode39},
    {bcCode39Extended, "bcCode39Extended", "Code 39 Full ASCII", false, T::Any, 2.0, 3.0, encodeCode39FullAscii},
    {bcCode128A, "bcCode128A", "Code 128 A", false, T::Any, 0.0, 0.0, encodeCode128},
    {bcCode128B, "bcCode128B", "Code 128 B", false, T::Any, 0.0, 0.0, encodeCode128},
    {bcCode128C, "bcCode128C", "Code 128 C", true, T::Digits, 0.0, 0.0, encodeCode128},
    {bcCode93, "bcCode93", "Code 93", false, T::Any, 0.0, 0.0, encodeCode93},
    {bcCode93Extended, "bcCode93Extended", "Code 93 Full ASCII", false, T::Any, 0.0, 0.0, encodeCode93FullAscii},
    {bcCodeMSI, "bcCodeMSI", "MSI", true, T::Digits, 0.0, 0.0, encodeMsi},
    {bcCodePostNet, "bcCodePostNet", "POSTNET", true, T::Digits, 0.0, 0.0, encodePostnet},
    {bcCodeCodabar, "bcCodeCodabar", "Codabar", false, T::Digits, 2.0, 3.0, encodeCodabar},
    {bcCodeEAN8, "bcCodeEAN8", "EAN-8", true, T::EightDigits, 2.0, 3.0, encodeEan8},
    {bcCodeEAN13, "bcCodeEAN13", "EAN-13", true, T::Digits, 2.0, 3.0, encodeEan13},
    {bcCodeUPC_A, "bcCodeUPC_A", "UPC-A", true, T::Digits, 2.0, 3.0, encodeUpcA},
    {bcCodeUPC_E0, "bcCodeUPC_E0", "UPC-E0", true, T::Digits, 2.0, 3.0, encodeUpcE},
    {bcCodeUPC_E1, "bcCodeUPC_E1", "UPC-E1", true, T::Digits, 2.0, 3.0, encodeUpcE},
    {bcCodeUPC_Supp2, "bcCodeUPC_Supp2", "EAN-2", true, T::Digits, 2.0, 3.0, encodeAddOn2},
    {bcCodeUPC_Supp5, "bcCodeUPC_Supp5", "EAN-5", true, T::Digits, 2.0, 3.0, encodeAddOn5},
    {bcCodeEAN128A, "bcCodeEAN128A", "GS1-128 A", false, T::Any, 0.0, 0.0, encodeCode128},
    {bcCodeEAN128B, "bcCodeEAN128B", "GS1-128 B", false, T::Any, 0.0, 0.0, encodeCode128},
    {bcCodeEAN128C, "bcCodeEAN128C", "GS1-128 C", true, T::Digits, 0.0, 0.0, encodeCode128},
}};

// Evaluated at compile time. It also catches a row missing from the end: the array zero-fills it,
// and type 0 does not match an index above 0.
constexpr bool typesInOrder()
{
    for (std::size_t i = 0; i < kTypes.size(); ++i)
        if (kTypes[i].type != i)
            return false;
    return true;
}
static_assert(typesInOrder(), "the type table is indexed by type number");

// Null for a negative or too large number, so each caller needs a fallback. The size is cast to
// int to keep the comparison signed.
const TypeRow* rowOf(int type)
{
    return type >= 0 && type < int(kTypes.size()) ? &kTypes[std::size_t(type)] : nullptr;
}

// Blanks and control characters around a digits-only text are tolerated (as a trim of
// everything up to U+0020 does).
QString stripBlanksAndControls(const QString& text)
{
    // Only the ends are trimmed. For tab, blank, "12 3", return, begin stops at 2 and end at 6,
    // which leaves "12 3"; Encode then refuses the inner blank. A text of nothing but blanks gives
    // an empty string, as both loops stop where begin meets end.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

}   // namespace

TBarcodeSymbol::TBarcodeSymbol() = default;

const char* TBarcodeSymbol::TypeName(int type)
{
    const TypeRow* row = rowOf(type);
    return row ? row->name : "";
}

const char* TBarcodeSymbol::CommonName(int type)
{
    const TypeRow* row = rowOf(type);
    return row ? row->commonName : "";
}

bool TBarcodeSymbol::IsDigitsOnly(int type)
{
    const TypeRow* row = rowOf(type);
    return row && row->digitsOnly;
}

TBarcodeSymbol::TTypedContent TBarcodeSymbol::TypedContent(int type)
{
    const TypeRow* row = rowOf(type);
    return row ? row->typed : TTypedContent::Any;
}

void TBarcodeSymbol::changed()
{
    // Calling an empty std::function would throw. The setters store first, so the handler already
    // reads the new value.
    if (OnChange)
        OnChange();
}

// Setters store and raise OnChange only when the value differs.
template <typename T>
static bool assignIfDifferent(T& field, const T& value)
{
    // Exact comparison, for the doubles too: the smallest difference in ratio or angle counts as a
    // change.
    if (field == value)
        return false;
    field = value;
    return true;
}

void TBarcodeSymbol::setHeight(int value)
{
    if (assignIfDifferent(m_height, value))
        changed();
}
void TBarcodeSymbol::setText(const QString& value)
{
    if (assignIfDifferent(m_text, value))
        changed();
}
void TBarcodeSymbol::setTop(int value)
{
    if (assignIfDifferent(m_top, value))
        changed();
}
void TBarcodeSymbol::setLeft(int value)
{
    if (assignIfDifferent(m_left, value))
        changed();
}
void TBarcodeSymbol::setRatio(double value)
{
    if (assignIfDifferent(m_ratio, value))
        changed();
}
void TBarcodeSymbol::setTyp(TBarcodeType value)
{
    if (assignIfDifferent(m_typ, value))
        changed();
}
void TBarcodeSymbol::setChecksum(bool value)
{
    if (assignIfDifferent(m_checkSum, value))
        changed();
}
void TBarcodeSymbol::setShowText(TBarcodeOption value)
{
    if (assignIfDifferent(m_showText, value))
        changed();
}
void TBarcodeSymbol::setShowTextPosition(TShowTextPosition value)
{
    if (assignIfDifferent(m_showTextPosition, value))
        changed();
}
void TBarcodeSymbol::setAngle(double value)
{
    if (assignIfDifferent(m_angle, value))
        changed();
}
void TBarcodeSymbol::setCheckSumMethod(TCheckSumMethod value)
{
    if (assignIfDifferent(m_checkSumMethod, value))
        changed();
}

void TBarcodeSymbol::setModul(int value)
{
    // A refused value raises no OnChange either.
    if (value < 1 || value > 49)
        return;
    m_modul = value;
    changed();
}

void TBarcodeSymbol::setShowTextFont(const QFont& value)
{
    m_showTextFont = value;
    changed();
}

QString TBarcodeSymbol::Encode() const
{
    const TypeRow* row = rowOf(m_typ);

    // 1. Class widths, the ratio held in bounds for the two-width symbologies.
    double ratio = m_ratio;
    // The clamp works on a local copy and Ratio() still returns what was set. With 2.0 set, Matrix
    // 2 of 5 is encoded at 2.25 and Code 39 at 2.0.
    if (row && row->maxRatio > 0.0)
        ratio = std::clamp(ratio, row->minRatio, row->maxRatio);
    // Stored before the text and type checks, so the widths are updated even when the encoding
    // then fails.
    m_modules = classWidthsPx(m_modul, ratio);

    // 2. Digits-only types: strip, then every character must be a digit.
    EncodeInput in;
    in.text = m_text;
    if (row && row->digitsOnly) {
        in.text = stripBlanksAndControls(m_text);
        // An empty text passes this loop and reaches the encoder as it is.
        for (const QChar c : std::as_const(in.text))
            if (c < u'0' || c > u'9')
                failNotNumeric();
    }

    // 3. The type byte.
    if (!row)
        failWrongType();

    // 4. The element sequence.
    in.type = m_typ;
    in.checksum = m_checkSum;
    // The method counts only while the checksum is switched on.
    in.addModulo10 = m_checkSum && m_checkSumMethod == csmModulo10;
    return row->encode(in);
}

qint64 TBarcodeSymbol::Width() const
{
    // Must come before the sum, since it refreshes the m_modules that the sum reads.
    const QString elements = Encode();
    return elementsWidthPx(elements, m_modules);
}

QString TBarcodeSymbol::shownText() const
{
    switch (m_showText) {
    case bcoCode:
        // The text as it was set, with surrounding blanks kept even where the encoder gets it
        // stripped.
        return m_text;
    case bcoTyp:
        return QString::fromLatin1(TypeName(m_typ));
    case bcoBoth:
        return QString::fromLatin1(TypeName(m_typ)) + QLatin1Char(' ') + m_text;
    case bcoNone:
        break;
    }
    return {};
}

void TBarcodeSymbol::DrawBarcode(QPainter& canvas) const
{
    // Encoded before the painter is touched, so a SymbolError leaves the painter's state as it
    // was.
    const QString elements = Encode();
    const qint64 widthPx = elementsWidthPx(elements, m_modules);
    // Two fifths in whole pixels: a height of 52 gives 20.
    const int halfHeight = m_height * 2 / 5;

    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(Qt::NoPen);

    // Turn about the origin, then shift so the turned symbol lies right of and below (Left, Top).
    QTransform turn;
    turn.rotate(m_angle);
    // Example: 100 x 40 turned by 90 degrees covers x -40 to 0 and y 0 to 100. With Left 10 and
    // Top 5 the shift is (50, 5), and the symbol ends up at x 10 to 50, y 5 to 105.
    const QRectF turned = turn.mapRect(QRectF(0, 0, double(widthPx), double(m_height)));
    QTransform place;
    place.translate(m_left - turned.left(), m_top - turned.top());
    // Qt applies the left factor first, so the turn precedes the shift. The argument true combines
    // both with the transform already on the painter instead of replacing it.
    canvas.setTransform(turn * place, true);

    int x = 0;
    for (const QChar code : elements) {
        ElementKind kind = ElementKind::Space;
        int widthClass = 1;
        decodeElement(code, kind, widthClass);   // every code was checked by elementsWidthPx
        // Width classes count from 1, the array from 0.
        const int w = m_modules[std::size_t(widthClass - 1)];
        const int h = kind == ElementKind::HalfBar ? halfHeight : m_height;
        // Spaces are painted as well, so the symbol covers whatever lay beneath it.
        canvas.fillRect(QRect(x, 0, w, h), kind == ElementKind::Space ? Color : ColorBar);
        x += w;
    }

    // Text beside the bars: a line of the symbol's own colours inside its top or bottom edge.
    if (m_showText != bcoNone) {
        const QString text = shownText();
        canvas.setFont(m_showTextFont);
        const QFontMetrics metrics(m_showTextFont);
        const int textWidth = metrics.horizontalAdvance(text);
        const int textHeight = metrics.height();
        int tx = 0;
        switch (m_showTextPosition) {
        case stpTopRight:
        case stpBottomRight:
            // For a 200 pixel symbol and a 60 pixel text, right gives 140 and centre 70. A text
            // wider than the symbol makes tx negative and sticks out: on the left when
            // right-aligned, on both sides when centred.
            tx = int(widthPx) - textWidth;
            break;
        case stpTopCenter:
        case stpBottomCenter:
            tx = (int(widthPx) - textWidth) / 2;
            break;
        case stpTopLeft:
        case stpBottomLeft:
            break;
        }
        const bool top =
            m_showTextPosition == stpTopLeft || m_showTextPosition == stpTopRight || m_showTextPosition == stpTopCenter;
        const QRect box(tx, top ? 0 : m_height - textHeight, textWidth, textHeight);
        // The box is filled over the finished bars, so this must follow the element loop. The
        // transform still applies, and the text turns with the symbol.
        canvas.fillRect(box, Color);
        canvas.setPen(ColorBar);
        canvas.drawText(box, Qt::AlignCenter, text);
    }
    canvas.restore();
}
