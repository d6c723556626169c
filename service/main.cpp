/*
 * Turns the command line into one mode of the program and returns that mode's exit code. Help,
 * version and usage errors are answered before an application object exists. The one-shot commands
 * run after it is built and return before the single-instance lock, so they can work beside a
 * running service. The headless service and the window come last and need that lock.
 */
#include "format/BuildInfo.h"
#include "service/core/AppPaths.h"
#include "service/core/BrowserPolicies.h"
#include "service/core/CommandLine.h"
#include "service/core/ServiceConfig.h"
#include "service/core/SingleInstance.h"
#include "service/core/TKqLanguage.h"
#include "service/engines/JobLayout.h"
#include "service/gui/GuiMain.h"
#include "service/gui/MessageBoxes.h"
#include "service/lan/LanCommands.h"
#include "service/server/CalibrationCommand.h"
#include "service/server/HeadlessMain.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {
bool hasDisplay()
{
    // A platform named in QT_QPA_PLATFORM counts as a display, so even "offscreen" set by the user
    // keeps the window mode.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
}   // namespace

int main(int argc, char* argv[])
{
    // Read from argv before the application object exists, because the mode decides which class
    // that object gets.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TCommandLine commandLine = ParseCommandLine(arguments);
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "QvPrint: %s\n%s", qPrintable(commandLine.error), qPrintable(CommandLineUsage()));
        return 2;
    }
    if (commandLine.mode == TCommandLine::Mode::Help) {
        std::fputs(qPrintable(CommandLineUsage()), stdout);
        return 0;
    }
    if (commandLine.mode == TCommandLine::Mode::Version) {
        std::printf("%s %s\n", kQvPrintName, kQvPrintVersion);
        return 0;
    }
    // Without a display the window cannot open; the service still can.
    if (commandLine.mode == TCommandLine::Mode::Gui && !hasDisplay())
        commandLine.mode = TCommandLine::Mode::Headless;
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first. It also follows the switch to Headless above, which needs the same plugin. A
    // platform the user has set is kept.
    if (commandLine.mode != TCommandLine::Mode::Gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Rendering needs fonts and painters, not widgets: without a window the lighter
    // application object starts faster and holds less memory.
    std::unique_ptr<QGuiApplication> app;
    if (commandLine.mode == TCommandLine::Mode::Gui)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QGuiApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QvPrint"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kQvPrintVersion));
    // Has to precede the first TServiceConfig and the commands below, which would otherwise start
    // without the override.
    if (!commandLine.configDir.isEmpty())
        SetConfigDirOverride(commandLine.configDir);

    if (commandLine.mode == TCommandLine::Mode::Render) {
        // --render lays out as the service would, within the page budget of config.ini.
        return RunRenderCommand(commandLine, PageBudgetOf(TServiceConfig()));
    }
    if (commandLine.mode == TCommandLine::Mode::PrintCalibration)
        return RunCalibrationCommand(commandLine);
    if (commandLine.mode == TCommandLine::Mode::AllowSite || commandLine.mode == TCommandLine::Mode::DisallowSite)
        return RunSitePolicyCommand(commandLine.siteOrigin, commandLine.mode == TCommandLine::Mode::AllowSite
                                                                ? TSiteEdit::Allow
                                                                : TSiteEdit::Disallow);

    // The code reaches a running service through its file, so no lock is taken here.
    if (commandLine.mode == TCommandLine::Mode::Pair)
        return RunPairCommand();
    if (commandLine.mode == TCommandLine::Mode::ListDevices)
        return RunListDevicesCommand();
    if (commandLine.mode == TCommandLine::Mode::RevokeDevice)
        return RunRevokeDeviceCommand(commandLine.deviceId);

    // Stays in scope until main returns, so it outlives the whole run of the service or the
    // window.
    TSingleInstance instance;
    if (!instance.tryAcquire()) {
        // A window start without a display has become Headless by now, so it too ends here with 1
        // and a line on standard error instead of a message box.
        if (commandLine.mode == TCommandLine::Mode::Headless) {
            std::fprintf(stderr, "QvPrint is already running (lock %s).\n", qPrintable(instance.lockPath()));
            return 1;
        }
        // In the language the window would have started in.
        const int language = StartLanguage();
        TKqLanguage lng;
        // Without the texts of that language the title is shown in English.
        if (!lng.ChangeTo(language))
            lng.ChangeToEnglish();
        MessageBoxes::Show(nullptr, QMessageBox::NoIcon, lng.GetSI(TMessage::WarningTitle),
                           TSingleInstance::AlreadyRunningText(language));
        return 0;
    }
    if (commandLine.mode == TCommandLine::Mode::Headless)
        return RunHeadless(commandLine);
    return RunGui(commandLine);
}
