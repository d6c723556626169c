// Exactly once across crashes: a stream of jobs with ids over /jobs to the CUPS capture queue,
// the service killed with SIGKILL at random moments and started again, and a page that
// resends every id not yet final after each reconnect, as qvprint.js does. Every id must end
// spooled or printed and be found exactly once in the capture queue (each job's text carries
// its id).
#include "tests/server/HeadlessService.h"
#include "tests/server/JobStreamClient.h"
#include "tests/server/ServerTestSupport.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <csignal>

class TestJobRecovery : public QObject
{
    Q_OBJECT

private slots:
    void everyIdPrintsOnceAcrossKills();
};

void TestJobRecovery::everyIdPrintsOnceAcrossKills()
{
    constexpr int kJobs = 120;
    constexpr int kKills = 4;
    QRandomGenerator random(QRandomGenerator::system()->generate());
    const QString run = QString::number(random.generate(), 36);
    QStringList ids;
    for (int i = 0; i < kJobs; ++i)
        ids << QStringLiteral("rk%1n%2").arg(run).arg(i);
    const auto textOf = [](const QString& id) { return ReceiptWithText(QStringLiteral("#%1#").arg(id)); };

    HeadlessService service({"Counter=QvCapture"});
    service.writeConfigIni("[Queue]\nJobGapMs=0\n");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    QSet<QString> final;
    int sent = 0;
    QHash<QString, QString> finalState;
    for (int round = 0; round <= kKills; ++round) {
        const quint16 port = FreePort();
        service.start({"--port", QString::number(port)});
        QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(service.errorOutput()));
        JobStreamClient page(port);
        QVERIFY(page.waitConnected());
        // The page resends what it sent and has no final answer for; the service prints no id
        // twice. New ids follow as a stream, so that kills fall among them.
        for (const QString& id : ids.mid(0, sent))
            if (!final.contains(id))
                page.print(id, textOf(id));
        QTimer stream;
        connect(&stream, &QTimer::timeout, [&] {
            if (sent < kJobs && page.isConnected())
                page.print(ids[sent], textOf(ids[sent])), ++sent;
        });
        stream.start(8);
        const auto collect = [&] {
            for (const QJsonObject& event : page.events()) {
                const QString state = event.value(QLatin1String("state")).toString();
                if (state == QLatin1String("spooled") || state == QLatin1String("printed") ||
                    state == QLatin1String("failed") || state == QLatin1String("cancelled")) {
                    final.insert(event.value(QLatin1String("id")).toString());
                    finalState.insert(event.value(QLatin1String("id")).toString(), state);
                }
            }
        };
        if (round < kKills) {
            QTest::qWait(int(random.bounded(200, 700)));
            stream.stop();
            ::kill(pid_t(service.process().processId()), SIGKILL);
            QVERIFY(service.waitForExit());
            QTest::qWait(50);   // events already on their way
            collect();
            qInfo("round %d: killed with %d of %d sent ids final", round, int(final.size()), sent);
            page.socket().abort();
            continue;
        }
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         collect();
                         return final.size() == kJobs;
                     },
                     60000),
                 qPrintable(QStringLiteral("%1 of %2 ids final").arg(final.size()).arg(kJobs)));
        service.signal(SIGTERM);
        QVERIFY(service.waitForExit());
    }
    // Spooled, and printed too once CUPS completed the job before the page stopped listening.
    for (const QString& id : ids)
        QVERIFY2(QStringList({"spooled", "printed"}).contains(finalState.value(id)),
                 qPrintable(id + u' ' + finalState.value(id)));

    // What reached the printer: each id once. CUPS may still be handing over the last jobs.
    const QRegularExpression mark(QStringLiteral("#(rk%1n\\d+)#").arg(run));
    QHash<QString, int> printed;
    const auto count = [&] {
        printed.clear();
        for (const CapturedJob& job : CapturedJobsSince(before)) {
            for (const QRegularExpressionMatch& match : mark.globalMatch(job.text))
                ++printed[match.captured(1)];
        }
        return printed.size() == kJobs;
    };
    QVERIFY2(QTest::qWaitFor(count, 60000), qPrintable(QStringLiteral("%1 ids printed").arg(printed.size())));
    QTest::qWait(1500);
    count();
    QStringList twice;
    for (auto it = printed.cbegin(); it != printed.cend(); ++it)
        if (it.value() != 1)
            twice << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u' ')));
    for (const QString& line : LinesContaining(service.output().split(u'\n'), QStringLiteral("Job journal:")))
        qInfo("%s", qPrintable(line));
    qInfo("%d ids, %d kills: every id printed once", kJobs, kKills);
}

QTEST_MAIN(TestJobRecovery)
#include "tst_jobrecovery.moc"
