#include "TPrintReceiptHelper.h"

#include "BarcodeRenderer.h"
#include "FieldReader.h"
#include "ImageSource.h"
#include "JobText.h"
#include "PagePrinter.h"
#include "PaperTable.h"
#include "QRCodeRenderer.h"
#include "SymbolError.h"
#include "TextMetrics.h"

#include <QRegularExpression>
#include <QStringView>
#include <QtMath>

#include <cmath>

void TPrintReceiptHelper::_Initialize()
{
    InstallFontSubstitutions();
    g_QuickRep = TPage();
    m_paperRow.reset();
    m_customWidthMm = 100;
    m_customLengthMm = 100;
    m_printers._ClearPrinterRelevance();
}

void TPrintReceiptHelper::_Close()
{
    g_QuickRep.items.clear();
    m_printers._ClearPrinterRelevance();
}

void TPrintReceiptHelper::_AddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName)
{
    m_printers._AddPrinterRelevance(p_strPrinterAlias, p_strPrinterName);
}

void TPrintReceiptHelper::_ClearPrinterRelevance()
{
    m_printers._ClearPrinterRelevance();
}

QString TPrintReceiptHelper::_GetSystemDefaultPrinterName() const
{
    return m_printers._GetSystemDefaultPrinterName();
}

void TPrintReceiptHelper::_SetPrinter(const QString& p_strPrinterAlias)
{
    m_printers._SetPrinter(p_strPrinterAlias);
}

void TPrintReceiptHelper::applyPaper()
{
    if (m_paperRow) {
        const TPaperRow& row = kPaperTable[size_t(*m_paperRow)];
        g_QuickRep.paperName = QString::fromUtf16(row.name);
        g_QuickRep.paperWidthMm = row.widthMm;
        g_QuickRep.paperLengthMm = row.lengthMm;
    } else {
        g_QuickRep.paperName = QString::fromUtf16(kCustomPaperName);
        g_QuickRep.paperWidthMm = m_customWidthMm;
        g_QuickRep.paperLengthMm = m_customLengthMm;
    }
}

void TPrintReceiptHelper::_SetPaperSize(const QString& p_strPaperSize)
{
    if (p_strPaperSize.compare(QStringView(kCustomPaperName), Qt::CaseInsensitive) == 0) {
        m_paperRow.reset();
    } else {
        bool found = false;
        for (size_t i = 0; i < kPaperTable.size() && !found; ++i) {
            if (p_strPaperSize.compare(QStringView(kPaperTable[i].name), Qt::CaseInsensitive) == 0) {
                m_paperRow = int(i);
                found = true;
            }
        }
        if (!found)
            return;
    }
    applyPaper();
}

void TPrintReceiptHelper::_SetPaperWidth(double p_dblWidth)
{
    if (m_paperRow || !(p_dblWidth > 0))
        return;
    m_customWidthMm = p_dblWidth;
    applyPaper();
}

void TPrintReceiptHelper::_SetPaperHeight(double p_dblHeight)
{
    if (m_paperRow || !(p_dblHeight > 0))
        return;
    m_customLengthMm = p_dblHeight;
    applyPaper();
}

void TPrintReceiptHelper::_SetOrientation(int Value)
{
    g_QuickRep.landscape = Value == 2;
}

