#include "service/core/SingleInstance.h"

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
    m_lock.reset();
    return false;
}

QString TSingleInstance::lockPath() const
{
    return m_path;
}

QString TSingleInstance::AlreadyRunningText()
{
    return QStringLiteral("系统检测到《Quenvo云打印》软件已经在运行中。\r\r《Quenvo云打印》软件只能运行一个实例。\r\r"
                          "请先关闭原有《Quenvo云打印》实例程序，再重新运行《Quenvo云打印》程序。");
}
