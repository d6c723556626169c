// The job journal on its own: rows survive closing, damaged files are moved aside, a full disk
// refuses the job instead of losing it, and retention keeps the file within its limits.
#include "service/delivery/JobJournal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

namespace {
// The default text ends in a character outside ASCII, so even the plain tests store more than
// single-byte text.
JobRecord receipt(const QString& id, const QString& text = QStringLiteral("QvPrintPaper|…"))
{
    JobRecord job;
    job.clientId = id;
    job.document = QStringLiteral("PrintReceipt");
    job.text = text;
    job.ip = QStringLiteral("127.0.0.1");
    return job;
}
}   // namespace

// Exercises the journal through its public calls on real files. Most tests share one temporary
// folder but use a file name of their own, so that rows left by one are not counted by another.
class TestJobJournal : public QObject
{
    Q_OBJECT

private slots:
    void rowsSurviveReopening();
    void valuesAreStoredAsGiven_data();
    void valuesAreStoredAsGiven();
    void clientIdsAreUnique();
    void markersNameTheirJournal();
    void brokenFileIsMovedAside_data();
    void brokenFileIsMovedAside();
    void fullDiskRefusesTheJob();
    void retentionRemovesOldFinishedRows();
    void sizeCapEmptiesTextsFirst();

private:
    // Lives as long as the test object, so a file in it outlasts a single slot and a single data
    // row.
    QTemporaryDir m_dir;
    QString path(const QString& name = QStringLiteral("jobs.sqlite")) const { return m_dir.filePath(name); }
};

void TestJobJournal::rowsSurviveReopening()
{
    const QString file = path(QStringLiteral("reopen.sqlite"));
    qint64 first = 0;
    qint64 second = 0;
    {
        // The inner block destroys this journal, and so closes it, before the same file is opened
        // again below.
        JobJournal journal;
        QStringList log;
        QVERIFY(journal.open(file, &log, nullptr));
        // Creating a new file is no event worth logging; a line here would mean something was
        // found wrong.
        QVERIFY(log.isEmpty());
        first = journal.add(receipt(QStringLiteral("a")), nullptr).value_or(0);
        second = journal.add(receipt(QString()), nullptr).value_or(0);   // old endpoints: no id
        // A second row without an id must be accepted: the rule that ids are unique does not apply
        // to empty ones.
        const qint64 third = journal.add(receipt(QString()), nullptr).value_or(0);
        // A failed add becomes 0 through value_or, so this proves that all three succeeded and
        // that numbers grow in the order of adding.
        QVERIFY(first > 0 && second > first && third > second);
        QVERIFY(journal.change(first, {JobState::Printing, {}, {}, QStringLiteral("QvCapture"), {}}, nullptr));
        QVERIFY(journal.change(
            third,
            {JobState::Spooled, QStringLiteral("1"), {}, QStringLiteral("QvCapture"), QStringLiteral("QvCapture-9")},
            nullptr));
    }
    JobJournal journal;
    QVERIFY(journal.open(file, nullptr, nullptr));
    // The spooled third row is left out; the printing and the queued one come back in order of
    // their numbers.
    const QList<JobRecord> open = journal.unfinished();
    QCOMPARE(open.size(), 2);
    QCOMPARE(open[0].seq, first);
    QCOMPARE(open[0].state, JobState::Printing);
    QCOMPARE(open[0].printer, QStringLiteral("QvCapture"));
    QCOMPARE(open[1].seq, second);
    QCOMPARE(open[1].state, JobState::Queued);
    QVERIFY(open[1].clientId.isEmpty());
    QCOMPARE(journal.findByClientId(QStringLiteral("a"))->seq, first);
    // Finished rows are included here, which is why this gives three where unfinished() gave two.
    QCOMPARE(journal.changedSince(0, 100).size(), 3);
    QCOMPARE(journal.changedSince(0, 1).size(), 1);   // the cap keeps the newest
}

void TestJobJournal::valuesAreStoredAsGiven_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    // These values would break or alter a statement built by joining strings, and "?1" in the next
    // row looks like a bound parameter. They come back unchanged only if they are passed as data.
    QTest::newRow("quotes") << QStringLiteral("o'brien\"; DROP TABLE jobs; --") << QStringLiteral("a'b\"c");
    QTest::newRow("percent and question marks") << QStringLiteral("?1 %s %%") << QStringLiteral("?2");
    // The NUL sits inside the text, so storing or reading it as a zero-terminated string would
    // lose everything after it.
    QTest::newRow("unicode and NUL") << QStringLiteral("~ !") << QStringLiteral("收银\u0000台 ✓");
}

