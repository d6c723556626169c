#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// A conversion or list error while reading the fields of a job record. Its message is the
// result text that an engine answers ("'x' is not a valid integer value", ...).
class FieldError : public std::runtime_error
{
public:
    explicit FieldError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Reads the "|"-separated fields of one record. Every accessor throws FieldError, so a
// parser reads one line per field and the first bad field ends the record list.
class TFields
{
public:
    explicit TFields(QStringList fields) : m_fields(std::move(fields)) {}

    int count() const { return int(m_fields.size()); }

    // The field as written; "List index out of bounds (%d)" when it is missing.
    QString text(int index) const;
    // The field with blanks and control characters removed at both ends.
    QString trimmed(int index) const;
    // A finite decimal in the number format of the process locale (QLocale()); blanks and
    // control characters around it are passed over, the error text quotes the field as written.
    double decimal(int index) const;
    // A signed 32-bit decimal integer (IsInteger), with the same tolerance for blanks around it.
    qint32 integer(int index) const;

private:
    QStringList m_fields;
};

// The conversions on their own, for callers outside a record.
double ParseDecimalField(const QString& text);   // throws FieldError
qint32 ParseIntegerField(const QString& text);   // throws FieldError
QString ListIndexError(int index);

// Trimming as job texts have always been trimmed: every character up to U+0020 goes.
QString TrimBlanksAndControls(const QString& text);
