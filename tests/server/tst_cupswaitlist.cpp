#include "service/server/CupsWaitList.h"

#include <QtTest>

// Each row runs steps on one list: "park N", "cancel N", "release N,M,..." (the seqs handed to the
// worker are recorded), "turn N" (a released job's turn: go, cancelled or wait) and checks what
// the worker got, each turn's outcome, and whether later jobs for CUPS queues still wait behind.
class TestCupsWaitList : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
};

void TestCupsWaitList::steps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("sent");    // what release handed on, in order, "|" between releases
    QTest::addColumn<QString>("turns");   // the outcome of each turn
    QTest::addColumn<bool>("cupsAway");   // awayWhy() is set at the end

    QTest::newRow("released in the order accepted, whatever the order asked")
        << QStringList{"park 3", "park 1", "park 2", "release 3,2,1", "turn 1", "turn 2", "turn 3"} << "1,2,3"
        << "go go go" << false;
    QTest::newRow("away until every waiting job is released")
        << QStringList{"park 1", "park 2", "release 1"} << "1" << "" << true;
    QTest::newRow("a cancelled job is neither sent nor run")
        << QStringList{"park 1", "park 2", "cancel 1", "release 1,2", "turn 2"} << "2" << "go" << false;
    QTest::newRow("cancelled after its release: its turn does not run it")
        << QStringList{"park 1", "release 1", "cancel 1", "turn 1"} << "1" << "cancelled" << false;
    QTest::newRow("CUPS fails another job before a released one's turn: it waits again")
        << QStringList{"park 1", "park 2", "release 1,2", "turn 1", "park 1", "turn 2", "release 1,2", "turn 1",
                       "turn 2"}
        << "1,2|1,2" << "go wait go go" << false;
    QTest::newRow("a job not in the list is not released") << QStringList{"park 1", "release 1,7"} << "1" << ""
                                                           << false;
}

void TestCupsWaitList::steps()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, sent);
    QFETCH(QString, turns);
    QFETCH(bool, cupsAway);
    CupsWaitList list;
    QStringList releases;
    QStringList outcomes;
    for (const QString& step : steps) {
        const QString verb = step.section(u' ', 0, 0);
        const QString argument = step.section(u' ', 1);
        if (verb == QLatin1String("park")) {
            list.park(argument.toLongLong(), QStringLiteral("CUPS at /run/cups/cups.sock cannot be reached"));
        } else if (verb == QLatin1String("cancel")) {
            QVERIFY(list.takeBack(argument.toLongLong()));
        } else if (verb == QLatin1String("release")) {
            QList<qint64> seqs;
            for (const QString& seq : argument.split(u','))
                seqs << seq.toLongLong();
            list.release(seqs, [&](const QList<qint64>& handed) {
                QStringList texts;
                for (const qint64 seq : handed)
                    texts << QString::number(seq);
                releases << texts.join(u',');
            });
        } else if (verb == QLatin1String("turn")) {
            switch (list.startTurn(argument.toLongLong())) {
            case CupsWaitList::Turn::Go:
                outcomes << QStringLiteral("go");
                break;
            case CupsWaitList::Turn::Cancelled:
                outcomes << QStringLiteral("cancelled");
                break;
            case CupsWaitList::Turn::WaitAgain:
                outcomes << QStringLiteral("wait");
                break;
            }
        }
    }
    QCOMPARE(releases.join(u'|'), sent);
    QCOMPARE(outcomes.join(u' '), turns);
    QCOMPARE(!list.awayWhy().isEmpty(), cupsAway);
}

QTEST_GUILESS_MAIN(TestCupsWaitList)
#include "tst_cupswaitlist.moc"
