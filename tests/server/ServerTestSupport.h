#pragma once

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