void TestJobJournal::valuesAreStoredAsGiven()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    JobJournal journal;
    // Both data rows open this same file, so each row of the table needs its own id or the second
    // add would be refused.
    QVERIFY(journal.open(path(QStringLiteral("values.sqlite")), nullptr, nullptr));
    JobRecord job = receipt(id, text);
    job.copies = 3;
    job.confirm = JobConfirm::Printed;
    job.origin = QStringLiteral("https://shop.example");
    const qint64 seq = journal.add(job, nullptr).value_or(0);
    QVERIFY(seq > 0);
    // The fields are state, result, message, printer and spool reference, in that order. The
    // awkward text goes into two of them, so the update is tested as well as the insert.
    const JobChange failed{JobState::Failed, QStringLiteral("-1"), text, QStringLiteral("Q'"), text};
    QVERIFY(journal.change(seq, failed, nullptr));
    const std::optional<JobRecord> back = journal.findByClientId(id);
    QVERIFY(back);
    QCOMPARE(back->text, text);
    QCOMPARE(back->copies, 3);
    QCOMPARE(back->confirm, JobConfirm::Printed);
    QCOMPARE(back->origin, job.origin);
    QCOMPARE(back->state, JobState::Failed);
    QCOMPARE(back->message, text);
    QCOMPARE(back->printer, QStringLiteral("Q'"));
    QCOMPARE(back->spoolRef, text);
    QCOMPARE(journal.find(seq)->clientId, id);
}

void TestJobJournal::clientIdsAreUnique()
{
    JobJournal journal;
    QVERIFY(journal.open(path(QStringLiteral("unique.sqlite")), nullptr, nullptr));
    QVERIFY(journal.add(receipt(QStringLiteral("same")), nullptr));
    QString error;
    // The refusal comes from the database's own constraint, whose message contains UNIQUE, and not
    // from a lookup made beforehand.
    QVERIFY(!journal.add(receipt(QStringLiteral("same")), &error));
    QVERIFY2(error.contains(QLatin1String("UNIQUE")), qPrintable(error));
}

void TestJobJournal::markersNameTheirJournal()
{
    JobJournal one;
    JobJournal other;
    QVERIFY(one.open(path(QStringLiteral("marker1.sqlite")), nullptr, nullptr));
    QVERIFY(other.open(path(QStringLiteral("marker2.sqlite")), nullptr, nullptr));
    // The marker is buried in a longer title, as seqOfMarker() has to find it within other text.
    const QString title = QStringLiteral("QvPrint PrintReceipt %1").arg(one.marker(42));
    // No row 42 exists in this empty journal: the number is read from the marker alone, without a
    // look at the rows.
    QCOMPARE(one.seqOfMarker(title), std::optional<qint64>(42));
    // A marker must be tied to its own journal, otherwise number 42 of one file would be taken for
    // number 42 of another.
    QCOMPARE(other.seqOfMarker(title), std::nullopt);
    QCOMPARE(one.seqOfMarker(u"QvPrint PrintReceipt"), std::nullopt);
}

void TestJobJournal::brokenFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // 22 bytes repeated 300 times give 6,600 bytes that do not begin with the SQLite header.
    QTest::newRow("no database") << QByteArray("this is not a journal\n").repeated(300)
                                 << QStringLiteral("not a database");
    QByteArray newer = QByteArray();   // made in the test: a journal of a later schema
    QTest::newRow("newer schema") << newer << QStringLiteral("newer QvPrint");
}

void TestJobJournal::brokenFileIsMovedAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    // A folder for each row, so the search for moved files below finds only what this row
    // produced.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("jobs.sqlite"));
    if (content.isEmpty()) {
        JobJournal journal;
        QVERIFY(journal.open(file, nullptr, nullptr));
        // Closed first, so that the other process can change the file without this connection in
        // its way.
        journal.close();
        QProcess sqlite;   // the schema number as a later program would leave it
        // The schema number is written through a separate SQLite connection, which means python3
        // must be available to run this row.
        sqlite.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                                 QStringLiteral("import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); "
                                                                "c.execute('PRAGMA user_version=9'); c.commit()"),
                                                 file});
        QVERIFY(sqlite.waitForFinished());
        QCOMPARE(sqlite.exitCode(), 0);
    } else {
        // The file object ends with this block, which flushes and closes it before the journal
        // opens the path.
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(content);
    }
    JobJournal journal;
    QStringList log;
    QString error;
    // Opening must succeed in spite of the bad file, since the journal starts afresh in its place.
    QVERIFY2(journal.open(file, &log, &error), qPrintable(error));
    QCOMPARE(log.size(), 1);
    QVERIFY2(log[0].contains(reason) && log[0].contains(QLatin1String("moved to")), qPrintable(log[0]));
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("jobs.sqlite.broken-*")});
    QVERIFY2(!aside.isEmpty(), qPrintable(QDir(dir.path()).entryList().join(u' ')));
    QVERIFY(journal.add(receipt(QStringLiteral("after")), nullptr));   // the new journal takes jobs
}

