#include "designer/core/ServiceReading.h"

#include "format/ColorText.h"
#include "format/LayoutHelpers.h"
#include "format/PaperTable.h"
#include "format/RecordSchema.h"

#include <QSizeF>

#include <optional>

namespace {

using F = TRecordField;

const TRecordSchema* SchemaOf(const TFields& record)
{
    const QString keyword = record.trimmed(0);
    if (keyword.compare(QStringView(kPaperHeaderRecord.keyword), Qt::CaseInsensitive) == 0)
        return &kPaperHeaderRecord;
    for (const TRecordSchema& schema : kFreeLayoutRecords)
        if (keyword.compare(QStringView(schema.keyword), Qt::CaseInsensitive) == 0)
            return &schema;
    return nullptr;
}

// The page a header gives a job that starts on a custom page: a paper the service names
// brings its own size, any other name keeps the custom page, whose sides take the header's
// width and length when they are above 0.
struct Page
{
    QString alias;
    const TPaperRow* paper = nullptr;
    double widthMm = 0;
    double lengthMm = 0;
    bool landscape = false;
    bool refused = false;   // a side the service cannot print: it answers the header with an error

    friend bool operator==(const Page&, const Page&) = default;
};

Page PageOf(const TRecordValues& v)
{
    Page page;
    for (const TRecordField side : {F::PaperWidth, F::PaperLength})
        if (v.decimal(side) > 0 && !PaperSideError(QString(), v.decimal(side)).isEmpty())
            page.refused = true;
    if (page.refused)
        return page;
    page.alias = v.text(F::PrinterAlias);
    const TPaperRow* row = FindServicePaper(v.text(F::PaperName));
    if (row && row->number != kCustomPaperNumber)
        page.paper = row;
    else {
        page.widthMm = v.decimal(F::PaperWidth) > 0 ? v.decimal(F::PaperWidth) : 0;
        page.lengthMm = v.decimal(F::PaperLength) > 0 ? v.decimal(F::PaperLength) : 0;
    }
    page.landscape = v.integer(F::Orientation) == 2;
    return page;
}

bool IsColorField(TRecordField field)
{
    switch (field) {
    case F::FontColor:
    case F::BackColor:
    case F::FillColor:
    case F::LineColor:
    case F::SymbolColor:
    case F::SymbolBackColor:
        return true;
    default:
        return false;
    }
}

bool SameValue(const TFieldSchema& row, const TRecordValues& a, const TRecordValues& b)
{
    switch (row.service) {
    case TServiceRead::Decimal:
        return a.decimal(row.field) == b.decimal(row.field);
    case TServiceRead::Integer:
        return a.integer(row.field) == b.integer(row.field);
    case TServiceRead::AsWritten:
    case TServiceRead::Trimmed:
        break;
    }
    const QString x = a.text(row.field), y = b.text(row.field);
    if (!IsColorField(row.field) || x == y)
        return x == y;
    // An empty background is none; any other colour text counts by the colour it gives.
    if (row.field == F::BackColor && (x.isEmpty() || y.isEmpty()))
        return false;
    return ColorTextToColor(x) == ColorTextToColor(y);
}

// The box of a text or a picture as the service uses it: a text's side of 0 or less is as long
// as the text needs, a picture without both sides takes its natural size. Other kinds use their
// box as it is; symbols have none.
QSizeF BoxOf(TRecordKind kind, const TRecordValues& v)
{
    if (!v.has(F::Width) || !v.has(F::Height))
        return QSizeF();   // symbols: their size is their module's
    const double w = v.decimal(F::Width), h = v.decimal(F::Height);
    if (kind == TRecordKind::Label)
        return QSizeF(w > 0 ? w : 0, h > 0 ? h : 0);
    if (kind == TRecordKind::Image)
        return w > 0 && h > 0 ? QSizeF(w, h) : QSizeF();
    return QSizeF(w, h);
}

std::optional<TRecordValues> Read(const TRecordSchema& schema, const TFields& record)
{
    try {
        return ReadServiceRecord(schema, record);
    } catch (const FieldError&) {
        return std::nullopt;
    }
}

}   // namespace

bool ServiceReadsAlike(const QString& record, const QString& other)
{
    const TFields a(SplitKeepEmpty(record, QStringLiteral("|")));
    const TFields b(SplitKeepEmpty(other, QStringLiteral("|")));
    const TRecordSchema* schema = SchemaOf(a);
    if (!schema || schema != SchemaOf(b))
        return false;
    const std::optional<TRecordValues> x = Read(*schema, a), y = Read(*schema, b);
    if (!x || !y)
        return !x && !y;
    if (schema == &kPaperHeaderRecord)
        return PageOf(*x) == PageOf(*y);
    if (BoxOf(schema->kind, *x) != BoxOf(schema->kind, *y))
        return false;
    for (const TFieldSchema& row : schema->fields)
        if (row.field != F::Width && row.field != F::Height && !SameValue(row, *x, *y))
            return false;
    return true;
}
