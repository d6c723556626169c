#include "service/engines/TPrintTicketHelper.h"

#include "format/FieldReader.h"
#include "format/JobText.h"
#include "service/engines/ImageSource.h"
#include "service/engines/PagePrinter.h"
#include "service/engines/TextMetrics.h"
#include "symbols/BarcodeRenderer.h"
#include "symbols/QRCodeRenderer.h"
#include "symbols/SymbolError.h"

#include <QStringView>

#include <algorithm>

namespace {
const QString kFailed = QStringLiteral("失败");
}   // namespace

void TPrintTicketHelper::Initialize()
{
    InstallFontSubstitutions();
    m_page = TPage();
    m_printers.ClearPrinterRelevance();
}

void TPrintTicketHelper::Close()
{
    m_page.items.clear();
    m_printers.ClearPrinterRelevance();
}

void TPrintTicketHelper::AddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName)
{
    m_printers.AddPrinterRelevance(p_strPrinterAlias, p_strPrinterName);
}

void TPrintTicketHelper::ClearPrinterRelevance()
{
    m_printers.ClearPrinterRelevance();
}

QString TPrintTicketHelper::GetSystemDefaultPrinterName() const
{
    return m_printers.GetSystemDefaultPrinterName();
}

void TPrintTicketHelper::SetPrinter(const QString& p_strPrinterAlias)
{
    m_printers.SetPrinter(p_strPrinterAlias);
}

QString TPrintTicketHelper::AddPrintFormat(const QString& p_strFormatString)
{
    try {
        const TFields f(SplitKeepEmpty(p_strFormatString, QStringLiteral("|")));
        if (f.text(0).compare(QStringView(kPaperKeyword), Qt::CaseInsensitive) != 0)
            return kFailed;
        // Each value is taken over the moment it is read; a later bad field keeps them.
        m_strPrinterAlias = f.text(1);
        SetPrinter(m_strPrinterAlias);
        m_dblPaperWidth = f.decimal(2);
        m_dblTopMargin = f.decimal(3);
        m_dblBottomMargin = f.decimal(4);
        m_dblLeftMargin = f.decimal(5);
        m_dblRightMargin = f.decimal(6);
        m_dblRowSpacing = f.decimal(7);
        m_page.paperWidthMm = m_dblPaperWidth;
        return QStringLiteral("1");
    } catch (const FieldError& e) {
        return e.message();
    }
}

void TPrintTicketHelper::extendPage(double bottomMm)
{
    m_contentBottomMm = std::max(m_contentBottomMm, bottomMm);
}

void TPrintTicketHelper::AddTextLine(const QString& name, const QString& caption, const TTextPart& part, double left,
                                     double top, double widthPx, double heightPx)
{
    TPageItem item;
    item.kind = TItemKind::Label;
    item.name = QStringLiteral("Label_") + name;
    item.leftMm = left;
    item.topMm = top;
    item.widthMm = PxToMm(widthPx);
    item.heightMm = PxToMm(heightPx);
    item.lines << caption;
    item.lineHeightPx = heightPx;
    item.font = MakeReportFont(CheckFontName(part.fontName), CheckFontSize(part.fontSize),
                               FontStyleCodeToStyles(part.fontStyle));
    item.textColor = ColorTextToQColor(part.fontColor);
    if (!part.fontBgColor.isEmpty())
        item.background = ColorTextToQColor(part.fontBgColor);
    m_page.items.append(std::move(item));
}

QPointF TPrintTicketHelper::AddWrappedText(const QString& name, const QString& text, const TTextPart& part, double top,
                                           double left, double freeWidthPx)
{
    const QFont font = MakeReportFont(CheckFontName(part.fontName), CheckFontSize(part.fontSize),
                                      FontStyleCodeToStyles(part.fontStyle));
    const TTextMeasure measure(font);
    double lineTop = top;
    double widestMm = 0;
    auto closeLine = [&](const QString& line) {
        const int widthPx = measure.widthPx(line);
        const int heightPx = measure.lineHeightPx();
        AddTextLine(name, line, part, left, lineTop, widthPx, heightPx);
        widestMm = std::max(widestMm, PxToMm(widthPx));
        lineTop += PxToMm(heightPx);
        extendPage(lineTop);
    };
    QString line;
    for (const QString& character : SplitCharacters(text)) {
        // A single character wider than the row still gets a line of its own.
        if (line.isEmpty() || measure.widthPx(line + character) <= freeWidthPx) {
            line += character;
        } else {
            closeLine(line);
            line = character;
        }
    }
    if (!line.isEmpty())
        closeLine(line);
    return QPointF(left + widestMm, lineTop);
}

QPointF TPrintTicketHelper::AddBitmapItem(const QString& name, const QImage& bitmap, double left, double top)
{
    TPageItem item;
    item.kind = TItemKind::Symbol;
    item.name = QStringLiteral("Image_") + name;
    item.leftMm = left;
    item.topMm = top;
    item.widthMm = PxToMm(bitmap.width());
    item.heightMm = PxToMm(bitmap.height());
    item.picture = bitmap;
    const QPointF corner(left + item.widthMm, top + item.heightMm);
    m_page.items.append(std::move(item));
    extendPage(corner.y());
    return corner;
}

