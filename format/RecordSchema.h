#pragma once

// The records of a job text, one table per record kind: the keyword, then the fields after it
// in the order they stand in the record, with how each program reads them. The service's two
// readers and the designer's writer and reader all walk these tables, so a kind's keyword, its
// field order and the designer's defaults are written here and nowhere else.
//
// Adding a field to a kind: a row in its table, then the places that use the value (the
// service's Add... call, the designer's TemplateItem member in designer/core/TemplateRecords.cpp).

#include "format/FieldReader.h"

#include <QList>
#include <QString>

#include <array>
#include <span>

enum class TRecordKind {
    Label,
    Rectangle,
    Circle,
    VerticalLine,
    HorizontalLine,
    Image,
    QRCode,
    Barcode,
    PaperHeader,    // free-layout header: printer alias and paper
    TicketHeader,   // ticket header: printer alias, roll width, margins, row spacing
};

// What a field holds. One name per meaning, shared by the kinds that carry it.
enum class TRecordField {
    // positions and sizes in millimetres
    Left,
    Top,
    Width,
    Height,
    // text
    FontName,
    FontSize,
    FontColor,
    BackColor,   // empty: transparent
    FontStyle,   // style digits, see FontStyleCodeToStyles
    Align,       // see AlignmentFromCode
    Text,
    SecondText,   // ticket label: a second text right of the first
    // shapes and lines
    FillColor,
    LineWidth,
    LineColor,
    // picture
    PictureUrl,
    // QR code and barcode
    ModuleSize,
    BarcodeType,
    BarcodeHeight,   // pixels
    BarcodeLineWidth,
    BarcodeRotation,
    BarcodeChecksum,
    SymbolColor,
    SymbolBackColor,
    SymbolContent,
    // headers
    PrinterAlias,
    PaperName,
    PaperWidth,
    PaperLength,
    Orientation,   // 2: landscape, anything else portrait
    TopMargin,
    BottomMargin,
    LeftMargin,
    RightMargin,
    RowSpacing,
};

// How the service reads a field: strictly, a bad or missing field throws FieldError with the
// text the engine answers.
enum class TServiceRead {
    Decimal,     // TFields::decimal, in the number format of the process locale
    Integer,     // TFields::integer
    AsWritten,   // TFields::text
    Trimmed,     // TFields::trimmed: blanks and control characters gone at both ends
};

// How the designer writes a field and reads it back: leniently, a field it cannot read takes
// the row's default.
enum class TDesignerForm {
    None,         // the designer writes no such record (ticket records)
    Mm,           // FormatMm / ParseMm
    Integer,      // a decimal integer / ParseIntOr
    Color,        // RRGGBB / HexTextToColor (black when it cannot be read)
    Text,         // one field as written
    RestOfLine,   // written as is; read back as this field and all after it, "|" included
    PaperName,    // the designer's paper name / PaperSizeFromName (Custom when unknown)
};

struct TFieldSchema
{
    TRecordField field;
    TServiceRead service;
    TDesignerForm designer;
    double designerDefault;   // Mm and Integer forms only; 0 elsewhere
};

struct TRecordSchema
{
    TRecordKind kind;
    const char16_t* keyword;
    std::span<const TFieldSchema> fields;   // field 1 first; field 0 is the keyword

    // Fields in a complete record, the keyword included.
    constexpr int fieldCount() const { return 1 + int(fields.size()); }
};

inline constexpr char16_t kPaperKeyword[] = u"QvPrintPaper";
inline constexpr char16_t kLabelKeyword[] = u"Label";
inline constexpr char16_t kRectangleKeyword[] = u"Rectangle";
inline constexpr char16_t kCircleKeyword[] = u"Circle";
inline constexpr char16_t kVerticalLineKeyword[] = u"VerticalLine";
inline constexpr char16_t kHorizontalLineKeyword[] = u"HorizontalLine";
inline constexpr char16_t kImageKeyword[] = u"Image";
inline constexpr char16_t kQRCodeKeyword[] = u"QRCode";
inline constexpr char16_t kBarcodeKeyword[] = u"Barcode";

