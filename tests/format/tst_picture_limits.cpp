// Where a picture download may lead and how long one job's pictures may take: redirects stay
// on the host the page named, and the downloads of one job share one time.
#include "format/FileDownloader.h"
#include "service/engines/ImageSource.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Runs the downloader against two local HTTP servers, so that both the result and the requests
// that really went out can be checked. The servers live as long as the test object and are shared
// by all its tests.
class TestPictureLimits : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;
    LoopbackHttpServer m_elsewhere;   // the same machine under another host name
    QTemporaryDir m_dir;

    // The host rule compares names and not addresses. Swapping the name makes a redirect to this
    // server count as leaving the host, although it can be reached without any outside network.
    QString elsewhereUrl(const QString& path) const
    {
        return m_elsewhere.url(path).replace(QLatin1String("127.0.0.1"), QLatin1String("localhost"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_server.serve("/picture.png", "PNG-BYTES");
        m_server.redirect("/moved.png", "/picture.png");
        m_server.redirect("/moved-twice.png", "/moved.png");
        // This target is a full URL because it has to name the other host; the redirects above
        // give only a path and so stay on the server.
        m_server.redirect("/away.png", elsewhereUrl("/picture.png").toUtf8());
        m_server.redirect("/away-later.png", "/away.png");
        // The other server has a real picture with its own content. A redirect followed by mistake
        // would thus succeed and be noticed, instead of failing for a missing page.
        m_elsewhere.serve("/picture.png", "ELSEWHERE");
    }

    void redirectRule_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("same host, other path") << "http://shop.test/a.png"
                                               << "http://shop.test/b.png" << true;
        QTest::newRow("same host, other port") << "http://shop.test/a.png"
                                               << "http://shop.test:8080/b.png" << true;
        QTest::newRow("host in another case") << "http://Shop.TEST/a.png"
                                              << "http://shop.test/b.png" << true;
        QTest::newRow("up to https") << "http://shop.test/a.png"
                                     << "https://shop.test/a.png" << true;
        // The scheme may go up to https but not back down, even on the same host.
        QTest::newRow("down to http") << "https://shop.test/a.png"
                                      << "http://shop.test/a.png" << false;
        QTest::newRow("another host") << "http://shop.test/a.png"
                                      << "http://evil.test/a.png" << false;
        QTest::newRow("a subdomain is another host") << "http://shop.test/a.png"
                                                     << "http://cdn.shop.test/a.png" << false;
        QTest::newRow("loopback by another name") << "http://127.0.0.1/a.png"
                                                  << "http://localhost/a.png" << false;
        // The host is the same on both sides, so the refusal here comes from the scheme alone.
        QTest::newRow("not the web") << "http://shop.test/a.png"
                                     << "file://shop.test/etc/passwd" << false;
    }
    void redirectRule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(FileDownloader::redirectAllowed(QUrl(from), QUrl(to)), allowed);
    }

    void redirectsFollowedOnlyOnTheSameHost_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");   // empty: refused
        QTest::newRow("one redirect") << "/moved.png" << QByteArray("PNG-BYTES");
        QTest::newRow("two redirects") << "/moved-twice.png" << QByteArray("PNG-BYTES");
        QTest::newRow("to another host") << "/away.png" << QByteArray();
        // The first hop is allowed and the second is not, which shows that the rule is applied at
        // each hop and not only to the first.
        QTest::newRow("to another host after one on the same") << "/away-later.png" << QByteArray();
    }
    void redirectsFollowedOnlyOnTheSameHost()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        const QString target = m_dir.filePath(QStringLiteral("redirected.png"));
        // All rows write to the same path. A file left by an earlier row would break the check
        // that a refused download leaves nothing behind.
        QFile::remove(target);
        // The server's request list is compared with its own earlier length, so requests from
        // other rows do not matter.
        const int elsewhereBefore = int(m_elsewhere.requests().size());
        QString reason;
        const bool ok = FileDownloader(5000, kPictureMaxBytes)
                            .download(m_server.url(path), target, &reason, FileDownloader::Wait::Blocked);
        QCOMPARE(ok, !body.isEmpty());
        if (ok) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), body);
        } else {
            // The reason is checked so that a timeout or a missing page cannot pass for a refusal.
            QVERIFY2(reason.contains(QLatin1String("which is not on the same host")), qPrintable(reason));
            QVERIFY(!QFile::exists(target));
        }
        // The other host is never even asked.
        QCOMPARE(int(m_elsewhere.requests().size()), elsewhereBefore);
    }

    void picturesOfOneJobShareOneTime()
    {
        // Three pictures that never answer: the first takes the whole time, the others get
        // what is left (nothing, or the crumbs a timer leaves), so the job waits once.
        constexpr int budgetMs = 1500;
        QStringList lines;
        const TJobLog log = [&](const QString& line) { lines << line; };
        QElapsedTimer clock;
        clock.start();
        {
            // The budget is not passed to FetchImageSource; it applies for as long as this object
            // exists. The inner block ends it before the last download below.
            const TPictureTimeBudget budget(budgetMs);
            for (int i = 0; i < 3; ++i)
                QVERIFY(!FetchImageSource(m_server.url(QStringLiteral("/hang-%1.png").arg(i)), log));
        }
        const qint64 elapsed = clock.elapsed();
        // Three separate waits would take 4500 ms; one shared wait takes about 1500 ms. The limit
        // of 3000 ms leaves room for a slow machine and still tells the two apart.
        QVERIFY2(elapsed < 2 * budgetMs, qPrintable(QString::number(elapsed)));
        QCOMPARE(lines.size(), 3);
        // Each failed picture gets its own log line, in the order of the requests, and names its
        // URL.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(lines.at(i).startsWith(QStringLiteral("Picture %1 could not be downloaded: ")
                                                .arg(m_server.url(QStringLiteral("/hang-%1.png").arg(i)))),
                     qPrintable(lines.at(i)));
        // Only the last picture has to name the used-up time, with the 1500 ms written as 1.5 s.
        // The earlier lines are checked by their beginning alone.
        QVERIFY2(lines.last().endsWith(QLatin1String("the job's 1.5 s for pictures are used up")),
                 qPrintable(lines.last()));

        // Outside a job the budget is gone: a good picture downloads again.
        const auto fetched = FetchImageSource(m_server.url(QStringLiteral("/picture.png")), log);
        QVERIFY(fetched);
        QVERIFY(fetched->downloaded);
        // The downloaded copy is deleted here, since m_dir cleans up only its own directory.
        QFile::remove(fetched->path);
    }
};

// Downloads need an event loop but no fonts or windows, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestPictureLimits)
#include "tst_picture_limits.moc"
