// The Jobs window and its model on a real journal and a real worker (pages kept in memory):
// the newest jobs first, the state filter, Reprint and Cancel and what they refuse.
#include "service/core/TKqLanguage.h"
#include "service/gui/JobsView.h"
#include "service/server/JobDesk.h"
#include "service/server/JobListModel.h"
#include "service/server/TPrintThread.h"
#include "tests/gui/GuiTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {
// A complete job: the paper header before the "&" and one label after it. It gives one page, so
// pagesPrinted counts the jobs printed.
const QString kReceipt =
    QStringLiteral("QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order 7");

// A desk on a journal of its own holding one job in each of the states the window shows.
struct JournalWithJobs
{
    // Members are destroyed in reverse order, so the desk goes before the worker it points to, and
    // the folder with the journal goes last.
    TScratchConfig config;
    TPrintThread worker;
    QStringList log;
    // Counts the pages the worker hands out. Tests that print wait for it with QTRY_COMPARE,
    // because the worker runs on its own.
    int pagesPrinted = 0;
    std::unique_ptr<JobDesk> desk;
    QHash<QString, qint64> seqOf;   // by the name the test gives each job

    // The callbacks capture this, so the object has to stay where it was built. The jobs are
    // written straight to the journal and never handed to the worker: "queued" therefore stays
    // queued, and nothing is printed until a test asks for a reprint.
    JournalWithJobs()
    {
        // Replaces the output of pages with a counter, so no printer or CUPS queue is needed.
        worker.setPageOutput([this](const TPage&) { ++pagesPrinted; });
        desk = std::make_unique<JobDesk>(
            &worker, [](const QString&, const QString&) {}, [this](const QString& line) { log << line; });
        desk->open(config.configDir() + QStringLiteral("/jobs.sqlite"));
        worker.start();
        add("spooled", QStringLiteral("a"), {JobState::Spooled, "1", {}, QStringLiteral("QvCapture"), {}});
        add("failed", QStringLiteral("b"), {JobState::Failed, "-2", QStringLiteral("paper header rejected"), {}, {}});
        // Has no client id, like a job of the old endpoints; add() then leaves the origin empty
        // too.
        add("interrupted", QString(), {JobState::Interrupted, "-1", QStringLiteral("cut off"), {}, {}});
        add("queued", QStringLiteral("c"), {JobState::Queued, {}, {}, {}, {}});
        // The empty text stands for a job whose text was pruned from the journal; its state alone
        // would allow a reprint.
        add("pruned", QStringLiteral("d"), {JobState::Spooled, "1", {}, QStringLiteral("QvCapture"), {}}, QString());
        add("held", QStringLiteral("e"),
            {JobState::Held,
             {},
             QStringLiteral("printer \"QvCapture\": queue stopped"),
             QStringLiteral("QvCapture"),
             {}});
    }
    ~JournalWithJobs()
    {
        // The worker is stopped before the desk goes, so that it cannot report to a desk that no
        // longer exists.
        worker.Stop();
        desk.reset();
    }
    // Adds one row and notes its sequence number under the test's own name. Names are used because
    // the interrupted job has no client id to be found by.
    void add(const char* name, const QString& id, const JobChange& change, const QString& text = kReceipt)
    {
        JobRecord row;
        row.clientId = id;
        row.document = QStringLiteral("PrintReceipt");
        row.text = text;
        row.ip = QStringLiteral("127.0.0.1");
        row.origin = id.isEmpty() ? QString() : QStringLiteral("https://shop.example");
        const std::optional<qint64> seq = desk->journal().add(row, nullptr);
        // QVERIFY in a helper returns from the helper alone. The test is marked as failed but goes
        // on, and the name is then missing from seqOf.
        QVERIFY(seq);
        // A row starts out as queued, so the change is needed just for the other states.
        if (change.state != JobState::Queued)
            QVERIFY(desk->journal().change(*seq, change, nullptr));
        seqOf.insert(QLatin1String(name), *seq);
    }
};

