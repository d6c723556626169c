// The designer's translation files: the build's check (qvtscheck) refuses an unfinished, empty or
// missing translation and names the file, the line and the text; the real files pass it; and the
// running designer shows what each file says.

#include "designer/gui/Languages.h"
#include "designer/translations/TsFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// QV_SOURCE_DIR is a string literal set at compile time and joined to the path here, so the tests
// read the translation files in the source tree itself.
const QString kTranslations = QStringLiteral(QV_SOURCE_DIR "/designer/translations");

// A translation file of messages given as (source, the whole <translation> element).
QByteArray tsFile(const QString& language, const QList<std::pair<QString, QString>>& messages,
                  const QString& context = QStringLiteral("QvPrintDesigner"))
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                  "<TS version=\"2.1\" language=\"%1\">\n<context>\n<name>%2</name>\n")
                       .arg(language, context);
    // Source and translation go in as raw XML, so callers must write an ampersand as &amp;
    // themselves. Passing both strings to one arg call keeps a %1 inside a text from being
    // replaced.
    for (const auto& [source, translation] : messages)
        text += QStringLiteral("<message>\n<source>%1</source>\n%2\n</message>\n").arg(source, translation);
    return (text + QStringLiteral("</context>\n</TS>\n")).toUtf8();
}

struct CheckRun
{
    // Stays at -1 when the check did not finish or crashed, a value that no row expects, so such a
    // run cannot pass for a refusal.
    int exitCode = -1;
    QString errors;
};

// Hands the files over in the order given; both callers put the zh_CN file first.
CheckRun runCheck(const QStringList& files, const QString& output)
{
    QProcess check;
    check.start(QStringLiteral(QV_TSCHECK), QStringList{QStringLiteral("--texts"), output} + files);
    // A program that cannot be started also ends up here, not just one that runs longer than 30
    // seconds.
    if (!check.waitForFinished(30000))
        return {};
    // After a crash exitCode() means nothing, so the exit status is looked at first.
    return {check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1,
            QString::fromUtf8(check.readAllStandardError())};
}

}   // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls a _data slot before its namesake and then runs the namesake once for each row.
    void checkRefuses_data();
    void checkRefuses();
    void realFilesPass();
    void filesAndProgramAgree_data();
    void filesAndProgramAgree();
};

void TestTranslations::checkRefuses_data()
{
    // The first file is finished; the second, qvprintdesigner_de.ts, is the row's.
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("exitCode");
    // A fragment that must occur somewhere in the error output, not the whole of it; empty for the
    // row that passes.
    QTest::addColumn<QString>("error");
    // Escaped for the XML, while the expected errors show the text as parsed, with a bare
    // ampersand.
    const QString save = QStringLiteral("保存(&amp;S)");
    const QString quit = QStringLiteral("退出(&amp;Q)");
    QTest::newRow("finished") << tsFile("de", {{save, "<translation>&amp;Speichern</translation>"},
                                               {quit, "<translation>&amp;Beenden</translation>"}})
                              << 0 << QString();
    QTest::newRow("unfinished") << tsFile("de", {{save, "<translation>&amp;Speichern</translation>"},
                                                 {quit, "<translation type=\"unfinished\">&amp;Beenden</translation>"}})
                                << 1
                                << QStringLiteral("qvprintdesigner_de.ts:10: unfinished translation of \"退出(&Q)\"");
    // A message that is both unfinished and empty has to be reported as unfinished.
    QTest::newRow("unfinished and empty")
        << tsFile("de", {{save, "<translation>&amp;Speichern</translation>"},
                         {quit, "<translation type=\"unfinished\"></translation>"}})
        << 1 << QStringLiteral("qvprintdesigner_de.ts:10: unfinished translation of \"退出(&Q)\"");
    QTest::newRow("empty") << tsFile("de", {{save, "<translation> </translation>"},
                                            {quit, "<translation>&amp;Beenden</translation>"}})
                           << 1 << QStringLiteral("qvprintdesigner_de.ts:6: empty translation of \"保存(&S)\"");
    // There is no element to point at, so the error gives the file without a line number.
    QTest::newRow("text missing") << tsFile("de", {{save, "<translation>&amp;Speichern</translation>"}}) << 1
                                  << QStringLiteral("qvprintdesigner_de.ts: no translation of \"退出(&Q)\"");
    QTest::newRow("text of its own") << tsFile("de", {{save, "<translation>&amp;Speichern</translation>"},
                                                      {quit, "<translation>&amp;Beenden</translation>"},
                                                      {"关于", "<translation>Über</translation>"}})
                                     << 1 << QStringLiteral("qvprintdesigner_de.ts:14: \"关于\" is not in");
    QTest::newRow("translated twice") << tsFile("de", {{save, "<translation>&amp;Speichern</translation>"},
                                                       {quit, "<translation>&amp;Beenden</translation>"},
                                                       {quit, "<translation>B&amp;eenden</translation>"}})
                                      << 1
                                      << QStringLiteral("qvprintdesigner_de.ts:14: \"退出(&Q)\" is translated twice");
    QTest::newRow("another context") << tsFile("de",
                                               {{save, "<translation>&amp;Speichern</translation>"},
                                                {quit, "<translation>&amp;Beenden</translation>"}},
                                               QStringLiteral("Other"))
                                     << 1 << QStringLiteral("\"保存(&S)\" is in context \"Other\"");
    // Malformed XML. Just the file and line prefix is expected, which leaves the wording of the
    // parser's error open.
    QTest::newRow("not a translation file")
        << QByteArray("<TS><context><message>") << 1 << QStringLiteral("qvprintdesigner_de.ts:1: ");
}

