#pragma once

#include <QDialog>
#include <QList>

#include "service/core/PrinterAliasFile.h"
#include "service/core/PrinterOutputSettings.h"

class QComboBox;
class QLabel;

// Print…: which printer alias of the service the design prints to (the design's own first, then
// every alias of printer.ini), with the printer and the language it leads to.
class PrintDialog : public QDialog
{
    Q_OBJECT
public:
    // configDir: the service's folder of printer.ini and config.ini.
    PrintDialog(QWidget* owner, const QString& configDir);
    // alias: the design's alias in, the chosen one out; false for Cancel.
    bool Execute(QString& alias);

private:
    void showPrinter();
    void btnOKClick();

    QList<TPrinterRelevance> m_aliases;
    QList<TPrinterOutputSettings> m_outputs;
    QComboBox* m_aliasBox;
    QLabel* m_printerLabel;
};
