/*
 * Turns the argument list into a DesignerCommandLine and supplies the usage text. Parsing goes in
 * stages, and the first that applies returns: a syntax error, a stray word, help, version, and
 * last the paths with their mode. A result with an error still has its mode at Window, so a caller
 * has to look at error before it acts on mode.
 */
#include "designer/core/DesignerCommandLine.h"

#include "format/UnknownArgument.h"

#include <QCommandLineParser>

DesignerCommandLine parseDesignerCommandLine(const QStringList& arguments)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption importOption(QStringLiteral("import"), QString(), QStringLiteral("DESIGN"));
    const QCommandLineOption exportOption(QStringLiteral("export"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QString(), QStringLiteral("OUT.png"));
    QCommandLineParser parser;
    parser.addOptions({help, version, importOption, exportOption, screenshot});

    DesignerCommandLine cl;
    // parse() takes the first entry for the program's name and skips it, so a name goes in front;
    // without it the first real argument would be lost.
    if (!parser.parse(QStringList{QStringLiteral("QvPrintDesigner")} + arguments)) {
        // Options without a value and options with one are passed as separate lists. When no
        // unknown argument is found, the parser's own message is used instead.
        const QString unknown = FindUnknownArgument(arguments, help.names() + version.names(),
                                                    importOption.names() + exportOption.names() + screenshot.names());
        cl.error = unknown.isEmpty() ? parser.errorText() : QStringLiteral("unknown argument: %1").arg(unknown);
        return cl;
    }
    // A design file to open is the only argument there is; a word beside options means nothing.
    const QStringList positional = parser.positionalArguments();
    // "a.txt" alone passes; "a.txt --help" and "a.txt b.txt" have two arguments and are refused,
    // naming a.txt.
    if (!positional.isEmpty() && arguments.size() > 1) {
        cl.error = QStringLiteral("unknown argument: %1").arg(positional.first());
        return cl;
    }
    if (parser.isSet(help)) {
        cl.mode = DesignerCommandLine::Mode::Help;
        return cl;
    }
    if (parser.isSet(version)) {
        cl.mode = DesignerCommandLine::Mode::Version;
        return cl;
    }
    // The first of a repeated option counts.
    const auto first = [&parser](const QCommandLineOption& option) {
        const QStringList values = parser.values(option);
        return values.isEmpty() ? QString() : values.constFirst();
    };
    cl.importPath = first(importOption);
    cl.exportPath = first(exportOption);
    cl.screenshotPath = first(screenshot);
    // Screenshot is tested before Convert, so --screenshot given with both --import and --export
    // takes a screenshot.
    if (parser.isSet(screenshot))
        cl.mode = DesignerCommandLine::Mode::Screenshot;
    else if (parser.isSet(importOption) && parser.isSet(exportOption))
        cl.mode = DesignerCommandLine::Mode::Convert;
    else if (!positional.isEmpty())
        cl.designPath = positional.constFirst();
    return cl;
}

QString designerCommandLineUsage()
{
    return QStringLiteral("Usage:\n"
                          "  QvPrintDesigner\n"
                          "  QvPrintDesigner --import DESIGN.txt --export OUT.txt\n"
                          "  QvPrintDesigner --screenshot OUT.png [--import DESIGN.txt]\n"
                          "  QvPrintDesigner --version\n"
                          "  QvPrintDesigner --help | -h\n");
}
