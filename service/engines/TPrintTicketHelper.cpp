/*
 * Lays out a ticket on roll paper whose length follows from its content. AddPrintFormat reads the
 * header into m_header; AddPrintValue then places the records from top to bottom, each with a text
 * and, to its right, an optional second text, picture or symbol. The placing methods return the
 * bottom right corner of what they placed, which gives the start of the second part and of the
 * next row. m_contentBottomMm holds the lowest content so far and becomes the page length with the
 * bottom margin added. The header must be applied before the values, and Clear must separate two
 * jobs, as items otherwise pile up.
 */
#include "service/engines/TPrintTicketHelper.h"

#include "format/FieldReader.h"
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

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {
// The answer to a format text whose keyword is not that of a ticket header.
const QString kFailed = QStringLiteral("失败");
// Less than this past a limit is rounding.
constexpr double kToleranceMm = 1e-6;

// Gives an empty text for a value inside the limits, both ends included, and otherwise a message
// ending in the reason for the limit.
QString rangeError(const QString& what, double valueMm, double lowestMm, double highestMm, const QString& why = {})
{
    // NaN fails both comparisons and is therefore reported as out of range.
    if (valueMm >= lowestMm && valueMm <= highestMm)
        return {};
    // The values go into one arg() call, which fills the markers in a single pass, so a '%' in an
    // inserted text is not taken for a marker.
    return QStringLiteral("%1 %2 mm is outside %3 mm to %4 mm%5")
        .arg(what, QString::number(valueMm), QString::number(lowestMm), QString::number(highestMm), why);
}
}   // namespace

void TPrintTicketHelper::Initialize()
{
    InstallFontSubstitutions();
    m_page = TPage();
    m_printers.ClearPrinterRelevance();
}

// Empties the page and the aliases; the header values stay as they are.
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

// Goes through the fields that were read, in their order, and returns the first one out of range
// together with its message. The field is returned too, so that AddPrintFormat can leave that
// value out.
std::optional<TPrintTicketHelper::HeaderRangeError> TPrintTicketHelper::headerRangeError(const TRecordValues& v,
                                                                                         double paperWidthMm) const
{
    using enum TRecordField;
    // Top and bottom margins and the row spacing run along the roll, so the longest ticket bounds
    // them; left and right margins are bounded by the paper width.
    const double longest = maxLengthMm();
    const QString ticketLimit =
        QStringLiteral(", the longest ticket ([Limits] %1 of config.ini)").arg(ConfigKeys::MaxTicketLengthMm.name);
    const QString paperLimit = QStringLiteral(", the paper width");
    for (const TRecordField field : v.fields()) {
        QString error;
        switch (field) {
        case TopMargin:
            error = rangeError(QStringLiteral("Top margin"), v.decimal(field), 0, longest, ticketLimit);
            break;
        case BottomMargin:
            error = rangeError(QStringLiteral("Bottom margin"), v.decimal(field), 0, longest, ticketLimit);
            break;
        case LeftMargin:
            error = rangeError(QStringLiteral("Left margin"), v.decimal(field), 0, paperWidthMm, paperLimit);
            break;
        case RightMargin:
            // Checked alone first, then together with the left margin if this header gave one. On
            // 58 mm paper, 30 and 28 mm each pass alone but add up to 58 and are refused, while 30
            // and 27 leave 1 mm. The tolerance keeps a sum that falls short of the width by
            // rounding from passing.
            error = rangeError(QStringLiteral("Right margin"), v.decimal(field), 0, paperWidthMm, paperLimit);
            // A row needs room between the margins, or every character would take a line of its own.
            if (error.isEmpty() && v.has(LeftMargin) &&
                v.decimal(LeftMargin) + v.decimal(RightMargin) >= paperWidthMm - kToleranceMm)
                error = QStringLiteral("Left and right margins of %1 mm and %2 mm leave no room on the %3 mm paper")
                            .arg(v.decimal(LeftMargin))
                            .arg(v.decimal(RightMargin))
                            .arg(paperWidthMm);
            break;
        case RowSpacing:
            error = rangeError(QStringLiteral("Row spacing"), v.decimal(field), 0, longest, ticketLimit);
            break;
        // Other fields have no range here; the paper width is checked by the caller.
        default:
            break;
        }
        if (!error.isEmpty())
            return HeaderRangeError{field, error};
    }
    return std::nullopt;
}