// The text the table would show for one cell, read through the model's display role.
QString cell(const JobListModel& model, int row, JobListModel::Column column)
{
    return model.data(model.index(row, column)).toString();
}
}   // namespace

class TestJobsView : public QObject
{
    Q_OBJECT

private slots:
    void listsNewestFirstAndFilters_data();
    void listsNewestFirstAndFilters();
    void refusals_data();
    void refusals();
    void reprintPrintsUnderTheNextIdAndCancelTakesBack();
    void windowFollowsSelectionAndLanguage();
};

void TestJobsView::listsNewestFirstAndFilters_data()
{
    QTest::addColumn<QString>("filter");   // empty: every state
    QTest::addColumn<QStringList>("ids");
    // The reverse of the order in which JournalWithJobs adds them; the empty id is the interrupted
    // job.
    QTest::newRow("all, newest first") << QString() << QStringList{"e", "d", "c", "", "b", "a"};
    QTest::newRow("failed") << QStringLiteral("failed") << QStringList{"b"};
    QTest::newRow("spooled") << QStringLiteral("spooled") << QStringList{"d", "a"};
    QTest::newRow("interrupted") << QStringLiteral("interrupted") << QStringList{""};
    QTest::newRow("held") << QStringLiteral("held") << QStringList{"e"};
    // A known state that no job is in must give an empty list and not the unfiltered one.
    QTest::newRow("printed: none") << QStringLiteral("printed") << QStringList{};
}

void TestJobsView::listsNewestFirstAndFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, ids);
    JournalWithJobs journal;
    TKqLanguage english;
    english.ChangeToEnglish();
    JobListModel model(&english);
    model.setDesk(journal.desk.get());
    // No value means no filter. The names are the language-independent ones that
    // jobStateFromName() knows.
    model.setStateFilter(filter.isEmpty() ? std::nullopt : jobStateFromName(filter));
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << cell(model, row, JobListModel::IdColumn);
    QCOMPARE(shown, ids);
    if (filter == QLatin1String("failed")) {
        // The filter uses "failed", while the cell shows the English caption "Failed".
        QCOMPARE(cell(model, 0, JobListModel::StateColumn), QStringLiteral("Failed"));
        QCOMPARE(cell(model, 0, JobListModel::MessageColumn), QStringLiteral("paper header rejected"));
        QCOMPARE(cell(model, 0, JobListModel::OriginColumn), QStringLiteral("https://shop.example"));
        QVERIFY(QDateTime::fromString(cell(model, 0, JobListModel::TimeColumn), QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                    .isValid());
    }
    if (filter == QLatin1String("interrupted"))   // no Origin header: known by its address
        QCOMPARE(cell(model, 0, JobListModel::OriginColumn), QStringLiteral("127.0.0.1"));
}

void TestJobsView::refusals_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<bool>("reprint");   // else cancel
    QTest::addColumn<QString>("problem");
    QTest::newRow("reprint a queued job")
        << "queued" << true << "job \"c\" is still queued; it can be printed again once it has ended";
    QTest::newRow("reprint a pruned job") << "pruned" << true
                                          << "the text of job \"d\" was pruned from the job journal ([Jobs] "
                                             "MaxJournalMB), so it cannot be printed again";
    QTest::newRow("cancel a spooled job")
        << "spooled" << false << "the job is spooled; only a queued job, or one waiting for CUPS, can be cancelled";
    QTest::newRow("cancel a failed job")
        << "failed" << false << "the job is failed; only a queued job, or one waiting for CUPS, can be cancelled";
    // Held by its CUPS queue, not waiting for CUPS to answer: CUPS has it.
    QTest::newRow("cancel a job held in its queue")
        << "held" << false << "the job is held; only a queued job, or one waiting for CUPS, can be cancelled";
}

