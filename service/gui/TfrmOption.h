#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The options dialog: autorun, the server port, autostart and the web sites that may print,
// saved to config.ini. Its captions and messages are in the language setLanguage gave, Simplified
// Chinese until then.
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
    QPushButton* m_btnDevices;   // the devices dialog (TfrmDevices)
    QLabel* m_lblLogs;
    QPlainTextEdit* m_memLogs;
    // [Security]: which web sites may print.
    QLabel* m_lblUnknownOrigins;
    QComboBox* m_cmbUnknownOrigins;
    QGroupBox* m_grpSecurity;
    QLabel* m_lblAllowedOrigins;
    QListWidget* m_lstAllowedOrigins;
    QPushButton* m_btnRemoveOrigin;
    QLabel* m_lblDeniedOrigins;
    QListWidget* m_lstDeniedOrigins;   // refused when asked: not asked again while listed
    QPushButton* m_btnRemoveDeniedOrigin;
    QLineEdit* m_edtOrigin;
    QPushButton* m_btnAddOrigin;
    int m_language = 1;

    void addOrigin();
};
