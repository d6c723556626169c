// "[Printer:Name]" sections of config.ini: reading with per-key fallbacks and their log lines,
// matching names without letter case, and writing one section without disturbing the rest.
#include "service/core/IniFile.h"
#include "service/core/PrinterOutputSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Makes the struct storable in a QVariant, which is how addColumn and QFETCH carry it from a table
// row to the test.
Q_DECLARE_METATYPE(TPrinterOutputSettings)

namespace {
// Builds the expected settings of a receipt or PDF printer. The label settings and the fallback
// printer are not parameters and keep their defaults, so comparing with the result also shows that
// reading left those fields alone.
TPrinterOutputSettings settingsOf(const char* name, TOutputLanguage language, int dpi, int widthDots, TPaperCut cut,
                                  bool drawer, int feedMm = TPrinterOutputSettings::kDefaultFeedMm)
{
    // Designated initializers must follow the order in which the fields are declared, so
    // reordering the struct breaks this build until the list is reordered too.
    return TPrinterOutputSettings{.printerName = QString::fromUtf8(name),
                                  .language = language,
                                  .dpi = dpi,
                                  .widthDots = widthDots,
                                  .cut = cut,
                                  .drawer = drawer,
                                  .feedMm = feedMm};
}

// Builds the expected settings of a label printer: everything but name, language and resolution
// stays at the struct's defaults, and rows that need other label values set them afterwards.
TPrinterOutputSettings labelOf(const char* name, TOutputLanguage language, int dpi)
{
    TPrinterOutputSettings settings;
    settings.printerName = QString::fromUtf8(name);
    settings.language = language;
    settings.dpi = dpi;
    return settings;
}

// Opened without the Text flag, so the line ends of the rows reach the disk unchanged. WriteOnly
// empties an existing file, which lets one path serve row after row, and the file is closed on
// return, before the caller reads it.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}
}   // namespace

