/*
 * Registers a program for start at log-on through one desktop entry file and reads that
 * registration back. Writing sends the path through ExecValueFor, which quotes and then escapes
 * it; reading undoes the two levels in reverse, unescapeValue first and execProgram second.
 * IsAutoRun compares the result with m_executablePath, and switching off depends on that
 * comparison before the file is deleted. Nothing is cached, so each query reads the file again.
 */
#include "service/gui/AutoRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
const QString kEntryGroup = QStringLiteral("[Desktop Entry]");

// Characters that force quoting of an Exec argument (Desktop Entry Specification, "The Exec key").
bool needsQuoting(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    for (const QChar c : argument) {
        if (reserved.contains(c))
            return true;
    }
    // An empty argument needs quotes too, or it would vanish from the line.
    return argument.isEmpty();
}

// Escapes of string values in desktop entries: \s \n \t \r \\.
QString unescapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        // Taking the next character here keeps it from being read as a new escape: two backslashes
        // and an s give one backslash and an s, not a backslash and a space.
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        default:
            out += next;
            break;
        }
    }
    return out;
}

// The Exec value as one program path: a single quoted argument or a single bare word.
// Anything else (arguments, field codes) is not a plain path and gives an empty text.
QString execProgram(const QString& exec)
{
    const QString trimmed = exec.trimmed();
    if (!trimmed.startsWith(QLatin1Char('"')))
        return trimmed.contains(QLatin1Char(' ')) ? QString() : trimmed;
    QString out;
    for (qsizetype i = 1; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c == QLatin1Char('\\') && i + 1 < trimmed.size()) {
            out += trimmed.at(++i);
        } else if (c == QLatin1Char('"')) {
            // The closing quote must be the last character, so "/opt/a b" gives its path while
            // "/opt/a b" --x gives an empty text.
            return i + 1 == trimmed.size() ? out : QString();
        } else {
            out += c;
        }
    }
    return QString();   // unterminated quote
}
}   // namespace

// With an empty path the QCoreApplication must exist already, because applicationFilePath depends
// on it.
TAutoRun::TAutoRun(QString executablePath)
    : m_executablePath(executablePath.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(executablePath))
{}

QString TAutoRun::EntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/QvPrint.desktop");
}

QString TAutoRun::ReadExec(const QString& entryPath)
{
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    bool inEntryGroup = false;
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Another group's header switches this off again, so an Exec in a later action group
            // is not taken.
            inEntryGroup = line == kEntryGroup;
            continue;
        }
        if (!inEntryGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The whole key is compared, so TryExec does not match. The first Exec of the group
        // decides.
        if (eq > 0 && line.left(eq).trimmed() == QLatin1String("Exec"))
            return execProgram(unescapeValue(line.mid(eq + 1).trimmed()));
    }
    return QString();
}

QString TAutoRun::ExecValueFor(const QString& programPath)
{
    if (!needsQuoting(programPath))
        return programPath;
    // Quoting must come before the doubling below, which has to cover the backslashes added here:
    // /opt/a$b becomes "/opt/a\$b" and then "/opt/a\\$b". A backslash in the path itself ends up
    // as four.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // The string-value level escapes each backslash once more.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return quoted;
}

bool TAutoRun::IsAutoRun() const
{
    // A missing entry reads as empty text, which does not match a non-empty path. The paths are
    // compared as text, so a symbolic link to the same program counts as different.
    return ReadExec(EntryPath()) == m_executablePath;
}

bool TAutoRun::SetAutoRun(bool on) const
{
    const QString path = EntryPath();
    if (!on) {
        if (!IsAutoRun())
            return true;
        return QFile::remove(path);
    }
    // QSaveFile does not create directories, and a new account may have no autostart directory
    // yet.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=QvPrint\n"
                                         "Comment=Print service for web pages\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(ExecValueFor(m_executablePath));
    file.write(entry.toUtf8());
    // QSaveFile replaces the old entry only here, so a failure leaves that one intact. A failed
    // write also makes commit return false, which is why the result of write is not tested.
    return file.commit();
}
