#pragma once

#include "designer/core/TemplateRecords.h"
#include "designer/gui/ItemFieldBindings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TQvColorBox;

// One property page: the name and the fields of one item kind, each row bound to a member of
// TemplateItem, three caption/field pairs to a grid row, the update button at the end. Filled
// from the selected item; what was typed comes back as that item's values.
class PropertySheet : public QWidget
{
    Q_OBJECT
public:
    PropertySheet(QTabWidget* tabs, TQvItemKind kind, const char* name, const QString& caption);

    TQvItemKind kind() const { return m_kind; }

    // Rows, in the order they are laid out.
    QLineEdit* nameRow(const char* name);
    // Numbers within their limits; anything else is marked at the field and not applied.
    QLineEdit* mmRow(const char* name, const QString& caption, double TemplateItem::*member, NumberLimits limits);
    QLineEdit* integerRow(const char* name, const QString& caption, int TemplateItem::*member, NumberLimits limits);
    TQvColorBox* colorRow(const char* name, const QString& caption, TColor TemplateItem::*member,
                          TColor initial = clBlack);
    // A list of codes (ItemFieldBindings::index): a code no entry shows stays until an entry is picked.
    QComboBox* listRow(const char* name, const QString& caption, int TemplateItem::*member,
                       void (*fillList)(QComboBox*), int (*toIndex)(int) = nullptr, int (*fromIndex)(int) = nullptr,
                       ItemFieldBindings::CodeMeaning meaning = nullptr);
    QComboBox* listRow(const char* name, const QString& caption, QString TemplateItem::*member,
                       void (*fillList)(QComboBox*), ItemFieldBindings::CodeMeaning meaning = nullptr);
    QCheckBox* checkRow(const char* name, const QString& text, bool TemplateItem::*member);
    // Across the rest of the grid row.
    QLineEdit* wideTextRow(const char* name, const QString& caption, QString TemplateItem::*member,
                           ItemFieldBindings::Trim trim);
    // A line of text across the rest of the grid row, for what the fields add up to.
    QLabel* noteRow(const char* name);
    // A field of the sheet's own making; bind it through fields().
    template <class W>
    W* addRow(W* field, const char* name, const QString& caption)
    {
        placeRow(field, name, caption);
        return field;
    }
    // Ends the rows; a click asks the window to apply the sheet.
    QPushButton* addUpdateButton(const char* name);

    ItemFieldBindings& fields() { return m_fields; }
    const ItemFieldBindings& fields() const { return m_fields; }
    QLineEdit* nameEdit() const { return m_name; }

    void fill(const QString& name, const TemplateItem& item);
    QString typedName() const;
    // The current values with what the sheet shows written over them.
    TemplateItem typedValues(const TemplateItem& current) const;

signals:
    void updateClicked();

private:
    void placeRow(QWidget* field, const char* name, const QString& caption);

    TQvItemKind m_kind;
    QGridLayout* m_grid;
    int m_count = 0;
    QLineEdit* m_name = nullptr;
    ItemFieldBindings m_fields;
};