void TestJobsView::refusals()
{
    QFETCH(QString, job);
    QFETCH(bool, reprint);
    QFETCH(QString, problem);
    JournalWithJobs journal;
    TKqLanguage english;
    english.ChangeToEnglish();
    JobListModel model(&english);
    model.setDesk(journal.desk.get());
    // Rows move as jobs are added, so the row is looked up by sequence number right before it is
    // used.
    const int row = model.rowOf(journal.seqOf.value(job));
    QString why;
    if (reprint) {
        const JobDesk::Reprint again = model.reprint(row);
        // A refusal is an empty event together with a problem text that says why.
        QVERIFY(!again.event);
        why = again.problem;
    } else {
        QVERIFY(!model.cancel(row, &why));
    }
    QCOMPARE(why, problem);
    // The six jobs of the fixture; a refused reprint must not leave a new row behind.
    QCOMPARE(model.rowCount(), 6);   // nothing added
    QCOMPARE(journal.pagesPrinted, 0);
}

void TestJobsView::reprintPrintsUnderTheNextIdAndCancelTakesBack()
{
    JournalWithJobs journal;
    TKqLanguage english;
    english.ChangeToEnglish();
    JobListModel model(&english);
    model.setDesk(journal.desk.get());

    const JobDesk::Reprint again = model.reprint(model.rowOf(journal.seqOf.value("spooled")));
    QVERIFY2(again.event, qPrintable(again.problem));
    // The id is optional in the event; a missing one becomes an empty string and fails the
    // comparison instead of the access.
    QCOMPARE(again.event->id.value_or(QString()), QStringLiteral("a#2"));
    // The reprint is the newest job, so it takes row 0 and pushes the others down by one.
    QCOMPARE(cell(model, 0, JobListModel::IdColumn), QStringLiteral("a#2"));
    // Polls while events are handled. The page count is awaited first and the journal's state
    // after it, because the state is a separate step that may come later than the page.
    QTRY_COMPARE(journal.pagesPrinted, 1);
    QTRY_COMPARE(journal.desk->journal().findByClientId(QStringLiteral("a#2"))->state, JobState::Spooled);
    // Loads the state just seen in the journal into the model, so that the cell below does not
    // depend on when the model would update itself.
    model.refresh();
    QCOMPARE(cell(model, 0, JobListModel::StateColumn), QStringLiteral("Spooled"));
    // Row 0 is now "a#2". Its reprint becomes "a#3" and not "a#2#2", so the number counts up from
    // the original id.
    QVERIFY(journal.log.join('\n').contains(QLatin1String("job \"a\" is printed again as \"a#2\"")));
    // The reprint of the reprint takes the next number; a job of the old endpoints gets one of its own.
    QCOMPARE(model.reprint(0).event->id.value_or(QString()), QStringLiteral("a#3"));
    // Without a client id the name is made from the sequence number: if that is 3, the reprint is
    // called "job-3#2".
    const QString oldId = QStringLiteral("job-%1#2").arg(journal.seqOf.value("interrupted"));
    QCOMPARE(model.reprint(model.rowOf(journal.seqOf.value("interrupted"))).event->id.value_or(QString()), oldId);
    // Three reprints with one page each: "a#2", "a#3" and the one of the interrupted job.
    QTRY_COMPARE(journal.pagesPrinted, 3);

    QString problem;
    // The worker was never given this job, so it is still queued even though the three reprints
    // have been printed.
    QVERIFY2(model.cancel(model.rowOf(journal.seqOf.value("queued")), &problem), qPrintable(problem));
    QCOMPARE(cell(model, model.rowOf(journal.seqOf.value("queued")), JobListModel::StateColumn),
             QStringLiteral("Cancelled"));
    // The cancellation must be in the journal too, not just in the row on screen.
    QCOMPARE(journal.desk->journal().find(journal.seqOf.value("queued"))->state, JobState::Cancelled);
}

