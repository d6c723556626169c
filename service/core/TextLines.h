#pragma once

#include <QString>
#include <QStringList>

// Line files as the service keeps them (config.ini, printer.ini): read as UTF-8 with an
// optional byte-order mark, where CR, LF or CRLF ends a line and a last line without an
// ending still counts; written whole as UTF-8 with a byte-order mark and CRLF after every line.

enum class TReadResult { Read, Missing, Failed };

// Missing leaves lines empty; Failed (the file exists but cannot be read) sets error.
TReadResult ReadTextLines(const QString& path, QStringList& lines, QString* error = nullptr);

// Cuts a text into lines by the rule above; an empty text has no lines.
QStringList SplitTextLines(const QString& text);

// Replaces the file at once (a crash never leaves half a file). False with error on failure.
bool WriteTextLines(const QString& path, const QStringList& lines, QString* error = nullptr);
