// The picture downloader both programs use, against a loopback HTTP server on its own thread:
// a body reaches the file intact, the size cap, the time-out and failed answers leave no file
// behind, both ways of waiting, callers on other threads, nothing left over after many
// downloads, and the service's and the designer's entry points with their own limits.
#include "designer/core/PictureFiles.h"
#include "format/FileDownloader.h"
#include "service/engines/ImageSource.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <thread>

Q_DECLARE_METATYPE(FileDownloader::Wait)

namespace {

constexpr int kTimeoutMs = 1000;
constexpr qint64 kCapBytes = 256 * 1024;

QByteArray fillerBody(qint64 size)
{
    QByteArray body(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < body.size(); ++i)
        body[i] = LoopbackHttpServer::fillerByte(i);
    return body;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

qsizetype entriesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size();
}

}   // namespace

class TestDownloader : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;
    QTemporaryDir m_dir;
    QByteArray m_picture;   // spans many network chunks

    QString target() const { return m_dir.filePath(QStringLiteral("picture.bin")); }
    // "@/path" is a path on the loopback server; anything else is used as written.
    QString resolved(const QString& url) const
    {
        return url.startsWith(QLatin1Char('@')) ? m_server.url(url.mid(1)) : url;
    }
    QStringList filesInDir() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_picture.resize(200 * 1024);
        QRandomGenerator generator(7);
        for (char& byte : m_picture)
            byte = char(generator.bounded(256));
        m_server.serve("/picture.bin", m_picture);
        m_server.serveFiller("/at-cap", kCapBytes);
        m_server.serveFiller("/over-cap", kCapBytes + 1);
        m_server.serveFiller("/over-picture-cap", kPictureMaxBytes + 1);
        m_server.serveFiller("/stall-midway", 1024 * 1024, 64 * 1024);
    }

    void init()
    {
        for (const QString& name : filesInDir())
            QFile::remove(m_dir.filePath(name));
    }

    void download_data()
    {
        QTest::addColumn<FileDownloader::Wait>("wait");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("body");   // expected in the file; empty: the download fails
        QTest::addColumn<QString>("error");     // the reason, whole or (with "...") its start
        const QString noAnswer = QStringLiteral("no answer within 1 s");
        for (const auto wait : {FileDownloader::Wait::Blocked, FileDownloader::Wait::ServingEvents}) {
            const char* mode = wait == FileDownloader::Wait::Blocked ? "blocked" : "serving events";
            const auto row = [mode](const char* name) -> QTestData& { return QTest::addRow("%s, %s", name, mode); };
            row("whole body") << wait << "@/picture.bin" << m_picture << "";
            row("body right at the cap") << wait << "@/at-cap" << fillerBody(kCapBytes) << "";
            row("body over the cap") << wait << "@/over-cap" << QByteArray() << "larger than 262144 bytes";
            row("no answer") << wait << "@/hang.png" << QByteArray() << noAnswer;
            row("stalls in mid-body") << wait << "@/stall-midway" << QByteArray() << noAnswer;
            row("not found") << wait << "@/missing.png" << QByteArray() << "Error transferring ...";
            row("connection refused") << wait << "http://127.0.0.1:1/x.png" << QByteArray() << "Connection refused";
        }
    }
    void download()
    {
        QFETCH(FileDownloader::Wait, wait);
        QFETCH(QString, url);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QString reason;
        const bool ok = FileDownloader(kTimeoutMs, kCapBytes).download(resolved(url), target(), &reason, wait);
        if (!body.isEmpty()) {
            QVERIFY2(ok, qPrintable(reason));
            QVERIFY(reason.isEmpty());
            QCOMPARE(contentsOf(target()), body);
            QCOMPARE(filesInDir(), QStringList{QStringLiteral("picture.bin")});
            return;
        }
        QVERIFY(!ok);
        if (error.endsWith(QLatin1String("...")))
            QVERIFY2(reason.startsWith(error.chopped(3)), qPrintable(reason));
        else
            QCOMPARE(reason, error);
        // Not even a partial file is left, under the target's name or any other.
        QCOMPARE(filesInDir(), QStringList());
    }

    // A job's picture time reaches a download less what has passed: the log names the time as a
    // person set it, not a second less.
    void noAnswerNamesTheTimeItHad_data()
    {
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QString>("error");
        QTest::newRow("a whole second, less a moment") << 999 << "no answer within 1 s";
        QTest::newRow("what is left after other pictures") << 700 << "no answer within 0.7 s";
    }
    void noAnswerNamesTheTimeItHad()
    {
        QFETCH(int, timeoutMs);
        QFETCH(QString, error);
        QString reason;
        QVERIFY(!FileDownloader(timeoutMs, kCapBytes)
                     .download(m_server.url("/hang.png"), target(), &reason, FileDownloader::Wait::Blocked));
        QCOMPARE(reason, error);
    }

    void failureLeavesTargetAsItWas()
    {
        const FileDownloader downloader(kTimeoutMs, kCapBytes);
        QVERIFY(writeFile(target(), "before"));
        QVERIFY(!downloader.download(m_server.url("/over-cap"), target(), nullptr, FileDownloader::Wait::Blocked));
        QCOMPARE(contentsOf(target()), QByteArray("before"));
        QString reason;
        QVERIFY2(downloader.download(m_server.url("/picture.bin"), target(), &reason, FileDownloader::Wait::Blocked),
                 qPrintable(reason));
        QCOMPARE(contentsOf(target()), m_picture);
    }

    void writesOnlyIntoAWritableFolder()
    {
        QString reason;
        const QString path = m_dir.filePath(QStringLiteral("no-such-folder/picture.bin"));
        QVERIFY(!FileDownloader(kTimeoutMs, kCapBytes)
                     .download(m_server.url("/picture.bin"), path, &reason, FileDownloader::Wait::Blocked));
        QVERIFY2(reason.startsWith(QStringLiteral("cannot write %1: ").arg(path)), qPrintable(reason));
    }

    // Blocked keeps every event of the caller's thread waiting; serving events lets them run
    // (the designer's window keeps painting), and the transfer works either way.
    void callerEventsDuringTheWait_data()
    {
        QTest::addColumn<FileDownloader::Wait>("wait");
        QTest::addColumn<bool>("served");
        QTest::newRow("blocked") << FileDownloader::Wait::Blocked << false;
        QTest::newRow("serving events") << FileDownloader::Wait::ServingEvents << true;
    }
    void callerEventsDuringTheWait()
    {
        QFETCH(FileDownloader::Wait, wait);
        QFETCH(bool, served);
        bool timerRan = false;
        QTimer::singleShot(0, this, [&timerRan] { timerRan = true; });
        QVERIFY(!FileDownloader(kTimeoutMs, kCapBytes).download(m_server.url("/hang.png"), target(), nullptr, wait));
        QCOMPARE(timerRan, served);
        QTRY_VERIFY(timerRan);   // the blocked caller gets its event afterwards
    }

    // A plain thread with no event loop of its own, as well as the GUI thread above.
    void callerOnThreadWithoutEventLoop_data() { callerEventsDuringTheWait_data(); }
    void callerOnThreadWithoutEventLoop()
    {
        QFETCH(FileDownloader::Wait, wait);
        bool ok = false;
        QString reason;
        std::thread caller([&] {
            ok = FileDownloader(kTimeoutMs, kCapBytes).download(m_server.url("/picture.bin"), target(), &reason, wait);
        });
        caller.join();
        QVERIFY2(ok, qPrintable(reason));
        QCOMPARE(contentsOf(target()), m_picture);
    }

    // Threads, managers, sockets and files all end with their download.
    void manyDownloadsLeaveNothingBehind()
    {
        const auto downloadAll = [this](int rounds) {
            for (int i = 0; i < rounds; ++i) {
                const auto wait = i % 2 ? FileDownloader::Wait::Blocked : FileDownloader::Wait::ServingEvents;
                const FileDownloader downloader(kTimeoutMs, kCapBytes);
                QVERIFY(downloader.download(m_server.url("/picture.bin"), target(), nullptr, wait));
                QVERIFY(!downloader.download(m_server.url("/over-cap"), target(), nullptr, wait));
                QVERIFY(!downloader.download(m_server.url("/missing.png"), target(), nullptr, wait));
            }
        };
        const QString threads = QStringLiteral("/proc/self/task");
        const QString files = QStringLiteral("/proc/self/fd");
        downloadAll(2);   // whatever is made once per process is made now
        if (QTest::currentTestFailed())
            return;
        const qsizetype threadsBefore = entriesIn(threads);
        const qsizetype filesBefore = entriesIn(files);
        downloadAll(30);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(entriesIn(threads) <= threadsBefore && entriesIn(files) <= filesBefore,
                                  qPrintable(QStringLiteral("threads %1 -> %2, open files %3 -> %4")
                                                 .arg(threadsBefore)
                                                 .arg(entriesIn(threads))
                                                 .arg(filesBefore)
                                                 .arg(entriesIn(files))),
                                  10000);
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("picture.bin")});
    }

    // The service's entry point: its own cap, its messages, and no file left at the path after
    // a failure, not even one that was there before.
    void serviceEntryPoint()
    {
        QString reason;
        QVERIFY2(DownloadUrlToFile(m_server.url("/picture.bin"), target(), &reason), qPrintable(reason));
        QCOMPARE(contentsOf(target()), m_picture);
        QVERIFY(!DownloadUrlToFile(m_server.url("/over-picture-cap"), target(), &reason));
        QCOMPARE(reason, QStringLiteral("larger than 52428800 bytes"));
        QCOMPARE(filesInDir(), QStringList());
        QVERIFY(writeFile(target(), "before"));
        QVERIFY(!DownloadUrlToFile(m_server.url("/stall-midway"), target(), &reason, kTimeoutMs));
        QCOMPARE(reason, QStringLiteral("no answer within 1 s"));
        QCOMPARE(filesInDir(), QStringList());
    }

    // The designer's entry point: the same cap, its own time-out setting, and a failure leaves
    // the path as it was.
    void designerEntryPoint()
    {
        QVERIFY(DownloadToFile(m_server.url("/picture.bin"), target()));
        QCOMPARE(contentsOf(target()), m_picture);
        QVERIFY(writeFile(target(), "before"));
        QVERIFY(!DownloadToFile(m_server.url("/over-picture-cap"), target()));
        QCOMPARE(contentsOf(target()), QByteArray("before"));
        const int saved = DownloadTimeoutMs();
        const auto restore = qScopeGuard([saved] { SetDownloadTimeoutMs(saved); });
        SetDownloadTimeoutMs(kTimeoutMs);
        QVERIFY(!DownloadToFile(m_server.url("/stall-midway"), target()));
        QCOMPARE(contentsOf(target()), QByteArray("before"));
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("picture.bin")});
    }
};

QTEST_MAIN(TestDownloader)
#include "tst_downloader.moc"
