/*
 * Keeps the paired devices in one SQLite table and finds them again by the hash of their token.
 * open has to succeed first: it sets m_db, the one connection the other methods share, and while
 * that is null they come back empty-handed. add makes a token, stores its hash and hands out the
 * plain text this one time; byToken hashes what a caller presents and looks for that. Rows are
 * read through kColumns and deviceOf, which must agree on the order of columns.
 */
#include "service/lan/DeviceRegistry.h"

#include "service/core/AppPaths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <array>

namespace {
// Finalizes its statement on scope exit, so early returns release it too and none is left to hold
// up sqlite3_close. When preparing fails, s stays null, which sqlite3_finalize accepts. A copy
// would finalize the same handle twice.
struct Statement
{
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return s != nullptr; }
};

// SQLite owns the bytes only until the next step or finalize, so they are copied here. A NULL
// column gives a null QString.
QString text(sqlite3_stmt* s, int column)
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return data ? QString::fromUtf8(data) : QString();
}

// Reads back what isoUtc wrote; the trailing Z makes the result a UTC time. Text that does not
// parse gives an invalid QDateTime.
QDateTime time(sqlite3_stmt* s, int column)
{
    return QDateTime::fromString(text(s, column), Qt::ISODateWithMs);
}

// The indexes follow the column list in kColumns, so change both together. The last step must have
// returned SQLITE_ROW.
TDevice deviceOf(sqlite3_stmt* s)
{
    TDevice device;
    device.id = sqlite3_column_int64(s, 0);
    device.name = text(s, 1);
    device.firstUse = time(s, 2);
    device.lastUse = time(s, 3);
    device.lastAddress = text(s, 4);
    device.jobs = sqlite3_column_int64(s, 5);
    return device;
}

// Stored times share one zone and format: 12:00 at UTC+2 becomes text ending in T10:00:00.000Z.
QByteArray isoUtc(const QDateTime& when)
{
    return when.toUTC().toString(Qt::ISODateWithMs).toUtf8();
}

// The trailing space matters: one and list append their WHERE or ORDER BY directly.
constexpr const char* kColumns = "SELECT id, name, first_use, last_use, last_address, jobs FROM devices ";
}   // namespace

QString DeviceFilePath()
{
    return ConfigDir() + QStringLiteral("/devices.sqlite");
}

DeviceRegistry::DeviceRegistry() = default;

DeviceRegistry::~DeviceRegistry()
{
    sqlite3_close(m_db);
}

bool DeviceRegistry::open(const QString& path)
{
    // Clears m_db before anything can fail, so a second open does not leak the first connection.
    sqlite3_close(std::exchange(m_db, nullptr));
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite normally hands out a handle even when opening fails, to carry the message; it
        // still has to be closed. Only a lack of memory leaves it null.
        m_error = QStringLiteral("%1: %2").arg(path, QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory"));
        sqlite3_close(std::exchange(m_db, nullptr));
        return false;
    }
    // Token hashes only, yet the list of devices is the owner's business alone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3_busy_timeout(m_db, 5000);
    // WAL lets readers go on while another process writes; FULL syncs the log at each commit, so a
    // stored pairing or revocation survives a power cut.
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL") ||
        !exec("CREATE TABLE IF NOT EXISTS devices(id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
              "token_hash BLOB NOT NULL UNIQUE, first_use TEXT NOT NULL, last_use TEXT NOT NULL, "
              "last_address TEXT NOT NULL, jobs INTEGER NOT NULL DEFAULT 0)")) {
        m_error = QStringLiteral("%1: %2").arg(path, m_error);
        sqlite3_close(std::exchange(m_db, nullptr));
        return false;
    }
    return true;
}

bool DeviceRegistry::exec(const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    m_error = QString::fromUtf8(message ? message : sqlite3_errmsg(m_db));
    // SQLite allocated the message, so its own free must release it, after the text is copied.
    // Null is accepted.
    sqlite3_free(message);
    return false;
}