namespace recordschema {
using F = TRecordField;
using S = TServiceRead;
using D = TDesignerForm;

// Free layout: items at absolute millimetre positions. The service reads a label's text, a
// picture's URL and a symbol's content as one field; the designer reads them back to the end
// of the line, so a "|" typed in the designer survives its own round trip.

inline constexpr TFieldSchema kPaperHeaderFields[] = {
    // field, how the service reads it, how the designer writes it, the designer's default; position
    {F::PrinterAlias, S::AsWritten, D::Text, 0},     // 1
    {F::PaperName, S::AsWritten, D::PaperName, 0},   // 2
    {F::PaperWidth, S::Decimal, D::Mm, 211},         // 3
    {F::PaperLength, S::Decimal, D::Mm, 110},        // 4
    {F::Orientation, S::Integer, D::Integer, 0},     // 5
};

inline constexpr TFieldSchema kLabelFields[] = {
    {F::Left, S::Decimal, D::Mm, 0},             // 1
    {F::Top, S::Decimal, D::Mm, 0},              // 2
    {F::Width, S::Decimal, D::Mm, 0},            // 3: 0 and 0: the label sizes itself
    {F::Height, S::Decimal, D::Mm, 0},           // 4
    {F::FontName, S::Trimmed, D::Text, 0},       // 5
    {F::FontSize, S::Integer, D::Integer, 12},   // 6
    {F::FontColor, S::Trimmed, D::Color, 0},     // 7
    {F::BackColor, S::Trimmed, D::Color, 0},     // 8
    {F::FontStyle, S::AsWritten, D::Text, 0},    // 9: kept as written, any digits
    {F::Align, S::Integer, D::Integer, 0},       // 10
    {F::Text, S::AsWritten, D::RestOfLine, 0},   // 11
};

inline constexpr TFieldSchema kShapeFields[] = {
    {F::Left, S::Decimal, D::Mm, 0},             // 1
    {F::Top, S::Decimal, D::Mm, 0},              // 2
    {F::Width, S::Decimal, D::Mm, 10},           // 3
    {F::Height, S::Decimal, D::Mm, 10},          // 4
    {F::FillColor, S::Trimmed, D::Color, 0},     // 5
    {F::LineWidth, S::Integer, D::Integer, 1},   // 6
    {F::LineColor, S::Trimmed, D::Color, 0},     // 7
};

inline constexpr TFieldSchema kLineFields[] = {
    {F::Left, S::Decimal, D::Mm, 0},           // 1
    {F::Top, S::Decimal, D::Mm, 0},            // 2
    {F::Width, S::Decimal, D::Mm, 2},          // 3: a vertical line's thickness
    {F::Height, S::Decimal, D::Mm, 2},         // 4: a horizontal line's thickness
    {F::LineColor, S::Trimmed, D::Color, 0},   // 5
};

inline constexpr TFieldSchema kImageFields[] = {
    {F::Left, S::Decimal, D::Mm, 0},                   // 1
    {F::Top, S::Decimal, D::Mm, 0},                    // 2
    {F::Width, S::Decimal, D::Mm, 0},                  // 3: 0 and 0: the picture's natural size
    {F::Height, S::Decimal, D::Mm, 0},                 // 4
    {F::PictureUrl, S::AsWritten, D::RestOfLine, 0},   // 5
};

inline constexpr TFieldSchema kQRCodeFields[] = {
    {F::Left, S::Decimal, D::Mm, 0},                      // 1
    {F::Top, S::Decimal, D::Mm, 0},                       // 2
    {F::ModuleSize, S::Integer, D::Integer, 3},           // 3
    {F::SymbolColor, S::AsWritten, D::Color, 0},          // 4
    {F::SymbolBackColor, S::AsWritten, D::Color, 0},      // 5
    {F::SymbolContent, S::AsWritten, D::RestOfLine, 0},   // 6
};

inline constexpr TFieldSchema kBarcodeFields[] = {
    {F::Left, S::Decimal, D::Mm, 0},                      // 1
    {F::Top, S::Decimal, D::Mm, 0},                       // 2
    {F::BarcodeType, S::Integer, D::Integer, 3},          // 3
    {F::BarcodeHeight, S::Integer, D::Integer, 60},       // 4
    {F::BarcodeLineWidth, S::Integer, D::Integer, 2},     // 5
    {F::BarcodeRotation, S::Integer, D::Integer, 0},      // 6
    {F::BarcodeChecksum, S::Integer, D::Integer, 0},      // 7
    {F::SymbolColor, S::AsWritten, D::Color, 0},          // 8
    {F::SymbolBackColor, S::AsWritten, D::Color, 0},      // 9
    {F::SymbolContent, S::AsWritten, D::RestOfLine, 0},   // 10
};

// Tickets: every record starts with a text, then carries its own tail. The designer writes
// no ticket records.

inline constexpr TFieldSchema kTicketHeaderFields[] = {
    {F::PrinterAlias, S::AsWritten, D::None, 0},   // 1
    {F::PaperWidth, S::Decimal, D::None, 0},       // 2
    {F::TopMargin, S::Decimal, D::None, 0},        // 3
    {F::BottomMargin, S::Decimal, D::None, 0},     // 4
    {F::LeftMargin, S::Decimal, D::None, 0},       // 5
    {F::RightMargin, S::Decimal, D::None, 0},      // 6
    {F::RowSpacing, S::Decimal, D::None, 0},       // 7
};

inline constexpr TFieldSchema kTicketTextFields[] = {
    {F::FontName, S::AsWritten, D::None, 0},    // 1
    {F::FontSize, S::Integer, D::None, 0},      // 2
    {F::FontColor, S::AsWritten, D::None, 0},   // 3
    {F::BackColor, S::AsWritten, D::None, 0},   // 4
    {F::FontStyle, S::AsWritten, D::None, 0},   // 5
    {F::Text, S::AsWritten, D::None, 0},        // 6
};

inline constexpr TFieldSchema kTicketLabelTail[] = {
    {F::SecondText, S::AsWritten, D::None, 0},   // 7
};

inline constexpr TFieldSchema kTicketImageTail[] = {
    {F::Width, S::Decimal, D::None, 0},          // 7
    {F::Height, S::Decimal, D::None, 0},         // 8
    {F::PictureUrl, S::AsWritten, D::None, 0},   // 9
};

inline constexpr TFieldSchema kTicketQRCodeTail[] = {
    {F::ModuleSize, S::Integer, D::None, 0},          // 7
    {F::SymbolColor, S::AsWritten, D::None, 0},       // 8
    {F::SymbolBackColor, S::AsWritten, D::None, 0},   // 9
    {F::SymbolContent, S::AsWritten, D::None, 0},     // 10
};

inline constexpr TFieldSchema kTicketBarcodeTail[] = {
    {F::BarcodeType, S::Integer, D::None, 0},         // 7
    {F::BarcodeHeight, S::Integer, D::None, 0},       // 8
    {F::BarcodeLineWidth, S::Integer, D::None, 0},    // 9
    {F::BarcodeRotation, S::Integer, D::None, 0},     // 10
    {F::BarcodeChecksum, S::Integer, D::None, 0},     // 11
    {F::SymbolColor, S::AsWritten, D::None, 0},       // 12
    {F::SymbolBackColor, S::AsWritten, D::None, 0},   // 13
    {F::SymbolContent, S::AsWritten, D::None, 0},     // 14
};
}   // namespace recordschema

