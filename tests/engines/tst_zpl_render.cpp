// Our ZPL through an independent renderer: the npm package zpl-renderer-js (a WebAssembly ZPL
// renderer, installed into the build folder by zplrender/setup.sh) draws each label, and ZXing
// reads its symbols back. The drawn label is as large as the settings say and holds the very dots
// QvPrint meant, for the Z64 form and the plain hex form alike.
#include "service/engines/JobLayout.h"
#include "service/engines/LabelMedia.h"
#include "tests/engines/EngineTestSupport.h"
#include "tests/engines/LabelTestPrinter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace enginetest;
using namespace labeltest;

namespace {
const QString kNpmPrefix = QStringLiteral(QV_BINARY_DIR "/npm");

// One label each: a QR code, a Code 128 and an EAN-13 on 60 x 40 mm.
struct TSymbolJob
{
    const char* name;
    const char* job;
    const char* symbol;
};
constexpr TSymbolJob kSymbolJobs[] = {
    {"QR", "QvPrintPaper|Label|Custom|60|40|1&qrcode|18|6|3|#000000|#FFFFFF|LABEL-QR-42", "QRCode:LABEL-QR-42"},
    {"Code 128", "QvPrintPaper|Label|Custom|60|40|1&barcode|4|10|6|60|1|0|0|#000000|#FFFFFF|SKU-88412",
     "Code128:SKU-88412"},
    {"EAN-13", "QvPrintPaper|Label|Custom|60|40|1&barcode|8|10|14|60|1|0|1|#000000|#FFFFFF|590123412345",
     "EAN-13:5901234123457"},
};

// What one row sends and what the renderer drew of it.
struct TCase
{
    QString name;
    TPrinterOutputSettings settings;
    QString symbol;
    QByteArray zpl;
    TLabelBitmap label;
    QString png;
};

int differingDots(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (qGray(a.pixel(x, y)) < 128) != (qGray(b.pixel(x, y)) < 128);
    return count;
}
}   // namespace

class TestZplRender : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QList<TCase> cases;
    QString skipped;

private slots:
    void initTestCase()
    {
        if (QFile::exists(kNpmPrefix + QStringLiteral("/unreachable")) ||
            !QFile::exists(kNpmPrefix + QStringLiteral("/node_modules/zpl-renderer-js/package.json")))
            QSKIP("zpl-renderer-js is not installed: the npm registry could not be reached by the zpl_renderer_setup "
                  "test (see its output)");
        for (const int dpi : {203, 300})
            for (const TSymbolJob& symbol : kSymbolJobs) {
                TCase c;
                c.name = QStringLiteral("%1 at %2 dpi").arg(QLatin1String(symbol.name)).arg(dpi);
                c.settings.printerName = QStringLiteral("Zebra");
                c.settings.language = TOutputLanguage::Zpl;
                c.settings.dpi = dpi;
                c.symbol = QLatin1String(symbol.symbol);
                const TLaidOutJob laid = LayOutJob(QStringLiteral("PrintReceipt"), QLatin1String(symbol.job));
                QVERIFY2(laid.page, qPrintable(laid.logLines.join(u'\n')));
                c.label = LabelBitmapForPage(*laid.page, c.settings, {});
                cases << c;
                // The same label in plain hex, and once more on a larger label, shifted right and down.
                if (symbol.symbol == kSymbolJobs[0].symbol) {
                    TCase hex = c;
                    hex.name += QStringLiteral(", hex");
                    hex.settings.label.compression = TLabelCompression::None;
                    cases << hex;
                    TCase shifted = c;
                    shifted.name += QStringLiteral(", 4 x 3 in, shifted");
                    shifted.settings.label.widthMm = 101.6;
                    shifted.settings.label.lengthMm = 76.2;
                    shifted.settings.label.offsetXMm = 5;
                    shifted.settings.label.offsetYMm = 2.5;
                    shifted.label = LabelBitmapForPage(*laid.page, shifted.settings, {});
                    cases << shifted;
                }
            }

        QJsonArray jobs;
        for (int i = 0; i < cases.size(); ++i) {
            TCase& c = cases[i];
            c.zpl = EncodeLabel(c.label, c.settings, 1);
            const QString zplPath = dir.filePath(QStringLiteral("label%1.zpl").arg(i));
            c.png = dir.filePath(QStringLiteral("label%1.png").arg(i));
            QFile file(zplPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(c.zpl);
            file.close();
            // The renderer's canvas in its own units: dots per millimetre of the printer (8 or 12).
            const TZplJob sent = decodeZpl(c.zpl);
            QVERIFY2(sent.error.isEmpty(), qPrintable(sent.error));
            const int dpmm = c.settings.dpi == 203 ? 8 : 12;
            jobs.append(QJsonObject{{"zpl", zplPath},
                                    {"widthMm", sent.value(QStringLiteral("^PW")).toDouble() / dpmm},
                                    {"lengthMm", sent.value(QStringLiteral("^LL")).toDouble() / dpmm},
                                    {"dpmm", dpmm},
                                    {"png", c.png}});
        }
        QProcess node;
        node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        node.start(QStringLiteral("node"),
                   {QStringLiteral(QV_SOURCE_DIR "/tests/engines/zplrender/render.cjs"), kNpmPrefix});
        QVERIFY2(node.waitForStarted(), "node could not be started: scripts/install-deps.sh installs nodejs");
        node.write(QJsonDocument(jobs).toJson());
        node.closeWriteChannel();
        QVERIFY(node.waitForFinished(120000));
        QCOMPARE(node.exitCode(), 0);
    }

    void renderedLabelsHoldOurDotsAndSymbols_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(cases.at(i).name)) << i;
    }
    void renderedLabelsHoldOurDotsAndSymbols()
    {
        QFETCH(int, index);
        const TCase& c = cases.at(index);
        const QImage rendered(c.png);
        QVERIFY2(!rendered.isNull(), qPrintable(c.png));
        // The label is as large as the settings say, in the printer's dots.
        const double widthMm = c.settings.label.widthMm > 0 ? c.settings.label.widthMm : 60;
        const double lengthMm = c.settings.label.lengthMm > 0 ? c.settings.label.lengthMm : 40;
        const TZplJob sent = decodeZpl(c.zpl);
        QCOMPARE(sent.value(QStringLiteral("^PW")).toInt(), LabelDots(widthMm, c.settings.dpi));
        QCOMPARE(sent.value(QStringLiteral("^LL")).toInt(), LabelDots(lengthMm, c.settings.dpi));
        QCOMPARE(rendered.size(), QSize(LabelDots(widthMm, c.settings.dpi), LabelDots(lengthMm, c.settings.dpi)));
        // Dot for dot what we meant, moved by the label home the offsets gave.
        QImage meant(rendered.size(), QImage::Format_RGB32);
        meant.fill(Qt::white);
        const QImage dots = c.label.dots.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y + c.label.homeYDots < meant.height() && y < dots.height(); ++y)
            for (int x = 0; x + c.label.homeXDots < meant.width() && x < dots.width(); ++x)
                meant.setPixel(x + c.label.homeXDots, y + c.label.homeYDots, dots.pixel(x, y));
        QCOMPARE(differingDots(rendered, meant), 0);
        QCOMPARE(decodeAll(rendered), QStringList{c.symbol});
    }
};

QTEST_MAIN(TestZplRender)
#include "tst_zpl_render.moc"
