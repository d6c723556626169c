/*
 * Converts between "alias=printer" lines and pairs. ReadPrinterRelevances takes the lines from
 * ReadPrinterFileLines and passes them to ParsePrinterRelevances, which drops lines that hold no
 * full pair, so the line functions are the ones to use where every line of the file must survive a
 * rewrite.
 */
#include "service/core/PrinterAliasFile.h"

#include "service/core/TextLines.h"

std::optional<TPrinterRelevance> ParsePrinterRelevanceLine(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // Refuses "=x" (equals is 0) and "a=" (equals is the last position); "a=b=c" gives alias "a"
    // and name "b=c".
    if (equals <= 0 || equals == line.size() - 1)
        return std::nullopt;
    return TPrinterRelevance{line.left(equals), line.mid(equals + 1)};
}

QString PrinterRelevanceLineAlias(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    // A null result is reserved for a line without "=", so callers can tell the two cases apart
    // with isNull().
    QString alias = line.left(equals);
    if (alias.isNull())
        alias = QStringLiteral("");   // "=x" has an empty alias, not none
    return alias;
}

QString PrinterRelevanceLine(const QString& alias, const QString& printerName)
{
    return alias + QLatin1Char('=') + printerName;
}

QStringList ReadPrinterFileLines(const QString& path, QString* error)
{
    QStringList lines;
    ReadTextLines(path, lines, error);
    return lines;
}

bool WritePrinterFileLines(const QString& path, const QStringList& lines, QString* error)
{
    return WriteTextLines(path, lines, error);
}

QList<TPrinterRelevance> ParsePrinterRelevances(const QStringList& lines)
{
    QList<TPrinterRelevance> pairs;
    for (const QString& line : lines) {
        if (auto pair = ParsePrinterRelevanceLine(line))
            pairs.append(std::move(*pair));
    }
    return pairs;
}

QList<TPrinterRelevance> ReadPrinterRelevances(const QString& path, QString* error)
{
    return ParsePrinterRelevances(ReadPrinterFileLines(path, error));
}