QPointF TPrintTicketHelper::AddImageItem(const QString& strImageURL, double left, double top, double width,
                                         double height)
{
    QPointF corner(left, top);
    const std::optional<TFetchedImage> fetched = FetchImageSource(strImageURL, m_log);
    if (!fetched)
        return corner;
    TPageItem item;
    item.kind = TItemKind::Image;
    item.name = QStringLiteral("Image_") + RandomName();
    item.leftMm = left;
    item.topMm = top;
    item.stretch = width > 0 && height > 0;
    item.picture = LoadFetchedImage(*fetched);
    item.widthMm = item.stretch ? width : PxToMm(item.picture.width());
    item.heightMm = item.stretch ? height : PxToMm(item.picture.height());
    if (!item.picture.isNull()) {
        corner = QPointF(left + item.widthMm, top + item.heightMm);
        extendPage(corner.y());
    }
    m_page.items.append(std::move(item));
    return corner;
}

QPointF TPrintTicketHelper::AddQRCodeItem(const QString& name, const QString& QRContent, int QRModuleSize,
                                          const QString& QRColor, const QString& QRBackColor, double left, double top)
{
    return AddBitmapItem(name, CreateQRCodeBitmap(QRContent, QRModuleSize, QRColor, QRBackColor), left, top);
}

QPointF TPrintTicketHelper::AddBarcodeItem(const QString& name, const QString& BarcodeContent, int BarcodeType,
                                           int BarcodeHeightPx, int BarcodeLineWidth, int BarcodeRotation,
                                           int BarcodeChecksum, const QString& BarcodeColor,
                                           const QString& BarcodeBackColor, double left, double top)
{
    return AddBitmapItem(name,
                         CreateBarcodeBitmap(BarcodeType, BarcodeHeightPx, BarcodeLineWidth, BarcodeRotation,
                                             BarcodeChecksum, BarcodeColor, BarcodeBackColor, BarcodeContent),
                         left, top);
}

QString TPrintTicketHelper::AddPrintValue(const QString& p_strPrintValue)
{
    // The page is as long as this job's content: it starts again with every job and takes in
    // pictures and symbols as well as text, so tickets never grow from one job to the next.
    m_contentBottomMm = m_dblTopMargin;
    QString result = QStringLiteral("1");
    try {
        double y = m_dblTopMargin;
        const QStringList records = SplitKeepEmpty(p_strPrintValue, QStringLiteral("&"));
        for (qsizetype index = 0; index < records.size(); ++index) {
            double x = m_dblLeftMargin;
            double freeWidthPx = MmToPx(m_dblPaperWidth - m_dblLeftMargin - m_dblRightMargin);
            if (index > 0)
                y += m_dblRowSpacing;
            const QStringList fields = SplitKeepEmpty(records.at(index), QStringLiteral("|"));
            const TFields f(fields);
            const QString kind = fields.first().toLower();
            const int count = f.count();
            const bool isLabel = kind == QLatin1String("label") && (count == 7 || count == 8);
            const bool isImage = kind == QLatin1String("image") && count == 10;
            const bool isQRCode = kind == QLatin1String("qrcode") && count == 11;
            const bool isBarcode = kind == QLatin1String("barcode") && count == 15;
            if (!isLabel && !isImage && !isQRCode && !isBarcode)
                continue;   // ignored, yet it has taken its row spacing

            TTextPart part;
            part.fontName = f.text(1);
            part.fontSize = f.integer(2);
            part.fontColor = f.text(3);
            part.fontBgColor = f.text(4);
            part.fontStyle = f.text(5);
            const QString text = f.text(6);
            const QString name = RandomName();
            const QPointF textCorner = AddWrappedText(name, text, part, y, x, freeWidthPx);

            if (isLabel && count == 7) {
                y = textCorner.y();
                continue;
            }
            x = textCorner.x();
            QPointF second;
            if (isLabel) {
                freeWidthPx = MmToPx(m_dblPaperWidth - x - m_dblRightMargin);
                second = AddWrappedText(RandomName(), f.text(7), part, y, x, freeWidthPx);
            } else if (isImage) {
                const double width = f.decimal(7);
                const double height = f.decimal(8);
                const QString url = f.text(9);
                second = AddImageItem(url, x, y, width, height);
            } else if (isQRCode) {
                const int moduleSize = f.integer(7);
                const QString color = f.text(8);
                const QString backColor = f.text(9);
                const QString content = f.text(10);
                second = AddQRCodeItem(RandomName(), content, moduleSize, color, backColor, x, y);
            } else {
                const int type = f.integer(7);
                const int heightPx = f.integer(8);
                const int lineWidth = f.integer(9);
                const int rotation = f.integer(10);
                const int checksum = f.integer(11);
                const QString color = f.text(12);
                const QString backColor = f.text(13);
                const QString content = f.text(14);
                second = AddBarcodeItem(RandomName(), content, type, heightPx, lineWidth, rotation, checksum, color,
                                        backColor, x, y);
            }
            y = std::max(textCorner.y(), second.y());
        }
    } catch (const FieldError& e) {
        result = e.message();
    } catch (const SymbolError& e) {
        result = e.message();
    } catch (const PictureError& e) {
        result = e.message();
    }
    m_page.paperLengthMm = m_contentBottomMm + m_dblBottomMargin;
    return result;
}

void TPrintTicketHelper::Print()
{
    m_lastPrinted.clear();
    m_lastPrinted =
        PrintPage(m_page, m_printers.printerName(), QStringLiteral("QvPrint PrintTicket"), m_printers.printSettings());
}

void TPrintTicketHelper::Preview()
{
    PreviewPage(m_page, m_printers.printerName(), QStringLiteral("QvPrint PrintTicket"));
}

void TPrintTicketHelper::Clear()
{
    m_page.items.clear();
}
