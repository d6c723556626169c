/*
 * Checks the order in which waiting jobs are taken when several connections have some, and the
 * counts kept of them. A table row is a short script of enqueues and takes on one queue. The
 * queue's own forecast of the remaining order is compared first, then the jobs are really taken
 * and must come in the same order. At the end the queue must be empty and its byte count back at
 * 0.
 */
#include "service/server/FairJobQueue.h"

#include <QtTest>

// Each row enqueues jobs written "connection:text" (a "take" between them takes one job) and
// lists the texts in the order the worker takes them.
class TestFairJobQueue : public QObject
{
    Q_OBJECT

private slots:
    void turns_data();
    void turns();
    void countsWhatWaits();
};

void TestFairJobQueue::turns_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("taken");

    QTest::newRow("one connection keeps its order") << QStringList{"A:1", "A:2", "A:3"} << QStringList{"1", "2", "3"};
    QTest::newRow("connections take turns") << QStringList{"A:a1", "A:a2", "A:a3", "B:b1", "B:b2", "C:c1"}
                                            << QStringList{"a1", "b1", "c1", "a2", "b2", "a3"};
    // a1 is taken while A is alone. B arrives with A's turn just used, so b1 goes ahead of a2 and
    // a3.
    QTest::newRow("a connection arriving during a turn is next")
        << QStringList{"A:a1", "A:a2", "A:a3", "take", "B:b1"} << QStringList{"a1", "b1", "a2", "a3"};
    // After a1 and b1 are taken A has nothing left and B still has b2. The new a2 goes first,
    // because B was served last.
    QTest::newRow("an emptied connection comes back before the one in turn")
        << QStringList{"A:a1", "B:b1", "B:b2", "take", "take", "A:a2"} << QStringList{"a1", "b1", "a2", "b2"};
    // A was served last, so its a2 goes behind b1 and also behind c1, which arrived later.
    QTest::newRow("a job of the connection in turn waits for the others")
        << QStringList{"A:a1", "B:b1", "take", "A:a2", "C:c1"} << QStringList{"a1", "b1", "c1", "a2"};
}

void TestFairJobQueue::turns()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, taken);
    FairJobQueue queue;
    QStringList order;
    TClientPrintData job;
    for (const QString& step : steps) {
        if (step == u"take") {
            QVERIFY(queue.takeNext(&job));
            order << job.ReceiveData;
            continue;
        }
        // "A:a1" becomes connection A with the text a1. The address and port are the same in each
        // job, so only the connection field can tell them apart.
        queue.enqueue(
            TClientPrintData{"127.0.0.1", "5000", step.section(u':', 0, 0), "PrintReceipt", step.section(u':', 1)});
    }
    QStringList planned;
    for (const TClientPrintData& waiting : queue.jobsInTurnOrder())
        planned << waiting.ReceiveData;
    // The forecast must name the waiting jobs without removing them: the loop below still has to
    // find them.
    QCOMPARE(order + planned, taken);
    while (queue.takeNext(&job))
        order << job.ReceiveData;
    QCOMPARE(order, taken);
    QVERIFY(queue.isEmpty());
    QCOMPARE(queue.bytes(), 0);
}

void TestFairJobQueue::countsWhatWaits()
{
    FairJobQueue queue;
    const TClientPrintData big{"127.0.0.1", "5000", "A", "PrintReceipt", QString(1000, u'x')};
    queue.enqueue(big);
    queue.enqueue(TClientPrintData{"127.0.0.1", "5001", "B", "PrintTicket", "y"});
    QCOMPARE(queue.size(), 2);
    QCOMPARE(queue.waitingFor("A"), 1);
    QCOMPARE(queue.waitingFor("C"), 0);
    // Two bytes a character, as the service holds the texts.
    QCOMPARE(FairJobQueue::jobBytes(big), qint64(2 * (9 + 4 + 1 + 12 + 1000)));
    // The second job adds 2 * 26 = 52 bytes to the 2 * 1026 = 2052 of the first.
    QCOMPARE(queue.bytes(), FairJobQueue::jobBytes(big) + qint64(2 * (9 + 4 + 1 + 11 + 1)));
    TClientPrintData job;
    QVERIFY(queue.takeNext(&job));
    QCOMPARE(queue.waitingFor("A"), 0);
    queue.clear();
    QVERIFY(queue.isEmpty());
    QCOMPARE(queue.bytes(), 0);
    // An empty queue answers false instead of waiting for a job.
    QVERIFY(!queue.takeNext(&job));
}

// Nothing here needs an event loop, so no application object is made.
QTEST_APPLESS_MAIN(TestFairJobQueue)
#include "tst_fairjobqueue.moc"
