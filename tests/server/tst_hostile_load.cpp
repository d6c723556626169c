// The service under hostile load: jobs over their pixel budget, and a peer on another host
// that sends a 1 GiB frame, a thousand connections and a ping flood while a page on this
// machine prints. Memory is read from /proc of the service process.
#include "tests/server/HeadlessService.h"
#include "tests/server/RawWebSocketClient.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/server/WorkedExamples.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/VethNamespace.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace {
QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString repeated(const QString& record, int times)
{
    QStringList records;
    for (int i = 0; i < times; ++i)
        records << record;
    return records.join(QLatin1Char('&'));
}

// Before these limits the same jobs took 3 to 7.4 GB; now the largest bitmaps a job may hold
// are 64 million pixels, a few hundred MB at most.
constexpr qint64 kBudgetPeakBoundKb = 768 * 1024;
// Above the service's resident memory before the attack: frames, connections and pings may
// cost this much, where one unchecked frame alone would cost hundreds of MB.
constexpr qint64 kAttackGrowthBoundKb = 96 * 1024;

const QString kHeader = QStringLiteral("QvPrintPaper|Counter|Custom|80|60|1");
}   // namespace

class TestHostileLoad : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoopbackHttpServer> pictures;
    std::unique_ptr<HeadlessService> service;
    quint16 port = 0;

    qint64 servicePid() { return service->process().processId(); }

private slots:
    void initTestCase()
    {
        pictures = std::make_unique<LoopbackHttpServer>();
        pictures->serve("/big.png", pngOf(QSize(5000, 5000)));
        service = std::make_unique<HeadlessService>();
        service->writeConfigIni("[Queue]\r\nJobGapMs=0\r\n");
        port = FreePort();
        service->start({"--port", QString::number(port)});
        QVERIFY2(service->waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(service->output()));
    }

    void jobsOverBudget_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("message");
        QTest::newRow("QR code of module 1560")
            << "qrcode|0|0|1560|#000000|#FFFFFF|A"
            << "QR code image too large: 32760 x 32760 pixels, at most 64000000 pixels in all";
        QTest::newRow("barcode of height 32767 at module 49")
            << "barcode|0|0|6|32767|49|0|0|#000000|#FFFFFF|ABC-123"
            << "Barcode too large: 5488 x 32767 pixels, at most 64000000 pixels in all";
        QTest::newRow("eight QR codes of module 500")
            << repeated("qrcode|0|0|500|#000000|#FFFFFF|A", 8)
            << "QR code image too large: 10500 x 10500 pixels, at most 64000000 pixels in all";
        QTest::newRow("a 5000 x 5000 picture ten times")
            << repeated("image|0|0|0|0|" + pictures->url("/big.png"), 10)
            << "Picture at 0, 0 mm of 5000 x 5000 pixels exceeds the job's budget of 64000000 pixels for symbols "
               "and pictures (50000000 already used)";
    }
    void jobsOverBudget()
    {
        QFETCH(QString, items);
        QFETCH(QString, message);
        RawWebSocketClient page;
        page.open(QHostAddress::LocalHost, port, "/PrintReceipt");
        QTRY_VERIFY(page.isUpgraded());
        page.sendText(kHeader + "&" + items + "`");
        QTRY_COMPARE_WITH_TIMEOUT(page.received(), QStringList{"-3"}, 60000);
        QTRY_VERIFY2(service->output().contains(message), qPrintable(service->output().right(2000)));
        const qint64 peakKb = ProcessStatusKb(servicePid(), "VmHWM:");
        qInfo("service peak resident memory so far: %lld MB", peakKb / 1024);
        QVERIFY(peakKb > 0);
        QVERIFY2(peakKb < kBudgetPeakBoundKb, qPrintable(QString::number(peakKb)));
    }

    // A peer in a network namespace of its own, reaching the service over a veth pair.
    void hostilePeerWhileLocalPagePrints()
    {
        VethNamespace peerNet(QStringLiteral("qvhostile"), QStringLiteral("10.232"));
        if (!peerNet.make()) {
            if (peerNet.refused())
                QSKIP(qPrintable(peerNet.reason()));
            QFAIL(qPrintable(peerNet.reason()));
        }

        const qint64 baselineKb = ProcessStatusKb(servicePid(), "VmRSS:");
        qint64 peakRssKb = 0;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this,
                [&] { peakRssKb = std::max(peakRssKb, ProcessStatusKb(servicePid(), "VmRSS:")); });
        sampler.start(50);

        const QString peer = QCoreApplication::applicationDirPath() + "/hostilepeer";
        auto attack = [&](const QStringList& args) {
            auto process = std::make_unique<QProcess>();
            peerNet.start(*process, peer, QStringList{peerNet.hostAddress(), QString::number(port)} + args);
            return process;
        };
        auto bigFrame = attack({"bigframe", "256"});
        auto pings = attack({"pingflood", "512"});
        QTest::qWait(500);
        auto connections = attack({"connections", "1000", "7000"});

        // Meanwhile a page on this machine prints, one job after another.
        RawWebSocketClient page;
        page.open(QHostAddress::LocalHost, port, "/PrintReceipt");
        QTRY_VERIFY(page.isUpgraded());
        constexpr int kJobs = 10;
        for (int i = 0; i < kJobs; ++i)
            page.sendText(kReceiptExample + "`");
        QTRY_COMPARE_WITH_TIMEOUT(page.received().size(), kJobs, 120000);
        QCOMPARE(page.received(), QStringList(kJobs, QStringLiteral("1")));

        for (QProcess* process : {bigFrame.get(), pings.get(), connections.get()})
            QVERIFY(QTest::qWaitFor([&] { return process->state() == QProcess::NotRunning; }, 40000));
        sampler.stop();
        const QString frameResult = QString::fromUtf8(bigFrame->readAllStandardOutput());
        const QString pingResult = QString::fromUtf8(pings->readAllStandardOutput());
        const QString connectionResult = QString::fromUtf8(connections->readAllStandardOutput());
        qInfo("%s%s%s", qPrintable(frameResult), qPrintable(pingResult), qPrintable(connectionResult));
        qInfo("service resident memory: %lld MB before, at most %lld MB during the attack", baselineKb / 1024,
              peakRssKb / 1024);

        QCOMPARE(service->process().state(), QProcess::Running);
        QVERIFY2(frameResult.contains("closed=1"), qPrintable(frameResult + bigFrame->readAllStandardError()));
        QVERIFY2(pingResult.contains("closed=1"), qPrintable(pingResult + pings->readAllStandardError()));
        // Every connection of the thousand is closed in the end: past the limit at once, the
        // others when their handshake never comes.
        static const QRegularExpression counts("opened=(\\d+) failed=(\\d+) closed=(\\d+)");
        const QRegularExpressionMatch match = counts.match(connectionResult);
        QVERIFY2(match.hasMatch(), qPrintable(connectionResult + connections->readAllStandardError()));
        QCOMPARE(match.captured(1).toInt() + match.captured(2).toInt(), 1000);
        QCOMPARE(match.captured(3).toInt(), match.captured(1).toInt());

        const QString log = service->output();
        QVERIFY2(log.contains(QStringLiteral("sent a message over 4096 bytes; connection closed")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("connections from other hosts are open;")));
        QVERIFY(log.contains(QStringLiteral("does not read its replies")));
        QVERIFY2(peakRssKb - baselineKb < kAttackGrowthBoundKb,
                 qPrintable(QStringLiteral("%1 kB over %2 kB").arg(peakRssKb - baselineKb).arg(baselineKb)));
    }
};

QTEST_MAIN(TestHostileLoad)
#include "tst_hostile_load.moc"