void TestJobJournal::fullDiskRefusesTheJob()
{
    // A small file system of its own when this test may mount one; else a file size limit on
    // this process, which the kernel enforces the same way (EFBIG instead of ENOSPC).
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    // Mounting needs privileges. On success the 320 KiB file system covers the temporary folder;
    // on failure the file size limit below is used.
    const bool mounted = ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=320k") == 0;
    struct rlimit oldLimit
    {};
    ::getrlimit(RLIMIT_FSIZE, &oldLimit);
    // Declared after the folder, so it runs before the folder is removed. MNT_DETACH lets the
    // unmount succeed even when a file in it is still open.
    const auto restore = qScopeGuard([&] {
        if (mounted)
            ::umount2(mountPoint.constData(), MNT_DETACH);
        else
            ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    });
    if (!mounted) {
        // The default action of this signal ends the process. Once it is ignored, the write that
        // is too large fails with an error the journal can report.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = oldLimit;
        // Only the soft limit is lowered, so the guard can raise it again without privileges. It
        // applies to each file separately, at 327,680 bytes.
        limit.rlim_cur = 320 * 1024;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    }
    JobJournal journal;
    QVERIFY(journal.open(dir.filePath(QStringLiteral("jobs.sqlite")), nullptr, nullptr));
    const QString text = QString(8000, u'x');
    QList<qint64> accepted;
    QString error;
    // 200 texts of 8,000 characters make 1.6 million bytes, far over the limit, so an add must
    // fail long before the loop ends.
    for (int i = 0; i < 200; ++i) {
        const std::optional<qint64> seq = journal.add(receipt(QStringLiteral("job %1").arg(i), text), &error);
        if (!seq)
            break;
        accepted << *seq;
    }
    QVERIFY2(!error.isEmpty(), "the disk never filled");
    // SQLite reports ENOSPC as a full disk but EFBIG as an I/O error, so either wording is right,
    // depending on which limit was in force.
    QVERIFY2(error.contains(QLatin1String("disk is full")) || error.contains(QLatin1String("I/O")), qPrintable(error));
    QVERIFY(!accepted.isEmpty());
    // Every job acknowledged before the disk filled is still there, from a fresh connection.
    journal.close();
    JobJournal again;
    QVERIFY(again.open(dir.filePath(QStringLiteral("jobs.sqlite")), nullptr, nullptr));
    // No job here ever changed state, so the unfinished rows must equal the accepted ones: the
    // failed add left no row and took none away.
    QCOMPARE(again.unfinished().size(), accepted.size());
}

void TestJobJournal::retentionRemovesOldFinishedRows()
{
    JobJournal journal;
    QVERIFY(journal.open(path(QStringLiteral("retention.sqlite")), nullptr, nullptr));
    const qint64 done = journal.add(receipt(QStringLiteral("done")), nullptr).value_or(0);
    const qint64 waiting = journal.add(receipt(QStringLiteral("waiting")), nullptr).value_or(0);
    QVERIFY(journal.change(done, {JobState::Spooled, QStringLiteral("1"), {}, {}, {}}, nullptr));
    // Read after the change, so the row is at least as old as the ages below assume.
    const qint64 now = journalNowMs();
    // The time is passed in, so no waiting is needed: at six days the row is within the seven
    // allowed, at eight it is past them. The 64 MiB cap is far too large to matter here.
    QCOMPARE(journal.prune(7, qint64(64) << 20, now + 6 * 86400000LL), 0);
    QCOMPARE(journal.prune(7, qint64(64) << 20, now + 8 * 86400000LL), 1);
    QVERIFY(!journal.find(done));
    QVERIFY(journal.find(waiting));   // a job not yet done with is never pruned
    // Its id is free again.
    QVERIFY(journal.add(receipt(QStringLiteral("done")), nullptr));
}

void TestJobJournal::sizeCapEmptiesTextsFirst()
{
    JobJournal journal;
    QVERIFY(journal.open(path(QStringLiteral("cap.sqlite")), nullptr, nullptr));
    const QString text = QString(4000, u'y');
    // 300 texts of 4,000 characters are 1.2 million bytes. Each job is marked spooled, because
    // only finished jobs may be cut back.
    for (int i = 0; i < 300; ++i) {
        const qint64 seq = journal.add(receipt(QStringLiteral("cap %1").arg(i), text), nullptr).value_or(0);
        QVERIFY(journal.change(seq, {JobState::Spooled, QStringLiteral("1"), {}, {}, {}}, nullptr));
    }
    const qint64 before = journal.usedBytes();
    QVERIFY(before > 1000000);
    // The return value counts removed rows, so emptying texts gives 0. At most 150 texts of 4,000
    // bytes fit into 600,000.
    QCOMPARE(journal.prune(7, 600000, journalNowMs()), 0);   // the texts alone make room
    QVERIFY(journal.usedBytes() <= 600000);
    // Room is made from the oldest end: the first job has lost its text but keeps its row, while
    // the newest still has both.
    QVERIFY(journal.findByClientId(QStringLiteral("cap 0"))->text.isEmpty());
    QCOMPARE(journal.findByClientId(QStringLiteral("cap 299"))->text, text);
    QVERIFY(journal.prune(7, 40000, journalNowMs()) > 0);   // then the oldest rows go
    QVERIFY(journal.usedBytes() <= 40000);
    QVERIFY(!journal.findByClientId(QStringLiteral("cap 0")));
    QVERIFY(journal.findByClientId(QStringLiteral("cap 299")));
}

QTEST_GUILESS_MAIN(TestJobJournal)
#include "tst_jobjournal.moc"
