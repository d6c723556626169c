#include "designer/gui/ItemFieldBindings.h"

#include "designer/core/Conversions.h"
#include "designer/gui/TQvColorBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

void ItemFieldBindings::mm(QLineEdit* edit, double TemplateItem::*member, std::optional<double> fallback)
{
    custom([=](const TemplateItem& item) { edit->setText(FormatMm(item.*member)); },
           [=](TemplateItem& item) { item.*member = ParseMm(edit->text(), fallback.value_or(item.*member)); });
}

void ItemFieldBindings::integer(QLineEdit* edit, int TemplateItem::*member, int fallback, int minimum)
{
    custom([=](const TemplateItem& item) { edit->setText(QString::number(item.*member)); },
           [=](TemplateItem& item) { item.*member = std::max(ParseIntOr(edit->text(), fallback), minimum); });
}

void ItemFieldBindings::text(QLineEdit* edit, QString TemplateItem::*member, Trim trim)
{
    custom([=](const TemplateItem& item) { edit->setText(item.*member); },
           [=](TemplateItem& item) { item.*member = trim == Trim::Trimmed ? edit->text().trimmed() : edit->text(); });
}

void ItemFieldBindings::color(TQvColorBox* box, TColor TemplateItem::*member)
{
    custom([=](const TemplateItem& item) { box->setColorValue(item.*member); },
           [=](TemplateItem& item) { item.*member = box->colorValue(); });
}

void ItemFieldBindings::check(QCheckBox* box, bool TemplateItem::*member)
{
    custom([=](const TemplateItem& item) { box->setChecked(item.*member); },
           [=](TemplateItem& item) { item.*member = box->isChecked(); });
}

void ItemFieldBindings::index(QComboBox* list, int TemplateItem::*member, int (*toIndex)(int), int (*fromIndex)(int))
{
    custom(
        [=](const TemplateItem& item) { list->setCurrentIndex(toIndex ? toIndex(item.*member) : item.*member); },
        [=](TemplateItem& item) { item.*member = fromIndex ? fromIndex(list->currentIndex()) : list->currentIndex(); });
}

void ItemFieldBindings::fontName(QComboBox* list, QString TemplateItem::*member)
{
    custom([=](const TemplateItem& item) { list->setEditText(item.*member); },
           [=](TemplateItem& item) { item.*member = list->currentText().trimmed(); });
}

void ItemFieldBindings::custom(Fill fill, Apply apply)
{
    m_bindings.push_back({std::move(fill), std::move(apply)});
}

void ItemFieldBindings::fill(const TemplateItem& item) const
{
    for (const Binding& b : m_bindings)
        if (b.fill)
            b.fill(item);
}

void ItemFieldBindings::apply(TemplateItem& item) const
{
    for (const Binding& b : m_bindings)
        if (b.apply)
            b.apply(item);
}