// Reads the header, then decides which error to report, then takes over the values. A failure does
// not undo the values already taken, but it does keep the page width and the label check from
// being reached.
QString TPrintTicketHelper::AddPrintFormat(const QString& p_strFormatString)
{
    using enum TRecordField;
    const TFields f(SplitKeepEmpty(p_strFormatString, QStringLiteral("|")));
    if (f.text(0).compare(QStringView(kTicketHeaderRecord.keyword), Qt::CaseInsensitive) != 0)
        return kFailed;
    // Declared outside the try block so that the fields read before a failure are still there
    // afterwards.
    TRecordValues v;
    std::optional<QString> error;
    try {
        // Starts at field 1, as field 0 is the keyword.
        ReadServiceFields(kTicketHeaderRecord.fields, 1, f, v);
    } catch (const FieldError& e) {
        // Kept rather than returned, because the values read so far still have to be checked and
        // stored.
        error = e.message();
    }
    // Each value read and in range is taken over; a later bad field keeps them. A value out of
    // range comes before any later field that does not read, and is not taken over.
    const QString widthError =
        v.has(PaperWidth) ? PaperSideError(QStringLiteral("width"), v.decimal(PaperWidth)) : QString();
    // Margins are checked against the width of this header if it is usable, else against the one
    // in force. With 80 mm in force and a header giving 58, a left margin of 60 is refused.
    const double paperWidthMm =
        v.has(PaperWidth) && widthError.isEmpty() ? v.decimal(PaperWidth) : m_header.paperWidthMm;
    const std::optional<HeaderRangeError> outOfRange = headerRangeError(v, paperWidthMm);
    // The order sets which message wins: a bad paper width, then a value out of range, then a
    // field that did not read.
    if (!widthError.isEmpty())
        error = widthError;
    else if (outOfRange)
        error = outOfRange->message;
    // Walks just the fields that were read, so a value missing from a broken header keeps its
    // earlier setting.
    for (const TRecordField field : v.fields()) {
        if (outOfRange && outOfRange->field == field)
            continue;
        switch (field) {
        case PrinterAlias:
            m_header.printerAlias = v.text(PrinterAlias);
            // Switches the printer at once, before the label width check at the end, which depends
            // on the chosen printer.
            SetPrinter(m_header.printerAlias);
            break;
        case PaperWidth:
            if (widthError.isEmpty())
                m_header.paperWidthMm = v.decimal(PaperWidth);
            break;
        case TopMargin:
            m_header.topMarginMm = v.decimal(TopMargin);
            break;
        case BottomMargin:
            m_header.bottomMarginMm = v.decimal(BottomMargin);
            break;
        case LeftMargin:
            m_header.leftMarginMm = v.decimal(LeftMargin);
            break;
        case RightMargin:
            m_header.rightMarginMm = v.decimal(RightMargin);
            break;
        case RowSpacing:
            m_header.rowSpacingMm = v.decimal(RowSpacing);
            break;
        default:
            break;
        }
    }
    if (error)
        return *error;
    // Reached just when the whole header is good. The page takes the width from here; its length
    // is set later by AddPrintValue.
    m_page.paperWidthMm = m_header.paperWidthMm;
    // A label printer prints no wider than its labels: refused here rather than cut off.
    if (const QString labelError = LabelWidthError(m_printers, m_page.paperWidthMm); !labelError.isEmpty())
        return labelError;
    return QStringLiteral("1");
}

