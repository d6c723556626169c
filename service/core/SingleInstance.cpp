/*
 * Holds a lock file in the user's runtime folder, or in the temporary folder where there is none,
 * for as long as the TSingleInstance that acquired it lives.
 */
#include "service/core/SingleInstance.h"

#include "service/core/TKqLanguage.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

TSingleInstance::TSingleInstance(const QString& name)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    m_path = dir + QLatin1Char('/') + name + QStringLiteral(".lock");
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::tryAcquire()
{
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0);   // only a dead owner makes a lock stale, never its age
    if (m_lock->tryLock(0))
        return true;
    // The lock object that failed is dropped, so after a call m_lock is set only when this
    // instance owns the lock.
    m_lock.reset();
    return false;
}

QString TSingleInstance::lockPath() const
{
    return m_path;
}

QString TSingleInstance::AlreadyRunningText(int language)
{
    TKqLanguage lng;
    if (!lng.ChangeTo(language))
        lng.ChangeToEnglish();
    return lng.GetSI(TMessage::AlreadyRunning);
}
