/*
 * Answers names, picker captions and content checks for barcode type numbers from the renderer's
 * type table, where a type's content rule decides both the hint in its caption and what
 * CheckBarcodeContent accepts.
 */
#include "designer/core/BarcodeTypes.h"

#include "designer/core/Conversions.h"

namespace {
using TTypedContent = TBarcodeSymbol::TTypedContent;

bool ValidType(int type)
{
    return type >= 0 && type < kBarcodeTypeCount;
}
}   // namespace

QString BarcodeTypeName(int type)
{
    return QString::fromLatin1(TBarcodeSymbol::TypeName(ValidType(type) ? type : kDefaultBarcodeType));
}

QString BarcodeTypeCommonName(int type)
{
    return QString::fromLatin1(TBarcodeSymbol::CommonName(ValidType(type) ? type : kDefaultBarcodeType));
}

bool IsDigitsOnlyBarcodeType(int type)
{
    // True for the free-length digit rule and the eight-digit rule alike.
    return TBarcodeSymbol::TypedContent(type) != TTypedContent::Any;
}

QString BarcodeTypeCaption(int type)
{
    QString caption = QStringLiteral("%1 = %2").arg(type).arg(BarcodeTypeCommonName(type));
    switch (TBarcodeSymbol::TypedContent(type)) {
    case TTypedContent::EightDigits:
        caption += QStringLiteral("  (必须是数字，且只能是8位)");
        break;
    case TTypedContent::Digits:
        caption += QStringLiteral("  (必须是数字)");
        break;
    case TTypedContent::Any:
        break;
    }
    return caption;
}

void FillBarcodeTypeList(QStringList& list)
{
    list.clear();
    for (int type = 0; type < kBarcodeTypeCount; ++type)
        list << BarcodeTypeCaption(type);
}

// Blank content passes for every type. Blanks at the ends do not count, so under EightDigits "
// 12345678 " passes, while "1234567" and "1234 5678" fail.
bool CheckBarcodeContent(int type, const QString& content)
{
    const QString text = TrimBlanksAndSpaces(content);
    if (text.isEmpty())
        return true;
    const TTypedContent rule = TBarcodeSymbol::TypedContent(type);
    if (rule == TTypedContent::Any)
        return true;
    // Compared by code, so full-width and other native digits are refused, which QChar::isDigit()
    // would let through.
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return rule != TTypedContent::EightDigits || text.size() == 8;
}