inline constexpr TRecordSchema kPaperHeaderRecord = {TRecordKind::PaperHeader, kPaperKeyword,
                                                     recordschema::kPaperHeaderFields};
inline constexpr TRecordSchema kTicketHeaderRecord = {TRecordKind::TicketHeader, kPaperKeyword,
                                                      recordschema::kTicketHeaderFields};

// The item records of a free-layout job.
inline constexpr std::array<TRecordSchema, 8> kFreeLayoutRecords = {{
    {TRecordKind::Label, kLabelKeyword, recordschema::kLabelFields},
    {TRecordKind::Rectangle, kRectangleKeyword, recordschema::kShapeFields},
    {TRecordKind::Circle, kCircleKeyword, recordschema::kShapeFields},
    {TRecordKind::VerticalLine, kVerticalLineKeyword, recordschema::kLineFields},
    {TRecordKind::HorizontalLine, kHorizontalLineKeyword, recordschema::kLineFields},
    {TRecordKind::Image, kImageKeyword, recordschema::kImageFields},
    {TRecordKind::QRCode, kQRCodeKeyword, recordschema::kQRCodeFields},
    {TRecordKind::Barcode, kBarcodeKeyword, recordschema::kBarcodeFields},
}};

// A ticket record: keyword, the text fields, then the kind's tail. A record whose field count
// is neither the full count nor (tail optional) the count without the tail is no record of the
// kind.
struct TTicketRecordSchema
{
    TRecordKind kind;
    const char16_t* keyword;
    std::span<const TFieldSchema> tail;
    bool tailOptional;

