#pragma once

#include <QDialog>

class QListWidget;

// The barcode type picker: one caption per type number 0..22.
class TdlgBarcodeType : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgBarcodeType(QWidget* owner);

    // The type in and out; true for OK.
    bool Execute(int& type);

private:
    void acceptWhenSelected();

    QListWidget* m_typeList;
};
