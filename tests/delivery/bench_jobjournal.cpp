// What the journal costs a job, and how long a start takes to read back what a crash left.
// The journal's own folder is a temporary folder on the disk (argument 0) or in /dev/shm, a
// memory file system where a sync costs nothing (argument 1): the difference is what the disk's
// sync costs, the rest is SQLite's and ours.
#include "service/delivery/JobJournal.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
JobRecord job(int n, const QString& text)
{
    JobRecord row;
    row.clientId = QStringLiteral("bench-%1").arg(n);
    row.document = QStringLiteral("PrintReceipt");
    row.text = text;
    row.ip = QStringLiteral("127.0.0.1");
    return row;
}

const QString kText =
    QStringLiteral("QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order 1024").repeated(4);

// A fresh folder on the disk or in memory; nothing (and the benchmark skipped) when there is no /dev/shm.
std::unique_ptr<QTemporaryDir> journalFolder(benchmark::State& state)
{
    const bool inMemory = state.range(0) == 1;
    auto dir = inMemory ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/qvprint-bench-XXXXXX"))
                        : std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) {
        state.SkipWithError(inMemory ? "no /dev/shm to write to" : "no temporary folder");
        return nullptr;
    }
    state.SetLabel(inMemory ? "memory" : "disk");
    return dir;
}

struct TOpenJournal
{
    std::unique_ptr<QTemporaryDir> dir;
    JobJournal journal;
    bool open(benchmark::State& state)
    {
        dir = journalFolder(state);
        QString error;
        if (dir && !journal.open(dir->filePath(QStringLiteral("jobs.sqlite")), nullptr, &error))
            state.SkipWithError(qPrintable(error));
        return dir && journal.isOpen();
    }
};

const JobChange kPrinting{JobState::Printing, {}, {}, {}, {}};
const JobChange kSpooled{
    JobState::Spooled, QStringLiteral("1"), {}, QStringLiteral("QvCapture"), QStringLiteral("QvCapture-1")};
}   // namespace

// A job's whole life in the journal: accepted (synced), printing, spooled.
void BM_JournalOneJob(benchmark::State& state)
{
    TOpenJournal open;
    if (!open.open(state))
        return;
    int n = 0;
    for (auto _ : state) {
        const qint64 seq = open.journal.add(job(n++, kText), nullptr).value_or(0);
        open.journal.change(seq, kPrinting, nullptr);
        open.journal.change(seq, kSpooled, nullptr);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JournalOneJob)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Only the acceptance: the row written and synced before the page may hear "queued". This is
// the part a job waits for on the service's main thread.
void BM_JournalAccept(benchmark::State& state)
{
    TOpenJournal open;
    if (!open.open(state))
        return;
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(open.journal.add(job(n++, kText), nullptr));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JournalAccept)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Only the two changes of state the worker writes for every job (not synced), with the
// acceptance outside the timing.
void BM_JournalStateChanges(benchmark::State& state)
{
    TOpenJournal open;
    if (!open.open(state))
        return;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 seq = open.journal.add(job(n++, kText), nullptr).value_or(0);
        state.ResumeTiming();
        open.journal.change(seq, kPrinting, nullptr);
        open.journal.change(seq, kSpooled, nullptr);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JournalStateChanges)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

// A start after a crash with 10,000 jobs waiting: opening the journal and reading them in order.
void BM_RecoverTenThousandJobs(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jobs.sqlite"));
    {
        JobJournal journal;
        journal.open(path, nullptr, nullptr);
    }
    // The rows in one transaction: only the reading back is measured.
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO jobs(client_id, document, text, state, created_ms, updated_ms) "
                       "VALUES(?1, 'PrintReceipt', ?2, 'queued', 1, 1)",
                       -1, &insert, nullptr);
    const QByteArray text = kText.toUtf8();
    for (int n = 0; n < 10000; ++n) {
        const QByteArray id = QStringLiteral("bench-%1").arg(n).toUtf8();
        sqlite3_bind_text(insert, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, text.constData(), int(text.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    for (auto _ : state) {
        JobJournal journal;
        journal.open(path, nullptr, nullptr);
        const QList<JobRecord> rows = journal.unfinished();
        if (rows.size() != 10000) {
            state.SkipWithError("the journal did not give back its 10,000 jobs");
            break;
        }
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_RecoverTenThousandJobs)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
