#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A port that was free a moment ago (the kernel does not hand it out again at once).
inline quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

inline QStringList LinesContaining(const QStringList& lines, const QString& part)
{
    QStringList found;
    for (const QString& line : lines)
        if (line.contains(part))
            found << line;
    return found;
}

// Kilobytes of a "Vm…:" line of /proc/PID/status ("VmRSS:", "VmHWM:"); -1 when it cannot be read.
inline qint64 ProcessStatusKb(qint64 pid, const char* key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}
