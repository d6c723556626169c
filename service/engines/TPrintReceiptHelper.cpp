/*
 * Builds one page of items at absolute millimetre positions and hands it to the printing or
 * preview code. AddPrintFormat applies printer, paper and orientation from a header record;
 * AddPrintValue then splits the job text into records, reads each against its schema and calls the
 * Add method for its kind. Both answer "1" or the message of a failure, while Print reports
 * failure by throwing. Items, cached fonts and the pixel budget build up in members until Clear,
 * so Clear belongs between two jobs. Paper, orientation and printer choice outlive Clear and stay
 * in force until a new header or Initialize changes them.
 */
#include "service/engines/TPrintReceiptHelper.h"

#include "format/FieldReader.h"
#include "format/PaperTable.h"
#include "format/RecordSchema.h"
#include "service/engines/ImageSource.h"
#include "service/engines/JobCancel.h"
#include "service/engines/LabelMedia.h"
#include "service/engines/PageFit.h"
#include "service/engines/PagePrinter.h"
#include "service/engines/TextMetrics.h"
#include "symbols/BarcodeRenderer.h"
#include "symbols/QRCodeRenderer.h"
#include "symbols/SymbolError.h"

#include <QStringView>
#include <QtMath>

#include <cmath>
#include <limits>
#include <optional>

// Puts the engine back to a portrait custom page of 100 by 100 mm without items. The custom sides
// are reset along with the page, because applyPaper copies them into it the next time a paper call
// takes effect.
void TPrintReceiptHelper::Initialize()
{
    InstallFontSubstitutions();
    m_page = TPage();
    m_fonts.clear();
    m_paperRow.reset();
    m_customWidthMm = 100;
    m_customLengthMm = 100;
    m_printers.ClearPrinterRelevance();
}

// Drops the items, fonts and printer aliases but keeps the chosen paper, so a caller wanting the
// default paper again has to call Initialize.
void TPrintReceiptHelper::Close()
{
    m_page.items.clear();
    m_fonts.clear();
    m_printers.ClearPrinterRelevance();
}

void TPrintReceiptHelper::AddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName)
{
    m_printers.AddPrinterRelevance(p_strPrinterAlias, p_strPrinterName);
}

void TPrintReceiptHelper::ClearPrinterRelevance()
{
    m_printers.ClearPrinterRelevance();
}

QString TPrintReceiptHelper::GetSystemDefaultPrinterName() const
{
    return m_printers.GetSystemDefaultPrinterName();
}

void TPrintReceiptHelper::SetPrinter(const QString& p_strPrinterAlias)
{
    m_printers.SetPrinter(p_strPrinterAlias);
}

// Copies the current choice into the page. A table row wins over the custom sides, which stay
// stored meanwhile: after a custom 80 by 120 mm, choosing a named paper and then custom again
// brings 80 by 120 back.
void TPrintReceiptHelper::applyPaper()
{
    if (m_paperRow) {
        // SetPaperSize stores the row's number and this line uses it as an index, so a row's
        // number must equal its position in kPaperTable.
        const TPaperRow& row = kPaperTable[size_t(*m_paperRow)];
        const QSizeF sizeMm = PaperRowSizeMm(row);
        m_page.paperName = QString::fromUtf16(row.name);
        m_page.paperWidthMm = sizeMm.width();
        m_page.paperLengthMm = sizeMm.height();
    } else {
        m_page.paperName = QString::fromUtf16(kCustomPaperName);
        m_page.paperWidthMm = m_customWidthMm;
        m_page.paperLengthMm = m_customLengthMm;
    }
}

void TPrintReceiptHelper::SetPaperSize(const QString& p_strPaperSize)
{
    // A name the service does not offer keeps the paper as it is.
    const TPaperRow* row = FindServicePaper(p_strPaperSize);
    if (!row)
        return;
    // The custom paper is held as "no row", which is what lets SetPaperWidth and SetPaperHeight
    // take effect.
    if (row->number == kCustomPaperNumber)
        m_paperRow.reset();
    else
        m_paperRow = row->number;
    applyPaper();
}

