#pragma once

#include <QString>

// Starting QvPrint at log-on: a freedesktop autostart entry, QvPrint.desktop in
// $XDG_CONFIG_HOME/autostart (~/.config/autostart by default), whose Exec is the full path
// of our executable. The entry counts as ours only when its Exec names exactly that path,
// so a copy of the program elsewhere keeps its own entry.
class TAutoRun
{
public:
    // executablePath: the program to register; empty means this process's executable.
    explicit TAutoRun(QString executablePath = QString());

    static QString EntryPath();
    QString executablePath() const { return m_executablePath; }

    bool IsAutoRun() const;
    // On: write the entry. Off: remove it only when it is ours; otherwise succeed untouched.
    bool SetAutoRun(bool on) const;

    // The Exec value of the entry file, unquoted and unescaped; empty when absent.
    static QString ReadExec(const QString& entryPath);
    // The Exec value that names one program path, quoted and escaped as desktop entries need.
    static QString ExecValueFor(const QString& programPath);

private:
    QString m_executablePath;
};
