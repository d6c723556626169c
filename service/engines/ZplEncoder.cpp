/*
 * Builds a ZPL label format around one bitmap, sent either as hexadecimal digits or as compressed
 * Base64 text with a checksum. The rows are packed and encoded first, because the graphic command
 * states their size ahead of the data. Settings are turned into command letters through small
 * tables, and the CRC table is worked out at compile time.
 */
#include "service/engines/ZplEncoder.h"

#include "service/engines/LabelMedia.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace {
// ^MN and ^MM letters, by setting.
struct TMediaLetter
{
    TLabelMedia media;
    char letter;
};
constexpr std::array kMediaLetters{TMediaLetter{TLabelMedia::Gap, 'Y'}, TMediaLetter{TLabelMedia::Mark, 'M'},
                                   TMediaLetter{TLabelMedia::Continuous, 'N'}};
struct TAfterLetter
{
    TLabelAfter after;
    char letter;
};
constexpr std::array kAfterLetters{TAfterLetter{TLabelAfter::Tear, 'T'}, TAfterLetter{TLabelAfter::Cut, 'C'},
                                   TAfterLetter{TLabelAfter::Peel, 'P'}};

// Each entry is the CRC of one byte, highest bit first, with polynomial 0x1021. For byte 1 the
// register starts at 0x0100, reaches 0x8000 after seven shifts, and the eighth drops the top bit
// and leaves 0x1021.
constexpr std::array<quint16, 256> crcTable()
{
    std::array<quint16, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        quint16 crc = quint16(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = quint16(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
        table[size_t(byte)] = crc;
    }
    return table;
}
constexpr std::array<quint16, 256> kCrcTable = crcTable();

// zlib's own default (6): on label bitmaps it comes within 3 % of its best compression (9) in a
// sixth of the time (bench_labels); level 9 would cost more than rendering the page.
constexpr int kZlibLevel = Z_DEFAULT_COMPRESSION;
}   // namespace

// Starts from 0 and takes a byte per step: the register's high byte, mixed with the data byte,
// picks the table entry. The uchar cast keeps bytes of 0x80 and above from being sign-extended.
quint16 Zpl::Crc16(QByteArrayView data)
{
    quint16 crc = 0;
    for (const char c : data)
        crc = quint16((crc << 8) ^ kCrcTable[size_t(((crc >> 8) ^ uchar(c)) & 0xff)]);
    return crc;
}

QByteArray Zpl::Z64Field(QByteArrayView raw)
{
    // compressBound gives the worst case, so even incompressible rows fit; compress2 then lowers
    // size to the bytes really written, and the rest is cut off.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  uLong(raw.size()), kZlibLevel) != Z_OK)
        throw std::runtime_error("zlib could not compress the label's bitmap");
    packed.truncate(qsizetype(size));
    const QByteArray text = packed.toBase64();
    // The checksum covers the Base64 text, not the raw or packed bytes, and is padded to four
    // digits, so 0x2F is sent as "002F".
    return QByteArrayLiteral(":Z64:") + text + ':' +
           QByteArray::number(Crc16(text), 16).toUpper().rightJustified(4, '0');
}

QByteArray Zpl::HexField(QByteArrayView raw, int bytesPerRow)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QByteArray hex;
    hex.reserve(raw.size() * 2 + raw.size() / std::max(1, bytesPerRow) + 1);
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (i > 0 && i % bytesPerRow == 0)
            hex += '\n';   // a line a row, for whoever reads the file; the printer skips line ends
        // Unsigned, so that the shift gives an index from 0 to 15: 0xA5 becomes "A5".
        const auto byte = uchar(raw[i]);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

QByteArray EncodeZpl(const TLabelBitmap& label, const TPrinterOutputSettings& settings, int copies)
{
    const int width = label.dots.width();
    const int length = label.dots.height();
    const int bytesPerRow = (width + 7) / 8;
    const QByteArray rows = LabelRows(label, true);
    const QByteArray data =
        settings.label.compression == TLabelCompression::None ? Zpl::HexField(rows, bytesPerRow) : Zpl::Z64Field(rows);
    // Gap media and, below, tear-off stay in force when a setting has no row in its table.
    char media = 'Y';
    for (const TMediaLetter& row : kMediaLetters)
        if (row.media == settings.label.media)
            media = row.letter;
    char after = 'T';
    for (const TAfterLetter& row : kAfterLetters)
        if (row.after == settings.label.after)
            after = row.letter;

    QByteArray out;
    out.reserve(data.size() + 160);
    // Darkness is sent ahead of ^XA as a two-digit number, so 8 goes out as "08".
    out += "~SD" + QByteArray::number(LabelDarknessOf(settings)).rightJustified(2, '0') + '\n';
    out += "^XA\n";
    out += "^PW" + QByteArray::number(width) + '\n';
    out += "^LL" + QByteArray::number(length) + '\n';
    out += "^LH" + QByteArray::number(label.homeXDots) + ',' + QByteArray::number(label.homeYDots) + '\n';
    out += QByteArray("^MN") + media + '\n';
    out += QByteArray("^MM") + after + '\n';
    out += "^PR" + QByteArray::number(settings.label.speed) + '\n';
    out += "^PQ" + QByteArray::number(std::max(1, copies)) + '\n';
    // Both counts are of the unpacked rows, even when the data is compressed: 812 dots take 102
    // bytes a row, so 1000 rows give 102000. The product is widened first so that it is not
    // computed in int.
    const QByteArray total = QByteArray::number(qsizetype(bytesPerRow) * length);
    out += "^FO0,0^GFA," + total + ',' + total + ',' + QByteArray::number(bytesPerRow) + ',' + data + "^FS\n";
    out += "^XZ\n";
    return out;
}