// The slots share one temporary folder, which goes away with the object. Each test uses file names
// of its own in it, so no test sees what another wrote.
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

        // Every value here differs from its default, so a key that was skipped would show in the
        // comparison. The comments after the values must be cut off along with the spaces in front
        // of them.
        QTest::newRow("all keys, with comments")
            << QByteArray("[Main]\r\nServerPort=8918\r\n[Printer:Kitchen]\r\nLanguage=escpos        ; or pdf\r\n"
                          "Dpi=180\r\nWidthDots=384 ; 58 mm\r\nFeedMm=8\r\nCut=full\r\nDrawer=1\r\n")
            << settingsOf("Kitchen", escpos, 180, 384, TPaperCut::Full, true, 8) << QStringList{};
        // Zero is a valid feed and must not be mistaken for a missing key, which would give 15.
        QTest::newRow("no feed before the cut")
            << QByteArray("[Printer:Kitchen]\nLanguage=escpos\nFeedMm=0\n")
            << settingsOf("Kitchen", escpos, 203, 576, TPaperCut::Partial, false, 0) << QStringList{};
        QTest::newRow("letter case of keys and values")
            << QByteArray("[printer:Kitchen]\nlanguage=ESCPOS\ncut=None\n")
            << settingsOf("Kitchen", escpos, 203, 576, TPaperCut::None, false) << QStringList{};
        QTest::newRow("empty section: defaults")
            << QByteArray("[Printer:Kitchen]\n") << settingsOf("Kitchen", pdf, 203, 576, TPaperCut::Partial, false)
            << QStringList{};
        // Every key has a value of the wrong kind or outside its range, and each is reported with
        // the value that replaces it. 203.5 is refused although it lies between 100 and 600,
        // because the resolution must be a whole number.
        QTest::newRow("each bad key falls back alone")
            << QByteArray("[Printer:Kitchen]\nLanguage=epl\nDpi=203.5\nWidthDots=99999\nFeedMm=-1\nCut=half\n"
                          "Drawer=yes\n")
            << settingsOf("Kitchen", pdf, 203, 576, TPaperCut::Partial, false)
            << QStringList{"[Printer:Kitchen] Language=\"epl\" is not pdf, escpos, zpl or tspl; pdf is used",
                           "[Printer:Kitchen] Dpi=\"203.5\" is not a number from 100 to 600; 203 is used",
                           "[Printer:Kitchen] WidthDots=\"99999\" is not a number from 8 to 4096; 576 is used",
                           "[Printer:Kitchen] FeedMm=\"-1\" is not a number from 0 to 50; 15 is used",
                           "[Printer:Kitchen] Cut=\"half\" is not none, full or partial; partial is used",
                           "[Printer:Kitchen] Drawer=\"yes\" is not 0 or 1; 0 is used"};
        TPrinterOutputSettings withFallback = settingsOf("Kitchen", pdf, 203, 576, TPaperCut::Partial, false);
        withFallback.fallback = QStringLiteral("Bar Printer");
        QTest::newRow("a fallback printer")
            << QByteArray("[Printer:Kitchen]\nFallback=Bar Printer ; when stopped\n") << withFallback << QStringList{};
        // Names are compared without letter case, so kitchen is the printer of this very section.
        // The fallback is dropped and reported, and the expected settings have none.
        QTest::newRow("itself as its fallback: none")
            << QByteArray("[Printer:Kitchen]\nFallback=kitchen\n")
            << settingsOf("Kitchen", pdf, 203, 576, TPaperCut::Partial, false)
            << QStringList{"[Printer:Kitchen] Fallback=\"kitchen\" is not another printer; none is used"};
        // 0 and 51 lie just outside their ranges and fall back to 203 and 15, while WidthDots=512
        // and the language stay as written.
        QTest::newRow("good keys kept beside a bad one")
            << QByteArray("[Printer:Kitchen]\nLanguage=escpos\nDpi=0\nWidthDots=512\nFeedMm=51\n")
            << settingsOf("Kitchen", escpos, 203, 512, TPaperCut::Partial, false)
            << QStringList{"[Printer:Kitchen] Dpi=\"0\" is not a number from 100 to 600; 203 is used",
                           "[Printer:Kitchen] FeedMm=\"51\" is not a number from 0 to 50; 15 is used"};
    }
    void readsLabelSections_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<TPrinterOutputSettings>("expected");
        QTest::addColumn<int>("darkness");   // the darkness sent
        QTest::addColumn<QStringList>("problems");

        TPrinterOutputSettings every = labelOf("Zebra", TOutputLanguage::Zpl, 300);
        every.label = TLabelSettings{.widthMm = 101.6,
                                     .lengthMm = 152.4,
                                     .media = TLabelMedia::Mark,
                                     .gapMm = 4.5,
                                     .offsetXMm = -1.5,
                                     .offsetYMm = 2,
                                     .darkness = 22,
                                     .speed = 6,
                                     .after = TLabelAfter::Cut,
                                     .rotate = 180,
                                     .compression = TLabelCompression::None,
                                     .invert = false,
                                     .copies = 3};
        // Fractions, signs and letter case are accepted: OffsetYMm=+2 reads as 2, OffsetXMm=-1.5
        // as -1.5 and Media=MARK as Mark. The darkness given, 22, is also the one sent.
        QTest::newRow("zpl, every key")
            << QByteArray("[Printer:Zebra]\nLanguage=zpl\nDpi=300\nLabelWidthMm=101.6\nLabelLengthMm=152.4 ; 6 in\n"
                          "Media=MARK\nGapMm=4.5\nOffsetXMm=-1.5\nOffsetYMm=+2\nDarkness=22\nSpeed=6\nAfter=cut\n"
                          "Rotate=180\nCopies=3\nCompression=none\n")
            << every << 22 << QStringList{};
        // The section names no darkness, so the settings keep the struct's default and
        // LabelDarknessOf picks the number by language: 15 for zpl here, 8 for tspl in the rows
        // below.
        QTest::newRow("zpl, defaults") << QByteArray("[Printer:Zebra]\nLanguage=zpl\n")
                                       << labelOf("Zebra", TOutputLanguage::Zpl, 203) << 15 << QStringList{};
        TPrinterOutputSettings continuous = labelOf("Tsc", TOutputLanguage::Tspl, 203);
        continuous.label.media = TLabelMedia::Continuous;
        continuous.label.invert = true;
        continuous.label.after = TLabelAfter::Peel;
        // LabelWidthMm=0 lies below the smallest width of 5 but is a valid value of its own, so no
        // problem is reported.
        QTest::newRow("tspl, continuous, inverted")
            << QByteArray("[Printer:Tsc]\nLanguage=tspl\nMedia=continuous\nInvert=1\nAfter=peel\nLabelWidthMm=0\n")
            << continuous << 8 << QStringList{};
        // Some limits depend on the language: darkness 16 is too high for tspl, while zpl takes 22
        // above, and 250 dpi would do for a receipt printer but not for a label printer. A decimal
        // comma and an exponent are not read as numbers. The messages do not follow the lines of
        // the section: Copies is reported before Media, although it stands after it.
        QTest::newRow("each bad label key falls back alone")
            << QByteArray("[Printer:Tsc]\nLanguage=tspl\nDpi=250\nLabelWidthMm=3\nLabelLengthMm=1,5\nMedia=roll\n"
                          "GapMm=25\nOffsetXMm=11\nOffsetYMm=-2.5e1\nDarkness=16\nSpeed=0\nAfter=rewind\n"
                          "Rotate=90\nCopies=0\nCompression=lzw\nInvert=yes\n")
            << labelOf("Tsc", TOutputLanguage::Tspl, 203) << 8
            << QStringList{
                   "[Printer:Tsc] Dpi=\"250\" is not 203, 300 or 600 for a label printer; 203 is used",
                   "[Printer:Tsc] LabelWidthMm=\"3\" is not 0 or a number of millimetres from 5 to 250; 0 is used",
                   "[Printer:Tsc] LabelLengthMm=\"1,5\" is not 0 or a number of millimetres from 5 to 1000; 0 is used",
                   "[Printer:Tsc] GapMm=\"25\" is not a number of millimetres from 0 to 20; 3 is used",
                   "[Printer:Tsc] OffsetXMm=\"11\" is not a number of millimetres from -10 to 10; 0 is used",
                   "[Printer:Tsc] OffsetYMm=\"-2.5e1\" is not a number of millimetres from -10 to 10; 0 is used",
                   "[Printer:Tsc] Darkness=\"16\" is not a number from 0 to 15; 8 is used",
                   "[Printer:Tsc] Speed=\"0\" is not a number from 1 to 14; 4 is used",
                   "[Printer:Tsc] Copies=\"0\" is not a number from 1 to 9999; 1 is used",
                   "[Printer:Tsc] Media=\"roll\" is not gap, mark or continuous; gap is used",
                   "[Printer:Tsc] After=\"rewind\" is not tear, cut or peel; tear is used",
                   "[Printer:Tsc] Compression=\"lzw\" is not z64 or none; z64 is used",
                   "[Printer:Tsc] Rotate=\"90\" is not 0 or 180; 0 is used",
                   "[Printer:Tsc] Invert=\"yes\" is not 0 or 1; 0 is used"};
        // A receipt printer's section may keep label keys from an earlier setting: they are not read.
        QTest::newRow("label keys of an escpos printer are not read")
            << QByteArray("[Printer:Kitchen]\nLanguage=escpos\nDpi=180\nDarkness=99\nMedia=roll\n")
            << labelOf("Kitchen", TOutputLanguage::EscPos, 180) << 15 << QStringList{};
    }
    // Reads the row's section and compares messages, settings and resolved darkness, then writes
    // the expected settings to a second file and reads them back, so that reader and writer are
    // held to the same format.
    void readsLabelSections()
    {
        QFETCH(QByteArray, ini);
        QFETCH(TPrinterOutputSettings, expected);
        QFETCH(int, darkness);
        QFETCH(QStringList, problems);
        const QString path = m_dir.filePath(QStringLiteral("label.ini"));
        writeText(path, ini);
        QStringList found;
        const QList<TPrinterOutputSettings> all = ReadPrinterOutputSettings(path, &found);
        QCOMPARE(found, problems);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first(), expected);
        QCOMPARE(LabelDarknessOf(all.first()), darkness);

        // What is written reads back the same, the darkness as sent.
        TPrinterOutputSettings written = expected;
        // The resolved darkness is put in before writing, so the file holds a plain number. For
        // the row with zpl defaults that is 15, and 15 is what must be read back.
        written.label.darkness = LabelDarknessOf(expected);
        const QString copy = m_dir.filePath(QStringLiteral("label-written.ini"));
        // Writing keeps the other sections of an existing file. Without this removal the Zebra
        // section of an earlier row would still be there beside Tsc, and the size checked below
        // would be 2.
        QFile::remove(copy);
        QVERIFY(WritePrinterOutputSettings(copy, written));
        const QList<TPrinterOutputSettings> back = ReadPrinterOutputSettings(copy, &found);
        QCOMPARE(back.size(), 1);
        // Label keys are not read for an escpos printer, so the darkness put in above cannot be
        // expected back. For that row only the number of sections is checked.
        if (IsLabelLanguage(expected.language))
            QCOMPARE(back.first(), written);
    }

    // QtTest pairs this slot with readsSections_data by name, so the label slots standing between
    // them do not matter.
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
        // Both values looked up differ from the defaults, pdf and 203. A name that was not found
        // would return those defaults and fail here.
        QCOMPARE(PrinterOutputSettingsFor(all, QStringLiteral("KITCHEN")).language, TOutputLanguage::EscPos);
        QCOMPARE(PrinterOutputSettingsFor(all, QStringLiteral("bar")).dpi, 300);
        // A printer without a section prints as today.
        const TPrinterOutputSettings other = PrinterOutputSettingsFor(all, QStringLiteral("Office"));
        // The defaults returned for an unlisted printer carry the name that was asked for.
        QCOMPARE(other, settingsOf("Office", TOutputLanguage::Pdf, 203, 576, TPaperCut::Partial, false));
    }

    void writesOneSectionKeepingTheRest()
    {
        const QString path = m_dir.filePath(QStringLiteral("config.ini"));
        // The section to be updated is spelled differently from the printer, holds a key that is
        // not a printer setting, and has a section after it. All of this has to survive the two
        // writes below.
        writeText(path, "; settings\r\n[Main]\r\nServerPort=9000\r\n\r\n[PRINTER:kitchen]\r\nDpi=180\r\n"
                        "Extra=kept\r\n\r\n[Queue]\r\nJobGapMs=100\r\n");
        // The new resolution equals the default, while the file says 180. A writer that merely
        // skipped default values would leave the old 180 in force.
        const TPrinterOutputSettings kitchen =
            settingsOf("Kitchen", TOutputLanguage::EscPos, 203, 384, TPaperCut::Full, true, 4);
        const TPrinterOutputSettings bar = settingsOf("Bar", TOutputLanguage::EscPos, 180, 576, TPaperCut::None, false);
        QVERIFY(WritePrinterOutputSettings(path, kitchen));
        // The file has no section for Bar, so this call has to add one, while the call before it
        // updates the section already there.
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
        // The section kept its own spelling, so the name read is kitchen. It is replaced here so
        // that the comparison is about the remaining fields.
        readKitchen.printerName = kitchen.printerName;
        QCOMPARE(readKitchen, kitchen);
        // The list follows the order of the file, and the added section comes after the one that
        // was there.
        QCOMPARE(all.at(1), bar);
    }

    void refusesToReplaceAnUnreadableFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("folder.ini"));
        // A folder with the file's name makes the path exist without being readable as a file.
        // Writing must then fail with a message, unlike for a path where nothing exists, which
        // gets a new file as in readsLabelSections.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.ini")));
        QString error;
        QVERIFY(!WritePrinterOutputSettings(
            path, settingsOf("Kitchen", TOutputLanguage::EscPos, 203, 576, TPaperCut::Full, false), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TstPrinterOutput)
#include "tst_printeroutput.moc"