void TPrintReceiptHelper::SetPaperWidth(double p_dblWidth)
{
    // A named paper fixes its own sides, so a width is ignored while one is chosen. Writing the
    // test as !(x > 0) also turns away NaN, which x <= 0 would let through.
    if (m_paperRow || !(p_dblWidth > 0))
        return;
    m_customWidthMm = p_dblWidth;
    applyPaper();
}

void TPrintReceiptHelper::SetPaperHeight(double p_dblHeight)
{
    // Same rule as for the width; the two sides are set independently, so a job may change one and
    // keep the other.
    if (m_paperRow || !(p_dblHeight > 0))
        return;
    m_customLengthMm = p_dblHeight;
    applyPaper();
}

void TPrintReceiptHelper::SetOrientation(int Value)
{
    // 2 means landscape and any other value portrait. The paper sides stay in portrait terms, and
    // TPage::sizeMm swaps them when the layout is asked for.
    m_page.landscape = Value == 2;
}

// Places a text after breaking it into lines. A width above zero gives a box with wrapping and
// alignment; otherwise the label is as wide as its widest line. A height above zero is taken as
// given; otherwise it follows from the number of lines.
void TPrintReceiptHelper::AddLabel(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                   const QString& strFontName, int intFontSize, const QString& strFontColor,
                                   const QString& strFontBgColor, const QString& strFontStyle, int intAlign,
                                   const QString& strValue)
{
    TPageItem item;
    item.kind = TItemKind::Label;
    item.name = QStringLiteral("Label_") + RandomName();
    item.leftMm = dblLeft;
    item.topMm = dblTop;
    // The entry is looked up with the checked name, size and style, and brings the font together
    // with its measure and stored text widths, so wrapping and the final width use the same font
    // that is printed.
    TReportFontCache::TEntry& fontEntry =
        m_fonts.get(CheckFontName(strFontName), CheckFontSize(intFontSize), FontStyleCodeToStyles(strFontStyle));
    item.font = fontEntry.font;
    item.textColor = ColorTextToQColor(strFontColor);
    // Without a background text the colour stays invalid, which stands for transparent.
    if (!strFontBgColor.isEmpty())
        item.background = ColorTextToQColor(strFontBgColor);
    const TTextMeasure& measure = fontEntry.measure;
    item.lineHeightPx = measure.lineHeightPx();

    const bool fixedWidth = dblWidth > 0;
    QStringList lines;
    if (fixedWidth) {
        // Alignment is read just for a box of given width; a label sized to its own text keeps the
        // default left alignment.
        item.align = AlignmentFromCode(intAlign);
        // The width of "cn" is held back because the character that reaches the limit stays on its
        // line. With a 200 px box, a 14 px reserve and characters of 10 px, the limit is 186: the
        // line closes at 190 px after 19 characters, still inside the box.
        const double availablePx = MmToReferencePx(dblWidth) - fontEntry.cachedWidthPx(QStringLiteral("cn"));
        // A box no wider than the reserve would close a line after each character, so its text is
        // left unwrapped and may run past the box.
        if (availablePx <= 0 || fontEntry.cachedWidthPx(strValue) <= availablePx) {
            lines << strValue;
        } else {
            // Breaks fall between any two characters: a line closes as soon as it reaches the width.
            lines = WrapCharacters(
                measure, strValue, [availablePx](int widthPx) { return widthPx >= availablePx; },
                TLineEnd::KeepClosingCharacter);
        }
    } else {
        lines << strValue;
    }
    // Line breaks inside the text start new lines on paper as well.
    for (const QString& line : std::as_const(lines))
        item.lines << SplitLineBreaks(line);

    // Measured after the split at line breaks, so that each piece counts by itself as it will
    // stand on paper.
    int widestPx = 0;
    for (const QString& line : std::as_const(item.lines))
        widestPx = std::max(widestPx, fontEntry.cachedWidthPx(line));
    // Kept apart from the box width: unwrapped text in a narrow box can be wider than widthMm.
    item.textWidthMm = ReferencePxToMm(widestPx);
    item.widthMm = fixedWidth ? dblWidth : item.textWidthMm;
    item.fixedHeight = dblHeight > 0;
    // Three lines of 16 px make a height of 48 reference pixels, converted to millimetres. A given
    // height is not enlarged when the lines need more.
    item.heightMm = item.fixedHeight ? dblHeight : ReferencePxToMm(item.lineHeightPx * item.lines.size());
    m_page.items.append(std::move(item));
}