// Refuses the job when content ending at bottomMm plus the bottom margin passes the longest
// ticket. With a limit of 300 mm and a margin of 5, content down to 295 is accepted and content
// down to 296 would need 301 and throws.
void TPrintTicketHelper::checkLength(double bottomMm) const
{
    const double lengthMm = bottomMm + m_header.bottomMarginMm;
    if (lengthMm > maxLengthMm() + kToleranceMm)
        throw PageRefusal(ResultCode::HeaderRejected, TicketLengthMessage(maxLengthMm(), m_record, lengthMm));
}

// Checks the length first and then moves the content's end down. Taking the larger value means
// that a short part placed beside a tall one does not shorten the page.
void TPrintTicketHelper::extendPage(double bottomMm)
{
    checkLength(bottomMm);
    m_contentBottomMm = std::max(m_contentBottomMm, bottomMm);
}

// Adds one line that is already cut and measured. It does not check the length or extend the page;
// AddWrappedText does that before calling it.
void TPrintTicketHelper::AddTextLine(const QString& name, const QString& caption, const TTextPart& part, double left,
                                     double top, double widthPx, double heightPx, const QString& description)
{
    TPageItem item;
    item.kind = TItemKind::Label;
    item.name = QStringLiteral("Label_") + name;
    item.description = description;
    item.leftMm = left;
    item.topMm = top;
    item.widthMm = ReferencePxToMm(widthPx);
    item.heightMm = ReferencePxToMm(heightPx);
    // The box is made to the measure of the line, so text width and box width are the same here.
    item.textWidthMm = item.widthMm;
    item.lines << caption;
    item.lineHeightPx = heightPx;
    item.font = MakeReportFont(CheckFontName(part.fontName), CheckFontSize(part.fontSize),
                               FontStyleCodeToStyles(part.fontStyle));
    item.textColor = ColorTextToQColor(part.fontColor);
    if (!part.fontBgColor.isEmpty())
        item.background = ColorTextToQColor(part.fontBgColor);
    m_page.items.append(std::move(item));
}

// Breaks a text into lines, places them under each other and returns the corner right of the
// widest line and below the last. Lines of 120 and 90 px, each 16 px high, give a corner 120 px
// right of and 32 px below the start. An empty text gives back the start itself.
QPointF TPrintTicketHelper::AddWrappedText(const QString& name, const QString& text, const TTextPart& part, double top,
                                           double left, double freeWidthPx, const QString& description)
{
    const QFont font = MakeReportFont(CheckFontName(part.fontName), CheckFontSize(part.fontSize),
                                      FontStyleCodeToStyles(part.fontStyle));
    const TTextMeasure measure(font);
    double lineTop = top;
    double widestMm = 0;
    // Places one line and moves lineTop down. The line is measured here because wrapping hands
    // back just its text.
    auto closeLine = [&](const QString& line) {
        const int widthPx = measure.widthPx(line);
        const int heightPx = measure.lineHeightPx();
        extendPage(lineTop + ReferencePxToMm(heightPx));   // refused before the line exists
        AddTextLine(name, line, part, left, lineTop, widthPx, heightPx, description);
        widestMm = std::max(widestMm, ReferencePxToMm(widthPx));
        lineTop += ReferencePxToMm(heightPx);
    };
    // No more lines are cut than the ticket's length leaves room for, and one to say it is over.
    const double lineMm = ReferencePxToMm(std::max(1, measure.lineHeightPx()));
    const double roomMm = maxLengthMm() - m_header.bottomMarginMm - top;
    // With 10 mm of room and lines of 4 mm, two fit and a third is cut; that third would end at 12
    // mm and makes extendPage refuse the ticket. Negative room counts as 0 and still gives one
    // line, so the refusal is reached there too. The upper bound keeps the value within what the
    // integer conversion can hold.
    const qsizetype maxLines = text.isEmpty() ? 0 : qsizetype(std::clamp(std::floor(roomMm / lineMm), 0.0, 1e9)) + 1;
    // A single character wider than the row still gets a line of its own.
    const QStringList lines = WrapCharacters(
        measure, text, [freeWidthPx](int widthPx) { return widthPx > freeWidthPx; }, TLineEnd::MoveClosingCharacter,
        maxLines);
    // The character that would pass the width has moved to the next line: at 100 px and characters
    // of 30 px, a line holds three of them, as a fourth would make 120.
    for (const QString& line : lines)
        closeLine(line);
    return QPointF(left + widestMm, lineTop);
}

