#include "designer/core/BarcodeTypes.h"

#include "designer/core/Conversions.h"

#include <array>

namespace {

enum class ContentRule { Any, Digits, EightDigits };

struct BarcodeTypeRow
{
    const char* name;
    ContentRule rule;
};

// One row per barcode type number, in number order.
constexpr std::array<BarcodeTypeRow, kBarcodeTypeCount> kTypes{{
    {"bcCode_2_5_interleaved", ContentRule::Digits},
    {"bcCode_2_5_industrial", ContentRule::Digits},
    {"bcCode_2_5_matrix", ContentRule::Digits},
    {"bcCode39", ContentRule::Any},
    {"bcCode39Extended", ContentRule::Any},
    {"bcCode128A", ContentRule::Any},
    {"bcCode128B", ContentRule::Any},
    {"bcCode128C", ContentRule::Digits},
    {"bcCode93", ContentRule::Any},
    {"bcCode93Extended", ContentRule::Any},
    {"bcCodeMSI", ContentRule::Digits},
    {"bcCodePostNet", ContentRule::Digits},
    {"bcCodeCodabar", ContentRule::Digits},
    {"bcCodeEAN8", ContentRule::EightDigits},
    {"bcCodeEAN13", ContentRule::Digits},
    {"bcCodeUPC_A", ContentRule::Digits},
    {"bcCodeUPC_E0", ContentRule::Digits},
    {"bcCodeUPC_E1", ContentRule::Digits},
    {"bcCodeUPC_Supp2", ContentRule::Digits},
    {"bcCodeUPC_Supp5", ContentRule::Digits},
    {"bcCodeEAN128A", ContentRule::Any},
    {"bcCodeEAN128B", ContentRule::Any},
    {"bcCodeEAN128C", ContentRule::Digits},
}};

bool ValidType(int type)
{
    return type >= 0 && type < kBarcodeTypeCount;
}

ContentRule RuleOf(int type)
{
    return ValidType(type) ? kTypes[type].rule : ContentRule::Any;
}

}   // namespace

QString BarcodeTypeName(int type)
{
    return QString::fromLatin1(kTypes[ValidType(type) ? type : kDefaultBarcodeType].name);
}

bool IsDigitsOnlyBarcodeType(int type)
{
    return RuleOf(type) != ContentRule::Any;
}

QString BarcodeTypeCaption(int type)
{
    QString caption = QStringLiteral("%1 = %2").arg(type).arg(BarcodeTypeName(type));
    switch (RuleOf(type)) {
    case ContentRule::EightDigits:
        caption += QStringLiteral("  (必须是数字，且只能是8位)");
        break;
    case ContentRule::Digits:
        caption += QStringLiteral("  (必须是数字)");
        break;
    case ContentRule::Any:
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

bool CheckBarcodeContent(int type, const QString& content)
{
    const QString text = TrimBlanksAndSpaces(content);
    if (text.isEmpty())
        return true;
    const ContentRule rule = RuleOf(type);
    if (rule == ContentRule::Any)
        return true;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return rule != ContentRule::EightDigits || text.size() == 8;
}
