#pragma once

#include "service/core/IniFile.h"
#include "service/core/OriginRules.h"

#include <QString>

#include <memory>

// config.ini as last read, shared by the whole process: the worker asks for it at every job,
// the host at every connection, the window at every dialog. Reading and parsing it each time
// made a large file (long origin lists) cost every job a second or more.
struct TConfigSnapshot
{
    TIniFile ini;
    // [Security] parsed once per reading, with the lists' look-up sets built.
    TOriginRules originRules;
    QString originProblem;   // why UnknownOrigins fell back, empty when it did not
};

// The snapshot of the file at path (never empty: a missing file is an empty snapshot). The
// file is read again when it changed since: its inode, size, modification or status-change
// time differ (an editor's save by rename included), or it had changed so shortly before it
// was read that a change within the file system's time granularity could still hide. A file
// that cannot be read is not kept, so that it is tried again next time.
std::shared_ptr<const TConfigSnapshot> ConfigSnapshot(const QString& path);

// The next ConfigSnapshot(path) reads the file again (after this process wrote it).
void ForgetConfigSnapshot(const QString& path);
