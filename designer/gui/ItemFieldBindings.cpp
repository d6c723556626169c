/*
 * Ties the widgets of an item editor to members of a TemplateItem. Each registering method adds a
 * binding of up to three functions: fill shows the item's value, check judges and marks what was
 * typed, and apply writes it back. The public fill(), check() and apply() run these over all
 * bindings in the order of registration. apply() silently passes over a wrong number, so a caller
 * that wants errors noticed must run check() first. The functions hold plain widget pointers, so
 * the widgets must live as long as the bindings are used.
 */
#include "designer/gui/ItemFieldBindings.h"

#include "designer/core/Conversions.h"
#include "designer/gui/Languages.h"
#include "designer/gui/TQvColorBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QWheelEvent>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The typed number, or nothing when the text is no number of the kind asked for.
std::optional<double> TypedNumber(const QString& text, bool whole)
{
    // The whole text must be a decimal int: empty text, "3.5" or a number too large for int gives
    // nothing.
    if (whole) {
        bool ok = false;
        const int value = TrimBlanksAndSpaces(text).toInt(&ok, 10);
        return ok ? std::optional<double>(value) : std::nullopt;
    }
    // NaN as the fallback tells unreadable text apart from a real 0.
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
    // The property remembers the error now shown, so an unchanged state does not set the style
    // sheet again. A field never marked has no property, which reads as empty and equals "no
    // error".
    if (edit->property("fieldError").toString() == error)
        return;
    edit->setProperty("fieldError", error);
    edit->setToolTip(error);
    edit->setStyleSheet(marked ? QStringLiteral("QLineEdit { background: #ffd6d6; border: 1px solid #c00000; }")
                               : QString());
}

// Up and down (the arrows in the field, arrow keys, page keys, the wheel while the field has the
// keyboard) step a number field as a spin box would, within its limits: 0.1 mm (Shift: 1 mm), or
// 1 for whole numbers (Shift: 10). Text that is no number stays as typed, with its mark. The field
// stays a line edit, so that a wrong number can be shown in place with its reason.
class NumberStepper : public QObject
{
public:
    // The field is the parent and deletes the stepper with itself, which is why number() keeps no
    // pointer to it.
    NumberStepper(QLineEdit* edit, NumberLimits limits, bool whole)
        : QObject(edit)
        , m_edit(edit)
        , m_limits(limits)
        , m_whole(whole)
    {
        edit->installEventFilter(this);
        const auto arrow = [this, edit](QStyle::StandardPixmap icon, const char* name, int steps) {
            QAction* action = edit->addAction(edit->style()->standardIcon(icon), QLineEdit::TrailingPosition);
            // Built from the field's name at this moment, so the field needs its object name
            // before it is registered.
            action->setObjectName(edit->objectName() + QLatin1String(name));
            connect(action, &QAction::triggered, this, [this, steps] {
                if (!m_edit->isReadOnly() && m_edit->isEnabled())
                    step(steps, QGuiApplication::keyboardModifiers());
            });
        };
        arrow(QStyle::SP_ArrowDown, "Down", -1);
        arrow(QStyle::SP_ArrowUp, "Up", 1);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // False hands the event on to the field, which treats it as usual.
        if (watched != m_edit || m_edit->isReadOnly() || !m_edit->isEnabled())
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A page key counts as ten steps: 1 mm, or 10 mm with Shift; for whole numbers 10, or
            // 100 with Shift.
            const int steps = key->key() == Qt::Key_Up         ? 1
                              : key->key() == Qt::Key_Down     ? -1
                              : key->key() == Qt::Key_PageUp   ? 10
                              : key->key() == Qt::Key_PageDown ? -10
                                                               : 0;
            return steps != 0 && step(steps, key->modifiers());
        }
        // Without the focus test, scrolling over the form would change numbers the pointer happens
        // to cross.
        if (event->type() == QEvent::Wheel && m_edit->hasFocus()) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            // One notch of a common wheel is 120 units, so 240 gives two steps. A smaller delta
            // gives 0 and the event is passed on.
            const int steps = wheel->angleDelta().y() / 120;
            return steps != 0 && step(steps, wheel->modifiers());
        }
        return false;
    }

private:
    bool step(int steps, Qt::KeyboardModifiers modifiers)
    {
        const std::optional<double> value = TypedNumber(m_edit->text(), m_whole);
        // True although nothing changed: the key or wheel event counts as used and goes no
        // further.
        if (!value)
            return true;
        const double fine = m_whole ? 1 : 0.1;
        const double size = modifiers & Qt::ShiftModifier ? fine * 10 : fine;
        // Rounded to the fine step, so that 12.34 steps to 12.4 and sums stay the numbers shown.
        const double next = std::round((*value + steps * size) / fine) * fine;
        // Clamped after rounding, so a limit off the 0.1 grid can be reached: with a maximum of
        // 50.25, a step up from 50.2 rounds to 50.3 and is cut to 50.25. A typed value far outside
        // the limits lands on the nearer limit.
        m_edit->setText(FormatMm(std::clamp(next, m_limits.minimum, m_limits.maximum)));
        MarkField(m_edit, QString());   // within the limits now
        return true;
    }

    QLineEdit* m_edit;
    NumberLimits m_limits;
    bool m_whole;
};

}   // namespace

