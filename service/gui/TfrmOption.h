#pragma once

#include <QDialog>

class QCheckBox;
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
};