// Shared by rectangles and circles, which differ here in kind and name prefix. A shape that fails
// the position and size test is dropped without an error.
void TPrintReceiptHelper::addShape(TItemKind kind, const QString& prefix, double dblLeft, double dblTop,
                                   double dblWidth, double dblHeight, const QString& strFillColor, int intLineWidth,
                                   const QString& strLineColor)
{
    // Stated as what must hold and then negated, so that a NaN in any of the four values also
    // drops the shape.
    if (!(dblLeft >= 0 && dblTop >= 0 && dblWidth > 0 && dblHeight > 0))
        return;
    TPageItem item;
    item.kind = kind;
    item.name = prefix + RandomName();
    item.leftMm = dblLeft;
    item.topMm = dblTop;
    item.widthMm = dblWidth;
    item.heightMm = dblHeight;
    item.fillColor = ColorTextToQColor(strFillColor);
    // A negative width becomes 0, the thinnest line, so -3 and 0 give the same pen.
    item.penWidth = std::max(0, intLineWidth);
    item.penColor = ColorTextToQColor(strLineColor);
    m_page.items.append(std::move(item));
}

void TPrintReceiptHelper::AddRectangle(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                       const QString& strFillColor, int intLineWidth, const QString& strLineColor)
{
    addShape(TItemKind::Rectangle, QStringLiteral("Rectangle_"), dblLeft, dblTop, dblWidth, dblHeight, strFillColor,
             intLineWidth, strLineColor);
}

void TPrintReceiptHelper::AddCircle(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                    const QString& strFillColor, int intLineWidth, const QString& strLineColor)
{
    addShape(TItemKind::Circle, QStringLiteral("Circle_"), dblLeft, dblTop, dblWidth, dblHeight, strFillColor,
             intLineWidth, strLineColor);
}

// Shared by both line kinds. The caller names which side of the box is the thickness; that number
// is also used unscaled as the pen width in reference pixels, so a horizontal line of height 2 has
// a box 2 mm high and a pen of 2.
void TPrintReceiptHelper::addLine(TItemKind kind, const QString& prefix, double dblLeft, double dblTop, double dblWidth,
                                  double dblHeight, double thickness, const QString& strLineColor)
{
    if (!(dblLeft >= 0 && dblTop >= 0 && dblWidth > 0 && dblHeight > 0))
        return;
    TPageItem item;
    item.kind = kind;
    item.name = prefix + RandomName();
    item.leftMm = dblLeft;
    item.topMm = dblTop;
    item.widthMm = dblWidth;
    item.heightMm = dblHeight;
    item.penWidth = int(std::floor(thickness + 0.5));   // half up: 1.5 gives 2, 0.4 gives 0
    item.penColor = ColorTextToQColor(strLineColor);
    m_page.items.append(std::move(item));
}

// The height is passed twice: once as a side of the box and once as the thickness of the line.
void TPrintReceiptHelper::AddHorizontalLine(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                            const QString& strLineColor)
{
    addLine(TItemKind::HorizontalLine, QStringLiteral("HorizontalLine_"), dblLeft, dblTop, dblWidth, dblHeight,
            dblHeight, strLineColor);
}

// Here the width is the thickness, as the line runs down the page.
void TPrintReceiptHelper::AddVerticalLine(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                          const QString& strLineColor)
{
    addLine(TItemKind::VerticalLine, QStringLiteral("VerticalLine_"), dblLeft, dblTop, dblWidth, dblHeight, dblWidth,
            strLineColor);
}

