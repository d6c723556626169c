#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// Options → Devices…: the devices paired with the listener for other devices (name, address
// last seen, first and last use, jobs), "Pair a device" (a code for one device, as QvPrint
// --pair makes it) and Revoke (the running service closes the device's connections at once).
// Reads devices.sqlite of the configuration folder each time it is shown or changed.
class TfrmDevices : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDevices(QWidget* parent = nullptr);

    void setLanguage(int language);
    // Reads the devices and the listener's state again.
    void refresh();
    void pairDevice();
    void revokeSelected();

private:
    QLabel* m_lblStatus;
    QTableWidget* m_tblDevices;
    QLabel* m_lblCode;
    QPushButton* m_btnPair;
    QPushButton* m_btnRevoke;
    QPushButton* m_btnClose;
    int m_language = 1;
};
