#pragma once

#include "service/gui/PrinterRelevanceEditor.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The printer alias dialog: the lines of printer.ini, Add / Delete / Clear, each written at once.
class TfrmSelectPrinter : public QDialog
{
    Q_OBJECT
public:
    // printerNames: the installed printers in the system's order; filePath: printer.ini.
    TfrmSelectPrinter(const QStringList& printerNames, const QString& filePath, QWidget* parent = nullptr);

    void setLanguage(int p_intLanguage);
    const TPrinterRelevanceEditor& editor() const { return m_editor; }

public slots:
    void btnAddClick();
    void btnDeleteClick();
    void btnClearClick();
    void btnCloseClick();
    // Opens the output settings (config.ini) of the printer chosen in drpPrinters.
    void btnPrinterOutputClick();

private:
    void showLines();
    void reportWriteError();

    TPrinterRelevanceEditor m_editor;
    QGroupBox* m_gbxList;
    QListWidget* m_lbxPrinterRelevance;
    QPushButton* m_btnDelete;
    QPushButton* m_btnClear;
    QPushButton* m_btnPrinterOutput;
    QGroupBox* m_gbxAdd;
    QLabel* m_lblAlias;
    QLineEdit* m_edtAlias;
    QLabel* m_lblPrinters;
    QComboBox* m_drpPrinters;
    QPushButton* m_btnAdd;
    QPushButton* m_btnClose;
    // Of the last setLanguage: its boxes and the output dialog speak it. Until then the boxes
    // speak the built-in Simplified Chinese and the output dialog its English.
    std::optional<int> m_language;
};
