#include "designer/core/DesignModel.h"
#include "designer/core/DesignerCommandLine.h"
#include "designer/gui/Languages.h"
#include "designer/gui/TForm1.h"
#include "format/BuildInfo.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>

#include <cstdio>

namespace {

// --import IN --export OUT: template text in, template text out, through the design alone.
int RunBatch(const QString& inPath, const QString& outPath)
{
    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "QvPrintDesigner: cannot read %s: %s\n", qPrintable(inPath), qPrintable(in.errorString()));
        return 2;
    }
    const QString text = QString::fromUtf8(in.readAll());
    DesignModel design;
    const DesignModel::ImportSummary read = design.importText(text);
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(design.exportText().toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "QvPrintDesigner: cannot write %s: %s\n", qPrintable(outPath),
                     qPrintable(out.errorString()));
        return 3;
    }
    const QString summary =
        QStringLiteral("导入完成：成功 %1 个标签，跳过 %2 行。").arg(read.created).arg(read.skipped);
    std::printf("%s\n", summary.toUtf8().constData());
    if (!read.changedLines.isEmpty())
        std::printf(
            "%s\n",
            QString::fromUtf8(DesignModel::changedLinesText()).arg(read.changedLines.size()).toUtf8().constData());
    for (const QString& line : read.skippedLines)
        std::fprintf(stderr, "QvPrintDesigner: skipped: %s\n", line.toUtf8().constData());
    for (const QString& line : read.changedLines)
        std::fprintf(stderr, "QvPrintDesigner: changed: %s\n", line.toUtf8().constData());
    return 0;
}

// --screenshot OUT [--import IN]: the window with the imported design, its last item selected.
int RunScreenshot(const QString& outPath, const QString& inPath)
{
    TForm1 form;
    if (!inPath.isEmpty()) {
        QFile in(inPath);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "QvPrintDesigner: cannot read %s\n", qPrintable(inPath));
            return 2;
        }
        form.ImportTemplateText(QString::fromUtf8(in.readAll()));
    }
    if (!form.items().empty())
        form.SelectItem(form.itemWidget(form.items().back().id));
    form.resize(1024, 768);
    form.show();
    QApplication::processEvents();
    if (!form.grab().save(outPath)) {
        std::fprintf(stderr, "QvPrintDesigner: cannot write %s\n", qPrintable(outPath));
        return 3;
    }
    return 0;
}

}   // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const DesignerCommandLine commandLine = parseDesignerCommandLine(arguments);
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "QvPrintDesigner: %s\n%s", qPrintable(commandLine.error),
                     qPrintable(designerCommandLineUsage()));
        return 2;
    }
    using Mode = DesignerCommandLine::Mode;
    if (commandLine.mode == Mode::Help) {
        std::fputs(qPrintable(designerCommandLineUsage()), stdout);
        return 0;
    }
    if (commandLine.mode == Mode::Version) {
        std::printf("QvPrintDesigner %s\n", kQvPrintVersion);
        return 0;
    }
    const bool screenshot = commandLine.mode == Mode::Screenshot;
    if ((screenshot || commandLine.mode == Mode::Convert) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QvPrintDesigner"));
    QApplication::setApplicationVersion(QString::fromLatin1(kQvPrintVersion));
    QApplication::setOrganizationName(QStringLiteral("QvPrint"));   // where the recent files are kept
    // No display name: the X11 and Wayland platforms would append it to every dialog's title.
    // The language chosen in the menu last time, else the system's. A screenshot follows the
    // locale alone, so that the script can take one in each language.
    const QString setting = screenshot ? QString() : QSettings().value(Languages::settingsKey()).toString();
    Languages::setCurrent(Languages::atStart(setting, QLocale::system()));
    if (screenshot)
        return RunScreenshot(commandLine.screenshotPath, commandLine.importPath);
    if (commandLine.mode == Mode::Convert)
        return RunBatch(commandLine.importPath, commandLine.exportPath);

    TForm1 window;
    // A design file named on the command line opens at once.
    if (!commandLine.designPath.isEmpty())
        window.OpenDesign(commandLine.designPath);
    window.showMaximized();
    return QApplication::exec();
}
