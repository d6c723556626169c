/*
 * Runs a modal form on a working copy of an item. Execute copies the item into m_values, fills the
 * bound fields and lets the derived dialog add its part through valuesShown. The OK button checks
 * and reads the fields, deals with refused characters, and only then stores the result and
 * accepts; Execute then copies it to the caller. A derived constructor adds its rows first and
 * calls finishLayout last.
 */
#include "designer/gui/TQvDialogBase.h"

#include "designer/gui/MessageBoxes.h"
#include "designer/gui/RefusalMessages.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TQvDialogBase::TQvDialogBase(QWidget* owner, const QString& title) : QDialog(owner)
{
    setWindowTitle(title);
    QFont f(QStringLiteral("Microsoft YaHei UI"));
    f.setPixelSize(16);
    setFont(f);
    auto* outer = new QVBoxLayout(this);
    m_form = new QFormLayout;
    outer->addLayout(m_form);
    m_okButton = new QPushButton(QStringLiteral("确定"), this);
    m_okButton->setObjectName(QStringLiteral("btnOK"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("取消"), this);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    connect(m_okButton, &QPushButton::clicked, this, &TQvDialogBase::btnOKClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool TQvDialogBase::Execute(TemplateItem& item)
{
    m_values = item;
    m_fields.fill(m_values);
    valuesShown();
    // Any result other than Accepted leaves the caller's item as it was.
    if (MessageBoxes::execDialog(*this) != QDialog::Accepted)
        return false;
    item = m_values;
    return true;
}

QLineEdit* TQvDialogBase::addEdit(const char* name, const QString& caption)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    addRow(caption, edit);
    return edit;
}

void TQvDialogBase::addRow(const QString& caption, QWidget* field)
{
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    m_form->addRow(label, field);
}

void TQvDialogBase::addWide(QWidget* field)
{
    m_form->addRow(field);
}

void TQvDialogBase::finishLayout()
{
    // Appended below the form's layout, which the constructor put in first. The cast relies on the
    // QVBoxLayout set there, so a derived dialog must not replace the top layout.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool TQvDialogBase::readValues(TemplateItem& item)
{
    m_fields.apply(item);
    return true;
}

void TQvDialogBase::btnOKClick()
{
    if (!m_fields.check())
        return;   // the fields in error say why
    // Starts from the shown item, so values that no field is bound to survive. Each early return
    // below drops this copy and keeps the dialog open with m_values unchanged.
    TemplateItem typed = m_values;
    if (!readValues(typed))
        return;
    if (const std::optional<RefusedCharacter> refused = FindRefusedCharacter(typed)) {
        if (!OfferLookAlikes(this, *refused))
            return;
        typed = WithLookAlikes(typed);
        if (FindRefusedCharacter(typed)) {
            // Shows the text with the replacements already made, so the user has only the
            // remaining characters to correct.
            m_fields.fill(typed);
            return;   // a line break is left, which has no look-alike
        }
    }
    m_values = typed;
    accept();
}
