#include "MessageBoxes.h"
#include "TForm1.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>
#include <cstring>

namespace {

const char* ArgValue(int argc, char* argv[], const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    return nullptr;
}

// --import IN --export OUT: template text in, template text out, no window shown.
int RunBatch(const QString& inPath, const QString& outPath)
{
    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "QvPrintDesigner: cannot read %s: %s\n", qPrintable(inPath), qPrintable(in.errorString()));
        return 2;
    }
    const QString text = QString::fromUtf8(in.readAll());
    TForm1 form;
    const auto [created, skipped] = form.ImportTemplateText(text);
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(form.BuildTemplateText().toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "QvPrintDesigner: cannot write %s: %s\n", qPrintable(outPath),
                     qPrintable(out.errorString()));
        return 3;
    }
    const QString summary = QStringLiteral("导入完成：成功 %1 个标签，跳过 %2 行。").arg(created).arg(skipped);
    std::printf("%s\n", summary.toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* importPath = ArgValue(argc, argv, "--import");
    const char* exportPath = ArgValue(argc, argv, "--export");
    const bool batch = importPath && exportPath;
    if (batch && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QvPrintDesigner"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quenvo云打印排版软件 v1.0"));
    if (batch)
        return RunBatch(QString::fromLocal8Bit(importPath), QString::fromLocal8Bit(exportPath));

    TForm1 window;
    window.showMaximized();
    return QApplication::exec();
}
