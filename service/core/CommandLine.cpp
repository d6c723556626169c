#include "service/core/CommandLine.h"

#include "format/IsInteger.h"

namespace {
bool readPositiveInt(const QString& text, int& out)
{
    qint32 value = 0;
    if (!IsInteger(text, &value) || value <= 0)
        return false;
    out = value;
    return true;
}
}   // namespace

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    TCommandLine cl;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (arg == QLatin1String("--headless")) {
            cl.mode = TCommandLine::Mode::Headless;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            cl.mode = TCommandLine::Mode::Help;
        } else if (arg == QLatin1String("--version")) {
            cl.mode = TCommandLine::Mode::Version;
        } else if (arg == QLatin1String("--config-dir")) {
            if (!hasValue)
                cl.error = QStringLiteral("--config-dir needs a folder");
            else
                cl.configDir = arguments.at(++i);
        } else if (arg == QLatin1String("--port")) {
            int port = 0;
            if (!hasValue || !readPositiveInt(arguments.at(i + 1), port) || port > 65535)
                cl.error = QStringLiteral("--port needs a number from 1 to 65535");
            else
                cl.port = port;
            ++i;
        } else if (arg == QLatin1String("--dpi")) {
            int dpi = 0;
            if (!hasValue || !readPositiveInt(arguments.at(i + 1), dpi) || dpi > 2400)
                cl.error = QStringLiteral("--dpi needs a number from 1 to 2400");
            else
                cl.renderDpi = dpi;
            ++i;
        } else if (arg == QLatin1String("--width-dots")) {
            int widthDots = 0;
            if (!hasValue || !readPositiveInt(arguments.at(i + 1), widthDots) || widthDots < 8 || widthDots > 4096)
                cl.error = QStringLiteral("--width-dots needs a number from 8 to 4096");
            else
                cl.renderWidthDots = widthDots;
            ++i;
        } else if (arg == QLatin1String("--feed-mm")) {
            qint32 feedMm = -1;
            if (!hasValue || !IsInteger(arguments.at(i + 1), &feedMm) || feedMm < 0 || feedMm > 50)
                cl.error = QStringLiteral("--feed-mm needs a number from 0 to 50");
            else
                cl.renderFeedMm = feedMm;
            ++i;
        } else if (arg == QLatin1String("--cut")) {
            static const QStringList cuts{QStringLiteral("none"), QStringLiteral("full"), QStringLiteral("partial")};
            if (!hasValue || !cuts.contains(arguments.at(i + 1)))
                cl.error = QStringLiteral("--cut needs none, full or partial");
            else
                cl.renderCut = arguments.at(i + 1);
            ++i;
        } else if (arg == QLatin1String("--render")) {
            if (i + 3 >= arguments.size()) {
                cl.error = QStringLiteral("--render needs DOCUMENT JOBFILE OUTFILE");
                break;
            }
            cl.mode = TCommandLine::Mode::Render;
            cl.renderDocument = arguments.at(++i);
            cl.renderJobFile = arguments.at(++i);
            cl.renderOutFile = arguments.at(++i);
        } else if (arg == QLatin1String("--allow-site") || arg == QLatin1String("--disallow-site")) {
            if (!hasValue) {
                cl.error = QStringLiteral("%1 needs a web origin such as https://pos.example.com").arg(arg);
                break;
            }
            cl.mode =
                arg == QLatin1String("--allow-site") ? TCommandLine::Mode::AllowSite : TCommandLine::Mode::DisallowSite;
            cl.siteOrigin = arguments.at(++i);
        } else {
            cl.error = QStringLiteral("unknown argument: %1").arg(arg);
        }
        if (!cl.error.isEmpty())
            break;
    }
    return cl;
}

QString CommandLineUsage()
{
    return QStringLiteral(
        "Usage:\n"
        "  QvPrint [--config-dir DIR]\n"
        "  QvPrint --headless [--port N] [--config-dir DIR]\n"
        "  QvPrint --render PrintReceipt|PrintTicket JOBFILE OUTFILE.pdf|.png [--dpi N] [--config-dir DIR]\n"
        "  QvPrint --render PrintReceipt|PrintTicket JOBFILE OUTFILE.escpos [--dpi N] [--width-dots N]\n"
        "          [--feed-mm N] [--cut none|full|partial] [--config-dir DIR]\n"
        "  QvPrint --allow-site ORIGIN | --disallow-site ORIGIN [--config-dir DIR]   (as root)\n"
        "  QvPrint --version\n"
        "  QvPrint --help | -h\n");
}
