/*
 * Reads text and numbers out of an indexed list of fields; a bad index or malformed number throws
 * a FieldError that quotes it. The other TFields getters fetch through text(), so its bounds check
 * covers them, and decimal() and integer() pass the field on untrimmed.
 */
#include "FieldReader.h"

#include <QLocale>

// Cuts characters up to U+0020 only, so a no-break space stays. Text made up entirely of such
// characters gives an empty string.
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

double ParseDecimalField(const QString& text)
{
    // The process locale decides the decimal separator; group separators are not numbers.
    QLocale locale;
    // With a German locale 1,5 reads as one and a half, while 1.234,5 is refused.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok)
        throw FieldError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

qint32 ParseIntegerField(const QString& text)
{
    bool ok = !text.isEmpty();
    qsizetype i = 0;
    if (ok && (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')))
        i = 1;
    if (i >= text.size())
        ok = false;
    for (qsizetype k = i; ok && k < text.size(); ++k)
        ok = text.at(k) >= QLatin1Char('0') && text.at(k) <= QLatin1Char('9');
    qint64 value = 0;
    if (ok) {
        bool converted = false;
        // The digit scan comes first because toLongLong alone would accept blanks around the
        // number. Going through 64 bits lets 2147483648 convert and then fail the range test
        // instead of wrapping.
        value = text.toLongLong(&converted, 10);
        ok = converted && value >= INT32_MIN && value <= INT32_MAX;
    }
    if (!ok)
        throw FieldError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return qint32(value);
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