void TestTranslations::checkRefuses()
{
    QFETCH(QByteArray, second);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList files{dir.filePath(QStringLiteral("qvprintdesigner_zh_CN.ts")),
                            dir.filePath(QStringLiteral("qvprintdesigner_de.ts"))};
    QFile first(files.at(0));
    QVERIFY(first.open(QIODevice::WriteOnly));
    // The first file translates each text to itself and sets which two texts the second one must
    // hold.
    first.write(tsFile("zh_CN", {{"保存(&amp;S)", "<translation>保存(&amp;S)</translation>"},
                                 {"退出(&amp;Q)", "<translation>退出(&amp;Q)</translation>"}}));
    // Closing flushes the data to disk before another process reads it.
    first.close();
    QFile file(files.at(1));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(second);
    file.close();
    const QString output = dir.filePath(QStringLiteral("texts.json"));

    const CheckRun run = runCheck(files, output);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        // Success must also be silent: a warning on the error stream fails the row.
        QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
        QFile texts(output);
        QVERIFY(texts.open(QIODevice::ReadOnly));
        const QJsonObject json = QJsonDocument::fromJson(texts.readAll()).object();
        QCOMPARE(json.value("context").toString(), QStringLiteral("QvPrintDesigner"));
        // The list keeps the order of the messages and holds the texts with their entities
        // resolved.
        QCOMPARE(json.value("sources").toArray(), (QJsonArray{QStringLiteral("保存(&S)"), QStringLiteral("退出(&Q)")}));
    } else {
        QVERIFY2(run.errors.contains(error), qPrintable(run.errors));
        QVERIFY2(!QFile::exists(output), "a failed check leaves no list a later step could use");
    }
}

void TestTranslations::realFilesPass()
{
    const QFileInfoList found = QDir(kTranslations).entryInfoList({QStringLiteral("qvprintdesigner_*.ts")});
    // A language without a file, or a file without a language, shows up here as a differing count.
    QCOMPARE(found.size(), int(kLanguageCount));
    // The zh_CN file has to lead the list, so it is put in by hand and skipped in the loop. The
    // skip compares plain strings and works because both paths are built from kTranslations.
    QStringList files{kTranslations + QStringLiteral("/qvprintdesigner_zh_CN.ts")};
    for (const QFileInfo& info : found)
        if (!files.contains(info.filePath()))
            files << info.filePath();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const CheckRun run = runCheck(files, dir.filePath(QStringLiteral("texts.json")));
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
}

void TestTranslations::filesAndProgramAgree_data()
{
    QTest::addColumn<int>("language");
    // The language travels as an int, so its enum type need not be known to Qt's meta-type system.
    for (const Language language : Languages::all())
        QTest::newRow(qPrintable(Languages::code(language))) << int(language);
}

void TestTranslations::filesAndProgramAgree()
{
    QFETCH(int, language);
    const QString code = Languages::code(Language(language));
    QString error;
    const auto file =
        TsFile::read(kTranslations + QStringLiteral("/qvprintdesigner_") + code + QStringLiteral(".ts"), &error);
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->language, code);
    // Guards the loop below, which would pass without checking anything if the file were read as
    // empty.
    QVERIFY(file->messages.size() > 400);
    Languages::setCurrent(Language(language));
    for (const TsFile::Message& message : file->messages)
        QCOMPARE(Languages::tx(message.source), message.translation);
    // A caption the files do not hold is the person's own and stays as it is.
    QCOMPARE(Languages::tx(QStringLiteral("Rectangle1")), QStringLiteral("Rectangle1"));
    // The current language is shared by the whole program, so it is set back once the comparisons
    // are done.
    Languages::setCurrent(Language::ChineseSimplified);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
