#include "symbols/TQRCodeSymbol.h"

#include "symbols/QrMask.h"
#include "symbols/SymbolError.h"

#include <qrencode.h>

#include <cerrno>
#include <memory>

// libqrencode's encoder with a fixed mask: exported by the library but not declared in its
// header. Declared weak, so a build of the library without it links and falls back to the
// library's own mask choice, which we redo anyway.
extern "C" QRcode* QRcode_encodeMask(QRinput* input, int mask) __attribute__((weak));

namespace {

// The library's mask choice costs more than the rest of its encoding and is thrown away
// here, so the symbol comes masked with pattern 0 when the library allows it.
QRcode* encodeUnscored(QRinput* input)
{
    if (QRcode_encodeMask)
        return QRcode_encodeMask(input, 0);
    return QRcode_encodeInput(input);
}

// libqrencode marks every module outside the data and error correction area (finder, timing
// and alignment patterns, format and version information, the dark module) with this bit.
constexpr unsigned char FunctionModuleBit = 0x80;
constexpr unsigned char DarkModuleBit = 0x01;

// What version 40 holds at level L in each mode (ISO/IEC 18004 Table 7).
struct ModeCapacity
{
    QRencodeMode mode;
    int capacity;
    const char* unit;
};
constexpr ModeCapacity NumericCapacity = {QR_MODE_NUM, 7089, "digits"};
constexpr ModeCapacity AlphanumericCapacity = {QR_MODE_AN, 4296, "characters"};
constexpr ModeCapacity ByteCapacity = {QR_MODE_8, 2953, "bytes in UTF-8"};

bool isAlphanumeric(QChar c)
{
    static const QString Extra = QStringLiteral(" $%*+-./:");
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           Extra.contains(c);
}

struct Segment
{
    ModeCapacity mode;
    QByteArray bytes;
};

Segment segmentFor(const QString& data, TQREncoding encoding)
{
    switch (encoding) {
    case TQREncoding::Auto:
        if (!data.isEmpty()) {
            bool digits = true;
            bool alphanumeric = true;
            for (const QChar c : data) {
                digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
                alphanumeric = alphanumeric && isAlphanumeric(c);
            }
            if (digits)
                return {NumericCapacity, data.toLatin1()};
            if (alphanumeric)
                return {AlphanumericCapacity, data.toLatin1()};
        }
        return {ByteCapacity, data.toUtf8()};
    case TQREncoding::Utf8Bom:
        return {ByteCapacity, QByteArrayLiteral("\xEF\xBB\xBF") + data.toUtf8()};
    case TQREncoding::Utf8NoBom:
        break;
    }
    return {ByteCapacity, data.toUtf8()};
}

struct InputDeleter
{
    void operator()(QRinput* input) const { QRinput_free(input); }
};
struct CodeDeleter
{
    void operator()(QRcode* code) const { QRcode_free(code); }
};

SymbolError outOfMemory()
{
    return SymbolError(QStringLiteral("QR code encoding failed: out of memory"));
}

SymbolError tooLong(const Segment& segment)
{
    return SymbolError(QStringLiteral("QR code text too long: %1 %2, at most %3 fit")
                           .arg(segment.bytes.size())
                           .arg(QLatin1String(segment.mode.unit))
                           .arg(segment.mode.capacity));
}

TQRCodeSymbol::Encoded encodeSegment(const Segment& segment)
{
    // Version 0 lets the library take the smallest version that holds the data at level L.
    std::unique_ptr<QRinput, InputDeleter> input(QRinput_new2(0, QR_ECLEVEL_L));
    if (!input)
        throw outOfMemory();
    // An empty text has no segment: the symbol holds only the terminator and padding.
    errno = 0;
    if (!segment.bytes.isEmpty() &&
        QRinput_append(input.get(), segment.mode.mode, int(segment.bytes.size()),
                       reinterpret_cast<const unsigned char*>(segment.bytes.constData())) != 0) {
        if (errno == ENOMEM)
            throw outOfMemory();
        throw tooLong(segment);
    }
    std::unique_ptr<QRcode, CodeDeleter> code(encodeUnscored(input.get()));
    if (!code) {
        if (errno == ENOMEM)
            throw outOfMemory();
        throw tooLong(segment);
    }

    TQRCodeSymbol::Encoded encoded;
    encoded.mode = segment.mode.mode;
    encoded.bytes = segment.bytes;
    encoded.size = code->width;
    encoded.version = code->version;
    encoded.elements.resize(std::size_t(code->width) * code->width);
    std::vector<std::uint8_t> isFunction(encoded.elements.size());
    for (std::size_t i = 0; i < encoded.elements.size(); ++i) {
        encoded.elements[i] = code->data[i] & DarkModuleBit;
        isFunction[i] = (code->data[i] & FunctionModuleBit) ? 1 : 0;
    }

    // The library masks with a choice of its own; undo it and score the eight masks ourselves.
    const int libraryMask = QrMask::readMask(encoded.elements, encoded.size);
    if (libraryMask < 0)
        throw SymbolError(QStringLiteral("QR code encoding failed: no level-L format information in the symbol"));
    encoded.mask = QrMask::applyBestMask(encoded.elements, isFunction, encoded.size, libraryMask);
    return encoded;
}

// Every symbol starts empty; that one is encoded once for the program.
const TQRCodeSymbol::Encoded& emptySymbol()
{
    static const TQRCodeSymbol::Encoded empty = encodeSegment(segmentFor(QString(), TQREncoding::Auto));
    return empty;
}

}   // namespace

TQRCodeSymbol::TQRCodeSymbol() : m_encoded(emptySymbol())
{
    updateSize();
}

void TQRCodeSymbol::setData(const QString& data)
{
    if (data == m_data)
        return;
    encode(data, m_encoding);
    m_data = data;
}

void TQRCodeSymbol::setEncoding(TQREncoding encoding)
{
    if (encoding == m_encoding)
        return;
    encode(m_data, encoding);
    m_encoding = encoding;
}

void TQRCodeSymbol::setQuietZone(int quietZone)
{
    if (quietZone < 0 || quietZone > MaxQuietZone || quietZone == m_quietZone)
        return;
    // The matrix does not depend on the quiet zone; only the outer size changes.
    m_quietZone = quietZone;
    updateSize();
}

bool TQRCodeSymbol::IsBlack(int row, int column) const
{
    const int r = row - m_quietZone;
    const int c = column - m_quietZone;
    const int size = m_encoded.size;
    if (r < 0 || c < 0 || r >= size || c >= size)
        return false;
    return m_encoded.elements[std::size_t(r) * size + c] != 0;
}

void TQRCodeSymbol::encode(const QString& data, TQREncoding encoding)
{
    const Segment segment = segmentFor(data, encoding);
    // A change that leaves the segment as it is (say automatic to UTF-8 for a lower-case
    // text) leaves the symbol as it is.
    if (segment.mode.mode == m_encoded.mode && segment.bytes == m_encoded.bytes)
        return;
    // Encoded aside first, so a failure leaves this symbol untouched.
    m_encoded = encodeSegment(segment);
    updateSize();
}

void TQRCodeSymbol::updateSize()
{
    m_rows = m_encoded.size + 2 * m_quietZone;
    m_columns = m_rows;
}
