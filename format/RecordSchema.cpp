/*
 * Reads a record into typed values by walking its schema table. ReadServiceRecord starts with
 * empty TRecordValues, ReadServiceFields appends one entry per table row, and the values are then
 * fetched by field. The getters throw logic_error for a field that was not added, so has() must be
 * asked first where a field may be absent.
 */
#include "format/RecordSchema.h"

#include <stdexcept>

namespace {
constexpr bool positionsInKindOrder()
{
    for (std::size_t i = 0; i < kFreeLayoutRecords.size(); ++i)
        if (kFreeLayoutRecords[i].kind != TRecordKind(i))
            return false;
    return true;
}
// Reordering the table or the enum alone stops the build here; otherwise FreeLayoutRecord would
// return another kind's schema.
static_assert(positionsInKindOrder(), "kFreeLayoutRecords is indexed by TRecordKind");
}   // namespace

const TRecordSchema& FreeLayoutRecord(TRecordKind kind)
{
    const std::size_t index = std::size_t(kind);
    // The two header kinds follow the eight item kinds in the enum, so PaperHeader, with value 8,
    // already throws.
    if (index >= kFreeLayoutRecords.size())
        throw std::logic_error("not a free-layout item record");
    return kFreeLayoutRecords[index];
}

const TRecordValues::TValue* TRecordValues::find(TRecordField field) const
{
    // Searches in the order of adding, so the first entry wins if a field was added twice.
    for (const TValue& value : m_values)
        if (value.field == field)
            return &value;
    return nullptr;
}

// Asking for a field the record does not carry is a mistake in the caller, not in the job.
double TRecordValues::decimal(TRecordField field) const
{
    const TValue* value = find(field);
    if (!value)
        throw std::logic_error("field not read");
    // An entry added as integer or text is found too, and gives 0 here.
    return value->decimal;
}

qint32 TRecordValues::integer(TRecordField field) const
{
    const TValue* value = find(field);
    if (!value)
        throw std::logic_error("field not read");
    return value->integer;
}

QString TRecordValues::text(TRecordField field) const
{
    const TValue* value = find(field);
    if (!value)
        throw std::logic_error("field not read");
    return value->text;
}

QList<TRecordField> TRecordValues::fields() const
{
    QList<TRecordField> fields;
    for (const TValue& value : m_values)
        fields << value.field;
    return fields;
}

void TRecordValues::addDecimal(TRecordField field, double value)
{
    m_values.append(TValue{field, value, 0, QString()});
}

void TRecordValues::addInteger(TRecordField field, qint32 value)
{
    m_values.append(TValue{field, 0, value, QString()});
}

void TRecordValues::addText(TRecordField field, const QString& value)
{
    m_values.append(TValue{field, 0, 0, value});
}

void ReadServiceFields(std::span<const TFieldSchema> fields, int firstPosition, const TFields& record,
                       TRecordValues& values)
{
    int position = firstPosition;
    for (const TFieldSchema& row : fields) {
        switch (row.service) {
        case TServiceRead::Decimal:
            values.addDecimal(row.field, record.decimal(position));
            break;
        case TServiceRead::Integer:
            values.addInteger(row.field, record.integer(position));
            break;
        case TServiceRead::AsWritten:
            values.addText(row.field, record.text(position));
            break;
        case TServiceRead::Trimmed:
            values.addText(row.field, record.trimmed(position));
            break;
        }
        // Each row takes one position whatever its type: from firstPosition 7, the eight rows of
        // the ticket barcode tail end at 14.
        ++position;
    }
}

TRecordValues ReadServiceRecord(const TRecordSchema& schema, const TFields& record)
{
    TRecordValues values;
    // Position 0 holds the keyword, so reading starts at 1.
    ReadServiceFields(schema.fields, 1, record, values);
    return values;
}
