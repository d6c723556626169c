#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// How the text becomes QR Code data.
enum class TQREncoding : std::uint8_t {
    Auto,        // numeric or alphanumeric mode when the whole text allows it, else UTF-8 byte mode
    Utf8NoBom,   // byte mode of the UTF-8 bytes, no byte-order mark, no ECI
    Utf8Bom,     // byte mode of a UTF-8 byte-order mark followed by the UTF-8 bytes, no ECI
};

// One encoded QR Code symbol at error correction level L: the smallest version that holds
// the data, the mask of lowest penalty, and a light quiet zone around it.
// Every change of Data or Encoding encodes again; a failed encoding (text too long) throws
// SymbolError and leaves the symbol as it was.
class TQRCodeSymbol
{
public:
    static constexpr int MaxQuietZone = 100;

    TQRCodeSymbol();

    const QString& Data() const { return m_data; }
    void setData(const QString& data);

    TQREncoding Encoding() const { return m_encoding; }
    void setEncoding(TQREncoding encoding);

    int QuietZone() const { return m_quietZone; }
    // Values outside 0..100 are ignored.
    void setQuietZone(int quietZone);

    // Size with the quiet zone on both sides.
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }

    // Row and column count from 0 at the outer edge of the quiet zone; the quiet zone and
    // anything outside the symbol are light.
    bool IsBlack(int row, int column) const;

    int Version() const { return m_encoded.version; }
    int MaskPattern() const { return m_encoded.mask; }
    // Side of the module matrix without the quiet zone (17 + 4 x version).
    int MatrixSize() const { return m_encoded.size; }

    // The encoder's result for one segment of data.
    struct Encoded
    {
        int mode = 0;       // QRencodeMode of the single segment
        QByteArray bytes;   // the segment's data
        int size = 0;       // side of the matrix
        int version = 0;
        int mask = 0;
        std::vector<std::uint8_t> elements;   // row-major size x size, 1 for a dark module
    };

private:
    void encode(const QString& data, TQREncoding encoding);
    void updateSize();

    QString m_data;
    TQREncoding m_encoding = TQREncoding::Auto;
    int m_quietZone = 4;
    int m_rows = 0;
    int m_columns = 0;
    // The module matrix and the segment it encodes.
    Encoded m_encoded;
};