// Fetches the picture first and places an item afterwards. A source that yields nothing leaves the
// page as it was and the job goes on.
void TPrintReceiptHelper::AddImage(double dblLeft, double dblTop, double dblWidth, double dblHeight,
                                   const QString& strImageURL)
{
    const std::optional<TFetchedImage> fetched = FetchImageSource(strImageURL, m_log, m_printers.printSettings().localPictures);
    if (!fetched)
        return;
    TPageItem item;
    item.name = QStringLiteral("Image_") + RandomName();
    item.leftMm = dblLeft;
    item.topMm = dblTop;
    // The item is passed in to receive its picture. Size and kind are not set in this method, so
    // the requested width and height, the printer resolution and the job's budget all go along.
    LoadPictureItem(item, *fetched, dblWidth, dblHeight, m_printers.chosenResolutionDpi(), m_budget);
    // A picture that was fetched but did not decode is logged, not treated as an error; the item
    // is still added, with a null picture.
    if (item.picture.isNull() && m_log)
        m_log(QStringLiteral("Picture %1 could not be decoded").arg(strImageURL));
    m_page.items.append(std::move(item));
}

namespace {
// Makes the item for a finished symbol bitmap. Its size on paper comes from the bitmap, one bitmap
// pixel counting as one reference pixel, so the record gives a position but no box.
TPageItem symbolItem(const QString& prefix, double dblLeft, double dblTop, QImage bitmap)
{
    TPageItem item;
    item.kind = TItemKind::Symbol;
    item.name = prefix + RandomName();
    item.leftMm = dblLeft;
    item.topMm = dblTop;
    item.widthMm = ReferencePxToMm(bitmap.width());
    item.heightMm = ReferencePxToMm(bitmap.height());
    // Moved last, because the width and height above are still read from the bitmap.
    item.picture = std::move(bitmap);
    return item;
}
}   // namespace

// The bitmap is made before anything is appended, so an exception while drawing leaves no
// half-built item. The budget check goes into the drawing call along with a name for its messages.
void TPrintReceiptHelper::AddQRCode(double dblLeft, double dblTop, int QRModuleSize, const QString& QRColor,
                                    const QString& QRBackColor, const QString& QRContent)
{
    m_page.items.append(symbolItem(
        QStringLiteral("QRCode_"), dblLeft, dblTop,
        CreateQRCodeBitmap(QRContent, QRModuleSize, QRColor, QRBackColor,
                           m_budget.symbolCheck(BudgetItemName(QStringLiteral("QR code"), dblLeft, dblTop)))));
}

// Works like AddQRCode: the bitmap, drawn under the job's budget check, decides the size of the
// item, and a failure leaves the list unchanged.
void TPrintReceiptHelper::AddBarcode(double dblLeft, double dblTop, int BarcodeType, int BarcodeHeightPx,
                                     int BarcodeLineWidth, int BarcodeRotation, int BarcodeChecksum,
                                     const QString& BarcodeColor, const QString& BarcodeBackColor,
                                     const QString& BarcodeContent)
{
    m_page.items.append(symbolItem(
        QStringLiteral("Barcode_"), dblLeft, dblTop,
        CreateBarcodeBitmap(BarcodeType, BarcodeHeightPx, BarcodeLineWidth, BarcodeRotation, BarcodeChecksum,
                            BarcodeColor, BarcodeBackColor, BarcodeContent,
                            m_budget.symbolCheck(BudgetItemName(QStringLiteral("Barcode"), dblLeft, dblTop)))));
}

// Applies a paper header in two phases: first each field is read and both sides are checked, then
// the setters run. A text with another keyword changes nothing and still answers "1".
QString TPrintReceiptHelper::AddPrintFormat(const QString& p_strFormatString)
{
    using enum TRecordField;
    try {
        const TFields f(SplitKeepEmpty(p_strFormatString, QStringLiteral("|")));
        if (f.trimmed(0).compare(QStringView(kPaperHeaderRecord.keyword), Qt::CaseInsensitive) != 0)
            return QStringLiteral("1");
        // Nothing applies unless every field reads.
        const TRecordValues v = ReadServiceRecord(kPaperHeaderRecord, f);
        // Zero or less keeps the paper as it is; a side that would apply must be printable.
        const std::pair<QString, double> sides[] = {{QStringLiteral("width"), v.decimal(PaperWidth)},
                                                    {QStringLiteral("length"), v.decimal(PaperLength)}};
        for (const auto& [side, mm] : sides)
            if (mm > 0)
                if (const QString error = PaperSideError(side, mm); !error.isEmpty())
                    return error;
        // From here on the settings change. The label width check below needs the new printer and
        // paper in place, so a refusal there leaves them applied.
        SetPrinter(v.text(PrinterAlias));
        // The name must come before the sides, since the two calls below have an effect just on
        // custom paper. With custom paper, width 0 and length 150, the old width stays and the
        // length becomes 150.
        SetPaperSize(v.text(PaperName));
        SetPaperWidth(v.decimal(PaperWidth));
        SetPaperHeight(v.decimal(PaperLength));
        SetOrientation(v.integer(Orientation));
        // A label printer prints no wider than its labels: refused here rather than cut off.
        if (const QString error = LabelWidthError(m_printers, m_page.paperWidthMm); !error.isEmpty())
            return error;
        return QStringLiteral("1");
    } catch (const FieldError& e) {
        return e.message();
    }
}

