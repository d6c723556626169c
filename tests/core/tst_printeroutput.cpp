// "[Printer:Name]" sections of config.ini: reading with per-key fallbacks and their log lines,
// matching names without letter case, and writing one section without disturbing the rest.
#include "service/core/IniFile.h"
#include "service/core/PrinterOutputSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TPrinterOutputSettings)

namespace {
TPrinterOutputSettings settingsOf(const char* name, TOutputLanguage language, int dpi, int widthDots, TPaperCut cut,
                                  bool drawer, int feedMm = TPrinterOutputSettings::kDefaultFeedMm)
{
    return TPrinterOutputSettings{.printerName = QString::fromUtf8(name),
                                  .language = language,
                                  .dpi = dpi,
                                  .widthDots = widthDots,
                                  .cut = cut,
                                  .drawer = drawer,
                                  .feedMm = feedMm};
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}
}   // namespace

class TstPrinterOutput : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void readsSections_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<TPrinterOutputSettings>("expected");
        QTest::addColumn<QStringList>("problems");
        const auto pdf = TOutputLanguage::Pdf;
        const auto escpos = TOutputLanguage::EscPos;

        QTest::newRow("all keys, with comments")
            << QByteArray("[Main]\r\nServerPort=8918\r\n[Printer:Kitchen]\r\nLanguage=escpos        ; or pdf\r\n"
                          "Dpi=180\r\nWidthDots=384 ; 58 mm\r\nFeedMm=8\r\nCut=full\r\nDrawer=1\r\n")
            << settingsOf("Kitchen", escpos, 180, 384, TPaperCut::Full, true, 8) << QStringList{};
        QTest::newRow("no feed before the cut")
            << QByteArray("[Printer:Kitchen]\nLanguage=escpos\nFeedMm=0\n")
            << settingsOf("Kitchen", escpos, 203, 576, TPaperCut::Partial, false, 0) << QStringList{};
        QTest::newRow("letter case of keys and values")
            << QByteArray("[printer:Kitchen]\nlanguage=ESCPOS\ncut=None\n")
            << settingsOf("Kitchen", escpos, 203, 576, TPaperCut::None, false) << QStringList{};
        QTest::newRow("empty section: defaults")
            << QByteArray("[Printer:Kitchen]\n") << settingsOf("Kitchen", pdf, 203, 576, TPaperCut::Partial, false)
            << QStringList{};
        QTest::newRow("each bad key falls back alone")
            << QByteArray("[Printer:Kitchen]\nLanguage=zpl\nDpi=203.5\nWidthDots=99999\nFeedMm=-1\nCut=half\n"
                          "Drawer=yes\n")
            << settingsOf("Kitchen", pdf, 203, 576, TPaperCut::Partial, false)
            << QStringList{"[Printer:Kitchen] Language=\"zpl\" is not pdf or escpos; pdf is used",
                           "[Printer:Kitchen] Dpi=\"203.5\" is not a number from 100 to 600; 203 is used",
                           "[Printer:Kitchen] WidthDots=\"99999\" is not a number from 8 to 4096; 576 is used",
                           "[Printer:Kitchen] FeedMm=\"-1\" is not a number from 0 to 50; 15 is used",
                           "[Printer:Kitchen] Cut=\"half\" is not none, full or partial; partial is used",
                           "[Printer:Kitchen] Drawer=\"yes\" is not 0 or 1; 0 is used"};
        QTest::newRow("good keys kept beside a bad one")
            << QByteArray("[Printer:Kitchen]\nLanguage=escpos\nDpi=0\nWidthDots=512\nFeedMm=51\n")
            << settingsOf("Kitchen", escpos, 203, 512, TPaperCut::Partial, false)
            << QStringList{"[Printer:Kitchen] Dpi=\"0\" is not a number from 100 to 600; 203 is used",
                           "[Printer:Kitchen] FeedMm=\"51\" is not a number from 0 to 50; 15 is used"};
    }
    void readsSections()
    {
        QFETCH(QByteArray, ini);
        QFETCH(TPrinterOutputSettings, expected);
        QFETCH(QStringList, problems);
        const QString path = m_dir.filePath(QStringLiteral("read.ini"));
        writeText(path, ini);
        QStringList found;
        const QList<TPrinterOutputSettings> all = ReadPrinterOutputSettings(path, &found);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first(), expected);
        QCOMPARE(found, problems);
    }

    void findsPrinterWithoutLetterCase()
    {
        const QString path = m_dir.filePath(QStringLiteral("find.ini"));
        writeText(path, "[Printer:Kitchen]\nLanguage=escpos\n[Printer:Bar]\nDpi=300\n");
        const QList<TPrinterOutputSettings> all = ReadPrinterOutputSettings(path);
        QCOMPARE(all.size(), 2);
        QCOMPARE(PrinterOutputSettingsFor(all, QStringLiteral("KITCHEN")).language, TOutputLanguage::EscPos);
        QCOMPARE(PrinterOutputSettingsFor(all, QStringLiteral("bar")).dpi, 300);
        // A printer without a section prints as today.
        const TPrinterOutputSettings other = PrinterOutputSettingsFor(all, QStringLiteral("Office"));
        QCOMPARE(other, settingsOf("Office", TOutputLanguage::Pdf, 203, 576, TPaperCut::Partial, false));
    }

    void writesOneSectionKeepingTheRest()
    {
        const QString path = m_dir.filePath(QStringLiteral("config.ini"));
        writeText(path, "; settings\r\n[Main]\r\nServerPort=9000\r\n\r\n[PRINTER:kitchen]\r\nDpi=180\r\n"
                        "Extra=kept\r\n\r\n[Queue]\r\nJobGapMs=100\r\n");
        const TPrinterOutputSettings kitchen =
            settingsOf("Kitchen", TOutputLanguage::EscPos, 203, 384, TPaperCut::Full, true, 4);
        const TPrinterOutputSettings bar = settingsOf("Bar", TOutputLanguage::EscPos, 180, 576, TPaperCut::None, false);
        QVERIFY(WritePrinterOutputSettings(path, kitchen));
        QVERIFY(WritePrinterOutputSettings(path, bar));

        const TIniFile ini(path);
        QCOMPARE(ini.lines().first(), QStringLiteral("; settings"));
        QCOMPARE(ini.ReadString("Main", "ServerPort", {}), QStringLiteral("9000"));
        QCOMPARE(ini.ReadString("Queue", "JobGapMs", {}), QStringLiteral("100"));
        QCOMPARE(ini.ReadString("Printer:Kitchen", "Extra", {}), QStringLiteral("kept"));
        // The existing section was updated in place, under the spelling it had.
        QCOMPARE(ini.lines().filter(QStringLiteral("kitchen"), Qt::CaseInsensitive),
                 QStringList{QStringLiteral("[PRINTER:kitchen]")});
        const QList<TPrinterOutputSettings> all = ReadPrinterOutputSettings(path);
        QCOMPARE(all.size(), 2);
        TPrinterOutputSettings readKitchen = all.at(0);
        QCOMPARE(readKitchen.printerName, QStringLiteral("kitchen"));
        readKitchen.printerName = kitchen.printerName;
        QCOMPARE(readKitchen, kitchen);
        QCOMPARE(all.at(1), bar);
    }

    void refusesToReplaceAnUnreadableFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("folder.ini"));
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.ini")));
        QString error;
        QVERIFY(!WritePrinterOutputSettings(
            path, settingsOf("Kitchen", TOutputLanguage::EscPos, 203, 576, TPaperCut::Full, false), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TstPrinterOutput)
#include "tst_printeroutput.moc"
