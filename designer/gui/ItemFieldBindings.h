#pragma once

// Form fields bound to members of a TemplateItem: each shows its member and writes back what
// was typed. The add dialogs and the property sheets list their fields this way, so a new item
// field is one more line in each form that shows it.

#include "designer/core/NumberLimits.h"
#include "designer/core/TemplateRecords.h"

#include <climits>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TQvColorBox;

class ItemFieldBindings
{
public:
    using Fill = std::function<void(const TemplateItem&)>;
    using Apply = std::function<void(TemplateItem&)>;

    // Millimetres ("12,5" and "12.5 mm" read too). Text that is no number or lies outside the
    // limits is shown as an error at the field and never applied; a disabled field keeps the value.
    void mm(QLineEdit* edit, double TemplateItem::*member, NumberLimits limits);
    // A whole number within the limits, checked the same way.
    void integer(QLineEdit* edit, int TemplateItem::*member, NumberLimits limits);
    enum class Trim { Keep, Trimmed };
    void text(QLineEdit* edit, QString TemplateItem::*member, Trim trim);
    void color(TQvColorBox* box, TColor TemplateItem::*member);
    void check(QCheckBox* box, bool TemplateItem::*member);
    // What a code no entry shows means, in the list's words ("3 - Right"); null: the code alone.
    using CodeMeaning = QString (*)(const QComboBox* list, const QString& code);
    // A list of codes: entry i for the code i, or as the mapping given says. Only picking
    // another entry changes the code. A code no entry shows (alignment 3, from a hand-written
    // job) is kept: the list shows no entry and the code, or its meaning, as its placeholder.
    void index(QComboBox* list, int TemplateItem::*member, int (*toIndex)(int) = nullptr,
               int (*fromIndex)(int) = nullptr, CodeMeaning meaning = nullptr);
    // The same for a code kept as text (the font style): entry i for the text "i" exactly, so
    // that "12" (bold italic) or "" stay as written.
    void index(QComboBox* list, QString TemplateItem::*member, CodeMeaning meaning = nullptr);
    // An editable font list: the typed family name, trimmed.
    void fontName(QComboBox* list, QString TemplateItem::*member);
    // Anything else a form shows or reads; either part may be empty.
    void custom(Fill fill, Apply apply);

    void fill(const TemplateItem& item) const;
    // Marks every field whose text cannot be applied, with the reason as its tool tip, and clears
    // the marks of the others; false when any field is marked. Call before apply.
    bool check() const;
    void apply(TemplateItem& item) const;
    // The edits that take typed text, for the window to apply on Enter and on leaving them.
    const std::vector<QLineEdit*>& edits() const { return m_edits; }

private:
    struct Binding
    {
        Fill fill;
        Apply apply;
        std::function<bool()> check;
    };
    void number(QLineEdit* edit, NumberLimits limits, bool whole, std::function<void(TemplateItem&, double)> store,
                std::function<double(const TemplateItem&)> shown);
    // entryOf: the entry that shows the item's code, or any other number for none.
    void codeList(QComboBox* list, std::function<int(const TemplateItem&)> entryOf,
                  std::function<QString(const TemplateItem&)> codeText, std::function<void(TemplateItem&, int)> pick);

    std::vector<Binding> m_bindings;
    std::vector<QLineEdit*> m_edits;
};