namespace {
// The free-layout record a keyword names, in any letter case; nullptr for none.
const TRecordSchema* freeLayoutRecordOf(const QString& keyword)
{
    const QString lower = keyword.toLower();
    for (const TRecordSchema& schema : kFreeLayoutRecords)
        if (lower == QString::fromUtf16(schema.keyword).toLower())
            return &schema;
    return nullptr;
}

// How messages name an item of the kind, and the field that holds its content.
struct ItemNaming
{
    TRecordKind kind;
    const char16_t* name;
    std::optional<TRecordField> content;
};
// A kind without a row here is named "item" in messages and shows no content, so a new kind of
// record needs its own row.
constexpr ItemNaming kItemNames[] = {
    {TRecordKind::Label, u"label", TRecordField::Text},
    {TRecordKind::Rectangle, u"rectangle", std::nullopt},
    {TRecordKind::Circle, u"circle", std::nullopt},
    {TRecordKind::HorizontalLine, u"horizontal line", std::nullopt},
    {TRecordKind::VerticalLine, u"vertical line", std::nullopt},
    {TRecordKind::Image, u"picture", TRecordField::PictureUrl},
    {TRecordKind::QRCode, u"QR code", TRecordField::SymbolContent},
    {TRecordKind::Barcode, u"barcode", TRecordField::SymbolContent},
};

// Builds the text stored as an item's description, for example record 3 with the kind "barcode"
// and the symbol's content. Shapes have no content field and pass an empty text.
QString itemName(int record, TRecordKind kind, const TRecordValues& v)
{
    for (const ItemNaming& naming : kItemNames)
        if (naming.kind == kind)
            return RecordItemName(record, QString::fromUtf16(naming.name),
                                  naming.content ? v.text(*naming.content) : QString());
    return RecordItemName(record, QStringLiteral("item"));
}
}   // namespace

