#pragma once

#include "service/engines/EngineTypes.h"
#include "service/engines/JobBudget.h"
#include "service/engines/PrinterChoice.h"
#include "service/engines/TPage.h"

#include <QImage>
#include <QPointF>
#include <QString>

// The ticket engine: rows of wrapped text, each optionally followed by a second text, a
// picture, a QR code or a barcode, flowing down a roll between margins.
class TPrintTicketHelper
{
public:
    void Initialize();
    void Close();

    void AddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName);
    void ClearPrinterRelevance();
    QString GetSystemDefaultPrinterName() const;
    void SetPrinter(const QString& p_strPrinterAlias);

    // "1", "失败" for a wrong keyword, or the message of the first failure.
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

    // What the last ticket header set: the printer alias, and the roll in millimetres.
    struct TTicketHeader
    {
        QString printerAlias;
        double paperWidthMm = 100;
        double topMarginMm = 0;
        double bottomMarginMm = 0;
        double leftMarginMm = 0;
        double rightMarginMm = 0;
        double rowSpacingMm = 0;
    };
    const TTicketHeader& header() const { return m_header; }

private:
    struct TTextPart
    {
        QString fontName;
        int fontSize = 12;
        QString fontColor;
        QString fontBgColor;
        QString fontStyle;
    };

    void AddTextLine(const QString& name, const QString& caption, const TTextPart& part, double left, double top,
                     double widthPx, double heightPx);
    QPointF AddWrappedText(const QString& name, const QString& text, const TTextPart& part, double top, double left,
                           double freeWidthPx);
    QPointF AddBitmapItem(const QString& name, const QImage& bitmap, double left, double top);
    QPointF AddImageItem(const QString& strImageURL, double left, double top, double width, double height);
    QPointF AddQRCodeItem(const QString& name, const QString& QRContent, int QRModuleSize, const QString& QRColor,
                          const QString& QRBackColor, double left, double top);
    QPointF AddBarcodeItem(const QString& name, const QString& BarcodeContent, int BarcodeType, int BarcodeHeightPx,
                           int BarcodeLineWidth, int BarcodeRotation, int BarcodeChecksum, const QString& BarcodeColor,
                           const QString& BarcodeBackColor, double left, double top);
    void extendPage(double bottomMm);

    TTicketHeader m_header;
    TPage m_page;
    TPrinterChoice m_printers;
    TJobLog m_log;
    JobBudget m_budget;   // symbol and picture pixels of the current job
    QString m_lastPrinted;
    double m_contentBottomMm = 0;   // lowest text line, picture or symbol of the current job
};