void TPrintReceiptHelper::_AddLabel(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                    const QString& strFontName, int intFontSize, const QString& strFontColor,
                                    const QString& strFontBgColor, const QString& strFontStyle, int intAlign,
                                    const QString& strValue)
{
    TPageItem item;
    item.kind = TItemKind::Label;
    item.name = QStringLiteral("Label_") + _RandomName();
    item.leftMm = dblLeft;
    item.topMm = dblTop;
    item.font = MakeReportFont(_CheckFontName(strFontName), _CheckFontSize(intFontSize),
                               _FontStyleCodeToStyles(strFontStyle));
    item.textColor = ColorTextToQColor(strFontColor);
    if (!strFontBgColor.isEmpty())
        item.background = ColorTextToQColor(strFontBgColor);
    const TTextMeasure measure(item.font);
    item.lineHeightPx = measure.lineHeightPx();

    const bool fixedWidth = dblWidth > 0;
    QStringList lines;
    if (fixedWidth) {
        item.align = AlignmentFromCode(intAlign);
        const double availablePx = MmToPx(dblWidth) - measure.widthPx(QStringLiteral("cn"));
        if (availablePx <= 0 || measure.widthPx(strValue) <= availablePx) {
            lines << strValue;
        } else {
            // Breaks fall between any two characters: a line closes as soon as it reaches the width.
            QString line;
            for (const QString& character : SplitCharacters(strValue)) {
                line += character;
                if (measure.widthPx(line) >= availablePx) {
                    lines << line;
                    line.clear();
                }
            }
            if (!line.isEmpty())
                lines << line;
        }
    } else {
        lines << strValue;
    }
    // Line breaks inside the text start new lines on paper as well.
    for (const QString& line : std::as_const(lines))
        item.lines << line.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));

    int widestPx = 0;
    for (const QString& line : std::as_const(item.lines))
        widestPx = std::max(widestPx, measure.widthPx(line));
    item.widthMm = fixedWidth ? dblWidth : PxToMm(widestPx);
    item.fixedHeight = dblHeight > 0;
    item.heightMm = item.fixedHeight ? dblHeight : PxToMm(item.lineHeightPx * item.lines.size());
    g_QuickRep.items.append(std::move(item));
}

void TPrintReceiptHelper::addShape(TItemKind kind, const QString& prefix, double dblLeft, double dblTop,
                                   double dblWidth, double dblHeight, const QString& strFillColor,
                                   int intLineWidth, const QString& strLineColor)
{
    if (!(dblLeft >= 0 && dblTop >= 0 && dblWidth > 0 && dblHeight > 0))
        return;
    TPageItem item;
    item.kind = kind;
    item.name = prefix + _RandomName();
    item.leftMm = dblLeft;
    item.topMm = dblTop;
    item.widthMm = dblWidth;
    item.heightMm = dblHeight;
    item.fillColor = ColorTextToQColor(strFillColor);
    item.penWidth = std::max(0, intLineWidth);
    item.penColor = ColorTextToQColor(strLineColor);
    g_QuickRep.items.append(std::move(item));
}

void TPrintReceiptHelper::_AddRectangle(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                        const QString& strFillColor, int intLineWidth, const QString& strLineColor)
{
    addShape(TItemKind::Rectangle, QStringLiteral("Rectangle_"), dblLeft, dblTop, dblWidth, dblHeight,
             strFillColor, intLineWidth, strLineColor);
}

void TPrintReceiptHelper::_AddCircle(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                     const QString& strFillColor, int intLineWidth, const QString& strLineColor)
{
    addShape(TItemKind::Circle, QStringLiteral("Circle_"), dblLeft, dblTop, dblWidth, dblHeight,
             strFillColor, intLineWidth, strLineColor);
}

void TPrintReceiptHelper::addLine(TItemKind kind, const QString& prefix, double dblLeft, double dblTop,
                                  double dblWidth, double dblHeight, double thickness,
                                  const QString& strLineColor)
{
    if (!(dblLeft >= 0 && dblTop >= 0 && dblWidth > 0 && dblHeight > 0))
        return;
    TPageItem item;
    item.kind = kind;
    item.name = prefix + _RandomName();
    item.leftMm = dblLeft;
    item.topMm = dblTop;
    item.widthMm = dblWidth;
    item.heightMm = dblHeight;
    item.penWidth = int(std::floor(thickness + 0.5));   // half up: 1.5 gives 2, 0.4 gives 0
    item.penColor = ColorTextToQColor(strLineColor);
    g_QuickRep.items.append(std::move(item));
}

