#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One running QvPrint per user: a lock file named after the application title in the
// user's runtime folder (XDG_RUNTIME_DIR). A crashed instance leaves no stale lock,
// because QLockFile checks whether the owning process still lives.
class TSingleInstance
{
public:
    explicit TSingleInstance(const QString& name = QStringLiteral("QvPrint"));
    ~TSingleInstance();

    bool tryAcquire();
    QString lockPath() const;

    // The text shown when a second instance starts, in language 1..7 (another number gives
    // English; line breaks are carriage returns).
    static QString AlreadyRunningText(int language = 1);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
