/*
 * Checks that LogTimeStamp writes a time as yyyy-MM-dd HH:mm:ss, from a table of fixed times, and
 * that a call without an argument stamps the current local time.
 */
#include "service/core/LogTimeStamp.h"

#include <QTest>

class TstLogTimeStamp : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("afternoon on a 24-hour clock")
            << QDateTime(QDate(2019, 12, 10), QTime(17, 55, 18)) << "2019-12-10 17:55:18";
        QTest::newRow("every field padded to two digits")
            << QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)) << "2024-01-02 03:04:05";
        QTest::newRow("midnight is hour 00") << QDateTime(QDate(2024, 2, 29), QTime(0, 0, 0)) << "2024-02-29 00:00:00";
        QTest::newRow("milliseconds left out")
            << QDateTime(QDate(2024, 6, 30), QTime(23, 59, 59, 999)) << "2024-06-30 23:59:59";
    }
    void format()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, stamp);
        QCOMPARE(LogTimeStamp(time), stamp);
    }

    void nowIsLocalTime()
    {
        // The stamp drops the milliseconds, so it can lie up to 999 ms before the moment it was
        // taken: a call at 10:00:00.700 parses back as 10:00:00.000. Without the second taken off
        // here, that stamp would seem older than the call.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const QDateTime stamped = QDateTime::fromString(LogTimeStamp(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QVERIFY(stamped.isValid());
        QVERIFY(before <= stamped && stamped <= after);
    }
};

QTEST_APPLESS_MAIN(TstLogTimeStamp)
#include "tst_logtimestamp.moc"
