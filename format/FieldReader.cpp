#include "format/FieldReader.h"

#include "format/IsInteger.h"

#include <QLocale>
#include <QtNumeric>

#include <optional>

QString TrimBlanksAndControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

QString ListIndexError(int index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

namespace {
// The process locale with group separators rejected. Made once per thread and made again only
// when the process locale changes: setting the option copies the locale's data every time.
const QLocale& decimalLocale()
{
    struct TCached
    {
        QLocale processLocale;
        QLocale reading;
    };
    thread_local std::optional<TCached> cached;
    const QLocale processLocale;
    if (!cached || cached->processLocale != processLocale) {
        QLocale reading = processLocale;
        reading.setNumberOptions(reading.numberOptions() | QLocale::RejectGroupSeparator);
        cached = TCached{processLocale, reading};
    }
    return cached->reading;
}
}   // namespace

double ParseDecimalField(const QString& text)
{
    // The process locale decides the decimal separator; group separators are not numbers.
    // Blanks around the number are tolerated (web pages pad their fields), blanks inside are
    // not. Infinity and NaN are no lengths.
    bool ok = false;
    const double value = decimalLocale().toDouble(TrimBlanksAndControls(text), &ok);
    if (!ok || !qIsFinite(value))
        throw FieldError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

qint32 ParseIntegerField(const QString& text)
{
    // Same tolerance for blanks around the number as a decimal field.
    qint32 value = 0;
    if (!IsInteger(TrimBlanksAndControls(text), &value))
        throw FieldError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

QString TFields::text(int index) const
{
    if (index < 0 || index >= m_fields.size())
        throw FieldError(ListIndexError(index));
    return m_fields.at(index);
}

QString TFields::trimmed(int index) const
{
    return TrimBlanksAndControls(text(index));
}

double TFields::decimal(int index) const
{
    return ParseDecimalField(text(index));
}

qint32 TFields::integer(int index) const
{
    return ParseIntegerField(text(index));
}