    static constexpr int kTextFieldCount = int(std::size(recordschema::kTicketTextFields));
    // Position of the tail's first field in the record.
    static constexpr int tailPosition() { return 1 + kTextFieldCount; }
    constexpr int fieldCount() const { return tailPosition() + int(tail.size()); }
};

// The text every ticket record starts with, fields 1 to 6.
inline constexpr std::span<const TFieldSchema> kTicketTextPart = recordschema::kTicketTextFields;

inline constexpr std::array<TTicketRecordSchema, 4> kTicketRecords = {{
    // kind, keyword, tail, whether the tail may be left off
    {TRecordKind::Label, kLabelKeyword, recordschema::kTicketLabelTail, true},
    {TRecordKind::Image, kImageKeyword, recordschema::kTicketImageTail, false},
    {TRecordKind::QRCode, kQRCodeKeyword, recordschema::kTicketQRCodeTail, false},
    {TRecordKind::Barcode, kBarcodeKeyword, recordschema::kTicketBarcodeTail, false},
}};

// The free-layout item record of a kind.
const TRecordSchema& FreeLayoutRecord(TRecordKind kind);

// Position of a field in the record (1 for the first after the keyword), or -1.
constexpr int FieldPosition(const TRecordSchema& schema, TRecordField field)
{
    for (std::size_t i = 0; i < schema.fields.size(); ++i)
        if (schema.fields[i].field == field)
            return 1 + int(i);
    return -1;
}

// The designer's value for a field of the record it cannot read.
constexpr double DesignerDefault(const TRecordSchema& schema, TRecordField field)
{
    for (const TFieldSchema& row : schema.fields)
        if (row.field == field)
            return row.designerDefault;
    return 0;
}

// The values of one record as the service read them, by field.
class TRecordValues
{
public:
    bool has(TRecordField field) const { return find(field) != nullptr; }
    // The value of a field read as Decimal, Integer, or AsWritten / Trimmed.
    double decimal(TRecordField field) const;
    qint32 integer(TRecordField field) const;
    QString text(TRecordField field) const;

    // The fields in the order they were read.
    QList<TRecordField> fields() const;

    void addDecimal(TRecordField field, double value);
    void addInteger(TRecordField field, qint32 value);
    void addText(TRecordField field, const QString& value);

private:
    struct TValue
    {
        TRecordField field;
        double decimal = 0;
        qint32 integer = 0;
        QString text;
    };
    const TValue* find(TRecordField field) const;

    QList<TValue> m_values;
};

// Reads fields, the first of them at firstPosition of the record, strictly in order as the
// service reads them, into values. At the first bad or missing field throws FieldError;
// values then holds every field before it.
void ReadServiceFields(std::span<const TFieldSchema> fields, int firstPosition, const TFields& record,
                       TRecordValues& values);

// Every field of a record after its keyword.
TRecordValues ReadServiceRecord(const TRecordSchema& schema, const TFields& record);
