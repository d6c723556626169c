/*
 * Builds one tab of captioned fields and moves values between them and a TemplateItem. The row
 * methods create a field, place it in the grid and bind it in m_fields to a member of the item;
 * fill and typedValues then work through those bindings. The name is held apart in m_name.
 * Position comes from m_count, the number of pair places used so far, so the order of the calls is
 * the order on the sheet.
 */
#include "designer/gui/PropertySheet.h"

#include "designer/gui/TQvColorBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Three caption/field pairs to a row keep every sheet within a window 1000 pixels wide.
constexpr int kPairsPerRow = 3;

}   // namespace

PropertySheet::PropertySheet(QTabWidget* tabs, TQvItemKind kind, const char* name, const QString& caption)
    : QWidget(tabs)
    , m_kind(kind)
    , m_grid(new QGridLayout(this))
{
    setObjectName(QLatin1String(name));
    tabs->addTab(this, caption);
    // The column after the last pair takes the spare width, and row 8 the spare height, which
    // keeps the fields packed at the top left.
    m_grid->setColumnStretch(kPairsPerRow * 2, 1);
    m_grid->setRowStretch(8, 1);
}

void PropertySheet::placeRow(QWidget* field, const char* name, const QString& caption)
{
    field->setParent(this);
    field->setObjectName(QLatin1String(name));
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    // Each pair takes two grid columns: with m_count 4, the row is 1 and the caption goes to
    // column 2, the field to column 3.
    const int row = m_count / kPairsPerRow, col = (m_count % kPairsPerRow) * 2;
    m_grid->addWidget(label, row, col);
    m_grid->addWidget(field, row, col + 1);
    ++m_count;
}

// Not bound in m_fields: fill and typedName handle this field through m_name.
QLineEdit* PropertySheet::nameRow(const char* name)
{
    m_name = addRow(new QLineEdit, name, QStringLiteral("标签名称"));
    return m_name;
}

QLineEdit* PropertySheet::mmRow(const char* name, const QString& caption, double TemplateItem::*member,
                                NumberLimits limits)
{
    auto* edit = addRow(new QLineEdit, name, caption);
    m_fields.mm(edit, member, limits);
    return edit;
}

QLineEdit* PropertySheet::integerRow(const char* name, const QString& caption, int TemplateItem::*member,
                                     NumberLimits limits)
{
    auto* edit = addRow(new QLineEdit, name, caption);
    m_fields.integer(edit, member, limits);
    return edit;
}

TQvColorBox* PropertySheet::colorRow(const char* name, const QString& caption, TColor TemplateItem::*member,
                                     TColor initial)
{
    auto* box = addRow(new TQvColorBox(nullptr, initial), name, caption);
    m_fields.color(box, member);
    return box;
}

QComboBox* PropertySheet::listRow(const char* name, const QString& caption, int TemplateItem::*member,
                                  void (*fillList)(QComboBox*), int (*toIndex)(int), int (*fromIndex)(int),
                                  ItemFieldBindings::CodeMeaning meaning)
{
    auto* list = addRow(new QComboBox, name, caption);
    // The list gets its entries before it is bound.
    fillList(list);
    m_fields.index(list, member, toIndex, fromIndex, meaning);
    return list;
}

QComboBox* PropertySheet::listRow(const char* name, const QString& caption, QString TemplateItem::*member,
                                  void (*fillList)(QComboBox*), ItemFieldBindings::CodeMeaning meaning)
{
    auto* list = addRow(new QComboBox, name, caption);
    fillList(list);
    m_fields.index(list, member, meaning);
    return list;
}

QCheckBox* PropertySheet::checkRow(const char* name, const QString& text, bool TemplateItem::*member)
{
    // The text belongs to the box itself; the empty caption still fills its cell, so the box lines
    // up with the other fields.
    auto* box = addRow(new QCheckBox(text), name, QString());
    m_fields.check(box, member);
    return box;
}

QLineEdit* PropertySheet::wideTextRow(const char* name, const QString& caption, QString TemplateItem::*member,
                                      ItemFieldBindings::Trim trim)
{
    // Moves on to a fresh row, since the wide field would otherwise cover pairs already placed.
    // With m_count 4, 2 is added, giving 6 and row 2; the row then counts as full and m_count
    // becomes 9.
    if (m_count % kPairsPerRow != 0)
        m_count += kPairsPerRow - m_count % kPairsPerRow;
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    const int row = m_count / kPairsPerRow;
    auto* label = new QLabel(caption, this);
    label->setBuddy(edit);
    m_grid->addWidget(label, row, 0);
    m_grid->addWidget(edit, row, 1, 1, kPairsPerRow * 2 - 1);
    m_count += kPairsPerRow;
    m_fields.text(edit, member, trim);
    return edit;
}

// Takes a whole row as wideTextRow does, but leaves the caption column empty and binds nothing:
// the caller sets the text through the returned label.
QLabel* PropertySheet::noteRow(const char* name)
{
    if (m_count % kPairsPerRow != 0)
        m_count += kPairsPerRow - m_count % kPairsPerRow;
    auto* note = new QLabel(this);
    note->setObjectName(QLatin1String(name));
    note->setWordWrap(true);
    m_grid->addWidget(note, m_count / kPairsPerRow, 1, 1, kPairsPerRow * 2 - 1);
    m_count += kPairsPerRow;
    return note;
}

QPushButton* PropertySheet::addUpdateButton(const char* name)
{
    auto* button = new QPushButton(QStringLiteral("更新标签属性值"), this);
    button->setObjectName(QLatin1String(name));
    // Rounds up to the first row without a field: 7 pairs give row 3, 6 give row 2. m_count is not
    // advanced, so a row added afterwards could land in the button's cell; the button comes last.
    const int row = (m_count + kPairsPerRow - 1) / kPairsPerRow;
    m_grid->addWidget(button, row, 1);
    connect(button, &QPushButton::clicked, this, &PropertySheet::updateClicked);
    return button;
}

void PropertySheet::fill(const QString& name, const TemplateItem& item)
{
    // A sheet built without nameRow has no name field; typedName then returns an empty string.
    if (m_name)
        m_name->setText(name);
    m_fields.fill(item);
}

QString PropertySheet::typedName() const
{
    return m_name ? m_name->text().trimmed() : QString();
}

TemplateItem PropertySheet::typedValues(const TemplateItem& current) const
{
    // Starting from the current item keeps the members that have no field on this sheet.
    TemplateItem typed = current;
    m_fields.apply(typed);
    return typed;
}
