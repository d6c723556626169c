#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// The barcode type picker: one caption per type number 0..22.
class TdlgBarcodeType : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgBarcodeType(QWidget* owner);

    // AType in and out; true for OK.
    bool Execute(int& AType);

private:
    void acceptWhenSelected();

    QListWidget* lstTypes;
    QPushButton *btnOK, *btnCancel;
};
