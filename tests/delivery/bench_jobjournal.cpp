// What the journal costs a job, and how long a start takes to read back what a crash left.
#include "service/delivery/JobJournal.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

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
}   // namespace

// A job's whole life in the journal: accepted (synced), printing, spooled.
void BM_JournalOneJob(benchmark::State& state)
{
    QTemporaryDir dir;
    JobJournal journal;
    journal.open(dir.filePath(QStringLiteral("jobs.sqlite")), nullptr, nullptr);
    int n = 0;
    for (auto _ : state) {
        const qint64 seq = journal.add(job(n++, kText), nullptr).value_or(0);
        journal.change(seq, {JobState::Printing, {}, {}, {}, {}}, nullptr);
        journal.change(
            seq,
            {JobState::Spooled, QStringLiteral("1"), {}, QStringLiteral("QvCapture"), QStringLiteral("QvCapture-1")},
            nullptr);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JournalOneJob)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
        benchmark::DoNotOptimize(journal.unfinished().size());
    }
}
BENCHMARK(BM_RecoverTenThousandJobs)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
