#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct sqlite3;

// A paired device as devices.sqlite keeps it. Its token is never stored, only its SHA-256.
struct TDevice
{
    qint64 id = 0;
    QString name;
    QDateTime firstUse;
    QDateTime lastUse;
    QString lastAddress;
    qint64 jobs = 0;
};

// The paired devices of this machine, in devices.sqlite of the configuration folder. Several
// processes may open it at once (the service and QvPrint --revoke-device).
class DeviceRegistry
{
public:
    DeviceRegistry();
    ~DeviceRegistry();
    DeviceRegistry(const DeviceRegistry&) = delete;
    DeviceRegistry& operator=(const DeviceRegistry&) = delete;

    // Opens or creates the file; false with errorString().
    bool open(const QString& path);
    const QString& errorString() const { return m_error; }

    // A new device: answers its token (256 random bits, base64url), or nothing on a write failure.
    std::optional<QString> add(const QString& name, const QString& address, const QDateTime& now);
    // The device a token belongs to; nothing for a token never given or revoked.
    std::optional<TDevice> byToken(QStringView token) const;
    std::optional<TDevice> byId(qint64 id) const;
    // The device was used from address now.
    void noteUse(qint64 id, const QString& address, const QDateTime& now);
    void noteJob(qint64 id);
    // Forgets the device and its token; false when there was none of that id.
    bool revoke(qint64 id);
    // Oldest first.
    QList<TDevice> list() const;

    // The stored form of a token.
    static QByteArray tokenHash(QStringView token);

private:
    bool exec(const char* sql);
    std::optional<TDevice> one(const char* sql, const QByteArray& blob, qint64 id) const;

    sqlite3* m_db = nullptr;
    QString m_error;
};

// devices.sqlite of the configuration folder.
QString DeviceFilePath();