void TPrintReceiptHelper::_AddHorizontalLine(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                             const QString& strLineColor)
{
    addLine(TItemKind::HorizontalLine, QStringLiteral("HorizontalLine_"), dblLeft, dblTop, dblWidth, dblHeight,
            dblHeight, strLineColor);
}

void TPrintReceiptHelper::_AddVerticalLine(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                           const QString& strLineColor)
{
    addLine(TItemKind::VerticalLine, QStringLiteral("VerticalLine_"), dblLeft, dblTop, dblWidth, dblHeight,
            dblWidth, strLineColor);
}

void TPrintReceiptHelper::_AddImage(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                    const QString& strImageURL)
{
    const std::optional<TFetchedImage> fetched = _FetchImageSource(strImageURL, m_log);
    if (!fetched)
        return;
    TPageItem item;
    item.kind = TItemKind::Image;
    item.name = QStringLiteral("Image_") + _RandomName();
    item.leftMm = dblLeft;
    item.topMm = dblTop;
    item.stretch = dblWidth > 0 && dblHeight > 0;
    item.picture = LoadFetchedImage(*fetched);
    item.widthMm = item.stretch ? dblWidth : PxToMm(item.picture.width());
    item.heightMm = item.stretch ? dblHeight : PxToMm(item.picture.height());
    g_QuickRep.items.append(std::move(item));
}

namespace {
TPageItem symbolItem(const QString& prefix, double dblLeft, double dblTop, QImage bitmap)
{
    TPageItem item;
    item.kind = TItemKind::Symbol;
    item.name = prefix + _RandomName();
    item.leftMm = dblLeft;
    item.topMm = dblTop;
    item.widthMm = PxToMm(bitmap.width());
    item.heightMm = PxToMm(bitmap.height());
    item.picture = std::move(bitmap);
    return item;
}
} // namespace

void TPrintReceiptHelper::_AddQRCode(double dblLeft, double dblTop, int QRModuleSize, const QString& QRColor,
                                     const QString& QRBackColor, const QString& QRContent)
{
    g_QuickRep.items.append(symbolItem(QStringLiteral("QRCode_"), dblLeft, dblTop,
                                       CreateQRCodeBitmap(QRContent, QRModuleSize, QRColor, QRBackColor)));
}

void TPrintReceiptHelper::_AddBarcode(double dblLeft, double dblTop, int BarcodeType, int BarcodeHeightPx,
                                      int BarcodeLineWidth, int BarcodeRotation, int BarcodeChecksum,
                                      const QString& BarcodeColor, const QString& BarcodeBackColor,
                                      const QString& BarcodeContent)
{
    g_QuickRep.items.append(symbolItem(QStringLiteral("Barcode_"), dblLeft, dblTop,
                                       CreateBarcodeBitmap(BarcodeType, BarcodeHeightPx, BarcodeLineWidth,
                                                           BarcodeRotation, BarcodeChecksum, BarcodeColor,
                                                           BarcodeBackColor, BarcodeContent)));
}

QString TPrintReceiptHelper::_AddPrintFormat(const QString& p_strFormatString)
{
    try {
        const TFields f(SplitKeepEmpty(p_strFormatString, QStringLiteral("|")));
        if (f.trimmed(0).compare(QStringView(kPaperKeyword), Qt::CaseInsensitive) != 0)
            return QStringLiteral("1");
        const QString alias = f.text(1);
        const QString paperSize = f.text(2);
        const double width = f.decimal(3);
        const double height = f.decimal(4);
        const int orientation = f.integer(5);
        _SetPrinter(alias);
        _SetPaperSize(paperSize);
        _SetPaperWidth(width);
        _SetPaperHeight(height);
        _SetOrientation(orientation);
        return QStringLiteral("1");
    } catch (const FieldError& e) {
        return e.message();
    }
}

