#pragma once

#include "format/RecordSchema.h"
#include "service/engines/EngineTypes.h"
#include "service/engines/JobBudget.h"
#include "service/engines/PrinterChoice.h"
#include "service/engines/TPage.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <optional>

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

    // "1", "失败" for a wrong keyword, or the message of the first failure: a field that does not
    // read, or a value out of range (a paper width outside 1 mm to 10 m, a negative margin or row
    // spacing, top and bottom margins or a spacing longer than a ticket may be, side margins that
    // leave no room on the paper). A bad value is not taken over; the others are.
    QString AddPrintFormat(const QString& p_strFormatString);
    // "1", or the message of the first failure: a record that does not read, a symbol that would
    // not print whole on the roll, or a ticket with nothing visible on it. A ticket that would
    // grow longer than its budget (TPrintSettings::pageBudget) throws PageRefusal as soon as a
    // row reaches past it: the rest is never measured.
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
                     double widthPx, double heightPx, const QString& description);
    QPointF AddWrappedText(const QString& name, const QString& text, const TTextPart& part, double top, double left,
                           double freeWidthPx, const QString& description);
    QPointF AddBitmapItem(const QString& name, const QImage& bitmap, double left, double top,
                          const QString& description);
    QPointF AddImageItem(const QString& strImageURL, double left, double top, double width, double height);
    QPointF AddQRCodeItem(const QString& name, const QString& QRContent, int QRModuleSize, const QString& QRColor,
                          const QString& QRBackColor, double left, double top);
    QPointF AddBarcodeItem(const QString& name, const QString& BarcodeContent, int BarcodeType, int BarcodeHeightPx,
                           int BarcodeLineWidth, int BarcodeRotation, int BarcodeChecksum, const QString& BarcodeColor,
                           const QString& BarcodeBackColor, double left, double top);
    void extendPage(double bottomMm);
    // Throws PageRefusal when content reaching down to bottomMm makes the ticket too long.
    void checkLength(double bottomMm) const;
    double maxLengthMm() const { return m_printers.printSettings().pageBudget.maxTicketLengthMm; }
    // The first value of the header out of range, if any; side margins against paperWidthMm.
    struct HeaderRangeError
    {
        TRecordField field;
        QString message;
    };
    std::optional<HeaderRangeError> headerRangeError(const TRecordValues& v, double paperWidthMm) const;

    TTicketHeader m_header;
    TPage m_page;
    TPrinterChoice m_printers;
    TJobLog m_log;
    JobBudget m_budget;   // symbol and picture pixels of the current job
    QString m_lastPrinted;
    double m_contentBottomMm = 0;   // lowest text line, picture or symbol of the current job
    int m_record = 0;               // the item record being laid out, counted from 1
};
