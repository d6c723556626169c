/*
 * Keeps print jobs as rows of an SQLite file, so that they outlive the process. open() runs
 * openFile() and prepareSchema(), and moves an unusable file aside to begin again; without an open
 * journal add() and change() refuse and the lookups come back empty. add() inserts a queued row
 * and returns its seq, change() overwrites the row's progress, and prune() thins out finished
 * rows. Work on the database runs under m_mutex, because one connection and four prepared
 * statements are shared; helpers such as exec(), prepare() and lastError() do not lock and rely on
 * the caller holding it.
 */
#include "service/delivery/JobJournal.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {
// readRow() fetches these by position, from 0 for seq to 14 for updated_ms, so a column added or
// moved here must be added or moved there too.
constexpr const char* kColumns = "seq, client_id, document, text, copies, confirm, ip, origin, state, result, "
                                 "message, printer, spool_ref, created_ms, updated_ms";

// Run at each open, hence IF NOT EXISTS. AUTOINCREMENT keeps the seq of a deleted row from being
// given out again, so an old marker cannot come to mean a later job. UNIQUE lets client_id be NULL
// in many rows but holds a real value only once. The second index covers just the states
// unfinished() asks for, so it stays small however many finished jobs are kept.
constexpr const char* kCreateSchema = R"sql(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS jobs(
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  client_id TEXT UNIQUE,
  document TEXT NOT NULL,
  text TEXT NOT NULL,
  copies INTEGER NOT NULL DEFAULT 1,
  confirm TEXT NOT NULL DEFAULT 'spooled',
  ip TEXT NOT NULL DEFAULT '',
  origin TEXT NOT NULL DEFAULT '',
  state TEXT NOT NULL,
  result TEXT NOT NULL DEFAULT '',
  message TEXT NOT NULL DEFAULT '',
  printer TEXT NOT NULL DEFAULT '',
  spool_ref TEXT NOT NULL DEFAULT '',
  created_ms INTEGER NOT NULL,
  updated_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS jobs_by_update ON jobs(updated_ms);
CREATE INDEX IF NOT EXISTS jobs_unfinished ON jobs(state) WHERE state IN ('queued', 'printing', 'held');
)sql";

// The states prune() may touch: those that unfinished() and its index leave out. A new state has
// to go into one list or the other, or its rows would be neither reported as unfinished nor
// pruned.
constexpr const char* kFinalStates = "('spooled', 'printed', 'failed', 'cancelled', 'interrupted')";

// SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is gone when this
// returns. An empty text is stored as '' and not as NULL, as the NOT NULL columns require.
void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// The text is fetched before its byte count, so that the count is that of the UTF-8 form. NULL
// becomes an empty string, which is how a job without a client id reads back.
QString columnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