QString TPrintReceiptHelper::_AddPrintValue(const QString& p_strPrintValue)
{
    try {
        for (const QString& rawRecord : SplitKeepEmpty(p_strPrintValue, QStringLiteral("&"))) {
            const QString record = TrimBlanksAndControls(rawRecord);
            if (record.isEmpty() || record.startsWith(QLatin1Char(';')))
                continue;
            const TFields f(SplitKeepEmpty(record, QStringLiteral("|")));
            const QString kind = f.trimmed(0).toLower();
            // Fields are read strictly in field order, so the first bad one names the error.
            if (kind == QLatin1String("label")) {
                const double left = f.decimal(1);
                const double top = f.decimal(2);
                const double width = f.decimal(3);
                const double height = f.decimal(4);
                const QString fontName = f.trimmed(5);
                const int fontSize = f.integer(6);
                const QString fontColor = f.trimmed(7);
                const QString fontBgColor = f.trimmed(8);
                const QString fontStyle = f.text(9);
                const int align = f.integer(10);
                const QString value = f.text(11);
                _AddLabel(left, top, width, height, fontName, fontSize, fontColor, fontBgColor, fontStyle,
                          align, value);
            } else if (kind == QLatin1String("rectangle") || kind == QLatin1String("circle")) {
                const double left = f.decimal(1);
                const double top = f.decimal(2);
                const double width = f.decimal(3);
                const double height = f.decimal(4);
                const QString fillColor = f.trimmed(5);
                const int lineWidth = f.integer(6);
                const QString lineColor = f.trimmed(7);
                if (kind == QLatin1String("rectangle"))
                    _AddRectangle(left, top, width, height, fillColor, lineWidth, lineColor);
                else
                    _AddCircle(left, top, width, height, fillColor, lineWidth, lineColor);
            } else if (kind == QLatin1String("verticalline") || kind == QLatin1String("horizontalline")) {
                const double left = f.decimal(1);
                const double top = f.decimal(2);
                const double width = f.decimal(3);
                const double height = f.decimal(4);
                const QString lineColor = f.trimmed(5);
                if (kind == QLatin1String("verticalline"))
                    _AddVerticalLine(left, top, width, height, lineColor);
                else
                    _AddHorizontalLine(left, top, width, height, lineColor);
            } else if (kind == QLatin1String("image")) {
                const double left = f.decimal(1);
                const double top = f.decimal(2);
                const double width = f.decimal(3);
                const double height = f.decimal(4);
                const QString url = f.text(5);
                _AddImage(left, top, width, height, url);
            } else if (kind == QLatin1String("qrcode")) {
                const double left = f.decimal(1);
                const double top = f.decimal(2);
                const int moduleSize = f.integer(3);
                const QString color = f.text(4);
                const QString backColor = f.text(5);
                const QString content = f.text(6);
                _AddQRCode(left, top, moduleSize, color, backColor, content);
            } else if (kind == QLatin1String("barcode")) {
                const double left = f.decimal(1);
                const double top = f.decimal(2);
                const int type = f.integer(3);
                const int heightPx = f.integer(4);
                const int lineWidth = f.integer(5);
                const int rotation = f.integer(6);
                const int checksum = f.integer(7);
                const QString color = f.text(8);
                const QString backColor = f.text(9);
                const QString content = f.text(10);
                _AddBarcode(left, top, type, heightPx, lineWidth, rotation, checksum, color, backColor, content);
            }
        }
        return QStringLiteral("1");
    } catch (const FieldError& e) {
        return e.message();
    } catch (const SymbolError& e) {
        return e.message();
    } catch (const PictureError& e) {
        return e.message();
    }
}

void TPrintReceiptHelper::_Print()
{
    m_lastPrinted.clear();
    m_lastPrinted = PrintPage(g_QuickRep, m_printers.printerName(), QStringLiteral("QvPrint PrintReceipt"));
}

void TPrintReceiptHelper::_Preview()
{
    PreviewPage(g_QuickRep, m_printers.printerName(), QStringLiteral("QvPrint PrintReceipt"));
}

void TPrintReceiptHelper::_Clear()
{
    g_QuickRep.items.clear();
}
