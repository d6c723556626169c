/*
 * Turns the argument list into one TCommandLine, driven by two tables: options that take a value,
 * each with its own check-and-store function, and flags that merely select a mode.
 * ParseCommandLine registers both tables with QCommandLineParser, then walks the options in the
 * order typed and lets the matching entry write into the result. Failure is reported through the
 * error field, and whatever was stored until then stays in place, so a caller has to look at error
 * before it acts on mode.
 */
#include "service/core/CommandLine.h"

#include "format/IsInteger.h"
#include "format/UnknownArgument.h"
#include "service/core/SiteOrigin.h"

#include <QCommandLineParser>
#include <QHash>

#include <array>

namespace {
// out is written only when the text is an integer from lowest to highest, both included; a refused
// value leaves the default or earlier value standing.
bool readIntIn(const QString& text, int lowest, int highest, int& out)
{
    qint32 value = 0;
    if (!IsInteger(text, &value) || value < lowest || value > highest)
        return false;
    out = value;
    return true;
}

// The mode is a template argument because ValueOption::apply is a plain function pointer and can
// carry no state. Only AllowSite has the origin checked here; the problem put in cl.error keeps
// ParseCommandLine from using the option's general needs text.
template <TCommandLine::Mode mode>
bool setSite(const QString& origin, TCommandLine& cl)
{
    if constexpr (mode == TCommandLine::Mode::AllowSite) {
        cl.error = AllowSiteProblem(origin);
        if (!cl.error.isEmpty())
            return false;
    }
    cl.mode = mode;
    cl.siteOrigin = origin;
    return true;
}

// An option that takes a value: its name, what it needs (the message when the value is missing
// or wrong) and where the value goes; apply returns false for a value it refuses, having set
// error itself when it has more to say than what the option needs.
struct ValueOption
{
    QLatin1StringView name;
    QLatin1StringView valueName;
    QLatin1StringView needs;
    bool (*apply)(const QString& value, TCommandLine& cl);
};

// The lambdas capture nothing, which lets them convert to apply's function pointer. The array size
// has to follow the entries: one too many does not compile, while a size too large leaves an entry
// whose apply is null.
const std::array<ValueOption, 15> kValueOptions{{
    {QLatin1StringView("config-dir"), QLatin1StringView("DIR"), QLatin1StringView("--config-dir needs a folder"),
     [](const QString& value, TCommandLine& cl) {
         cl.configDir = value;
         return true;
     }},
    {QLatin1StringView("port"), QLatin1StringView("N"), QLatin1StringView("--port needs a number from 1 to 65535"),
     [](const QString& value, TCommandLine& cl) {
         // cl.port is an optional, which readIntIn cannot fill through its int reference.
         int port = 0;
         if (!readIntIn(value, 1, 65535, port))
             return false;
         cl.port = port;
         return true;
     }},
    {QLatin1StringView("dpi"), QLatin1StringView("N"), QLatin1StringView("--dpi needs a number from 1 to 2400"),
     [](const QString& value, TCommandLine& cl) { return readIntIn(value, 1, 2400, cl.renderDpi); }},
    {QLatin1StringView("width-dots"), QLatin1StringView("N"),
     QLatin1StringView("--width-dots needs a number from 8 to 4096"),
     [](const QString& value, TCommandLine& cl) { return readIntIn(value, 8, 4096, cl.renderWidthDots); }},
    {QLatin1StringView("feed-mm"), QLatin1StringView("N"), QLatin1StringView("--feed-mm needs a number from 0 to 50"),
     [](const QString& value, TCommandLine& cl) { return readIntIn(value, 0, 50, cl.renderFeedMm); }},
    {QLatin1StringView("cut"), QLatin1StringView("none|full|partial"),
     QLatin1StringView("--cut needs none, full or partial"),
     [](const QString& value, TCommandLine& cl) {
         if (value != QLatin1String("none") && value != QLatin1String("full") && value != QLatin1String("partial"))
             return false;
         cl.renderCut = value;
         return true;
     }},
    {QLatin1StringView("darkness"), QLatin1StringView("N"),
     QLatin1StringView("--darkness needs a number from 0 to 30 (0 to 15 for .tspl)"),
     [](const QString& value, TCommandLine& cl) { return readIntIn(value, 0, 30, cl.renderDarkness); }},
    {QLatin1StringView("copies"), QLatin1StringView("N"), QLatin1StringView("--copies needs a number from 1 to 9999"),
     [](const QString& value, TCommandLine& cl) { return readIntIn(value, 1, 9999, cl.renderCopies); }},
    {QLatin1StringView("media"), QLatin1StringView("gap|mark|continuous"),
     QLatin1StringView("--media needs gap, mark or continuous"),
     [](const QString& value, TCommandLine& cl) { return ParseLabelMedia(value, &cl.renderMedia); }},
    {QLatin1StringView("after"), QLatin1StringView("tear|cut|peel"),
     QLatin1StringView("--after needs tear, cut or peel"),
     [](const QString& value, TCommandLine& cl) { return ParseLabelAfter(value, &cl.renderAfter); }},
    {QLatin1StringView("print-calibration"), QLatin1StringView("PRINTER"),
     QLatin1StringView("--print-calibration needs the name of a zpl or tspl printer"),
     [](const QString& value, TCommandLine& cl) {
         // The mode is set before the name is tested, so a blank name leaves PrintCalibration in
         // place together with the error. The name is stored as typed; trimming serves only the
         // test.
         cl.mode = TCommandLine::Mode::PrintCalibration;
         cl.calibrationPrinter = value;
         return !value.trimmed().isEmpty();
     }},
    // The document; the job file and the output file follow it as the two positional arguments.
    {QLatin1StringView("render"), QLatin1StringView("DOCUMENT"),
     QLatin1StringView("--render needs DOCUMENT JOBFILE OUTFILE"),
     [](const QString& value, TCommandLine& cl) {
         cl.mode = TCommandLine::Mode::Render;
         cl.renderDocument = value;
         return true;
     }},
    {QLatin1StringView("allow-site"), QLatin1StringView("ORIGIN"),
     QLatin1StringView("--allow-site needs a web origin such as https://pos.example.com"),
     setSite<TCommandLine::Mode::AllowSite>},
    {QLatin1StringView("disallow-site"), QLatin1StringView("ORIGIN"),
     QLatin1StringView("--disallow-site needs a web origin such as https://pos.example.com"),
     setSite<TCommandLine::Mode::DisallowSite>},
    {QLatin1StringView("revoke-device"), QLatin1StringView("ID"),
     QLatin1StringView("--revoke-device needs the number QvPrint --list-devices shows"),
     [](const QString& value, TCommandLine& cl) {
         // Numbers below 1 are refused, so the default deviceId of 0 stays distinct from a given
         // one.
         qint32 id = 0;
         if (!IsInteger(value, &id) || id < 1)
             return false;
         cl.mode = TCommandLine::Mode::RevokeDevice;
         cl.deviceId = id;
         return true;
     }},
}};

// Expects the name without its leading dashes. The result points into kValueOptions and stays
// valid while the program runs; null means a flag or an unknown name.
const ValueOption* findValueOption(QStringView name)
{
    for (const ValueOption& option : kValueOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

// The options without a value, each with the mode it asks for.
struct FlagOption
{
    QStringList names;
    TCommandLine::Mode mode;
};

// The list is built on the first call, not at program start. Names within one entry are aliases:
// -h and --help both give Help.
const QList<FlagOption>& flagOptions()
{
    static const QList<FlagOption> flags{
        {{QStringLiteral("headless")}, TCommandLine::Mode::Headless},
        {{QStringLiteral("h"), QStringLiteral("help")}, TCommandLine::Mode::Help},
        {{QStringLiteral("version")}, TCommandLine::Mode::Version},
        {{QStringLiteral("pair")}, TCommandLine::Mode::Pair},
        {{QStringLiteral("list-devices")}, TCommandLine::Mode::ListDevices},
    };
    return flags;
}
}   // namespace

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    TCommandLine cl;
    QCommandLineParser parser;
    for (const FlagOption& flag : flagOptions())
        parser.addOption(QCommandLineOption(flag.names));
    for (const ValueOption& option : kValueOptions)
        parser.addOption(QCommandLineOption(option.name, QString(), option.valueName));
    // parse() skips the first element as the program name, so one is put in front; without it the
    // first real argument would be lost. Unlike process(), it returns false on an error instead of
    // ending the program.
    if (!parser.parse(QStringList{QStringLiteral("QvPrint")} + arguments)) {
        // A value can only be missing after the last argument: say what that option needs.
        const ValueOption* lastOption = arguments.isEmpty() || !arguments.last().startsWith(QLatin1String("--"))
                                            ? nullptr
                                            : findValueOption(QStringView(arguments.last()).mid(2));
        QStringList flagNames;
        for (const FlagOption& flag : flagOptions())
            flagNames += flag.names;
        QStringList valueNames;
        for (const ValueOption& option : kValueOptions)
            valueNames += QString(option.name);
        const QString unknown = FindUnknownArgument(arguments, flagNames, valueNames);
        // The order decides which message wins: a value option standing last comes before an
        // unknown argument, and Qt's own text is the last resort. For --bogus --port=5 the name
        // looked up is port=5, which matches no entry, so the unknown argument can be reported.
        cl.error = lastOption          ? QString(lastOption->needs)
                   : unknown.isEmpty() ? parser.errorText()
                                       : QStringLiteral("unknown argument: %1").arg(unknown);
        return cl;
    }

    // In the order given, so that the last mode named wins and a later value replaces an earlier.
    QHash<QString, qsizetype> seen;
    for (const QString& name : parser.optionNames()) {
        // optionNames() repeats a name for each time it was typed, while values(name) returns all
        // its values at once; the counter pairs them. For --dpi 203 --dpi 300 the first round
        // stores the value at index 0, 203, and the second replaces it with the one at index 1,
        // 300.
        const qsizetype occurrence = seen[name]++;
        if (const ValueOption* option = findValueOption(name)) {
            if (!option->apply(parser.values(name).at(occurrence), cl)) {
                // A message apply wrote itself is kept. The first refused value ends the parsing,
                // so --dpi 0 --dpi 300 fails although the second value would pass.
                if (cl.error.isEmpty())
                    cl.error = option->needs;
                return cl;
            }
            continue;
        }
        for (const FlagOption& flag : flagOptions())
            if (flag.names.contains(name))
                cl.mode = flag.mode;
    }

    const QStringList positional = parser.positionalArguments();
    // Asks whether --render was given, not whether it won as mode: with --version after it the
    // mode is Version, yet the two positionals are still required and stored.
    if (parser.isSet(QStringLiteral("render"))) {
        if (positional.size() != 2) {
            cl.error = QStringLiteral("--render needs DOCUMENT JOBFILE OUTFILE");
            return cl;
        }
        cl.renderJobFile = positional.at(0);
        cl.renderOutFile = positional.at(1);
    } else if (!positional.isEmpty()) {
        cl.error = QStringLiteral("unknown argument: %1").arg(positional.first());
    }
    return cl;
}

QString CommandLineUsage()
{
    // Written by hand, not derived from the option tables, so a changed option has to be entered
    // here too. ParseCommandLine does not look at the output file's type: it takes --dpi from 1 to
    // 2400 for all of them.
    return QStringLiteral(
        "Usage:\n"
        "  QvPrint [--config-dir DIR]\n"
        "  QvPrint --headless [--port N] [--config-dir DIR]\n"
        "  QvPrint --render PrintReceipt|PrintTicket JOBFILE OUTFILE.pdf|.png [--dpi N] [--config-dir DIR]\n"
        "  QvPrint --render PrintReceipt|PrintTicket JOBFILE OUTFILE.escpos [--dpi N] [--width-dots N]\n"
        "          [--feed-mm N] [--cut none|full|partial] [--config-dir DIR]\n"
        "  QvPrint --render PrintReceipt|PrintTicket JOBFILE OUTFILE.zpl|.tspl [--dpi 203|300|600]\n"
        "          [--darkness N] [--copies N] [--media gap|mark|continuous] [--after tear|cut|peel]\n"
        "          [--config-dir DIR]\n"
        "  QvPrint --print-calibration PRINTER [--config-dir DIR]\n"
        "  QvPrint --allow-site ORIGIN | --disallow-site ORIGIN [--config-dir DIR]   (as root)\n"
        "  QvPrint --pair | --list-devices | --revoke-device ID [--config-dir DIR]\n"
        "  QvPrint --version\n"
        "  QvPrint --help | -h\n");
}
