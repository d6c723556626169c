#include "service/core/ConfigSnapshot.h"
#include "service/core/PrinterOutputSettings.h"
#include "service/core/ServiceConfig.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// As editors that save by writing a new file and renaming it over the old one.
void renameOver(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
}

const QByteArray kBefore("[Queue]\nJobGapMs=100\n[Printer:Kitchen]\nLanguage=escpos\n");
}   // namespace

// config.ini is read once and shared while it stays as it is; every way it can change is seen
// by the next reader, as a job would see it.
class TestConfigSnapshot : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString pathFor(const char* tag) const { return m_dir.filePath(QString::fromLatin1(tag) + ".ini"); }

    static QStringList changes()
    {
        return {"same size, in place", "renamed over",      "saved by the options", "saved by Output...", "removed",
                "two writes at once",  "grown by a section"};
    }

private slots:
    void initTestCase()
    {
        // Every row's file rests first, so that its snapshot is kept and shared.
        for (const QString& tag : changes())
            writeFile(pathFor(qPrintable(tag)), kBefore);
        QThread::sleep(3);
    }

    void changesAreSeenByTheNextReader_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("jobGapMs");
        QTest::addColumn<QString>("language");   // of [Printer:Kitchen]
        const QList<std::pair<int, QString>> expected{{200, "escpos"}, {300, "escpos"}, {400, "escpos"}, {100, "pdf"},
                                                      {500, "pdf"},    {700, "escpos"}, {100, "pdf"}};
        for (qsizetype i = 0; i < changes().size(); ++i)
            QTest::newRow(qPrintable(changes().at(i)))
                << changes().at(i) << expected.at(i).first << expected.at(i).second;
    }
    void changesAreSeenByTheNextReader()
    {
        QFETCH(QString, tag);
        QFETCH(int, jobGapMs);
        QFETCH(QString, language);
        const QString path = pathFor(qPrintable(tag));
        const auto first = ConfigSnapshot(path);
        QCOMPARE(ConfigSnapshot(path), first);   // read once, then shared
        QCOMPARE(TServiceConfig(path).jobGapMs().ms, 100);

        if (tag == "same size, in place") {
            writeFile(path, QByteArray(kBefore).replace("100", "200"));
        } else if (tag == "renamed over") {
            renameOver(path, QByteArray(kBefore).replace("100", "300"));
        } else if (tag == "saved by the options") {
            TServiceConfig config(path);
            config.write(ConfigKeys::JobGapMs, "400");
            QVERIFY(config.save());
        } else if (tag == "saved by Output...") {
            TPrinterOutputSettings kitchen;
            kitchen.printerName = "Kitchen";
            QVERIFY(WritePrinterOutputSettings(path, kitchen));
        } else if (tag == "removed") {
            QVERIFY(QFile::remove(path));
            QCOMPARE(TServiceConfig(path).jobGapMs().ms, 500);
            writeFile(path, "[Queue]\nJobGapMs=500\n");
        } else if (tag == "two writes at once") {
            // The second write comes within the first one's time step, with the same size.
            writeFile(path, QByteArray(kBefore).replace("100", "600"));
            QCOMPARE(TServiceConfig(path).jobGapMs().ms, 600);
            writeFile(path, QByteArray(kBefore).replace("100", "700"));
        } else if (tag == "grown by a section") {
            writeFile(path, "[Queue]\nJobGapMs=100\n[Printer:Kitchen]\nLanguage=escpos\n[Printer:kitchen]\nDpi=300\n");
            QCOMPARE(PrinterOutputSettingsFor(ReadPrinterOutputSettings(path), "Kitchen").dpi, 300);
            writeFile(path, "[Queue]\nJobGapMs=100\n");
        }

        const TServiceConfig now(path);
        QCOMPARE(now.jobGapMs().ms, jobGapMs);
        const TPrinterOutputSettings kitchen =
            PrinterOutputSettingsFor(ReadPrinterOutputSettings(now.ini()), "Kitchen");
        QCOMPARE(OutputLanguageText(kitchen.language), language);
        QVERIFY(ConfigSnapshot(path) != first);
    }

    // A file that cannot be read is tried again, not remembered as empty.
    void unreadableFileIsNotKept()
    {
        const QString path = m_dir.filePath("folder.ini");
        QVERIFY(QDir().mkpath(path));
        const auto unreadable = ConfigSnapshot(path);
        QVERIFY(unreadable->ini.readFailed());
        QVERIFY(ConfigSnapshot(path) != unreadable);
        QVERIFY(QDir(path).removeRecursively());
        writeFile(path, "[Queue]\nJobGapMs=42\n");
        QCOMPARE(TServiceConfig(path).jobGapMs().ms, 42);
    }

    // A snapshot's origin rules come with their look-up sets, and a writer's own changes are
    // its own until saved.
    void originRulesOfTheSnapshot()
    {
        const QString path = m_dir.filePath("origins.ini");
        writeFile(path, "[Security]\nAllowedOrigins=https://*.shop.example\nUnknownOrigins=deny\n");
        TServiceConfig config(path);
        QCOMPARE(config.originRules().verdictFor("https://till.shop.example", 8918), TOriginVerdict::Allowed);
        config.rememberOrigin("https://till.shop.example", false);
        QCOMPARE(config.originRules().verdictFor("https://till.shop.example", 8918), TOriginVerdict::Denied);
        QCOMPARE(TServiceConfig(path).originRules().verdictFor("https://till.shop.example", 8918),
                 TOriginVerdict::Allowed);
        QVERIFY(config.save());
        QCOMPARE(TServiceConfig(path).originRules().verdictFor("https://till.shop.example", 8918),
                 TOriginVerdict::Denied);
    }
};

QTEST_GUILESS_MAIN(TestConfigSnapshot)
#include "tst_configsnapshot.moc"
