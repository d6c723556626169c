#pragma once

#include "EngineTypes.h"
#include "PrinterChoice.h"
#include "TPage.h"

#include <QImage>
#include <QPointF>
#include <QString>

// The ticket engine: rows of wrapped text, each optionally followed by a second text, a
// picture, a QR code or a barcode, flowing down a roll between margins.
class TPrintTicketHelper
{
public:
    void _Initialize();
    void _Close();

    void _AddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName);
    void _ClearPrinterRelevance();
    QString _GetSystemDefaultPrinterName() const;
    void _SetPrinter(const QString& p_strPrinterAlias);

    // "1", "失败" for a wrong keyword, or the message of the first failure.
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

    QString g_strPrinterAlias;
    double g_dblPaperWidth = 100;
    double g_dblTopMargin = 0;
    double g_dblBottomMargin = 0;
    double g_dblLeftMargin = 0;
    double g_dblRightMargin = 0;
    double g_dblRowSpacing = 0;

private:
    struct TTextPart
    {
        QString fontName;
        int fontSize = 12;
        QString fontColor;
        QString fontBgColor;
        QString fontStyle;
    };

    void _AddTextLine(const QString& name, const QString& caption, const TTextPart& part,
                      double left, double top, double widthPx, double heightPx);
    QPointF _AddWrappedText(const QString& name, const QString& text, const TTextPart& part,
                            double top, double left, double freeWidthPx);
    QPointF _AddBitmapItem(const QString& name, const QImage& bitmap, double left, double top);
    QPointF _AddImageItem(const QString& strImageURL, double left, double top, double width,
                          double height);
    QPointF _AddQRCodeItem(const QString& name, const QString& QRContent, int QRModuleSize,
                           const QString& QRColor, const QString& QRBackColor, double left,
                           double top);
    QPointF _AddBarcodeItem(const QString& name, const QString& BarcodeContent, int BarcodeType,
                            int BarcodeHeightPx, int BarcodeLineWidth, int BarcodeRotation,
                            int BarcodeChecksum, const QString& BarcodeColor,
                            const QString& BarcodeBackColor, double left, double top);
    void extendPage(double bottomMm);

    TPage g_QuickRep;
    TPrinterChoice m_printers;
    TJobLog m_log;
    QString m_lastPrinted;
    double m_contentBottomMm = 0;   // lowest text line, picture or symbol of the current job
};
