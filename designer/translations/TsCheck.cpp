// qvtscheck: the build's gate before lrelease. Fails, naming the file, the line and the source
// text, when a translation is unfinished or empty, when a language lacks a text another has, or
// when a message sits outside the one context the designer asks; else writes the source texts
// (with the context) as JSON for the designer, which cannot list a compiled translation's messages.

#include "designer/translations/TsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <cstdio>

namespace {

// A source text on one line of a message.
QString quoted(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

void report(const QString& problem)
{
    std::fprintf(stderr, "%s\n", qPrintable(problem));
}

int usage()
{
    report(QStringLiteral("usage: qvtscheck --texts OUTPUT.json FILE.ts [FILE.ts…]\n"
                          "Checks that every translation is finished and every file translates the same texts;\n"
                          "writes the first file's context and source texts to OUTPUT.json."));
    return 2;
}

struct Checked
{
    QString path;
    TsFile::Contents contents;
};

// Problems inside one file: unfinished or empty translations, a text twice, a second context.
int checkMessages(const Checked& file, const QString& context)
{
    int problems = 0;
    QSet<QString> seen;
    for (const TsFile::Message& message : file.contents.messages) {
        const QString where = QStringLiteral("%1:%2: ").arg(file.path).arg(message.line);
        if (message.context != context) {
            report(where + QStringLiteral("%1 is in context \"%2\"; the designer asks \"%3\"")
                               .arg(quoted(message.source), message.context, context));
            ++problems;
        }
        if (message.unfinished) {
            report(where + QStringLiteral("unfinished translation of %1").arg(quoted(message.source)));
            ++problems;
        } else if (message.translation.trimmed().isEmpty()) {
            report(where + QStringLiteral("empty translation of %1").arg(quoted(message.source)));
            ++problems;
        }
        if (seen.contains(message.source)) {
            report(where + QStringLiteral("%1 is translated twice").arg(quoted(message.source)));
            ++problems;
        }
        seen.insert(message.source);
    }
    return problems;
}

// A language that lacks a text, or has one the first file does not.
int checkSameTexts(const Checked& first, const Checked& file)
{
    int problems = 0;
    QSet<QString> firstSources;
    for (const TsFile::Message& message : first.contents.messages)
        firstSources.insert(message.source);
    QSet<QString> sources;
    for (const TsFile::Message& message : file.contents.messages) {
        sources.insert(message.source);
        if (!firstSources.contains(message.source)) {
            report(QStringLiteral("%1:%2: %3 is not in %4")
                       .arg(file.path)
                       .arg(message.line)
                       .arg(quoted(message.source), first.path));
            ++problems;
        }
    }
    for (const TsFile::Message& message : first.contents.messages)
        if (!sources.contains(message.source)) {
            report(QStringLiteral("%1: no translation of %2 (line %3 of %4)")
                       .arg(file.path, quoted(message.source))
                       .arg(message.line)
                       .arg(first.path));
            ++problems;
        }
    return problems;
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 3 || arguments.first() != QLatin1String("--texts"))
        return usage();
    const QString output = arguments.at(1);
    arguments = arguments.mid(2);
    QFile::remove(output);   // a failed check leaves nothing a later build step could use

    QList<Checked> files;
    int problems = 0;
    for (const QString& path : arguments) {
        QString error;
        const auto contents = TsFile::read(path, &error);
        if (!contents) {
            report(error);
            ++problems;
            continue;
        }
        if (contents->messages.isEmpty()) {
            report(QStringLiteral("%1: no messages").arg(path));
            ++problems;
            continue;
        }
        files << Checked{path, *contents};
    }
    if (problems)
        return 1;

    const QString context = files.first().contents.messages.first().context;
    for (const Checked& file : files) {
        problems += checkMessages(file, context);
        if (&file != &files.first())
            problems += checkSameTexts(files.first(), file);
    }
    if (problems) {
        report(QStringLiteral("qvtscheck: %1 problem(s) in the translations; finish them in Linguist").arg(problems));
        return 1;
    }

    QJsonArray sources;
    for (const TsFile::Message& message : files.first().contents.messages)
        sources << message.source;
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(QJsonDocument(QJsonObject{{QStringLiteral("context"), context}, {QStringLiteral("sources"), sources}})
                      .toJson(QJsonDocument::Compact)) < 0 ||
        !out.commit()) {
        report(QStringLiteral("%1: cannot write: %2").arg(output, out.errorString()));
        return 1;
    }
    return 0;
}
