#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One alias-to-printer pair of printer.ini.
struct TPrinterRelevance
{
    QString PrinterAlias;
    QString PrinterName;
    bool operator==(const TPrinterRelevance&) const = default;
};

// The pair a line of printer.ini carries: alias before the first "=", printer name after it
// (further "=" belong to the name), nothing trimmed; none when there is no "=" or either
// side is empty.
std::optional<TPrinterRelevance> ParsePrinterRelevanceLine(const QString& line);

// The alias before the first "=" of a line, or a null string when the line has no "=".
// The alias dialog compares new aliases with this.
QString PrinterRelevanceLineAlias(const QString& line);

// The line that stores a pair.
QString PrinterRelevanceLine(const QString& alias, const QString& printerName);

// printer.ini: lines read as UTF-8 (byte-order mark skipped; CR, LF or CRLF), written whole as
// UTF-8 with a byte-order mark and CRLF after every line. A missing file has no lines.
QStringList ReadPrinterFileLines(const QString& path, QString* error = nullptr);
bool WritePrinterFileLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// The pairs of the file in file order; lines that carry none are passed over.
QList<TPrinterRelevance> ReadPrinterRelevances(const QString& path, QString* error = nullptr);
QList<TPrinterRelevance> ParsePrinterRelevances(const QStringList& lines);
