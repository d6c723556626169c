/*
 * Converts page headers and items to and from records, fields joined by "|" behind a keyword at
 * position 0. The record schemas drive both directions: a row names the field and its designer
 * form, ItemFieldMember gives the item member that holds it, and the form picks the conversion, so
 * writing and reading share one field order. An item's fixWidth, transparent and naturalSize have
 * no field of their own: WrittenInstead expresses them through other fields, and ParseItemFields
 * derives them again.
 */
#include "designer/core/TemplateRecords.h"

#include "designer/core/Conversions.h"
#include "format/LayoutHelpers.h"

#include <optional>
#include <stdexcept>

namespace {
using F = TRecordField;
using D = TDesignerForm;

// Reached when a schema and the member mapping disagree, which is a programming error and not bad
// input. Being noreturn, it can end functions that must return a value.
[[noreturn]] void NotAnItemField()
{
    throw std::logic_error("the field belongs to no item record");
}

// What the record carries in place of the item's own value: 0 and 0 for an auto-sized label or
// a picture of natural size, nothing for a transparent label background.
std::optional<QString> WrittenInstead(const TemplateItem& item, TRecordField field)
{
    const bool box = field == F::Width || field == F::Height;
    if (box && ((item.kind == ikText && !item.fixWidth) || (item.kind == ikImage && item.naturalSize)))
        return QStringLiteral("0");
    if (field == F::BackColor && item.kind == ikText && item.transparent)
        return QString();
    // An empty text is a real answer here, the transparent background, so only nullopt means that
    // the item's own value is to be written.
    return std::nullopt;
}

QString ItemFieldText(const TemplateItem& item, const TFieldSchema& row)
{
    if (const std::optional<QString> instead = WrittenInstead(item, row.field))
        return *instead;
    const TemplateItemMember member = ItemFieldMember(item.kind, row.field);
    // The form must agree with the member's type: Mm with double, Integer with int, Color with
    // TColor, both text forms with QString. On a mismatch std::get throws bad_variant_access.
    switch (row.designer) {
    case D::Mm:
        return FormatMm(item.*std::get<double TemplateItem::*>(member));
    case D::Integer:
        return QString::number(item.*std::get<int TemplateItem::*>(member));
    case D::Color:
        return ColorToHexText(item.*std::get<TColor TemplateItem::*>(member));
    case D::Text:
    case D::RestOfLine:
        return item.*std::get<QString TemplateItem::*>(member);
    case D::None:
    case D::PaperName:
        break;
    }
    NotAnItemField();
}

// item.kind must be set beforehand, as it selects the member. fields must reach position, because
// at() has no fallback for a missing entry.
void ReadItemField(const QStringList& fields, int position, const TFieldSchema& row, TemplateItem& item)
{
    const QString& text = fields.at(position);
    const TemplateItemMember member = ItemFieldMember(item.kind, row.field);
    switch (row.designer) {
    case D::Mm:
        item.*std::get<double TemplateItem::*>(member) = ParseMm(text, row.designerDefault);
        return;
    case D::Integer:
        item.*std::get<int TemplateItem::*>(member) = ParseIntOr(text, int(row.designerDefault));
        return;
    case D::Color:
        item.*std::get<TColor TemplateItem::*>(member) = HexTextToColor(text);
        return;
    case D::Text:
        item.*std::get<QString TemplateItem::*>(member) = text;
        return;
    // This text takes all fields from position to the end, so a separator inside it does not cut
    // it short. Such a row has to be the last of its schema.
    case D::RestOfLine:
        item.*std::get<QString TemplateItem::*>(member) = JoinFieldsFrom(fields, position);
        return;
    case D::None:
    case D::PaperName:
        break;
    }
    NotAnItemField();
}

QString HeaderFieldText(const TemplateHeader& header, TRecordField field)
{
    switch (field) {
    case F::PrinterAlias:
        return header.printAlias;
    case F::PaperName:
        return PaperSizeName(header.paperSize);
    case F::PaperWidth:
        return FormatMm(header.widthMm);
    case F::PaperLength:
        return FormatMm(header.lengthMm);
    case F::Orientation:
        return QString::number(header.landscape ? 2 : 1);
    default:
        throw std::logic_error("the field belongs to no page header");
    }
}

void ReadHeaderField(const QString& text, const TFieldSchema& row, TemplateHeader& header)
{
    switch (row.field) {
    case F::PrinterAlias:
        header.printAlias = text;
        return;
    case F::PaperName:
        header.paperSize = PaperSizeFromName(text);
        return;
    case F::PaperWidth:
        header.widthMm = ParseMm(text, row.designerDefault);
        return;
    case F::PaperLength:
        header.lengthMm = ParseMm(text, row.designerDefault);
        return;
    case F::Orientation:
        // Only 2 means landscape; any other number, 1 or 3 alike, reads as upright.
        header.landscape = ParseIntOr(text, int(row.designerDefault)) == 2;
        return;
    default:
        throw std::logic_error("the field belongs to no page header");
    }
}
}   // namespace

