/*
 * Checks how the service reads and writes its text settings: strict integers, text lines, ini
 * files, typed config values with defaults, and the printer alias file. Qt Test calls each data
 * method first and then runs the test of the same name once per row. Most tests put exact bytes
 * into a temporary folder, call the reader or writer, and compare values or the bytes left on
 * disk. Writers are checked byte for byte because the byte order mark, CRLF line ends, comments
 * and foreign keys are part of what must survive. The folder is shared by all tests, so a test
 * that needs a file to be absent removes it or uses a name nothing creates.
 */
#include "format/IsInteger.h"
#include "service/core/IniFile.h"
#include "service/core/PrinterAliasFile.h"
#include "service/core/ServiceConfig.h"
#include "service/core/TextLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

// Lets the optional pair travel through a test data column, which stores values as QVariant. It
// has to stand at global scope, outside the unnamed namespace, because the macro specialises a Qt
// template.
Q_DECLARE_METATYPE(std::optional<TPrinterRelevance>)

namespace {

// Opens without text mode, so CR and LF arrive as they are on disk. The marker makes a failed open
// differ from an empty file in a comparison.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces the whole file, since WriteOnly truncates. The bytes go out unconverted, and the file
// closes on return, so the code under test sees all of them.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed check here leaves only this helper: the failure is recorded, but the calling test
    // carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The UTF-8 byte order mark. The ini and alias writers are expected to put it at the start of a
// file, even when the file they read had none.
const QByteArray kBom("\xEF\xBB\xBF");

// A numeric setting as the config reads it: its value (milliseconds for times) and why the
// stored text was not used, if it was not.
struct TNumericSetting
{
    // Also the name under which a data row lists an expected value, so it must match the spelling
    // used in the rows.
    const char* key;
    // In the unit the getter returns, not the one in the file: CupsTimeoutSec is 10 seconds in a
    // message and 10000 here.
    qint64 defaultValue;
    // A plain function pointer, so that getters returning different setting types fit into one
    // table.
    std::pair<qint64, QString> (*read)(const TServiceConfig&);
};
// Takes the getter as a template argument, so every getter yields an ordinary function with the
// signature the table needs. The inner parentheses are required because a call binds tighter than
// the member pointer operator.
template <auto Getter>
std::pair<qint64, QString> Pause(const TServiceConfig& config)
{
    const TPauseSetting setting = (config.*Getter)();
    return {setting.ms, setting.problem};
}
// The counterpart for settings that return a count or size in value instead of a time in ms.
template <auto Getter>
std::pair<qint64, QString> Limit(const TServiceConfig& config)
{
    const TLimitSetting setting = (config.*Getter)();
    return {setting.value, setting.problem};
}
// The order matters: numericSettings collects problem texts in this order and compares them as a
// list. A setting added here is then checked against its default in every row, including rows that
// never mention it.
const TNumericSetting kNumeric[] = {
    {"JobGapMs", 500, Pause<&TServiceConfig::jobGapMs>},
    {"ReceiptPauseMs", 0, Pause<&TServiceConfig::receiptPauseMs>},
    {"CupsTimeoutSec", 10000, Pause<&TServiceConfig::cupsTimeoutMs>},
    {"PictureTimeoutSec", 30000, Pause<&TServiceConfig::pictureTimeoutMs>},
    {"MaxPageDots", 150000000, Limit<&TServiceConfig::maxPageDots>},
    {"MaxTicketLengthMm", 3000, Limit<&TServiceConfig::maxTicketLengthMm>},
    {"MaxQueuedBytes", 268435456, Limit<&TServiceConfig::maxQueuedBytes>},
    {"AskTimeoutSec", 60000, Pause<&TServiceConfig::askTimeoutMs>},
    {"KeepDays", 7, Limit<&TServiceConfig::keepDays>},
    {"MaxJournalMB", 64, Limit<&TServiceConfig::maxJournalMB>},
};

}   // namespace