// No salt is mixed in: the same token must give the same 32 bytes each time, or byToken could not
// find the row by equality.
QByteArray DeviceRegistry::tokenHash(QStringView token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

std::optional<QString> DeviceRegistry::add(const QString& name, const QString& address, const QDateTime& now)
{
    if (!m_db)
        return std::nullopt;
    // 8 words of 32 bits are 32 bytes; base64 turns them into 44 characters, of which the one
    // padding sign is dropped, leaving 43.
    std::array<quint32, 8> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    const QString token =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof(bits))
                                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    Statement insert(m_db, "INSERT INTO devices(name, token_hash, first_use, last_use, last_address) "
                           "VALUES(?, ?, ?, ?, ?)");
    if (!insert)
        return std::nullopt;
    const QByteArray nameBytes = name.toUtf8();
    const QByteArray hash = tokenHash(token);
    const QByteArray when = isoUtc(now);
    const QByteArray where = address.toUtf8();
    sqlite3_bind_text(insert.s, 1, nameBytes.constData(), int(nameBytes.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(insert.s, 2, hash.constData(), int(hash.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert.s, 3, when.constData(), int(when.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert.s, 4, when.constData(), int(when.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert.s, 5, where.constData(), int(where.size()), SQLITE_TRANSIENT);
    // An INSERT without result rows ends with SQLITE_DONE; anything else, such as a broken
    // constraint or a lock that outlasts the timeout, means no device was stored and the token is
    // dropped.
    if (sqlite3_step(insert.s) != SQLITE_DONE) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return std::nullopt;
    }
    return token;
}

// The clause must hold exactly one placeholder. A null blob selects the id as its value, otherwise
// the blob is bound and id is ignored.
std::optional<TDevice> DeviceRegistry::one(const char* where, const QByteArray& blob, qint64 id) const
{
    if (!m_db)
        return std::nullopt;
    Statement select(m_db, (QByteArray(kColumns) + where).constData());
    if (!select)
        return std::nullopt;
    if (blob.isNull())
        sqlite3_bind_int64(select.s, 1, id);
    else
        sqlite3_bind_blob(select.s, 1, blob.constData(), int(blob.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(select.s) != SQLITE_ROW)
        return std::nullopt;
    return deviceOf(select.s);
}

std::optional<TDevice> DeviceRegistry::byToken(QStringView token) const
{
    if (token.isEmpty())
        return std::nullopt;
    return one("WHERE token_hash = ?", tokenHash(token), 0);
}

std::optional<TDevice> DeviceRegistry::byId(qint64 id) const
{
    return one("WHERE id = ?", QByteArray(), id);
}

void DeviceRegistry::noteUse(qint64 id, const QString& address, const QDateTime& now)
{
    if (!m_db)
        return;
    Statement update(m_db, "UPDATE devices SET last_use = ?, last_address = ? WHERE id = ?");
    const QByteArray when = isoUtc(now);
    const QByteArray where = address.toUtf8();
    sqlite3_bind_text(update.s, 1, when.constData(), int(when.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(update.s, 2, where.constData(), int(where.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(update.s, 3, id);
    sqlite3_step(update.s);
}

// The addition happens inside the UPDATE, so two processes counting at once do not overwrite each
// other's result.
void DeviceRegistry::noteJob(qint64 id)
{
    if (!m_db)
        return;
    Statement update(m_db, "UPDATE devices SET jobs = jobs + 1 WHERE id = ?");
    sqlite3_bind_int64(update.s, 1, id);
    sqlite3_step(update.s);
}

bool DeviceRegistry::revoke(qint64 id)
{
    if (!m_db)
        return false;
    Statement remove(m_db, "DELETE FROM devices WHERE id = ?");
    sqlite3_bind_int64(remove.s, 1, id);
    // A DELETE that matches no row also ends with SQLITE_DONE, so the change count tells whether
    // the device existed.
    return sqlite3_step(remove.s) == SQLITE_DONE && sqlite3_changes(m_db) > 0;
}

QList<TDevice> DeviceRegistry::list() const
{
    QList<TDevice> devices;
    if (!m_db)
        return devices;
    Statement select(m_db, (QByteArray(kColumns) + "ORDER BY id").constData());
    while (select && sqlite3_step(select.s) == SQLITE_ROW)
        devices << deviceOf(select.s);
    return devices;
}