// The single mapping between record fields and item members, used for writing, for reading and for
// the search for refused characters. The kind matters only for the symbol colours and content,
// which QR codes and barcodes keep in separate members; other fields give the same member whatever
// the kind.
TemplateItemMember ItemFieldMember(TQvItemKind kind, TRecordField field)
{
    const bool qr = kind == ikQRCode;
    switch (field) {
    case F::Left:
        return &TemplateItem::leftMm;
    case F::Top:
        return &TemplateItem::topMm;
    case F::Width:
        return &TemplateItem::widthMm;
    case F::Height:
        return &TemplateItem::heightMm;
    case F::FontName:
        return &TemplateItem::fontName;
    case F::FontSize:
        return &TemplateItem::fontSize;
    case F::FontColor:
        return &TemplateItem::fontColor;
    case F::BackColor:
        return &TemplateItem::backColor;
    case F::FontStyle:
        return &TemplateItem::styleCode;
    case F::Align:
        return &TemplateItem::alignCode;
    case F::Text:
        return &TemplateItem::caption;
    case F::FillColor:
        return &TemplateItem::fillColor;
    case F::LineWidth:
        return &TemplateItem::penWidth;
    case F::LineColor:
        return &TemplateItem::penColor;
    case F::PictureUrl:
        return &TemplateItem::imageUrl;
    case F::ModuleSize:
        return &TemplateItem::qrModuleSize;
    case F::BarcodeType:
        return &TemplateItem::barcodeType;
    case F::BarcodeHeight:
        return &TemplateItem::barcodeHeightPx;
    case F::BarcodeLineWidth:
        return &TemplateItem::barcodeLineWidth;
    case F::BarcodeRotation:
        return &TemplateItem::barcodeRotation;
    case F::BarcodeChecksum:
        return &TemplateItem::barcodeChecksum;
    case F::SymbolColor:
        return qr ? &TemplateItem::qrColor : &TemplateItem::barcodeColor;
    case F::SymbolBackColor:
        return qr ? &TemplateItem::qrBackColor : &TemplateItem::barcodeBackColor;
    case F::SymbolContent:
        return qr ? &TemplateItem::qrContent : &TemplateItem::barcodeContent;
    // These are listed by name without a default, so a compiler that checks switches over enums
    // can point out a new field that has no case.
    case F::SecondText:
    case F::PrinterAlias:
    case F::PaperName:
    case F::PaperWidth:
    case F::PaperLength:
    case F::Orientation:
    case F::TopMargin:
    case F::BottomMargin:
    case F::LeftMargin:
    case F::RightMargin:
    case F::RowSpacing:
        break;
    }
    NotAnItemField();
}

QString FormatHeaderRecord(const TemplateHeader& header)
{
    QStringList fields{kHeaderKeyword};
    for (const TFieldSchema& row : kPaperHeaderRecord.fields)
        fields << HeaderFieldText(header, row.field);
    return fields.join(u'|');
}

QString FormatItemRecord(const TemplateItem& item)
{
    QStringList fields{ItemKindName(item.kind)};
    for (const TFieldSchema& row : ItemRecordSchema(item.kind).fields)
        fields << ItemFieldText(item, row);
    // Texts are joined as they are. A "|" in a field before the last, such as the font name, would
    // shift the fields behind it when the record is read back.
    return fields.join(u'|');
}

// The keyword at position 0 is not checked, so the caller must already know that this is a header.
TemplateHeader ParseHeaderFields(const QStringList& fields)
{
    // Missing fields read as empty and take their defaults.
    TemplateHeader header;
    int position = 1;
    for (const TFieldSchema& row : kPaperHeaderRecord.fields)
        ReadHeaderField(fields.value(position++), row, header);
    return header;
}

bool ParseItemFields(const QStringList& f, TemplateItem* item)
{
    TQvItemKind kind;
    if (!ParseItemKind(f, &kind))
        return false;
    // The item is built in a local and copied out at the end, so a refused record leaves the
    // caller's item untouched. A null item is allowed and just tests the record.
    TemplateItem it;
    it.kind = kind;
    const TRecordSchema& schema = ItemRecordSchema(kind);
    int position = 1;
    for (const TFieldSchema& row : schema.fields)
        ReadItemField(f, position++, row, it);
    // What the record implies rather than carries.
    if (kind == ikText) {
        // One side above 0 is enough: 50 and 0 is a fixed box, 0 and 0 an auto-sized label, which
        // is what WrittenInstead writes for one.
        it.fixWidth = it.widthMm > 0 || it.heightMm > 0;
        // The raw field is examined because a TColor has no value for "no colour".
        it.transparent = TrimBlanksAndSpaces(f.at(FieldPosition(schema, F::BackColor))).isEmpty();
        // White replaces whatever the colour conversion made of the blank field.
        if (it.transparent)
            it.backColor = clWhite;
    } else if (kind == ikImage) {
        // Unlike a label, a picture needs both sides: 30 and 0 counts as natural size.
        it.naturalSize = !(it.widthMm > 0 && it.heightMm > 0);
    }
    if (item)
        *item = it;
    return true;
}

// Each line gets its line break, the last one included; an empty list gives an empty text.
QString JoinTemplateLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QStringList SplitTemplateText(const QString& text)
{
    return SplitLineBreaks(text);
}
