/*
 * Finds the characters of one fixed table in a text or an item, and swaps those that have a
 * look-alike. The item overloads walk the item's record schema and use only the members that are a
 * QString, so a new text field is covered once the schema lists it and ItemFieldMember maps it.
 */
#include "designer/core/RefusedCharacters.h"

#include <array>

namespace {

struct RefusedRow
{
    char16_t character;
    const char* shownAs;
    char16_t lookAlike;   // 0: none
};

// The job text's separators (record, field, job) and the line breaks that end a job too.
constexpr std::array<RefusedRow, 5> kRefused{{
    {u'&', "&", u'\uFF06'},   // FULLWIDTH AMPERSAND
    {u'|', "|", u'\uFF5C'},   // FULLWIDTH VERTICAL LINE
    {u'`', "`", u'\uFF40'},   // FULLWIDTH GRAVE ACCENT
    {u'\r', "line break", 0},
    {u'\n', "line break", 0},
}};

// The result points into the constant table, so it stays valid; null means the character is
// allowed.
const RefusedRow* RowOf(QChar c)
{
    for (const RefusedRow& row : kRefused)
        if (row.character == c.unicode())
            return &row;
    return nullptr;
}

}   // namespace

std::optional<RefusedCharacter> FindRefusedCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (const RefusedRow* row = RowOf(c))
            return RefusedCharacter{c, QString::fromUtf8(row->shownAs), QChar(row->lookAlike), text};
    }
    return std::nullopt;
}

std::optional<RefusedCharacter> FindRefusedCharacter(const TemplateItem& item)
{
    // Schema order decides which field is reported when several hold a refused character.
    for (const TFieldSchema& row : ItemRecordSchema(item.kind).fields) {
        const TemplateItemMember member = ItemFieldMember(item.kind, row.field);
        if (const auto* text = std::get_if<QString TemplateItem::*>(&member)) {
            if (auto found = FindRefusedCharacter(item.**text))
                return found;
        }
    }
    return std::nullopt;
}

QString WithLookAlikes(QString text)
{
    for (QChar& c : text) {
        const RefusedRow* row = RowOf(c);
        // "a|b" followed by a line break gets the full-width bar but keeps the break, so
        // FindRefusedCharacter can still refuse the result.
        if (row && row->lookAlike != 0)
            c = QChar(row->lookAlike);
    }
    return text;
}

TemplateItem WithLookAlikes(TemplateItem item)
{
    for (const TFieldSchema& row : ItemRecordSchema(item.kind).fields) {
        const TemplateItemMember member = ItemFieldMember(item.kind, row.field);
        if (const auto* text = std::get_if<QString TemplateItem::*>(&member))
            item.** text = WithLookAlikes(item.**text);
    }
    return item;
}