// Turns the job text into items, record by record. A failing record ends the job with its message,
// but items from earlier records stay on the page, so the caller has to Clear before starting
// another job.
QString TPrintReceiptHelper::AddPrintValue(const QString& p_strPrintValue)
{
    using enum TRecordField;
    try {
        const QStringList records = SplitKeepEmpty(p_strPrintValue, QStringLiteral("&"));
        for (qsizetype index = 0; index < records.size(); ++index) {
            // Asked once per record, so a cancelled job stops before the next item is built.
            ThrowIfJobCancelled();
            // Empty records and those starting with ';' are skipped but still counted: in
            // "A&;note&B", B is record 3 in messages.
            const QString record = TrimBlanksAndControls(records.at(index));
            if (record.isEmpty() || record.startsWith(QLatin1Char(';')))
                continue;
            const TFields f(SplitKeepEmpty(record, QStringLiteral("|")));
            // An unknown keyword is passed over without an error, unlike a bad field in a known
            // record.
            const TRecordSchema* schema = freeLayoutRecordOf(f.trimmed(0));
            if (!schema)
                continue;
            // Fields are read strictly in field order, so the first bad one names the error.
            const TRecordValues v = ReadServiceRecord(*schema, f);
            // Remembered because an Add method may place nothing, as with a shape of zero width;
            // comparing with the size afterwards shows what this record really added.
            const qsizetype placed = m_page.items.size();
            switch (schema->kind) {
            case TRecordKind::Label:
                AddLabel(v.decimal(Left), v.decimal(Top), v.decimal(Width), v.decimal(Height), v.text(FontName),
                         v.integer(FontSize), v.text(FontColor), v.text(BackColor), v.text(FontStyle), v.integer(Align),
                         v.text(Text));
                break;
            case TRecordKind::Rectangle:
                AddRectangle(v.decimal(Left), v.decimal(Top), v.decimal(Width), v.decimal(Height), v.text(FillColor),
                             v.integer(LineWidth), v.text(LineColor));
                break;
            case TRecordKind::Circle:
                AddCircle(v.decimal(Left), v.decimal(Top), v.decimal(Width), v.decimal(Height), v.text(FillColor),
                          v.integer(LineWidth), v.text(LineColor));
                break;
            case TRecordKind::VerticalLine:
                AddVerticalLine(v.decimal(Left), v.decimal(Top), v.decimal(Width), v.decimal(Height),
                                v.text(LineColor));
                break;
            case TRecordKind::HorizontalLine:
                AddHorizontalLine(v.decimal(Left), v.decimal(Top), v.decimal(Width), v.decimal(Height),
                                  v.text(LineColor));
                break;
            case TRecordKind::Image:
                AddImage(v.decimal(Left), v.decimal(Top), v.decimal(Width), v.decimal(Height), v.text(PictureUrl));
                break;
            case TRecordKind::QRCode:
                AddQRCode(v.decimal(Left), v.decimal(Top), v.integer(ModuleSize), v.text(SymbolColor),
                          v.text(SymbolBackColor), v.text(SymbolContent));
                break;
            case TRecordKind::Barcode:
                AddBarcode(v.decimal(Left), v.decimal(Top), v.integer(BarcodeType), v.integer(BarcodeHeight),
                           v.integer(BarcodeLineWidth), v.integer(BarcodeRotation), v.integer(BarcodeChecksum),
                           v.text(SymbolColor), v.text(SymbolBackColor), v.text(SymbolContent));
                break;
            // Headers place no item; they are handled by AddPrintFormat.
            case TRecordKind::PaperHeader:
            case TRecordKind::TicketHeader:
                break;
            }
            // Records are numbered from 1 for the reader, and the number is capped so that it fits
            // an int.
            const int number = int(std::min<qsizetype>(index + 1, std::numeric_limits<int>::max()));
            // The Add methods do not know which record they serve, so the description is filled in
            // here, after the item exists.
            for (qsizetype i = placed; i < m_page.items.size(); ++i)
                m_page.items[i].description = itemName(number, schema->kind, v);
        }
        // A symbol cut at the page's edge cannot be read; anything else cut there is still printed.
        if (const QString problem = CheckItemsFit(m_page, PageArea(m_page), m_log); !problem.isEmpty())
            return problem;
        return QStringLiteral("1");
    } catch (const FieldError& e) {
        // A FieldError comes from reading the record, before its Add method is called, so the
        // failing record itself has placed nothing.
        return e.message();
    } catch (const SymbolError& e) {
        return e.message();
    } catch (const PictureError& e) {
        return e.message();
    }
}

void TPrintReceiptHelper::Print()
{
    // Emptied first, so that if printing throws, lastPrinted does not still name the previous job.
    m_lastPrinted.clear();
    m_lastPrinted = PrintPage(m_page, m_printers.printerName(), QStringLiteral("QvPrint PrintReceipt"),
                              m_printers.printSettings(), m_log);
}

void TPrintReceiptHelper::Preview()
{
    // Uses the same page and printer as Print but leaves m_lastPrinted alone.
    PreviewPage(m_page, m_printers.printerName(), QStringLiteral("QvPrint PrintReceipt"));
}

// Ends a job: the items, the fonts and the pixels counted so far go, while paper, orientation and
// printers stay for the next one.
void TPrintReceiptHelper::Clear()
{
    m_page.items.clear();
    m_fonts.clear();
    // Without this the symbols and pictures of finished jobs would count against the next job's
    // budget.
    m_budget.reset();
}