// Resets a shared statement when the call that used it ends, whichever way.
struct StatementReset
{
    sqlite3_stmt* statement;
    ~StatementReset()
    {
        // Reset ends the statement's read or write on the file and makes it ready for the next
        // call; it keeps the bound values, so they are cleared separately to release the copied
        // texts.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// For statements prepared for a single use. A return value built from the statement or from
// lastError() is complete before the destructor runs.
struct StatementFinalize
{
    sqlite3_stmt* statement;
    ~StatementFinalize() { sqlite3_finalize(statement); }
};

// Puts the common causes into words. Extended codes carry the basic code in their low byte, so the
// mask groups the variants: 1032 & 0xff is 8, SQLITE_READONLY.
QString describe(int code, const char* message)
{
    switch (code & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("the disk is full (%1)").arg(QString::fromUtf8(message));
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return QStringLiteral("the file cannot be written (%1)").arg(QString::fromUtf8(message));
    default:
        break;
    }
    return QString::fromUtf8(message);
}
}   // namespace

qint64 journalNowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

JobJournal::~JobJournal()
{
    close();
}

// Can be called repeatedly, since finalizing a null statement does nothing. The statements go
// first because sqlite3_close() refuses a connection that still has some. Null pointers afterwards
// are what the other methods test for.
void JobJournal::close()
{
    std::lock_guard lock(m_mutex);
    for (sqlite3_stmt** statement : {&m_insert, &m_update, &m_bySeq, &m_byClient}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

bool JobJournal::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_db != nullptr;
}

// Makes at most two attempts, the second on a fresh file after moveAside(). With no file at the
// path there is nothing to move, so the first error is final. If the second attempt fails too,
// error holds its reason and not the first one.
bool JobJournal::open(const QString& path, QStringList* log, QString* error)
{
    close();
    m_path = path;
    QString problem;
    if (openFile(&problem) && prepareSchema(&problem))
        return true;
    // The file is there but is no usable journal: keep it for a person to look at, start anew.
    if (!QFileInfo::exists(m_path) || !moveAside(problem, log)) {
        if (error)
            *error = problem;
        close();
        return false;
    }
    if (openFile(&problem) && prepareSchema(&problem))
        return true;
    if (error)
        *error = problem;
    close();
    return false;
}

// Success here says little about the content: SQLite reads the file only when the first statement
// needs it, so a file that is no database shows up in prepareSchema().
bool JobJournal::openFile(QString* error)
{
    std::lock_guard lock(m_mutex);
    const QByteArray name = QFile::encodeName(m_path);
    const int code = sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may hand out a connection even when opening fails. It carries the error text and
    // still has to be closed; only a lack of memory leaves it null.
    if (code != SQLITE_OK) {
        *error =
            m_db ? describe(sqlite3_extended_errcode(m_db), sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_db, 2000);
    return true;
}

bool JobJournal::prepareSchema(QString* error)
{
    std::lock_guard lock(m_mutex);
    // quick_check reads every page: a damaged file is found now, not in the middle of a job.
    sqlite3_stmt* check = prepare("PRAGMA quick_check");
    if (!check) {
        *error = lastError();
        return false;
    }
    {
        StatementFinalize finalize{check};
        const int step = sqlite3_step(check);
        if (step != SQLITE_ROW) {
            *error = lastError();
            return false;
        }
        // A healthy file yields the single row "ok"; otherwise the first row describes the first
        // problem found.
        const QString verdict = columnText(check, 0);
        if (verdict != QLatin1String("ok")) {
            *error = QStringLiteral("the file is damaged (%1)").arg(verdict);
            return false;
        }
    }
    // A new file reports user_version 0, which is how the steps below recognise one.
    sqlite3_stmt* version = prepare("PRAGMA user_version");
    int schema = 0;
    if (version) {
        StatementFinalize finalize{version};
        if (sqlite3_step(version) == SQLITE_ROW)
            schema = sqlite3_column_int(version, 0);
    }
    if (schema > kSchemaVersion) {
        *error = QStringLiteral("it was written by a newer QvPrint (schema %1, this one knows %2)")
                     .arg(schema)
                     .arg(kSchemaVersion);
        return false;
    }
    // auto_vacuum applies to a new file only; it lets prune() give pages back.
    if (schema == 0 && !exec("PRAGMA auto_vacuum = INCREMENTAL", error))
        return false;
    // The synchronous setting belongs to the connection, so a value remembered from an earlier one
    // would mislead setSynchronousFull(). It matches the NORMAL set next.
    m_synchronousFull = false;
    // With a write-ahead log, NORMAL leaves a commit unsynced until a checkpoint: a power cut may
    // lose the latest commits but does not corrupt the file. The size limit trims a log that grew
    // past 4 MiB (4 * 1024 * 1024) once it is reset.
    if (!exec("PRAGMA journal_mode = WAL", error) || !exec("PRAGMA synchronous = NORMAL", error) ||
        !exec("PRAGMA journal_size_limit = 4194304", error) || !exec(kCreateSchema, error))
        return false;
    // Written after the tables exist. If the process dies before this line, the next open sees 0
    // again and repeats the steps harmlessly.
    if (schema == 0 && !exec("PRAGMA user_version = 1", error))
        return false;

    m_instance = metaValue("instance");
    if (m_instance.isEmpty()) {
        // Drawn once per file and stored in it, so markers stay recognisable across restarts and
        // those of another journal do not match. Padding fixes the width: 0xab becomes "000000ab".
        m_instance = QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
        if (!setMetaValue("instance", m_instance)) {
            *error = lastError();
            return false;
        }
    }
    // The kernel's id of this boot: a new one means the system went down since, maybe without power.
    QFile bootFile(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    const QString bootId =
        bootFile.open(QIODevice::ReadOnly) ? QString::fromLatin1(bootFile.readAll().trimmed()) : QString();
    const QString lastBoot = metaValue("boot");
    // A fresh journal has no stored id and does not count as rebooted. The comparison has to come
    // before the new id is stored, or the difference would be lost.
    m_rebooted = !lastBoot.isEmpty() && lastBoot != bootId;
    if (lastBoot != bootId && !setMetaValue("boot", bootId)) {
        *error = lastError();
        return false;
    }
    const QByteArray insert = QByteArray("INSERT INTO jobs(client_id, document, text, copies, confirm, ip, origin, "
                                         "state, created_ms, updated_ms) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, "
                                         "'queued', ?8, ?8)");
    const QByteArray select = QByteArray("SELECT ") + kColumns + " FROM jobs WHERE ";
    // These four are kept until close() because they run for each job; rarer queries are prepared
    // when called. In the insert, ?8 fills both times, so a new row starts with updated_ms equal
    // to created_ms.
    m_insert = prepare(insert.constData());
    m_update = prepare("UPDATE jobs SET state = ?2, result = ?3, message = ?4, printer = ?5, spool_ref = ?6, "
                       "updated_ms = ?7 WHERE seq = ?1");
    m_bySeq = prepare((select + "seq = ?1").constData());
    m_byClient = prepare((select + "client_id = ?1").constData());
    if (!m_insert || !m_update || !m_bySeq || !m_byClient) {
        *error = lastError();
        return false;
    }
    return true;
}

// Closes the connection before renaming, so SQLite no longer holds the files. The time stamp in
// the new name keeps earlier set-aside files apart.
bool JobJournal::moveAside(const QString& why, QStringList* log)
{
    close();
    const QString aside =
        m_path + QStringLiteral(".broken-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    bool moved = QFile::rename(m_path, aside);
    // The write-ahead log belongs to the file it was written for.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // The rename stands before "&& moved" so that it is tried even if an earlier one failed;
        // one failure makes the whole result false.
        if (QFileInfo::exists(m_path + suffix))
            moved = QFile::rename(m_path + suffix, aside + suffix) && moved;
    }
    if (log) {
        log->append(moved ? QStringLiteral("The job journal %1 cannot be used (%2); it was moved to %3 and a new "
                                           "journal started")
                                .arg(m_path, why, aside)
                          : QStringLiteral("The job journal %1 cannot be used (%2) and could not be moved aside")
                                .arg(m_path, why));
    }
    return moved;
}

// For statements whose rows do not matter. SQLite allocates the message, so it is released with
// sqlite3_free(), which accepts null; without a message the code's general text is used.
bool JobJournal::exec(const char* sql, QString* error) const
{
    char* message = nullptr;
    const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK && error)
        *error = describe(code, message ? message : sqlite3_errstr(code));
    sqlite3_free(message);
    return code == SQLITE_OK;
}

bool JobJournal::setSynchronousFull(bool full)
{
    if (full == m_synchronousFull)
        return true;
    m_synchronousFull = full && exec("PRAGMA synchronous = FULL");
    if (!full)
        exec("PRAGMA synchronous = NORMAL");
    return m_synchronousFull == full;
}

// An empty result stands for a missing key as well as for a failed query. The key is bound without
// a copy, since it outlives the statement.
QString JobJournal::metaValue(const char* key) const
{
    sqlite3_stmt* statement = prepare("SELECT value FROM meta WHERE key = ?1");
    if (!statement)
        return QString();
    StatementFinalize finalize{statement};
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    return sqlite3_step(statement) == SQLITE_ROW ? columnText(statement, 0) : QString();
}

// Replaces the row if the key exists, as key is the primary key.
bool JobJournal::setMetaValue(const char* key, const QString& value)
{
    sqlite3_stmt* statement = prepare("INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)");
    if (!statement)
        return false;
    StatementFinalize finalize{statement};
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    bindText(statement, 2, value);
    return sqlite3_step(statement) == SQLITE_DONE;
}

QString JobJournal::lastError() const
{
    return m_db ? describe(sqlite3_extended_errcode(m_db), sqlite3_errmsg(m_db)) : QStringLiteral("no journal");
}

sqlite3_stmt* JobJournal::prepare(const char* sql) const
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    return statement;
}

// A text to attach to a job outside the journal and later turn back into its seq with
// seqOfMarker(), for example "qvjob-000000ab-12" for seq 12.
QString JobJournal::marker(qint64 seq) const
{
    return QStringLiteral("qvjob-%1-%2").arg(m_instance).arg(seq);
}

// Finds this journal's marker anywhere in a text: with instance 000000ab, "x qvjob-000000ab-12 y"
// gives 12. Reading stops at the first non-digit. A different instance, no digits after the prefix
// or a number too large for qint64 gives nullopt.
std::optional<qint64> JobJournal::seqOfMarker(QStringView text) const
{
    const QString prefix = QStringLiteral("qvjob-%1-").arg(m_instance);
    const qsizetype at = text.indexOf(prefix);
    if (m_instance.isEmpty() || at < 0)
        return std::nullopt;
    qsizetype end = at + prefix.size();
    while (end < text.size() && text[end].isDigit())
        ++end;
    bool ok = false;
    const qint64 seq = text.mid(at + prefix.size(), end - at - prefix.size()).toLongLong(&ok);
    return ok ? std::optional<qint64>(seq) : std::nullopt;
}

// Returns the new row's seq. A client id that is already stored breaks the UNIQUE rule, so the
// insert fails and error is set; findByClientId() can look up the existing job.
std::optional<qint64> JobJournal::add(const JobRecord& job, QString* error)
{
    std::lock_guard lock(m_mutex);
    if (!m_insert) {
        if (error)
            *error = QStringLiteral("no journal is open");
        return std::nullopt;
    }
    // A job acknowledged as queued must survive a power cut: this commit is synced to the disk.
    // A job of the old endpoints hears nothing before its result and is never printed again on
    // its own, so the sync (a few milliseconds on a busy disk, per job) would buy it nothing.
    if (!setSynchronousFull(!job.clientId.isEmpty())) {
        if (error)
            *error = lastError();
        return std::nullopt;
    }
    StatementReset reset{m_insert};
    // NULL and not '', because a second '' would violate UNIQUE while NULLs do not collide.
    if (job.clientId.isEmpty())
        sqlite3_bind_null(m_insert, 1);
    else
        bindText(m_insert, 1, job.clientId);
    bindText(m_insert, 2, job.document);
    bindText(m_insert, 3, job.text);
    sqlite3_bind_int(m_insert, 4, job.copies);
    bindText(m_insert, 5, job.confirm == JobConfirm::Printed ? QStringLiteral("printed") : QStringLiteral("spooled"));
    bindText(m_insert, 6, job.ip);
    bindText(m_insert, 7, job.origin);
    // A creation time of zero or less means the caller has none, so the present time is taken.
    sqlite3_bind_int64(m_insert, 8, job.createdMs > 0 ? job.createdMs : journalNowMs());
    if (sqlite3_step(m_insert) != SQLITE_DONE) {
        if (error)
            *error = lastError();
        return std::nullopt;
    }
    // Read while the lock is held, since another insert on this connection would change it.
    return sqlite3_last_insert_rowid(m_db);
}

// Overwrites state, result, message, printer and spool reference together, so the caller passes
// the values to keep as well as the new ones. The fresh updated_ms brings the row into
// changedSince() and restarts its age for prune(). With durable set, the commit is synced to disk
// before this returns.
bool JobJournal::change(qint64 seq, const JobChange& change, QString* error, bool durable)
{
    std::lock_guard lock(m_mutex);
    if (!m_update) {
        if (error)
            *error = QStringLiteral("no journal is open");
        return false;
    }
    if (!setSynchronousFull(durable)) {
        if (error)
            *error = lastError();
        return false;
    }
    StatementReset reset{m_update};
    sqlite3_bind_int64(m_update, 1, seq);
    bindText(m_update, 2, jobStateName(change.state));
    bindText(m_update, 3, change.result);
    bindText(m_update, 4, change.message);
    bindText(m_update, 5, change.printer);
    bindText(m_update, 6, change.spoolRef);
    sqlite3_bind_int64(m_update, 7, journalNowMs());
    if (sqlite3_step(m_update) != SQLITE_DONE) {
        if (error)
            *error = lastError();
        return false;
    }
    return true;
}

// Works for a statement that selects kColumns and stands on a row. The texts are copied, so the
// record stays valid after the statement is reset.
JobRecord JobJournal::readRow(sqlite3_stmt* statement) const
{
    JobRecord job;
    job.seq = sqlite3_column_int64(statement, 0);
    job.clientId = columnText(statement, 1);
    job.document = columnText(statement, 2);
    job.text = columnText(statement, 3);
    job.copies = sqlite3_column_int(statement, 4);
    job.confirm = columnText(statement, 5) == QLatin1String("printed") ? JobConfirm::Printed : JobConfirm::Spooled;
    job.ip = columnText(statement, 6);
    job.origin = columnText(statement, 7);
    // A state name that is not recognised becomes Unknown, and the rest of the row is still
    // delivered.
    job.state = jobStateFromName(columnText(statement, 8)).value_or(JobState::Unknown);
    job.result = columnText(statement, 9);
    job.message = columnText(statement, 10);
    job.printer = columnText(statement, 11);
    job.spoolRef = columnText(statement, 12);
    job.createdMs = sqlite3_column_int64(statement, 13);
    job.updatedMs = sqlite3_column_int64(statement, 14);
    return job;
}

// An error ends the loop just as the last row does, so the caller gets the rows read up to then.
QList<JobRecord> JobJournal::readRows(sqlite3_stmt* statement) const
{
    QList<JobRecord> rows;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows << readRow(statement);
    return rows;
}

std::optional<JobRecord> JobJournal::find(qint64 seq) const
{
    std::lock_guard lock(m_mutex);
    if (!m_bySeq)
        return std::nullopt;
    StatementReset reset{m_bySeq};
    sqlite3_bind_int64(m_bySeq, 1, seq);
    if (sqlite3_step(m_bySeq) != SQLITE_ROW)
        return std::nullopt;
    return readRow(m_bySeq);
}

// An empty id is turned away at once: jobs without one are stored as NULL, which no comparison
// matches.
std::optional<JobRecord> JobJournal::findByClientId(const QString& clientId) const
{
    std::lock_guard lock(m_mutex);
    if (!m_byClient || clientId.isEmpty())
        return std::nullopt;
    StatementReset reset{m_byClient};
    bindText(m_byClient, 1, clientId);
    if (sqlite3_step(m_byClient) != SQLITE_ROW)
        return std::nullopt;
    return readRow(m_byClient);
}

// The bound is inclusive, so asking again with the last time seen repeats the rows of that
// millisecond. With updates at 10, 20 and 30 and a limit of 2, the query yields 30 and 20 and the
// caller gets 20, then 30.
QList<JobRecord> JobJournal::changedSince(qint64 sinceMs, int limit) const
{
    std::lock_guard lock(m_mutex);
    if (!m_db)
        return {};
    // The newest rows within the cap, then turned oldest first.
    const QByteArray sql = QByteArray("SELECT ") + kColumns +
                           " FROM jobs WHERE updated_ms >= ?1 ORDER BY updated_ms DESC, seq DESC LIMIT ?2";
    sqlite3_stmt* statement = prepare(sql.constData());
    if (!statement)
        return {};
    StatementFinalize finalize{statement};
    sqlite3_bind_int64(statement, 1, sinceMs);
    sqlite3_bind_int(statement, 2, limit);
    QList<JobRecord> rows = readRows(statement);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// Oldest first by seq, that is in the order the jobs were added.
QList<JobRecord> JobJournal::unfinished() const
{
    std::lock_guard lock(m_mutex);
    if (!m_db)
        return {};
    const QByteArray sql =
        QByteArray("SELECT ") + kColumns + " FROM jobs WHERE state IN ('queued', 'printing', 'held') ORDER BY seq";
    sqlite3_stmt* statement = prepare(sql.constData());
    if (!statement)
        return {};
    StatementFinalize finalize{statement};
    return readRows(statement);
}

// Takes spooled jobs that have a spool reference and no message yet. A reference ending in .pdf is
// left out, in upper case as well, because LIKE ignores case for ASCII letters.
QList<JobRecord> JobJournal::spooledInCups() const
{
    std::lock_guard lock(m_mutex);
    if (!m_db)
        return {};
    const QByteArray sql = QByteArray("SELECT ") + kColumns +
                           " FROM jobs WHERE state = 'spooled' AND message = '' AND spool_ref <> '' AND "
                           "spool_ref NOT LIKE '%.pdf' ORDER BY seq";
    sqlite3_stmt* statement = prepare(sql.constData());
    if (!statement)
        return {};
    StatementFinalize finalize{statement};
    return readRows(statement);
}

// The cast to BLOB makes length() count bytes; on text it counts characters. Each row adds
// kRowOverheadBytes for the rest, so two rows with 1000 bytes of text and 20 of message come to
// 2040 plus twice that. An empty table sums to NULL, which coalesce turns into 0.
qint64 JobJournal::usedBytes() const
{
    std::lock_guard lock(m_mutex);
    if (!m_db)
        return 0;
    // From the rows themselves: pages freed inside the file are reused by the next rows, so
    // the file stays near the largest size its rows reached.
    sqlite3_stmt* statement = prepare("SELECT coalesce(sum(length(CAST(text AS BLOB)) + length(CAST(message AS BLOB))),"
                                      " 0) + ?1 * count(*) FROM jobs");
    if (!statement)
        return 0;
    StatementFinalize finalize{statement};
    sqlite3_bind_int(statement, 1, kRowOverheadBytes);
    return sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
}

// Deletes finished jobs by age, then shrinks what is left to maxBytes. Unfinished jobs are not
// touched, so the total can stay above the cap. The result counts deleted rows only, not those
// that merely lost their text.
int JobJournal::prune(int keepDays, qint64 maxBytes, qint64 nowMs)
{
    int removed = 0;
    // Runs one statement under its own lock, so other calls get a turn between batches; prune()
    // itself holds no lock around it or usedBytes(). True means that rows changed, which is what
    // keeps the loops below going and ends them when nothing is left.
    const auto run = [this, &removed](const QByteArray& sql, qint64 value, bool counts) {
        std::lock_guard lock(m_mutex);
        if (!m_db)
            return false;
        sqlite3_stmt* statement = prepare(sql.constData());
        if (!statement)
            return false;
        StatementFinalize finalize{statement};
        sqlite3_bind_int64(statement, 1, value);
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        const int changed = sqlite3_changes(m_db);
        if (counts)
            removed += changed;
        return done && changed > 0;
    };
    // Widened before multiplying: 30 days are 2592000000 ms, too many for a 32-bit int.
    const qint64 keepMs = qint64(keepDays) * 24 * 3600 * 1000;
    run(QByteArray("DELETE FROM jobs WHERE updated_ms < ?1 AND state IN ") + kFinalStates, nowMs - keepMs, true);
    // Over the size cap: first the texts of the oldest finished jobs, then those jobs, a batch at a time.
    constexpr qint64 kBatch = 100;
    // Clearing the text keeps the job's entry visible. The test for text <> '' makes each batch
    // pick new rows, so the loop ends; updated_ms stays as it was, so the job's age is not
    // renewed.
    while (
        usedBytes() > maxBytes &&
        run(QByteArray("UPDATE jobs SET text = '' WHERE seq IN (SELECT seq FROM jobs WHERE text <> '' AND state IN ") +
                kFinalStates + " ORDER BY seq LIMIT ?1)",
            kBatch, false)) {}
    // Reached with work to do only when the emptied rows are still over the cap, as their messages
    // and the per-row overhead count too.
    while (usedBytes() > maxBytes &&
           run(QByteArray("DELETE FROM jobs WHERE seq IN (SELECT seq FROM jobs WHERE state IN ") + kFinalStates +
                   " ORDER BY seq LIMIT ?1)",
               kBatch, true)) {}
    // Gives the freed pages back to the file system, which works in files created with the
    // incremental auto_vacuum set in prepareSchema().
    std::lock_guard lock(m_mutex);
    if (m_db)
        exec("PRAGMA incremental_vacuum");
    return removed;
}