// Places a finished symbol at its own size, one bitmap pixel to one reference pixel, and returns
// its bottom right corner.
QPointF TPrintTicketHelper::AddBitmapItem(const QString& name, const QImage& bitmap, double left, double top,
                                          const QString& description)
{
    TPageItem item;
    item.kind = TItemKind::Symbol;
    item.name = QStringLiteral("Image_") + name;
    item.description = description;
    item.leftMm = left;
    item.topMm = top;
    item.widthMm = ReferencePxToMm(bitmap.width());
    item.heightMm = ReferencePxToMm(bitmap.height());
    item.picture = bitmap;
    // Worked out before the item is moved into the list, as its size must not be read after that.
    const QPointF corner(left + item.widthMm, top + item.heightMm);
    // Comes before the append, so a symbol that would make the ticket too long leaves no item
    // behind.
    extendPage(corner.y());
    m_page.items.append(std::move(item));
    return corner;
}

// Places a picture and returns its corner. If nothing was fetched or decoded, the corner is the
// starting point, so the row's height then comes from its text.
QPointF TPrintTicketHelper::AddImageItem(const QString& strImageURL, double left, double top, double width,
                                         double height)
{
    QPointF corner(left, top);
    const std::optional<TFetchedImage> fetched = FetchImageSource(strImageURL, m_log, m_printers.printSettings().localPictures);
    if (!fetched)
        return corner;
    TPageItem item;
    item.name = QStringLiteral("Image_") + RandomName();
    // The description carries the record number and the source, so later messages about this
    // picture can point to its record.
    item.description = RecordItemName(m_record, QStringLiteral("picture"), strImageURL);
    item.leftMm = left;
    item.topMm = top;
    LoadPictureItem(item, *fetched, width, height, m_printers.chosenResolutionDpi(), m_budget);
    if (item.picture.isNull() && m_log)
        m_log(QStringLiteral("Picture %1 could not be decoded").arg(strImageURL));
    // A picture that did not decode takes no room on the roll, although its item is still added
    // below.
    if (!item.picture.isNull()) {
        corner = QPointF(left + item.widthMm, top + item.heightMm);
        extendPage(corner.y());
    }
    m_page.items.append(std::move(item));
    return corner;
}

// Draws the symbol under the job's budget check and leaves the placing to AddBitmapItem, which
// checks the lower edge once the size is known.
QPointF TPrintTicketHelper::AddQRCodeItem(const QString& name, const QString& QRContent, int QRModuleSize,
                                          const QString& QRColor, const QString& QRBackColor, double left, double top)
{
    checkLength(top);   // a symbol below the ticket's end is never drawn
    return AddBitmapItem(name,
                         CreateQRCodeBitmap(QRContent, QRModuleSize, QRColor, QRBackColor,
                                            m_budget.symbolCheck(BudgetItemName(QStringLiteral("QR code"), left, top))),
                         left, top, RecordItemName(m_record, QStringLiteral("QR code"), QRContent));
}

