#pragma once

#include "EngineTypes.h"
#include "PrinterChoice.h"
#include "TPage.h"

#include <QString>
#include <optional>

// The free-layout engine: items at absolute millimetre positions on a page of chosen paper.
class TPrintReceiptHelper
{
public:
    void _Initialize();
    void _Close();

    void _AddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName);
    void _ClearPrinterRelevance();
    QString _GetSystemDefaultPrinterName() const;
    void _SetPrinter(const QString& p_strPrinterAlias);

    void _SetPaperSize(const QString& p_strPaperSize);
    void _SetPaperWidth(double p_dblWidth);
    void _SetPaperHeight(double p_dblHeight);
    void _SetOrientation(int Value);

    void _AddLabel(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                   const QString& strFontName, int intFontSize, const QString& strFontColor,
                   const QString& strFontBgColor, const QString& strFontStyle, int intAlign,
                   const QString& strValue);
    void _AddRectangle(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                       const QString& strFillColor, int intLineWidth, const QString& strLineColor);
    void _AddCircle(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                    const QString& strFillColor, int intLineWidth, const QString& strLineColor);
    void _AddHorizontalLine(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                            const QString& strLineColor);
    void _AddVerticalLine(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                          const QString& strLineColor);
    void _AddImage(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                   const QString& strImageURL);

    // "1", or the message of the first failure.
    QString _AddPrintFormat(const QString& p_strFormatString);
    QString _AddPrintValue(const QString& p_strPrintValue);

    // Prints the page on the chosen printer without a dialog; throws std::runtime_error.
    void _Print();
    // Shows the page in a modal preview for the chosen printer; the service never calls it.
    void _Preview();
    void _Clear();
    // Where the last _Print went: the CUPS job ("QvCapture-17") or the PDF file written.
    const QString& lastPrinted() const { return m_lastPrinted; }

    const TPage& page() const { return g_QuickRep; }
    TPrinterChoice& printerChoice() { return m_printers; }
    void setLog(TJobLog log) { m_log = std::move(log); }

private:
    void _AddQRCode(double dblLeft, double dblTop, int QRModuleSize, const QString& QRColor,
                    const QString& QRBackColor, const QString& QRContent);
    void _AddBarcode(double dblLeft, double dblTop, int BarcodeType, int BarcodeHeightPx,
                     int BarcodeLineWidth, int BarcodeRotation, int BarcodeChecksum,
                     const QString& BarcodeColor, const QString& BarcodeBackColor,
                     const QString& BarcodeContent);
    void addShape(TItemKind kind, const QString& prefix, double dblLeft, double dblTop,
                  double dblWidth, double dblHeight, const QString& strFillColor, int intLineWidth,
                  const QString& strLineColor);
    void addLine(TItemKind kind, const QString& prefix, double dblLeft, double dblTop,
                 double dblWidth, double dblHeight, double thickness, const QString& strLineColor);
    void applyPaper();

    TPage g_QuickRep;
    TPrinterChoice m_printers;
    std::optional<int> m_paperRow;   // row of the paper table; none: custom
    double m_customWidthMm = 100;
    double m_customLengthMm = 100;
    TJobLog m_log;
    QString m_lastPrinted;
};
