#include "designer/core/TemplateRecords.h"

#include "designer/core/Conversions.h"

#include <QRegularExpression>

QString FormatHeaderRecord(const TemplateHeader& header)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(kHeaderKeyword, header.printAlias, PaperSizeName(header.paperSize), FormatMm(header.widthMm),
             FormatMm(header.lengthMm))
        .arg(header.landscape ? 2 : 1);
}

QString FormatItemRecord(const TemplateItem& item)
{
    QStringList f{ItemKindName(item.kind), FormatMm(item.leftMm), FormatMm(item.topMm)};
    auto box = [&](bool zero) {
        f << (zero ? QStringLiteral("0") : FormatMm(item.widthMm))
          << (zero ? QStringLiteral("0") : FormatMm(item.heightMm));
    };
    switch (item.kind) {
    case ikRect:
    case ikCircle:
        box(false);
        f << ColorToHexText(item.fillColor) << QString::number(item.penWidth) << ColorToHexText(item.penColor);
        break;
    case ikVLine:
    case ikHLine:
        box(false);
        f << ColorToHexText(item.penColor);
        break;
    case ikText:
        box(!item.fixWidth);
        f << item.fontName << QString::number(item.fontSize) << ColorToHexText(item.fontColor)
          << (item.transparent ? QString() : ColorToHexText(item.backColor)) << QString::number(item.styleCode)
          << QString::number(item.alignCode) << item.caption;
        break;
    case ikImage:
        box(item.naturalSize);
        f << item.imageUrl;
        break;
    case ikQRCode:
        f << QString::number(item.qrModuleSize) << ColorToHexText(item.qrColor) << ColorToHexText(item.qrBackColor)
          << item.qrContent;
        break;
    case ikBarcode:
        f << QString::number(item.barcodeType) << QString::number(item.barcodeHeightPx)
          << QString::number(item.barcodeLineWidth) << QString::number(item.barcodeRotation)
          << QString::number(item.barcodeChecksum) << ColorToHexText(item.barcodeColor)
          << ColorToHexText(item.barcodeBackColor) << item.barcodeContent;
        break;
    }
    return f.join(u'|');
}

TemplateHeader ParseHeaderFields(const QStringList& fields)
{
    TemplateHeader header;
    header.printAlias = fields.value(1);
    header.paperSize = PaperSizeFromName(fields.value(2));
    header.widthMm = ParseMm(fields.value(3), 211);
    header.lengthMm = ParseMm(fields.value(4), 110);
    header.landscape = ParseIntOr(fields.value(5), 0) == 2;
    return header;
}

bool ParseItemFields(const QStringList& f, TemplateItem* item)
{
    TQvItemKind kind;
    if (!ParseItemKind(f, &kind))
        return false;
    TemplateItem it;
    it.kind = kind;
    it.leftMm = ParseMm(f[1], 0);
    it.topMm = ParseMm(f[2], 0);
    switch (kind) {
    case ikRect:
    case ikCircle:
        it.widthMm = ParseMm(f[3], 10);
        it.heightMm = ParseMm(f[4], 10);
        it.fillColor = HexTextToColor(f[5]);
        it.penWidth = ParseIntOr(f[6], 1);
        it.penColor = HexTextToColor(f[7]);
        break;
    case ikVLine:
    case ikHLine:
        it.widthMm = ParseMm(f[3], 2);
        it.heightMm = ParseMm(f[4], 2);
        it.penColor = HexTextToColor(f[5]);
        break;
    case ikText:
        it.widthMm = ParseMm(f[3], 0);
        it.heightMm = ParseMm(f[4], 0);
        it.fixWidth = it.widthMm > 0 || it.heightMm > 0;
        it.fontName = f[5];
        it.fontSize = ParseIntOr(f[6], 12);
        it.fontColor = HexTextToColor(f[7]);
        it.transparent = TrimBlanksAndSpaces(f[8]).isEmpty();
        it.backColor = it.transparent ? clWhite : HexTextToColor(f[8]);
        it.styleCode = ParseIntOr(f[9], 0);
        it.alignCode = ParseIntOr(f[10], 0);
        it.caption = JoinFieldsFrom(f, 11);
        break;
    case ikImage:
        it.widthMm = ParseMm(f[3], 0);
        it.heightMm = ParseMm(f[4], 0);
        it.naturalSize = !(it.widthMm > 0 && it.heightMm > 0);
        it.imageUrl = JoinFieldsFrom(f, 5);
        break;
    case ikQRCode:
        it.qrModuleSize = ParseIntOr(f[3], 3);
        it.qrColor = HexTextToColor(f[4]);
        it.qrBackColor = HexTextToColor(f[5]);
        it.qrContent = JoinFieldsFrom(f, 6);
        break;
    case ikBarcode:
        it.barcodeType = ParseIntOr(f[3], 3);
        it.barcodeHeightPx = ParseIntOr(f[4], 60);
        it.barcodeLineWidth = ParseIntOr(f[5], 2);
        it.barcodeRotation = ParseIntOr(f[6], 0);
        it.barcodeChecksum = ParseIntOr(f[7], 0);
        it.barcodeColor = HexTextToColor(f[8]);
        it.barcodeBackColor = HexTextToColor(f[9]);
        it.barcodeContent = JoinFieldsFrom(f, 10);
        break;
    }
    if (item)
        *item = it;
    return true;
}

QString JoinTemplateLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QStringList SplitTemplateText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}