QPointF TPrintTicketHelper::AddBarcodeItem(const QString& name, const QString& BarcodeContent, int BarcodeType,
                                           int BarcodeHeightPx, int BarcodeLineWidth, int BarcodeRotation,
                                           int BarcodeChecksum, const QString& BarcodeColor,
                                           const QString& BarcodeBackColor, double left, double top)
{
    // Tests the top edge before any drawing is done, since the height is known just after the
    // bitmap exists.
    checkLength(top);
    return AddBitmapItem(
        name,
        CreateBarcodeBitmap(BarcodeType, BarcodeHeightPx, BarcodeLineWidth, BarcodeRotation, BarcodeChecksum,
                            BarcodeColor, BarcodeBackColor, BarcodeContent,
                            m_budget.symbolCheck(BudgetItemName(QStringLiteral("Barcode"), left, top))),
        left, top, RecordItemName(m_record, QStringLiteral("barcode"), BarcodeContent));
}

namespace {
// The ticket record a record's keyword (as written, any letter case) and field count name;
// nullptr for none.
const TTicketRecordSchema* ticketRecordOf(const QString& keyword, int count)
{
    const QString lower = keyword.toLower();
    for (const TTicketRecordSchema& schema : kTicketRecords) {
        // A record counts as complete with its full number of fields or, where the tail is
        // optional, with exactly the fields before the tail. Any other count matches nothing, even
        // when the keyword is right.
        const bool counted =
            count == schema.fieldCount() || (schema.tailOptional && count == TTicketRecordSchema::tailPosition());
        if (counted && lower == QString::fromUtf16(schema.keyword).toLower())
            return &schema;
    }
    return nullptr;
}
}   // namespace

