/*
 * Prints one calibration label with the printer settings of the configuration file and turns the
 * outcome into console lines and an exit code. Only the job line goes to standard output; problems
 * and remarks go to standard error.
 */
#include "service/server/CalibrationCommand.h"

#include "service/core/CommandLine.h"
#include "service/core/ServiceConfig.h"
#include "service/engines/CalibrationLabel.h"

#include <cstdio>
#include <exception>

namespace {
void printLine(std::FILE* stream, const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stream);
    // Flushed per line, so a remark shows at once even when the stream is a pipe.
    std::fflush(stream);
}
}   // namespace

int RunCalibrationCommand(const TCommandLine& commandLine)
{
    const TServiceConfig config;
    QStringList problems;
    TPrintSettings settings;
    const TPauseSetting cupsTimeout = config.cupsTimeoutMs();
    if (!cupsTimeout.problem.isEmpty())
        problems << cupsTimeout.problem;
    settings.cupsTimeoutMs = cupsTimeout.ms;
    settings.printerOutputs = ReadPrinterOutputSettings(config.fileName(), &problems);
    // Problems in the settings are reported before printing but do not stop it.
    for (const QString& problem : problems)
        printLine(stderr, QStringLiteral("QvPrint: %1: %2").arg(config.fileName(), problem));
    // A failure arrives as an exception and ends in exit code 1.
    try {
        const QString job = PrintCalibrationLabel(commandLine.calibrationPrinter, settings,
                                                  [](const QString& remark) { printLine(stderr, remark); });
        printLine(stdout, QStringLiteral("Calibration label sent: %1").arg(job));
        return 0;
    } catch (const std::exception& e) {
        printLine(stderr,
                  QStringLiteral("QvPrint: cannot print the calibration label: %1").arg(QString::fromUtf8(e.what())));
        return 1;
    }
}