// Private slots are the test functions Qt Test finds through the meta-object, so a helper that is
// not a test must stay outside that section, as path does.
class TstConfigFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Files stay in the folder from one row and one test to the next, until the test object is
    // destroyed.
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    // The rows sit on both sides of each 32-bit limit and list near-numbers that a lenient parser
    // might take. The value column is only used for rows that pass.
    void isInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<int>("value");

        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("one past largest") << "2147483648" << false << 0;
        QTest::newRow("smallest") << "-2147483648" << true << int(INT32_MIN);
        QTest::newRow("one past smallest") << "-2147483649" << false << 0;
        QTest::newRow("plus sign") << "+5" << true << 5;
        // Leading zeros do not switch to octal: the text is read as decimal 8918.
        QTest::newRow("leading zeros") << "0008918" << true << 8918;
        QTest::newRow("many digits") << "99999999999999999999999" << false << 0;
        QTest::newRow("leading blank") << " 5" << false << 0;
        QTest::newRow("trailing blank") << "5 " << false << 0;
        QTest::newRow("exponent") << "1e3" << false << 0;
        QTest::newRow("fraction") << "8918.0" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("two signs") << "+-1" << false << 0;
        QTest::newRow("hexadecimal") << "0x10" << false << 0;
        // These characters count as digits in Unicode, yet only ASCII digits are accepted.
        QTest::newRow("full-width digits") << QString::fromUtf8("８９１８") << false << 0;
    }
    void isInteger()
    {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QFETCH(int, value);
        // No row expects -7, so a write to the output on failure would show.
        qint32 actual = -7;
        QCOMPARE(IsInteger(text, &actual), passes);
        // The output pointer may be left out, and the verdict must be the same without it.
        QCOMPARE(IsInteger(text), passes);
        if (passes)
            QCOMPARE(actual, value);
        else
            QCOMPARE(actual, -7);   // a failed test leaves the output alone
        // 42 is no row's expected value, so getting it proves the fallback was taken.
        QCOMPARE(IntegerOr(text, 42), passes ? value : 42);
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CRLF with BOM") << kBom + "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("LF, last line unended") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        // CRLF is one line end, while a lone CR or LF is one too. So CRLF ends "a", LF ends an
        // empty line, CR ends "b", CRLF ends another empty line, and "c" ends with the file.
        QTest::newRow("mixed, empty lines kept") << QByteArray("a\r\n\nb\r\r\nc") << QStringList{"a", "", "b", "", "c"};
        // Gives no lines at all, not one empty line.
        QTest::newRow("BOM only") << kBom << QStringList{};
        QTest::newRow("UTF-8 text") << kBom + QByteArray("收银台=打印机\r\n")
                                    << QStringList{QString::fromUtf8("收银台=打印机")};
        // The mark is dropped only at the very start. Later on it stays in the line as the
        // character U+FEFF.
        QTest::newRow("BOM not at the start is text")
            << QByteArray("a\n") + kBom << QStringList{"a", QString(QChar(0xFEFF))};
    }
    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        const QString file = path("lines.txt");
        writeBytes(file, bytes);
        // Preloaded so that a reader which appended to the list, instead of replacing it, would
        // fail.
        QStringList read{"stale"};
        QCOMPARE(ReadTextLines(file, read), TReadResult::Read);
        QCOMPARE(read, lines);
    }

    // A missing file has a result of its own, and the caller's list is emptied so that old lines
    // cannot be taken for the file's content.
    void missingFileHasNoLines()
    {
        QStringList read{"stale"};
        QCOMPARE(ReadTextLines(path("absent.txt"), read), TReadResult::Missing);
        QVERIFY(read.isEmpty());
    }

    // Edits a file with mixed line ends, a comment, a foreign section and an unended last line,
    // and then compares the complete result.
    void iniRoundTripKeepsEverythingElse()
    {
        const QString file = path("roundtrip.ini");
        writeBytes(file, kBom + "; written by hand\r\n"
                                "[Other]\r\n"
                                "Key = some value\r\n"
                                "\r\n"
                                "[main]\r\n"
                                "serverport=9000\r\n"
                                "# keep me\r\n"
                                "Language=3\r\n"
                                "\r\n"
                                "[Tail]\n"
                                "x=1");
        TIniFile ini(file);
        // Section and key names match without regard to case: Main finds [main], and ServerPort
        // finds serverport.
        QCOMPARE(ini.ReadString("Main", "ServerPort", "8918"), QStringLiteral("9000"));
        QCOMPARE(ini.ReadString("OTHER", "key", ""), QStringLiteral("some value"));
        // Replaces only the value. The key keeps the spelling it has in the file, so the result is
        // serverport=9100.
        ini.WriteString("Main", "ServerPort", "9100");
        // A new key goes after the last key of its section and before the blank line that follows,
        // so the gap to [Tail] is kept.
        ini.WriteString("Main", "AutoRun", "1");
        // A new section goes to the end of the file, set off by one blank line.
        ini.WriteString("New", "A", "b");
        QVERIFY(ini.UpdateFile());
        // Every line comes out with CRLF, also the one that had a bare LF, and the unended x=1
        // gains a line end.
        QCOMPARE(readBytes(file), kBom + "; written by hand\r\n"
                                         "[Other]\r\n"
                                         "Key = some value\r\n"
                                         "\r\n"
                                         "[main]\r\n"
                                         "serverport=9100\r\n"
                                         "# keep me\r\n"
                                         "Language=3\r\n"
                                         "AutoRun=1\r\n"
                                         "\r\n"
                                         "[Tail]\r\n"
                                         "x=1\r\n"
                                         "\r\n"
                                         "[New]\r\n"
                                         "A=b\r\n");
        // A second object reads what the first wrote.
        const TIniFile again(file);
        QCOMPARE(again.ReadString("MAIN", "autorun", ""), QStringLiteral("1"));
        QCOMPARE(again.ReadString("new", "a", ""), QStringLiteral("b"));
    }

    void iniReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("blanks around names and value") << QByteArray(" [ Main ] \n  Language = 4 \n") << "Main"
                                                       << "Language"
                                                       << "4";
        QTest::newRow("value keeps its inner equals") << QByteArray("[Main]\nKey=a=b\n") << "Main"
                                                      << "Key"
                                                      << "a=b";
        // A key that is present but empty gives an empty string. The default stands in only for an
        // absent key.
        QTest::newRow("empty value is not the default") << QByteArray("[Main]\nKey=\n") << "Main"
                                                        << "Key"
                                                        << "";
        QTest::newRow("comment is no key") << QByteArray("[Main]\n;Key=1\n") << "Main"
                                           << "Key"
                                           << "default";
        QTest::newRow("key of another section") << QByteArray("[A]\nKey=1\n[Main]\n") << "Main"
                                                << "Key"
                                                << "default";
        QTest::newRow("key before any section") << QByteArray("Key=1\n[Main]\n") << "Main"
                                                << "Key"
                                                << "default";
        // The two spellings are the same key, and the first one in the file wins.
        QTest::newRow("first of duplicate keys") << QByteArray("[Main]\nKey=1\nkey=2\n") << "Main"
                                                 << "Key"
                                                 << "1";
        // Section names are compared whole, so [Mainly] does not answer for Main.
        QTest::newRow("missing section") << QByteArray("[Mainly]\nKey=1\n") << "Main"
                                         << "Key"
                                         << "default";
        // The mark comes directly before the bracket, so it has to be stripped before [Main] can
        // be recognised.
        QTest::newRow("UTF-8 value") << kBom + QByteArray("[Main]\nName=打印\n") << "Main"
                                     << "Name" << QString::fromUtf8("打印");

        // Comments after a value: a ";" after a blank starts one, any other ";" is text.
        const auto row = [](const char* name, const char* bytes, const char* key, const QString& expected) {
            QTest::newRow(name) << QByteArray(bytes) << "Security" << key << expected;
        };
        row("comment after a blank", "[Security]\nUnknownOrigins=deny ; set by IT\n", "UnknownOrigins", "deny");
        row("comment after a tab", "[Security]\nUnknownOrigins=deny\t;set by IT\n", "UnknownOrigins", "deny");
        row("comment after several blanks", "[Security]\nK=a b   ;  c ; d\n", "K", "a b");
        row("semicolon inside a value", "[Security]\nK=Kitchen;2\n", "K", "Kitchen;2");
        // No blank stands before the semicolon, so it belongs to the value. The next row has one,
        // and its value is therefore empty.
        row("semicolon right after the equals sign", "[Security]\nK=;x\n", "K", ";x");
        row("value of a comment only", "[Security]\nK= ; nothing yet\n", "K", "");
        row("path with a semicolon", "[Security]\nK=/srv/a;b/pdf\n", "K", "/srv/a;b/pdf");
        row("hash after a blank is text", "[Security]\nK=a #b\n", "K", "a #b");
        // Blanks around the quoted text are dropped and those inside are kept. The semicolon
        // inside does not start a comment, but the one after the closing quote does.
        row("quoted value keeps blanks and semicolons", "[Security]\nK= \" /srv/a ;b \"  ; the share\n", "K",
            " /srv/a ;b ");
        // After a closing quote the semicolon needs no blank before it.
        row("comment right after the closing quote", "[Security]\nK=\"x\";c\n", "K", "x");
        // Only the outermost quotes are removed, so inner ones need no escaping.
        row("quoted value holding quotes", "[Security]\nK=\"say \"hi\"\"\n", "K", "say \"hi\"");
        row("unclosed quote is text", "[Security]\nK=\"abc\n", "K", "\"abc");
        // Quotes are removed only if nothing but a comment follows the closing one. Otherwise the
        // value is plain text, with its quotes kept.
        row("text after the closing quote: no quoting", "[Security]\nK=\"a\" b\n", "K", "\"a\" b");
        row("comment after a section line", "[Security] ; who may print\nK=1\n", "K", "1");
        // A section written twice is one section, read in file order; a key counts where it
        // first appears.
        row("key of a second part", "[Security]\nA=1\n[Main]\nK=0\n[security]\nK=2\n", "K", "2");
        row("first of a key in two parts", "[Security]\nK=1\n[Main]\nX=0\n[Security]\nK=2\n", "K", "1");
        row("first of a key in one part", "[Security]\nK=1\nK=2\n", "K", "1");
    }
    void iniReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QString file = path("reading.ini");
        writeBytes(file, bytes);
        // The fallback is a word no file in the rows contains, which keeps an absent key apart
        // from an empty value.
        QCOMPARE(TIniFile(file).ReadString(section, key, "default"), expected);
    }

    // Repeated sections are listed once, under the spelling and at the place of their first
    // appearance. Keys of a later part can still be read, as C=3 under [MAIN] shows.
    void iniSectionNamesOnceInFileOrder()
    {
        const QString file = path("sections.ini");
        writeBytes(file, "[Main]\nA=1\n[Printer:Kitchen]\nB=2\n[MAIN]\nC=3\n[printer:kitchen]\n[Security]\n");
        const TIniFile ini(file);
        QCOMPARE(ini.sectionNames(), (QStringList{"Main", "Printer:Kitchen", "Security"}));
        QCOMPARE(ini.ReadString("main", "c", ""), QStringLiteral("3"));
    }

    // A write keeps the comment after the old value, puts a new key into the first part of a
    // section written twice, and quotes a value that would otherwise read back shorter.
    void iniWritesKeepCommentsAndQuote()
    {
        const QString file = path("comments.ini");
        // Starts without a byte order mark, and has [Security] in two parts with [Main] between
        // them.
        writeBytes(file, "[Security]\r\n"
                         "UnknownOrigins=ask ; set by IT\r\n"
                         "Quoted=\"a ;b\";kept\r\n"
                         "[Main]\r\n"
                         "X=1\r\n"
                         "[Security]\r\n"
                         "Later=2\r\n");
        TIniFile ini(file);
        QVERIFY(ini.WriteString("Security", "UnknownOrigins", "deny"));
        // The comment stood right after the closing quote. Once the value has no quotes, a blank
        // must go before the semicolon, or the line would read back as "plain;kept".
        QVERIFY(ini.WriteString("Security", "Quoted", "plain"));
        // This key exists in the second part, so it is changed there and not added to the first.
        QVERIFY(ini.WriteString("Security", "Later", "3"));
        // The blank and semicolon inside would start a comment when read, so the writer has to
        // quote the value.
        QVERIFY(ini.WriteString("Security", "PdfDir", "/srv/a ;b"));
        // Reading strips one outer pair of quotes, so a value that has its own gets a second pair
        // and comes back whole.
        QVERIFY(ini.WriteString("Security", "Quote", "\"x\""));
        // Nothing can hold a quotation mark before a comment: written as it is, and said so.
        QVERIFY(!ini.WriteString("Security", "Lost", "a\" ;b"));
        // The false result for Lost does not block saving: its line is written with the others.
        QVERIFY(ini.UpdateFile());
        QCOMPARE(readBytes(file), kBom + "[Security]\r\n"
                                         "UnknownOrigins=deny ; set by IT\r\n"
                                         "Quoted=plain ;kept\r\n"
                                         "PdfDir=\"/srv/a ;b\"\r\n"
                                         "Quote=\"\"x\"\"\r\n"
                                         "Lost=a\" ;b\r\n"
                                         "[Main]\r\n"
                                         "X=1\r\n"
                                         "[Security]\r\n"
                                         "Later=3\r\n");
        const TIniFile again(file);
        // The first element is spelled out as a pair so that the type of the braced list can be
        // deduced. Lost is left out, because its text after the blank would be read as a comment.
        for (const auto& [key, value] : {std::pair{"UnknownOrigins", "deny"},
                                         {"Quoted", "plain"},
                                         {"Later", "3"},
                                         {"PdfDir", "/srv/a ;b"},
                                         {"Quote", "\"x\""}})
            QCOMPARE(again.ReadString("Security", key, "<absent>"), QString::fromUtf8(value));
    }

    // A file that does not exist is no error: it reads as empty, gives defaults, and comes into
    // being with the first UpdateFile.
    void iniMissingFileIsCreated()
    {
        const QString file = path("created.ini");
        QFile::remove(file);
        TIniFile ini(file);
        QVERIFY(ini.errorString().isEmpty());
        QVERIFY(!ini.SectionExists("Main"));
        QCOMPARE(ini.ReadString("Main", "Language", "1"), QStringLiteral("1"));
        ini.WriteString("Main", "Language", "3");
        QVERIFY(ini.UpdateFile());
        QCOMPARE(readBytes(file), kBom + "[Main]\r\nLanguage=3\r\n");
    }

    // A value holding line breaks must stay on one line, or it could bring in sections and keys of
    // its own.
    void iniLineBreaksCannotAddLines()
    {
        const QString file = path("breaks.ini");
        QFile::remove(file);
        TIniFile ini(file);
        ini.WriteString("Main", "ServerPort", "1\r\n[Evil]\nAutoRun=1");
        QVERIFY(ini.UpdateFile());
        const TIniFile again(file);
        QVERIFY(!again.SectionExists("Evil"));
        QVERIFY(!again.ValueExists("Main", "AutoRun"));
        // Exactly the section line and the key line, whatever the breaks were turned into.
        QCOMPARE(again.lines().size(), 2);
    }

    // A file that exists but cannot be read must not be replaced by the few keys written.
    void iniUnreadableFileIsNotOverwritten()
    {
        const QString file = path("folder.ini");
        // A folder in the file's place exists but cannot be read as a file, which gives the same
        // read failure on any system and for any user.
        QVERIFY(QDir().mkpath(file));
        // The temporary QFile closes at the end of the statement and leaves an empty file behind.
        // It shows later whether the folder was touched.
        QVERIFY(QFile(file + "/inside").open(QIODevice::WriteOnly));
        TIniFile ini(file);
        QVERIFY(!ini.errorString().isEmpty());
        ini.WriteString("Main", "Language", "2");
        // The read error from the constructor must still count here, after a successful-looking
        // change in memory.
        QVERIFY(!ini.UpdateFile());
        QVERIFY(!ini.errorString().isEmpty());
        QVERIFY(QFileInfo(file + "/inside").exists());
    }

    // The parent folder does not exist, so saving cannot succeed. The failure has to show both in
    // the result and in the error text.
    void iniWriteFailureIsReported()
    {
        TIniFile ini(path("no/such/folder/config.ini"));
        ini.WriteString("Main", "Language", "2");
        QVERIFY(!ini.UpdateFile());
        QVERIFY(!ini.errorString().isEmpty());
    }

    void configValues_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("portText");
        QTest::addColumn<bool>("autoRun");
        QTest::addColumn<bool>("autoStart");
        QTest::addColumn<int>("language");

        // Empty bytes stand for no file at all, as configValues then writes none.
        QTest::newRow("no file") << QByteArray() << 8918 << "8918" << false << false << 1;
        QTest::newRow("all set") << QByteArray("[Main]\nServerPort=9000\nAutoRun=1\nAutoStart=1\nLanguage=6\n") << 9000
                                 << "9000" << true << true << 6;
        // An unusable port falls back in both forms: the number and the text become 8918.
        QTest::newRow("bad numbers fall back")
            << QByteArray("[Main]\nServerPort=9000.5\nLanguage=de\n") << 8918 << "8918" << false << false << 1;
        QTest::newRow("blank makes a port fail")
            << QByteArray("[Main]\nServerPort=9000 x\n") << 8918 << "8918" << false << false << 1;
        // Any 32-bit integer is accepted as it is, so a caller can get a port above 65535.
        QTest::newRow("port is not range-tested")
            << QByteArray("[Main]\nServerPort=70000\n") << 70000 << "70000" << false << false << 1;
        // The text form keeps the sign and zeros of the file while the number is 900.
        QTest::newRow("port text as stored")
            << QByteArray("[Main]\nServerPort=+0900\n") << 900 << "+0900" << false << false << 1;
        // Flags compare text, not numbers: "01" would parse as 1 but leaves the flag off.
        QTest::newRow("flags only for exactly 1")
            << QByteArray("[Main]\nAutoRun=true\nAutoStart=01\n") << 8918 << "8918" << false << false << 1;
        QTest::newRow("language outside 1..7 kept")
            << QByteArray("[Main]\nLanguage=8\n") << 8918 << "8918" << false << false << 8;
    }
    void configValues()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, port);
        QFETCH(QString, portText);
        QFETCH(bool, autoRun);
        QFETCH(bool, autoStart);
        QFETCH(int, language);
        const QString file = path("config.ini");
        // Drops the file of the previous row, so that a row without bytes really runs without one.
        QFile::remove(file);
        if (!bytes.isEmpty())
            writeBytes(file, bytes);
        const TServiceConfig config(file);
        QCOMPARE(config.serverPort(), port);
        QCOMPARE(config.serverPortText(), portText);
        QCOMPARE(config.autoRun(), autoRun);
        QCOMPARE(config.autoStart(), autoStart);
        QCOMPARE(config.language(), language);
        // The free functions must agree with the object for the same file, fallbacks included.
        QCOMPARE(ReadServerPort(file), port);
        QCOMPARE(ReadLanguage(file), language);
        QCOMPARE(ReadAutoRun(file), autoRun);
        QCOMPARE(ReadAutoStart(file), autoStart);
    }

    void configWritesKeepOtherKeys()
    {
        const QString file = path("config-write.ini");
        writeBytes(file, "[Main]\nServerPort=9000\n[Mine]\nColour=blue\n");
        // Writes straight to disk, so the reads after it see 6 without any save.
        QVERIFY(WriteLanguage(6, file));
        QCOMPARE(ReadLanguage(file), 6);
        QCOMPARE(ReadServerPort(file), 9000);
        QCOMPARE(TIniFile(file).ReadString("Mine", "Colour", ""), QStringLiteral("blue"));

        TServiceConfig config(file);
        // The setters change only the object in memory, and the file keeps its old content until
        // save.
        config.setAutoRun(true);
        config.setAutoStart(false);
        config.setServerPortText("9100");
        QCOMPARE(ReadAutoRun(file), false);   // nothing written before save()
        QVERIFY(config.save());
        // The port is replaced in place, and the other keys follow in the order they were first
        // written. A flag set to false is stored as 0 and not removed.
        QCOMPARE(readBytes(file), kBom + "[Main]\r\nServerPort=9100\r\nLanguage=6\r\nAutoRun=1\r\nAutoStart=0\r\n"
                                         "[Mine]\r\nColour=blue\r\n");
    }

    // Every numeric setting with a range, each row read whole: the keys a row does not name keep
    // their defaults, and problems holds what each unusable key says, in the order of kNumeric.
    void numericSettings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariantMap>("values");   // the keys that do not read as their default
        QTest::addColumn<QStringList>("problems");

        // With both defaults left empty, a row claims that every setting has its default and that
        // nothing is reported.
        const auto row = [](const char* name, const char* bytes, QVariantMap values = {}, QStringList problems = {}) {
            QTest::newRow(name) << QByteArray(bytes) << values << problems;
        };
        row("no file", "");

        row("pauses set", "[Queue]\nJobGapMs=120\nReceiptPauseMs=100\n", {{"JobGapMs", 120}, {"ReceiptPauseMs", 100}});
        row("no pause is allowed", "[Queue]\nJobGapMs=0\n", {{"JobGapMs", 0}});
        row("a minute is the longest pause", "[Queue]\nJobGapMs=60000\n", {{"JobGapMs", 60000}});
        row("pause not a number", "[Queue]\nJobGapMs=abc\n", {},
            {"[Queue] JobGapMs=abc is not a number of milliseconds from 0 to 60000; 500 is used"});
        row("negative pause", "[Queue]\nJobGapMs=-5\n", {},
            {"[Queue] JobGapMs=-5 is not a number of milliseconds from 0 to 60000; 500 is used"});
        row("pause above a minute", "[Queue]\nJobGapMs=60001\n", {},
            {"[Queue] JobGapMs=60001 is not a number of milliseconds from 0 to 60000; 500 is used"});
        // An empty value counts as unusable and is reported, while a missing key takes the default
        // silently.
        row("empty pause", "[Queue]\nJobGapMs=\n", {},
            {"[Queue] JobGapMs= is not a number of milliseconds from 0 to 60000; 500 is used"});

        // The file holds seconds and the getters return milliseconds, so 3 becomes 3000. Problem
        // texts stay in the unit of the file.
        row("time-outs set", "[Limits]\nCupsTimeoutSec=3\nPictureTimeoutSec=45\n",
            {{"CupsTimeoutSec", 3000}, {"PictureTimeoutSec", 45000}});
        row("ten minutes is the longest time-out", "[Limits]\nCupsTimeoutSec=600\n", {{"CupsTimeoutSec", 600000}});
        // Zero is refused here although a pause may be 0, since the ranges differ per key.
        row("no time-out would fail every job", "[Limits]\nCupsTimeoutSec=0\n", {},
            {"[Limits] CupsTimeoutSec=0 is not a number of seconds from 1 to 600; 10 is used"});
        row("time-out above ten minutes", "[Limits]\nCupsTimeoutSec=601\n", {},
            {"[Limits] CupsTimeoutSec=601 is not a number of seconds from 1 to 600; 10 is used"});
        row("time-out with a fraction", "[Limits]\nCupsTimeoutSec=2.5\n", {},
            {"[Limits] CupsTimeoutSec=2.5 is not a number of seconds from 1 to 600; 10 is used"});

        row("retention set", "[Jobs]\nKeepDays=30\nMaxJournalMB=8\n", {{"KeepDays", 30}, {"MaxJournalMB", 8}});
        row("zero days would forget ids at once", "[Jobs]\nKeepDays=0\n", {},
            {"[Jobs] KeepDays=0 is not a number of days from 1 to 3650; 7 is used"});
        row("journal size not a number", "[Jobs]\nMaxJournalMB=lots\n", {},
            {"[Jobs] MaxJournalMB=lots is not a number of megabytes from 1 to 65536; 64 is used"});

        row("queue budget and question time set", "[Limits]\nMaxQueuedBytes=1048576\n[Security]\nAskTimeoutSec=5\n",
            {{"MaxQueuedBytes", 1048576}, {"AskTimeoutSec", 5000}});
        // One byte below the lower limit of 1048576. The upper limit, 68719476736, does not fit
        // into 32 bits, which is why the table holds 64-bit values.
        row("queue budget below one MiB", "[Limits]\nMaxQueuedBytes=1048575\n", {},
            {"[Limits] MaxQueuedBytes=1048575 is not a number of bytes from 1048576 to 68719476736; 268435456 is "
             "used"});
        row("queue budget not a number", "[Limits]\nMaxQueuedBytes=256MB\n", {},
            {"[Limits] MaxQueuedBytes=256MB is not a number of bytes from 1048576 to 68719476736; 268435456 is "
             "used"});
        row("no time to answer", "[Security]\nAskTimeoutSec=0\n", {},
            {"[Security] AskTimeoutSec=0 is not a number of seconds from 1 to 600; 60 is used"});

        row("page budget set", "[Limits]\nMaxPageDots=20000000\nMaxTicketLengthMm=1500\n",
            {{"MaxPageDots", 20000000}, {"MaxTicketLengthMm", 1500}});
        // Takes the top of one range and the bottom of the other, so both kinds of limit are shown
        // to be inclusive.
        row("the ends of the page budget's ranges", "[Limits]\nMaxPageDots=1000000000\nMaxTicketLengthMm=100\n",
            {{"MaxPageDots", 1000000000}, {"MaxTicketLengthMm", 100}});
        row("too few dots", "[Limits]\nMaxPageDots=999999\n", {},
            {"[Limits] MaxPageDots=999999 is not a number of dots from 1000000 to 1000000000; 150000000 is used"});
        row("dots not a number", "[Limits]\nMaxPageDots=1 m2\n", {},
            {"[Limits] MaxPageDots=1 m2 is not a number of dots from 1000000 to 1000000000; 150000000 is used"});
        row("ticket beyond ten metres", "[Limits]\nMaxTicketLengthMm=10001\n", {},
            {"[Limits] MaxTicketLengthMm=10001 is not a number of millimetres from 100 to 10000; 3000 is used"});
        row("ticket length with a fraction", "[Limits]\nMaxTicketLengthMm=2000.5\n", {},
            {"[Limits] MaxTicketLengthMm=2000.5 is not a number of millimetres from 100 to 10000; 3000 is used"});
        row("empty ticket length", "[Limits]\nMaxTicketLengthMm=\n", {},
            {"[Limits] MaxTicketLengthMm= is not a number of millimetres from 100 to 10000; 3000 is used"});
        // The Queue text comes first because JobGapMs stands before KeepDays in kNumeric.
        row("two unusable keys say both", "[Queue]\nJobGapMs=x\n[Jobs]\nKeepDays=x\n", {},
            {"[Queue] JobGapMs=x is not a number of milliseconds from 0 to 60000; 500 is used",
             "[Jobs] KeepDays=x is not a number of days from 1 to 3650; 7 is used"});
    }
    void numericSettings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVariantMap, values);
        QFETCH(QStringList, problems);
        const QString file = path("numbers.ini");
        QFile::remove(file);
        if (!bytes.isEmpty())
            writeBytes(file, bytes);
        const TServiceConfig config(file);
        QStringList said;
        for (const TNumericSetting& setting : kNumeric) {
            const auto [value, problem] = setting.read(config);
            // A key the row does not name is compared with its default, so each row also proves
            // that its settings do not disturb the others.
            QCOMPARE(value, values.value(setting.key, setting.defaultValue).toLongLong());
            if (!problem.isEmpty())
                said << problem;
        }
        QCOMPARE(said, problems);
        // Guards the rows themselves: a misspelled key in values would never be looked up above
        // and would pass unnoticed.
        for (const QString& key : values.keys())
            QVERIFY2(std::any_of(std::begin(kNumeric), std::end(kNumeric),
                                 [&](const TNumericSetting& setting) { return key == setting.key; }),
                     qPrintable(key));
    }

    void localPictureFolders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing") << QByteArray() << false << QStringList{} << "";
        // An empty list counts as not set, the same as no key at all, and is not reported.
        QTest::newRow("empty") << QByteArray("[Security]\nLocalPictureFolders=\n") << false << QStringList{} << "";
        // Entries are separated by commas, and the blank after a comma is not part of the path.
        QTest::newRow("two folders") << QByteArray("[Security]\nLocalPictureFolders=/srv/logos, /home/shop/Pictures\n")
                                     << true << QStringList{"/srv/logos", "/home/shop/Pictures"} << "";
        // Set, so printing is limited even though no entry can be used.
        QTest::newRow("relative entry left out")
            << QByteArray("[Security]\nLocalPictureFolders=logos\n") << true << QStringList{}
            << "[Security] LocalPictureFolders: logos is no absolute folder path; left out";
    }
    void localPictureFolders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, set);
        QFETCH(QStringList, folders);
        QFETCH(QString, problem);
        const QString file = path("pictures.ini");
        QFile::remove(file);
        if (!bytes.isEmpty())
            writeBytes(file, bytes);
        // The config object is a temporary, so the setting is kept in a variable of its own for
        // the checks below.
        const TFolderListSetting setting = TServiceConfig(file).localPictureFolders();
        QCOMPARE(setting.set, set);
        QCOMPARE(setting.folders, folders);
        QCOMPARE(setting.problem, problem);
    }

    // The page budget: whole numbers in range, else the default and why.
    void pdfOutputDir()
    {
        const QString file = path("pdf.ini");
        QFile::remove(file);
        // Without a stored value the folder is "pdf" beside the config file.
        QCOMPARE(ReadPdfOutputDir(file), m_dir.path() + "/pdf");
        // The file was removed above, so this write also has to create it.
        QVERIFY(WriteConfigValue(ConfigKeys::PdfOutputDir, "/srv/pdf", file));
        QCOMPARE(ReadPdfOutputDir(file), QStringLiteral("/srv/pdf"));
    }

    void aliasLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<std::optional<TPrinterRelevance>>("pair");
        QTest::addColumn<QString>("alias");

        using P = TPrinterRelevance;
        QTest::newRow("pair") << "Counter=HP_LaserJet" << std::optional(P{"Counter", "HP_LaserJet"}) << "Counter";
        // Only the first equals sign separates, so a printer name may contain more of them.
        QTest::newRow("further equals belong to the name") << "A=B=C" << std::optional(P{"A", "B=C"}) << "A";
        QTest::newRow("nothing trimmed") << " A = B " << std::optional(P{" A ", " B "}) << " A ";
        QTest::newRow("starts with equals") << "=x" << std::optional<P>() << "";
        // A line without a printer name is no pair, yet its alias can still be read.
        QTest::newRow("ends with equals") << "x=" << std::optional<P>() << "x";
        QTest::newRow("equals alone") << "=" << std::optional<P>() << "";
        // A null alias means the line has no equals sign. The rows starting with one expect an
        // alias that is empty but not null.
        QTest::newRow("no equals") << "x" << std::optional<P>() << QString();
        QTest::newRow("empty line") << "" << std::optional<P>() << QString();
    }
    void aliasLine()
    {
        QFETCH(QString, line);
        QFETCH(std::optional<TPrinterRelevance>, pair);
        QFETCH(QString, alias);
        QCOMPARE(ParsePrinterRelevanceLine(line), pair);
        const QString actualAlias = PrinterRelevanceLineAlias(line);
        QCOMPARE(actualAlias, alias);
        // Needed on its own, because QCOMPARE takes a null and an empty QString as equal.
        QCOMPARE(actualAlias.isNull(), alias.isNull());
        // A parsed pair must build the same line again, which holds only because nothing is
        // trimmed: " A = B " comes back with its blanks.
        if (pair)
            QCOMPARE(PrinterRelevanceLine(pair->PrinterAlias, pair->PrinterName), line);
    }

    void aliasFile()
    {
        const QString file = path("printer.ini");
        // Mixes CRLF, LF and CR line ends, and puts an empty line and two unusable ones among
        // three usable pairs.
        writeBytes(file, kBom + "Counter=Printer One\r\n"
                                "\r\n"
                                "broken\n"
                                "Kitchen=Printer=Two\r"
                                "=x\n"
                                "Counter=Printer Three");
        const QList<TPrinterRelevance> pairs = ReadPrinterRelevances(file);
        // Unusable lines are skipped without stopping the read. The repeated alias Counter stays
        // in the list twice, in file order.
        const QList<TPrinterRelevance> expected{
            {"Counter", "Printer One"}, {"Kitchen", "Printer=Two"}, {"Counter", "Printer Three"}};
        QCOMPARE(pairs, expected);
        // The raw reader keeps all six lines, also the empty one and those that form no pair.
        QCOMPARE(ReadPrinterFileLines(file).size(), 6);

        // The given lines replace the whole file, so none of the old ones remain.
        QVERIFY(WritePrinterFileLines(file, {"A=B", QString::fromUtf8("收银=打印机")}));
        QCOMPARE(readBytes(file), kBom + "A=B\r\n" + QByteArray("收银=打印机\r\n"));
        // An empty list leaves a file holding only the byte order mark, which then reads as no
        // pairs.
        QVERIFY(WritePrinterFileLines(file, {}));
        QCOMPARE(readBytes(file), kBom);
        QVERIFY(ReadPrinterRelevances(file).isEmpty());
    }

    // A missing alias file means no aliases, so the error text stays empty and a caller need not
    // treat it as a failure.
    void aliasFileMissing()
    {
        QString error;
        QVERIFY(ReadPrinterRelevances(path("none.ini"), &error).isEmpty());
        QVERIFY(error.isEmpty());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// after it because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TstConfigFiles)
#include "tst_configfiles.moc"