void ItemFieldBindings::number(QLineEdit* edit, NumberLimits limits, bool whole,
                               std::function<void(TemplateItem&, double)> store,
                               std::function<double(const TemplateItem&)> shown)
{
    m_edits.push_back(edit);
    new NumberStepper(edit, limits, whole);
    // Shared by apply and check, so that a value is stored exactly when check would accept it. It
    // reads the field anew at each call.
    const auto typed = [=]() -> std::optional<double> {
        const std::optional<double> value = TypedNumber(edit->text(), whole);
        return value && limits.contains(*value) ? value : std::nullopt;
    };
    m_bindings.push_back({[=](const TemplateItem& item) {
                              // Filling removes an old mark without testing the new value; a value
                              // outside the limits is marked only when check runs.
                              edit->setText(FormatMm(shown(item)));
                              MarkField(edit, QString());
                          },
                          [=](TemplateItem& item) {
                              // A disabled field leaves the item's member alone, and so does a
                              // number that is wrong or out of range.
                              if (!edit->isEnabled())
                                  return;
                              if (const std::optional<double> value = typed())
                                  store(item, *value);
                          },
                          [=]() {
                              // A disabled field passes whatever it contains and loses its mark,
                              // so it cannot block the dialog.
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
    // The shared code works in double, which holds every 32-bit int exactly, so the way there and
    // back loses nothing.
    number(
        edit, limits, true, [member](TemplateItem& item, double value) { item.*member = int(value); },
        [member](const TemplateItem& item) { return double(item.*member); });
}

void ItemFieldBindings::text(QLineEdit* edit, QString TemplateItem::*member, Trim trim)
{
    m_edits.push_back(edit);
    // Shown as stored; with Trim::Trimmed the outer blanks go when the text is written back, even
    // if nobody edited it.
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

// Lets a list show a code it has no entry for. With four entries, style "12" maps to entry 12,
// which is past the end: nothing is selected, and the placeholder shows the code's text. Applying
// then finds index -1 and keeps "12" until an entry is picked.
void ItemFieldBindings::codeList(QComboBox* list, std::function<int(const TemplateItem&)> entryOf,
                                 std::function<QString(const TemplateItem&)> codeText,
                                 std::function<void(TemplateItem&, int)> pick)
{
    custom(
        [=](const TemplateItem& item) {
            const int entry = entryOf(item);
            // Compared with the entries present at fill time, so the list must be populated before
            // fill().
            const bool shown = entry >= 0 && entry < list->count();
            list->setCurrentIndex(shown ? entry : -1);
            list->setPlaceholderText(shown ? QString() : codeText(item));
        },
        [=](TemplateItem& item) {
            // The entry shown for the code is no choice of the person: the code stays as it is.
            const int picked = list->currentIndex();
            // entryOf looks at the item passed to apply(), which must still carry its old code.
            // Where several codes map to one entry, this keeps the original code instead of
            // replacing it with the one pick would write.
            if (picked >= 0 && picked != entryOf(item))
                pick(item, picked);
        });
}

void ItemFieldBindings::index(QComboBox* list, int TemplateItem::*member, int (*toIndex)(int), int (*fromIndex)(int),
                              CodeMeaning meaning)
{
    // A null toIndex or fromIndex means that code and list index are the same number.
    codeList(
        list, [=](const TemplateItem& item) { return toIndex ? toIndex(item.*member) : item.*member; },
        [=](const TemplateItem& item) {
            const QString code = QString::number(item.*member);
            return meaning ? meaning(list, code) : code;
        },
        [=](TemplateItem& item, int picked) { item.*member = fromIndex ? fromIndex(picked) : picked; });
}

void ItemFieldBindings::index(QComboBox* list, QString TemplateItem::*member, CodeMeaning meaning)
{
    codeList(
        list,
        [=](const TemplateItem& item) {
            bool number = false;
            const int code = (item.*member).toInt(&number, 10);
            // Only the plain spelling counts as an entry: "1" gives 1, but "01" reads back as "1",
            // differs, and gives -1. It is then shown as text and kept unchanged.
            return number && QString::number(code) == item.*member ? code : -1;
        },
        [=](const TemplateItem& item) { return meaning ? meaning(list, item.*member) : item.*member; },
        [=](TemplateItem& item, int picked) { item.*member = QString::number(picked); });
}

void ItemFieldBindings::fontName(QComboBox* list, QString TemplateItem::*member)
{
    // Sets the edit text, not the index, so a font that is not in the list still shows its name
    // and keeps it. This needs an editable combo box.
    custom([=](const TemplateItem& item) { list->setEditText(item.*member); },
           [=](TemplateItem& item) { item.*member = list->currentText().trimmed(); });
}

void ItemFieldBindings::custom(Fill fill, Apply apply)
{
    // The empty check means such a binding never fails check().
    m_bindings.push_back({std::move(fill), std::move(apply), {}});
}

bool ItemFieldBindings::check() const
{
    // No early return: each check also marks its field, so all wrong fields show up in one pass.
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
    // If two bindings write the same member, the one registered later wins.
    for (const Binding& b : m_bindings)
        if (b.apply)
            b.apply(item);
}
