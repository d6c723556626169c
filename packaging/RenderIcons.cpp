// Build tool: renders each SVG icon to PNG files at the hicolor sizes.
//   qvprint_render_icons OUT_DIR SIZE[,SIZE...] ICON.svg...
// writes OUT_DIR/<size>x<size>/<icon>.png through Qt's SVG image plug-in.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Must be set before QGuiApplication is constructed, because the platform plug-in is loaded
    // there; "offscreen" lets the tool run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fputs("usage: qvprint_render_icons OUT_DIR SIZE[,SIZE...] ICON.svg...\n", stderr);
        return 2;
    }
    const QDir out(args.at(1));
    for (const QString& sizeText : args.at(2).split(QLatin1Char(','))) {
        const int size = sizeText.toInt();
        // arg() replaces both "%1" marks, so 48 gives "48x48".
        const QString folder = QStringLiteral("%1x%1").arg(size);
        out.mkpath(folder);
        for (qsizetype i = 3; i < args.size(); ++i) {
            QImageReader reader(args.at(i), "svg");
            // Set before read(), so that the vector image is drawn at this size instead of a
            // finished bitmap being scaled.
            reader.setScaledSize(QSize(size, size));
            const QImage image = reader.read();
            const QString target = out.filePath(folder + QLatin1Char('/') + QFileInfo(args.at(i)).baseName() + ".png");
            if (image.isNull() || !image.save(target)) {
                std::fprintf(stderr, "qvprint_render_icons: %s at %d px: %s\n", qPrintable(args.at(i)), size,
                             qPrintable(reader.errorString()));
                // The first failure ends the run; PNG files saved before it stay in place.
                return 1;
            }
        }
    }
    return 0;
}
