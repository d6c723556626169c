#pragma once

#include <QDialog>

class QFormLayout;
class QLineEdit;
class QPushButton;

// The common form of the add dialogs: labelled fields in one column, "确定" (default) and
// "取消" (Escape) at the bottom, fixed size, font "Microsoft YaHei UI" at 16 pixels.
class TQvDialogBase : public QDialog
{
    Q_OBJECT
public:
    TQvDialogBase(QWidget* owner, const QString& title);

protected:
    QLineEdit* addEdit(const char* name, const QString& caption);
    void addRow(const QString& caption, QWidget* field);
    void addWide(QWidget* field);
    // Lays out the buttons and fixes the size; call at the end of the constructor.
    void finishLayout();
    // Runs the dialog through the modal seam; true for OK.
    bool runModal();
    virtual void btnOKClick() = 0;

    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    QFormLayout* m_form;
};