void TestJobsView::windowFollowsSelectionAndLanguage()
{
    JournalWithJobs journal;
    // The view keeps using this object, which is changed further down, so it is declared before
    // the view and outlives it.
    TKqLanguage german;
    german.ChangeToGerman();
    // The desk is passed as a function the view can call, not as a pointer.
    JobsView view(&german, [&journal] { return journal.desk.get(); });
    view.show();
    QCOMPARE(view.windowTitle(), QStringLiteral("Druckaufträge"));
    auto* table = view.findChild<QTableView*>(QStringLiteral("tblJobs"));
    auto* reprint = view.findChild<QPushButton*>(QStringLiteral("btnReprint"));
    auto* cancel = view.findChild<QPushButton*>(QStringLiteral("btnCancelJob"));
    auto* filter = view.findChild<QComboBox*>(QStringLiteral("cmbJobState"));
    // Checks the four lookups together, so a renamed control fails here and not as a crash below.
    QVERIFY(table && reprint && cancel && filter);
    QCOMPARE(table->model()->headerData(JobListModel::StateColumn, Qt::Horizontal).toString(),
             QStringLiteral("Status"));
    QCOMPARE(filter->itemText(0), QStringLiteral("Alle"));
    QCOMPARE(reprint->text(), QStringLiteral("Erneut drucken(&P)"));

    // Buttons follow the selected job: a queued one can be cancelled, an ended one reprinted.
    table->selectRow(view.model()->rowOf(journal.seqOf.value("queued")));
    QVERIFY(cancel->isEnabled());
    // A queued job has not ended yet, so there is nothing to print again.
    QVERIFY(!reprint->isEnabled());
    table->selectRow(view.model()->rowOf(journal.seqOf.value("held")));
    // The button goes by the state alone, and some held jobs can be cancelled. Whether this one
    // can is decided on the click; refusals() shows that the desk refuses it.
    QVERIFY(cancel->isEnabled());
    table->selectRow(view.model()->rowOf(journal.seqOf.value("pruned")));
    // The job has ended, but its text is gone, so the button is off before the desk has to refuse.
    QVERIFY(!reprint->isEnabled());
    table->selectRow(view.model()->rowOf(journal.seqOf.value("failed")));
    QVERIFY(reprint->isEnabled());
    QVERIFY(!cancel->isEnabled());
    QTest::mouseClick(reprint, Qt::LeftButton);
    // The label names the new job "b#2" with the state it has right after the click, which is
    // waiting.
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("lblJobMessage"))->text(), QStringLiteral("b#2: Wartet"));
    // Waits for the reprint to be printed before the filter is set, so no job is under way while
    // the rows are counted.
    QTRY_COMPARE(journal.pagesPrinted, 1);

    // Found by the state name stored with the entry, since the visible text changes with the
    // language.
    filter->setCurrentIndex(filter->findData(QStringLiteral("failed")));
    QCOMPARE(filter->currentText(), QStringLiteral("Fehlgeschlagen"));
    // Just the original "b": a reprint is a job of its own and leaves the failed one as it was.
    QCOMPARE(view.model()->rowCount(), 1);
    QCOMPARE(cell(*view.model(), 0, JobListModel::IdColumn), QStringLiteral("b"));
    QCOMPARE(cell(*view.model(), 0, JobListModel::StateColumn), QStringLiteral("Fehlgeschlagen"));

    // Another language names the states in its words at once, the filter's and the table's.
    german.ChangeToJapanese();
    // Changing the language object does not update texts already set, such as the filter's
    // entries, so the view is told to fetch them again. The chosen filter and its one row must
    // survive this.
    view.retranslate();
    QCOMPARE(filter->currentText(), QStringLiteral("失敗"));
    QCOMPARE(cell(*view.model(), 0, JobListModel::StateColumn), QStringLiteral("失敗"));
}

QTEST_MAIN(TestJobsView)
#include "tst_jobsview.moc"
