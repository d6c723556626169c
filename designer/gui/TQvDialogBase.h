#pragma once

#include "designer/core/TemplateRecords.h"
#include "designer/gui/ItemFieldBindings.h"

#include <QDialog>

class QFormLayout;
class QLineEdit;
class QPushButton;

// The common form of the add dialogs: labelled fields in one column, "确定" (default) and
// "取消" (Escape) at the bottom, fixed size, font "Microsoft YaHei UI" at 16 pixels. A dialog
// shows the values of a new item and gives back what was typed as that item's values.
class TQvDialogBase : public QDialog
{
    Q_OBJECT
public:
    TQvDialogBase(QWidget* owner, const QString& title);

    // Shows the item's values; on OK writes the typed values into it. True for OK.
    bool Execute(TemplateItem& item);

protected:
    QLineEdit* addEdit(const char* name, const QString& caption);
    void addRow(const QString& caption, QWidget* field);
    void addWide(QWidget* field);
    // Lays out the buttons and fixes the size; call at the end of the constructor.
    void finishLayout();
    // After the fields show the item: what else the dialog shows for it.
    virtual void valuesShown() {}
    // OK: the typed values into item, or false to keep the dialog open.
    virtual bool readValues(TemplateItem& item);

    // The item as shown, then as typed.
    const TemplateItem& values() const { return m_values; }
    TemplateItem& values() { return m_values; }

    ItemFieldBindings m_fields;

private:
    void btnOKClick();

    QFormLayout* m_form;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    TemplateItem m_values;
};
