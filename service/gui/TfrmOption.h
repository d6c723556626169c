#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The options dialog: autorun, the server port and autostart, saved to config.ini.
class TfrmOption : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmOption(QWidget* parent = nullptr);

    void setLanguage(int p_intLanguage);

public slots:
    void FormShow();
    void btnSaveClick();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_lblAutoRun;
    QCheckBox* m_chkAutoRun;
    QLabel* m_lblServerPort;
    QLineEdit* m_edtServerPort;
    QLabel* m_lblAutoStart;
    QCheckBox* m_chkAutoStart;
    QPushButton* m_btnSave;
    QPushButton* m_btnClose;
    QLabel* m_lblLogs;
    QPlainTextEdit* m_memLogs;
    // [Security]: which web sites may print.
    QLabel* m_lblUnknownOrigins;
    QComboBox* m_cmbUnknownOrigins;
    QListWidget* m_lstAllowedOrigins;
    QLineEdit* m_edtOrigin;
    QPushButton* m_btnAddOrigin;
    QPushButton* m_btnRemoveOrigin;
    QStringList m_deniedOrigins;   // kept as read: the dialog does not show them

    void addOrigin();
};