// Places the records and sets the page length. Errors in fields, symbols and pictures end the loop
// and become the returned message, while what was placed before them stays on the page and counts
// towards its length.
QString TPrintTicketHelper::AddPrintValue(const QString& p_strPrintValue)
{
    using enum TRecordField;
    const TTicketHeader& roll = m_header;
    // The page is as long as this job's content: it starts again with every job and takes in
    // pictures and symbols as well as text, so tickets never grow from one job to the next.
    m_contentBottomMm = roll.topMarginMm;
    QString result = QStringLiteral("1");
    try {
        // The top of the current row; it moves down by the height of each placed row and by the
        // row spacing.
        double y = roll.topMarginMm;
        const QStringList records = SplitKeepEmpty(p_strPrintValue, QStringLiteral("&"));
        for (qsizetype index = 0; index < records.size(); ++index) {
            ThrowIfJobCancelled();
            // Kept in a member because the placing methods and the length message name the record
            // by it. It counts from 1 and is capped to fit an int.
            m_record = int(std::min<qsizetype>(index + 1, std::numeric_limits<int>::max()));
            double x = roll.leftMarginMm;
            // The width between the margins: 80 mm paper with margins of 5 and 5 leaves 70 mm for
            // the text, converted to reference pixels for wrapping.
            const double freeWidthPx = MmToReferencePx(roll.paperWidthMm - roll.leftMarginMm - roll.rightMarginMm);
            // Spacing goes between records, so none is added above the first.
            if (index > 0)
                y += roll.rowSpacingMm;
            const QStringList fields = SplitKeepEmpty(records.at(index), QStringLiteral("|"));
            const TFields f(fields);
            const TTicketRecordSchema* schema = ticketRecordOf(fields.first(), f.count());
            if (!schema)
                continue;   // ignored, yet it has taken its row spacing

            // The text first: it stands even when a field of the tail is bad.
            TRecordValues v;
            // Reads the text part alone, starting after the keyword; the tail is read further
            // down, once the text has been placed.
            ReadServiceFields(kTicketTextPart, 1, f, v);
            TTextPart part;
            part.fontName = v.text(FontName);
            part.fontSize = v.integer(FontSize);
            part.fontColor = v.text(FontColor);
            part.fontBgColor = v.text(BackColor);
            part.fontStyle = v.text(FontStyle);
            const QString name = RandomName();
            const QPointF textCorner = AddWrappedText(name, v.text(Text), part, y, x, freeWidthPx,
                                                      RecordItemName(m_record, QStringLiteral("text"), v.text(Text)));

            if (f.count() < schema->fieldCount()) {   // a label without its second text
                y = textCorner.y();
                continue;
            }
            // The second part starts right of the widest text line and at the same top, so the two
            // stand side by side.
            x = textCorner.x();
            ReadServiceFields(schema->tail, TTicketRecordSchema::tailPosition(), f, v);
            // Starts at (0, 0), so a kind without a case below leaves the row height to the text.
            QPointF second;
            switch (schema->kind) {
            case TRecordKind::Label:
                // Uses the font of the first text and the width left beside it: with 80 mm paper,
                // a right margin of 5 and the first text ending at 45, that is 30 mm. If nothing
                // is left, each character takes a line of its own.
                second = AddWrappedText(RandomName(), v.text(SecondText), part, y, x,
                                        MmToReferencePx(roll.paperWidthMm - x - roll.rightMarginMm),
                                        RecordItemName(m_record, QStringLiteral("text"), v.text(SecondText)));
                break;
            case TRecordKind::Image:
                second = AddImageItem(v.text(PictureUrl), x, y, v.decimal(Width), v.decimal(Height));
                break;
            case TRecordKind::QRCode:
                second = AddQRCodeItem(RandomName(), v.text(SymbolContent), v.integer(ModuleSize), v.text(SymbolColor),
                                       v.text(SymbolBackColor), x, y);
                break;
            case TRecordKind::Barcode:
                second =
                    AddBarcodeItem(RandomName(), v.text(SymbolContent), v.integer(BarcodeType),
                                   v.integer(BarcodeHeight), v.integer(BarcodeLineWidth), v.integer(BarcodeRotation),
                                   v.integer(BarcodeChecksum), v.text(SymbolColor), v.text(SymbolBackColor), x, y);
                break;
            default:
                break;
            }
            // The next row starts below the taller part: a text ending at 12 mm beside a symbol
            // ending at 30 mm continues at 30.
            y = std::max(textCorner.y(), second.y());
        }
    } catch (const FieldError& e) {
        result = e.message();
    } catch (const SymbolError& e) {
        result = e.message();
    } catch (const PictureError& e) {
        result = e.message();
    }
    // Set after an error as well, so the page length matches what was placed. Content ending at 92
    // mm with a bottom margin of 5 gives 97.
    m_page.paperLengthMm = m_contentBottomMm + roll.bottomMarginMm;
    // The first error is the answer; the checks below apply to a job whose records were all read.
    if (result != QLatin1String("1"))
        return result;
    // A symbol cut at the roll's edge cannot be read; a text or picture cut there is still printed.
    const PrintArea area{roll.paperWidthMm, 0, QStringLiteral("the %1 mm roll").arg(roll.paperWidthMm)};
    if (const QString problem = CheckItemsFit(m_page, area, m_log); !problem.isEmpty())
        return problem;
    // A job can get this far with nothing to show, for example when its keywords were unknown or
    // its pictures could not be fetched; it gets a message instead of a blank ticket.
    if (!HasVisibleItem(m_page))
        return QStringLiteral("The ticket has nothing to print: none of its records gives a text, picture or symbol "
                              "that shows");
    return result;
}

void TPrintTicketHelper::Print()
{
    // Emptied before printing, so a throw from PrintPage leaves no trace of an earlier job here.
    m_lastPrinted.clear();
    m_lastPrinted = PrintPage(m_page, m_printers.printerName(), QStringLiteral("QvPrint PrintTicket"),
                              m_printers.printSettings(), m_log);
}

void TPrintTicketHelper::Preview()
{
    // Shows the page as AddPrintValue left it, length included, so it needs the same calls before
    // it as Print.
    PreviewPage(m_page, m_printers.printerName(), QStringLiteral("QvPrint PrintTicket"));
}

// Removes the items and starts the pixel budget again, while the header stays for the next job.
// AddPrintValue restarts the content length but not the item list, so without this call old items
// would be printed among the new ones.
void TPrintTicketHelper::Clear()
{
    m_page.items.clear();
    m_budget.reset();
}
