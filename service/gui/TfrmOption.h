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
class QSpinBox;
class TServiceHost;
struct TNetworkValues;

// The options dialog: autorun, the server port, autostart, the web sites that may print and the
// listener for other devices ([Network]), saved to config.ini; a changed [Network] restarts that
// listener of the running service at once. Its captions and messages are in the language setLanguage gave, Simplified
// Chinese until then.
class TfrmOption : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmOption(QWidget* parent = nullptr);

    void setLanguage(int p_intLanguage);
    // The running service whose listener for other devices a saved [Network] restarts; without
    // one, the keys are used at the next start. Not owned.
    void setServiceHost(TServiceHost* host) { m_host = host; }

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
    // [Network]: the listener for other devices.
    QGroupBox* m_grpNetwork;
    QCheckBox* m_chkLan;
    QLabel* m_lblLanPort;
    QSpinBox* m_spnLanPort;
    QLabel* m_lblLanAddress;
    QComboBox* m_cmbLanAddress;   // editable: "All interfaces", this machine's addresses, or typed
    QLabel* m_lblCertFile;
    QLineEdit* m_edtCertFile;
    QPushButton* m_btnCertFile;
    QLabel* m_lblKeyFile;
    QLineEdit* m_edtKeyFile;
    QPushButton* m_btnKeyFile;
    TServiceHost* m_host = nullptr;
    int m_language = 1;

    void addOrigin();
    void showNetworkValues(const TNetworkValues& values);
    TNetworkValues shownNetworkValues() const;
    void browseFile(QLineEdit* edit);
    // A saved [Network] put to work; answers the message line, and whether the listener failed.
    QString restartListener(bool* failed);
};
