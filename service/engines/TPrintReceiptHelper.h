#pragma once

#include "service/engines/EngineTypes.h"
#include "service/engines/JobBudget.h"
#include "service/engines/PrinterChoice.h"
#include "service/engines/TPage.h"
#include "service/engines/TextMetrics.h"

#include <QString>
#include <optional>

// The free-layout engine: items at absolute millimetre positions on a page of chosen paper.
class TPrintReceiptHelper
{
public:
    void Initialize();
    void Close();

    void AddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName);
    void ClearPrinterRelevance();
    QString GetSystemDefaultPrinterName() const;
    void SetPrinter(const QString& p_strPrinterAlias);

    void SetPaperSize(const QString& p_strPaperSize);
    void SetPaperWidth(double p_dblWidth);
    void SetPaperHeight(double p_dblHeight);
    void SetOrientation(int Value);

    void AddLabel(double dblLeft, double dblTop, double dblWidth, double dblHeight, const QString& strFontName,
                  int intFontSize, const QString& strFontColor, const QString& strFontBgColor,
                  const QString& strFontStyle, int intAlign, const QString& strValue);
    void AddRectangle(double dblLeft, double dblTop, double dblWidth, double dblHeight, const QString& strFillColor,
                      int intLineWidth, const QString& strLineColor);
    void AddCircle(double dblLeft, double dblTop, double dblWidth, double dblHeight, const QString& strFillColor,
                   int intLineWidth, const QString& strLineColor);
    void AddHorizontalLine(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                           const QString& strLineColor);
    void AddVerticalLine(double dblLeft, double dblTop, double dblWidth, double dblHeight, const QString& strLineColor);
    void AddImage(double dblLeft, double dblTop, double dblWidth, double dblHeight, const QString& strImageURL);

    // "1", or the message of the first failure.
    QString AddPrintFormat(const QString& p_strFormatString);
    QString AddPrintValue(const QString& p_strPrintValue);

    // Prints the page on the chosen printer without a dialog; throws std::runtime_error.
    void Print();
    // Shows the page in a modal preview for the chosen printer; the service never calls it.
    void Preview();
    void Clear();
    // Where the last Print went: the CUPS job ("QvCapture-17") or the PDF file written.
    const QString& lastPrinted() const { return m_lastPrinted; }

    const TPage& page() const { return m_page; }
    TPrinterChoice& printerChoice() { return m_printers; }
    void setLog(TJobLog log) { m_log = std::move(log); }

private:
    void AddQRCode(double dblLeft, double dblTop, int QRModuleSize, const QString& QRColor, const QString& QRBackColor,
                   const QString& QRContent);
    void AddBarcode(double dblLeft, double dblTop, int BarcodeType, int BarcodeHeightPx, int BarcodeLineWidth,
                    int BarcodeRotation, int BarcodeChecksum, const QString& BarcodeColor,
                    const QString& BarcodeBackColor, const QString& BarcodeContent);
    void addShape(TItemKind kind, const QString& prefix, double dblLeft, double dblTop, double dblWidth,
                  double dblHeight, const QString& strFillColor, int intLineWidth, const QString& strLineColor);
    void addLine(TItemKind kind, const QString& prefix, double dblLeft, double dblTop, double dblWidth,
                 double dblHeight, double thickness, const QString& strLineColor);
    void applyPaper();

    TPage m_page;
    TPrinterChoice m_printers;
    std::optional<int> m_paperRow;   // row of the paper table; none: custom
    double m_customWidthMm = 100;
    double m_customLengthMm = 100;
    TJobLog m_log;
    QString m_lastPrinted;
    TReportFontCache m_fonts;   // of the current job
    JobBudget m_budget;         // symbol and picture pixels of the current job
};
