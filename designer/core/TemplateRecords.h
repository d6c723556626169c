#pragma once

// One template line per record: the page header and the item records, as the designer writes
// and reads them. The widgets map onto these values; formatting and parsing need no pixels.

#include "designer/core/BarcodeTypes.h"
#include "designer/core/ItemKind.h"
#include "designer/core/PaperSizes.h"

#include <QString>
#include <QStringList>

#include <variant>

// The font of a new text: one family with Latin and CJK glyphs (fonts-wqy-microhei, which the
// package recommends), so that an order number and a Chinese name print in one face, and the
// service finds it under the same name.
inline const QString kDefaultFontName = QStringLiteral("WenQuanYi Micro Hei");

// A new design starts on a common label.
struct TemplateHeader
{
    QString printAlias = QStringLiteral("default");
    int paperSize = kPaperCustom;
    double widthMm = 60;
    double lengthMm = 40;
    bool landscape = false;

    friend bool operator==(const TemplateHeader&, const TemplateHeader&) = default;
};

struct TemplateItem
{
    TQvItemKind kind = ikRect;
    double leftMm = 0;
    double topMm = 0;
    double widthMm = 0;
    double heightMm = 0;

    // rectangle, circle, lines (lines use only penColor)
    TColor fillColor = clWhite;
    int penWidth = 1;
    TColor penColor = clBlack;

    // text
    QString caption;
    QString fontName;
    int fontSize = 12;
    TColor fontColor = clBlack;
    bool transparent = true;
    TColor backColor = clWhite;
    // The codes as the record carries them, read the service's way (FontStyleCodeToStyles,
    // AlignmentFromCode): a code the designer's lists do not offer, such as style "12" (bold
    // italic) or alignment 3 (right), is kept and written back unchanged.
    QString styleCode = QStringLiteral("0");
    int alignCode = 0;
    bool fixWidth = false;   // false: the label sizes itself and the record carries 0 and 0

    // picture
    QString imageUrl;
    bool naturalSize = true;   // true: the record carries 0 and 0

    // QR code
    int qrModuleSize = 3;
    TColor qrColor = clBlack;
    TColor qrBackColor = clWhite;
    QString qrContent;

    // barcode
    int barcodeType = kDefaultBarcodeType;
    int barcodeHeightPx = 60;
    int barcodeLineWidth = 2;
    int barcodeRotation = 0;
    int barcodeChecksum = 0;
    TColor barcodeColor = clBlack;
    TColor barcodeBackColor = clWhite;
    QString barcodeContent;

    friend bool operator==(const TemplateItem&, const TemplateItem&) = default;
};

// The TemplateItem member that holds a field of an item's record; the record's field order
// and the designer's defaults come from the kind's schema (ItemRecordSchema).
using TemplateItemMember =
    std::variant<double TemplateItem::*, int TemplateItem::*, TColor TemplateItem::*, QString TemplateItem::*>;
TemplateItemMember ItemFieldMember(TQvItemKind kind, TRecordField field);

QString FormatHeaderRecord(const TemplateHeader& header);
QString FormatItemRecord(const TemplateItem& item);

// Header fields of a line for which IsHeaderLine holds.
TemplateHeader ParseHeaderFields(const QStringList& fields);
// False when ParseItemKind refuses the line (unknown keyword, header, too few fields).
bool ParseItemFields(const QStringList& fields, TemplateItem* item);

// Lines joined with CR LF after every line, the last included.
QString JoinTemplateLines(const QStringList& lines);
// Cuts text at CR LF, CR or LF.
QStringList SplitTemplateText(const QString& text);
