#pragma once

// Form fields bound to members of a TemplateItem: each shows its member and writes back what
// was typed. The add dialogs and the property sheets list their fields this way, so a new item
// field is one more line in each form that shows it.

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

    // Millimetres. Text that is not a number gives the fallback, or keeps the value without one.
    void mm(QLineEdit* edit, double TemplateItem::*member, std::optional<double> fallback = std::nullopt);
    // A whole number; text that is not one gives the fallback; below the minimum gives the minimum.
    void integer(QLineEdit* edit, int TemplateItem::*member, int fallback, int minimum = INT_MIN);
    enum class Trim { Keep, Trimmed };
    void text(QLineEdit* edit, QString TemplateItem::*member, Trim trim);
    void color(TQvColorBox* box, TColor TemplateItem::*member);
    void check(QCheckBox* box, bool TemplateItem::*member);
    // A list whose position is the code, or maps between them when a mapping is given.
    void index(QComboBox* list, int TemplateItem::*member, int (*toIndex)(int) = nullptr,
               int (*fromIndex)(int) = nullptr);
    // An editable font list: the typed family name, trimmed.
    void fontName(QComboBox* list, QString TemplateItem::*member);
    // Anything else a form shows or reads; either part may be empty.
    void custom(Fill fill, Apply apply);

    void fill(const TemplateItem& item) const;
    void apply(TemplateItem& item) const;

private:
    struct Binding
    {
        Fill fill;
        Apply apply;
    };
    std::vector<Binding> m_bindings;
};
