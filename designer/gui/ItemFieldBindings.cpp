#include "designer/gui/ItemFieldBindings.h"

#include "designer/core/Conversions.h"
#include "designer/gui/Languages.h"
#include "designer/gui/TQvColorBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The typed number, or nothing when the text is no number of the kind asked for.
std::optional<double> TypedNumber(const QString& text, bool whole)
{
    if (whole) {
        bool ok = false;
        const int value = TrimBlanksAndSpaces(text).toInt(&ok, 10);
        return ok ? std::optional<double>(value) : std::nullopt;
    }
    const double value = ParseMm(text, std::numeric_limits<double>::quiet_NaN());
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

QString NumberError(NumberLimits limits, bool whole)
{
    return Languages::tx("Type a %1 from %2 to %3.")
        .arg(whole ? Languages::tx("whole number") : Languages::tx("number of millimetres"), FormatMm(limits.minimum),
             FormatMm(limits.maximum));
}

void MarkField(QLineEdit* edit, const QString& error)
{
    const bool marked = !error.isEmpty();
    if (edit->property("fieldError").toString() == error)
        return;
    edit->setProperty("fieldError", error);
    edit->setToolTip(error);
    edit->setStyleSheet(marked ? QStringLiteral("QLineEdit { background: #ffd6d6; border: 1px solid #c00000; }")
                               : QString());
}

}   // namespace

void ItemFieldBindings::number(QLineEdit* edit, NumberLimits limits, bool whole,
                               std::function<void(TemplateItem&, double)> store,
                               std::function<double(const TemplateItem&)> shown)
{
    m_edits.push_back(edit);
    const auto typed = [=]() -> std::optional<double> {
        const std::optional<double> value = TypedNumber(edit->text(), whole);
        return value && limits.contains(*value) ? value : std::nullopt;
    };
    m_bindings.push_back({[=](const TemplateItem& item) {
                              edit->setText(FormatMm(shown(item)));
                              MarkField(edit, QString());
                          },
                          [=](TemplateItem& item) {
                              if (!edit->isEnabled())
                                  return;
                              if (const std::optional<double> value = typed())
                                  store(item, *value);
                          },
                          [=]() {
                              const bool ok = !edit->isEnabled() || typed().has_value();
                              MarkField(edit, ok ? QString() : NumberError(limits, whole));
                              return ok;
                          }});
}

void ItemFieldBindings::mm(QLineEdit* edit, double TemplateItem::*member, NumberLimits limits)
{
    number(
        edit, limits, false, [member](TemplateItem& item, double value) { item.*member = value; },
        [member](const TemplateItem& item) { return item.*member; });
}

void ItemFieldBindings::integer(QLineEdit* edit, int TemplateItem::*member, NumberLimits limits)
{
    number(
        edit, limits, true, [member](TemplateItem& item, double value) { item.*member = int(value); },
        [member](const TemplateItem& item) { return double(item.*member); });
}

void ItemFieldBindings::text(QLineEdit* edit, QString TemplateItem::*member, Trim trim)
{
    m_edits.push_back(edit);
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
    m_bindings.push_back({std::move(fill), std::move(apply), {}});
}

bool ItemFieldBindings::check() const
{
    bool ok = true;
    for (const Binding& b : m_bindings)
        if (b.check && !b.check())
            ok = false;
    return ok;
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
