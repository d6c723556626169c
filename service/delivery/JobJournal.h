#pragma once

#include "service/delivery/JobRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// The crash-safe record of every accepted job: jobs.sqlite in the configuration folder, an
// SQLite database in WAL mode. A new job with a client id is committed with synchronous=FULL
// (the WAL is synced to the disk before the job is acknowledged), so that neither a crash of
// the service nor a power cut loses it. A job of the old endpoints is acknowledged only by its
// result, which is a change of state: its row is committed as the changes are. Changes of state are committed before their events are sent, but with
// synchronous=NORMAL unless asked otherwise: a crash of the service keeps them (they are in
// the system's cache), a power cut may lose the last of them, and the start after a reboot
// asks the printers instead (rebooted()). One connection, shared by the main thread and the
// worker under a guard. Every value goes into SQL as a bound parameter.
class JobJournal
{
public:
    // The schema this build writes (PRAGMA user_version).
    static constexpr int kSchemaVersion = 1;

    JobJournal() = default;
    ~JobJournal();
    JobJournal(const JobJournal&) = delete;
    JobJournal& operator=(const JobJournal&) = delete;

    // Opens or creates the journal at path. A file that is no journal of ours, is damaged or
    // cannot be read is moved aside ("jobs.sqlite.broken-<time>") and a new one started; each
    // such step adds a line to *log. False only when no journal can be had at all (the folder
    // is not writable, ...); error says why and the service prints without a journal.
    bool open(const QString& path, QStringList* log, QString* error);
    void close();
    bool isOpen() const;
    const QString& path() const { return m_path; }

    // The mark a job's CUPS title and PDF file carry, unique across journals moved aside:
    // "qvjob-<journal>-<seq>".
    QString marker(qint64 seq) const;
    // The number in a marker of this journal; nothing for another journal's or no marker.
    std::optional<qint64> seqOfMarker(QStringView text) const;

    // Writes a new row in state queued and answers its seq; nothing with the reason in *error
    // (the disk is full, ...). A client id already present is refused the same way.
    std::optional<qint64> add(const JobRecord& job, QString* error);
    // Writes the job's next state; false with the reason in *error. durable: synced to the
    // disk before it returns, as a new job is (a cancel the page was told of).
    bool change(qint64 seq, const JobChange& change, QString* error, bool durable = false);
    // The system was started anew since the journal was last opened (a power cut may have
    // lost the last changes of state). Known after open().
    bool rebooted() const { return m_rebooted; }

    std::optional<JobRecord> find(qint64 seq) const;
    std::optional<JobRecord> findByClientId(const QString& clientId) const;
    // Rows changed at or after sinceMs, oldest change first, at most limit (the newest ones).
    QList<JobRecord> changedSince(qint64 sinceMs, int limit) const;
    // Rows not yet done with (queued, printing, held) in the order they were accepted.
    QList<JobRecord> unfinished() const;
    // Spooled rows whose CUPS job (spoolRef "Queue-17", no PDF file) was not seen ending: no
    // message, in the order they were accepted.
    QList<JobRecord> spooledInCups() const;

    // Removes finished rows older than keepDays, then, while the rows take more than maxBytes,
    // empties the texts of the oldest finished rows and at last removes those rows. Answers how
    // many rows went.
    int prune(int keepDays, qint64 maxBytes, qint64 nowMs);
    // Bytes the rows take: their texts and messages, and kRowOverheadBytes for the rest of each row.
    qint64 usedBytes() const;
    static constexpr int kRowOverheadBytes = 256;

private:
    bool openFile(QString* error);
    bool prepareSchema(QString* error);
    bool moveAside(const QString& why, QStringList* log);
    bool exec(const char* sql, QString* error = nullptr) const;
    bool setSynchronousFull(bool full);
    QString metaValue(const char* key) const;
    bool setMetaValue(const char* key, const QString& value);
    QString lastError() const;
    sqlite3_stmt* prepare(const char* sql) const;
    JobRecord readRow(sqlite3_stmt* statement) const;
    QList<JobRecord> readRows(sqlite3_stmt* statement) const;

    QString m_path;
    QString m_instance;   // a random word per journal file, for its markers
    bool m_rebooted = false;
    bool m_synchronousFull = false;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    sqlite3_stmt* m_update = nullptr;
    sqlite3_stmt* m_bySeq = nullptr;
    sqlite3_stmt* m_byClient = nullptr;
    mutable std::mutex m_mutex;
};

// Milliseconds since the epoch, now.
qint64 journalNowMs();
