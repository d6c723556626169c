// Label printers without a printer: ZPL and TSPL read back by our strict readers
// (LabelTestPrinter.h) against QvPrint --render's PNG, the Z64 CRC against Python's, the
// commands each setting adds, the label's size, turn and offsets, copies, the calibration
// label, and a page wider than the label refused with "-2".
#include "service/core/TKqLanguage.h"
#include "service/engines/CalibrationLabel.h"
#include "service/engines/JobLayout.h"
#include "service/engines/JobRunner.h"
#include "service/engines/LabelMedia.h"
#include "service/engines/MonoImage.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/TPage.h"
#include "service/engines/ZplEncoder.h"
#include "tests/engines/EngineTestSupport.h"
#include "tests/engines/LabelTestPrinter.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace enginetest;
using namespace labeltest;

Q_DECLARE_METATYPE(TOutputLanguage)

namespace {
TPrinterOutputSettings labelPrinter(TOutputLanguage language, int dpi)
{
    TPrinterOutputSettings settings;
    settings.printerName = QStringLiteral("Labels");
    settings.language = language;
    settings.dpi = dpi;
    return settings;
}

// A page of that size with a black bar across its top left quarter and a dot at its far corner.
TPage markedPage(double widthMm, double lengthMm)
{
    TPage page;
    page.paperWidthMm = widthMm;
    page.paperLengthMm = lengthMm;
    TPageItem bar;
    bar.kind = TItemKind::Rectangle;
    bar.widthMm = widthMm / 2;
    bar.heightMm = lengthMm / 4;
    bar.fillColor = Qt::black;
    bar.penColor = Qt::black;
    TPageItem corner = bar;
    corner.leftMm = widthMm - 3;
    corner.topMm = lengthMm - 3;
    corner.widthMm = 2;
    corner.heightMm = 2;
    page.items << bar << corner;
    return page;
}

int differingDots(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixelIndex(x, y) != 0) != (b.pixelIndex(x, y) != 0);
    return count;
}

// The image moved by dx, dy dots on a canvas of its size, white where nothing came.
QImage moved(const QImage& mono, int dx, int dy)
{
    QImage out = BlankMonoImage(mono.width(), mono.height());
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x)
            if (mono.pixelIndex(x, y) && x + dx >= 0 && x + dx < out.width() && y + dy >= 0 && y + dy < out.height())
                out.setPixel(x + dx, y + dy, 1);
    return out;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}   // namespace

class TestLabels : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    int runQvPrint(const QStringList& arguments, QByteArray* errors = nullptr)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), dir.filePath(QStringLiteral("no-scheduler.sock")));
        env.insert(QStringLiteral("QVPRINT_CONFIG_DIR"), dir.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"), arguments);
        const bool finished = process.waitForFinished(60000);
        if (errors)
            *errors = process.readAllStandardError();
        return finished ? process.exitCode() : -1;
    }

    QString jobFile(const QString& job)
    {
        const QString path = dir.filePath(QStringLiteral("job.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(job.toUtf8());
        return path;
    }

private slots:
    // --render OUT.tspl and OUT.zpl send the dots of --render OUT.png at the same dpi, thresholded.
    void renderCommandSendsThePngsDots_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("commands");   // lines the job must hold
        QTest::addColumn<QStringList>("symbols");
        QTest::newRow("receipt, tspl, 203 dpi")
            << "PrintReceipt" << kReceiptJob << 203 << ".tspl"
            << QStringList{"--copies", "2", "--media", "mark", "--after", "peel", "--darkness", "12"}
            << QStringList{"SIZE 80 mm,60 mm", "BLINE 3 mm,0 mm", "DENSITY 12", "SET PEEL ON", "PRINT 2"}
            << QStringList{"Code128:ABC-123", "QRCode:ORDER-1024"};
        QTest::newRow("shelf label, tspl, 300 dpi")
            << "PrintReceipt" << kShelfLabelJob << 300 << ".tspl" << QStringList{}
            << QStringList{"SIZE 60 mm,40 mm", "GAP 3 mm,0 mm", "DENSITY 8", "SET TEAR ON", "PRINT 1"}
            << QStringList{"EAN-13:5901234123457", "QRCode:LABEL-QR-42"};
        QTest::newRow("ticket, tspl, continuous, 600 dpi")
            << "PrintTicket" << kTicketJob << 600 << ".tspl" << QStringList{"--media", "continuous", "--after", "cut"}
            << QStringList{"GAP 0,0", "SET CUTTER 1"} << QStringList{"QRCode:ORDER-1024"};
        QTest::newRow("receipt, zpl, 300 dpi") << "PrintReceipt" << kReceiptJob << 300 << ".zpl"
                                               << QStringList{"--copies", "3", "--after", "cut", "--darkness", "25"}
                                               << QStringList{"~SD25", "^PW945", "^LL709", "^MNY", "^MMC", "^PQ3"}
                                               << QStringList{"Code128:ABC-123", "QRCode:ORDER-1024"};
        QTest::newRow("shelf label, zpl, 203 dpi")
            << "PrintReceipt" << kShelfLabelJob << 203 << ".zpl" << QStringList{"--media", "continuous"}
            << QStringList{"~SD15", "^PW480", "^LL320", "^LH0,0", "^MNN", "^MMT", "^PR4", "^PQ1"}
            << QStringList{"EAN-13:5901234123457", "QRCode:LABEL-QR-42"};
    }
    void renderCommandSendsThePngsDots()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(int, dpi);
        QFETCH(QString, ending);
        QFETCH(QStringList, options);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, symbols);
        const QString input = jobFile(job);
        const QString out = dir.filePath(QStringLiteral("out") + ending);
        const QString png = dir.filePath(QStringLiteral("out.png"));
        const QStringList dpiOption{QStringLiteral("--dpi"), QString::number(dpi)};
        QCOMPARE(runQvPrint(QStringList{"--render", document, input, out} + dpiOption + options), 0);
        QCOMPARE(runQvPrint(QStringList{"--render", document, input, png} + dpiOption), 0);

        QImage printed;
        QStringList sent;
        if (ending == QLatin1String(".tspl")) {
            const TTsplJob decoded = decodeTspl(readAll(out), dpi);
            QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
            printed = decoded.image;
            sent = decoded.commands;
        } else {
            const TZplJob decoded = decodeZpl(readAll(out));
            QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
            QCOMPARE(decoded.dataForm, QStringLiteral("Z64"));
            printed = decoded.image;
            sent = decoded.commands;
        }
        for (const QString& command : commands)
            QVERIFY2(sent.contains(command), qPrintable(command + QStringLiteral(" not in ") + sent.join(u'|')));
        const QImage thresholded = ToMonoImage(QImage(png), QImage());
        QCOMPARE(printed.width(), thresholded.width());
        QCOMPARE(differingDots(printed.copy(0, 0, thresholded.width(), thresholded.height()), thresholded), 0);
        QCOMPARE(decodeAll(printed), symbols);
    }

    void renderCommandRefusesBadLabelOptions_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("dpi of no label printer")
            << ".zpl" << QStringList{"--dpi", "250"} << "--dpi must be 203, 300 or 600 for a label printer";
        QTest::newRow("tspl darkness above 15")
            << ".tspl" << QStringList{"--darkness", "16"} << "--darkness must lie between 0 and 15 for tspl";
        QTest::newRow("darkness above 30") << ".zpl" << QStringList{"--darkness", "31"} << "--darkness needs";
        QTest::newRow("media") << ".zpl" << QStringList{"--media", "roll"} << "--media needs gap, mark or continuous";
        QTest::newRow("after") << ".tspl" << QStringList{"--after", "rewind"} << "--after needs tear, cut or peel";
        QTest::newRow("no copies") << ".zpl" << QStringList{"--copies", "0"}
                                   << "--copies needs a number from 1 to 9999";
    }
    void renderCommandRefusesBadLabelOptions()
    {
        QFETCH(QString, ending);
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        const QString out = dir.filePath(QStringLiteral("refused") + ending);
        QByteArray errors;
        QCOMPARE(runQvPrint(QStringList{"--render", "PrintReceipt", jobFile(kShelfLabelJob), out} + options, &errors),
                 2);
        QVERIFY2(errors.contains(message.toUtf8()), errors.constData());
        QVERIFY(!QFile::exists(out));
    }

    // Each setting adds its command exactly when it is set, and nothing else changes.
    void commandsFollowTheSettings_data()
    {
        QTest::addColumn<TOutputLanguage>("language");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const auto zpl = TOutputLanguage::Zpl;
        const auto tspl = TOutputLanguage::Tspl;
        QTest::newRow("zpl defaults") << zpl << "" << QStringList{"~SD15", "^MNY", "^MMT", "^PR4", "^PQ1", "^LH0,0"}
                                      << QStringList{"^MMC", "^MMP", "^MNM", "^MNN"};
        QTest::newRow("zpl mark, cut") << zpl << "mark cut" << QStringList{"^MNM", "^MMC"}
                                       << QStringList{"^MNY", "^MMT"};
        QTest::newRow("zpl continuous, peel, darkness 3, speed 8, 12 copies")
            << zpl << "continuous peel dark speed copies" << QStringList{"^MNN", "^MMP", "~SD03", "^PR8", "^PQ12"}
            << QStringList{"^PQ1", "^MMT"};
        QTest::newRow("zpl offsets") << zpl << "offsets" << QStringList{"^LH24,16"} << QStringList{"^LH0,0"};
        QTest::newRow("tspl defaults") << tspl << ""
                                       << QStringList{"GAP 3 mm,0 mm", "DIRECTION 0", "REFERENCE 0,0", "DENSITY 8",
                                                      "SPEED 4",       "SET TEAR ON", "PRINT 1"}
                                       << QStringList{"SET CUTTER 1", "SET PEEL ON", "BLINE 3 mm,0 mm", "GAP 0,0"};
        QTest::newRow("tspl mark, cut") << tspl << "mark cut" << QStringList{"BLINE 4.5 mm,0 mm", "SET CUTTER 1"}
                                        << QStringList{"SET PEEL ON", "GAP 4.5 mm,0 mm"};
        QTest::newRow("tspl continuous, peel, darkness 3, speed 8, 12 copies")
            << tspl << "continuous peel dark speed copies"
            << QStringList{"GAP 0,0", "SET PEEL ON", "DENSITY 3", "SPEED 8", "PRINT 12"}
            << QStringList{"SET CUTTER 1", "SET TEAR ON", "PRINT 1"};
        QTest::newRow("tspl offsets") << tspl << "offsets" << QStringList{"REFERENCE 24,16"}
                                      << QStringList{"REFERENCE 0,0"};
    }
    void commandsFollowTheSettings()
    {
        QFETCH(TOutputLanguage, language);
        QFETCH(QString, setting);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        TPrinterOutputSettings settings = labelPrinter(language, 203);
        TLabelSettings& label = settings.label;
        if (setting.contains(QLatin1String("mark"))) {
            label.media = TLabelMedia::Mark;
            label.gapMm = 4.5;
        }
        if (setting.contains(QLatin1String("continuous")))
            label.media = TLabelMedia::Continuous;
        if (setting.contains(QLatin1String("cut")))
            label.after = TLabelAfter::Cut;
        if (setting.contains(QLatin1String("peel")))
            label.after = TLabelAfter::Peel;
        if (setting.contains(QLatin1String("dark")))
            label.darkness = 3;
        if (setting.contains(QLatin1String("speed")))
            label.speed = 8;
        if (setting.contains(QLatin1String("copies")))
            label.copies = 12;
        if (setting.contains(QLatin1String("offsets"))) {
            label.offsetXMm = 3;   // 24 dots at 203 dpi
            label.offsetYMm = 2;   // 16 dots
        }
        const QByteArray bytes = LabelForPage(markedPage(50, 30), settings, label.copies, {});
        QStringList commands;
        if (language == TOutputLanguage::Zpl) {
            const TZplJob job = decodeZpl(bytes);
            QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
            commands = job.commands;
        } else {
            const TTsplJob job = decodeTspl(bytes, 203);
            QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
            commands = job.commands;
            QCOMPARE(commands.count(QStringLiteral("CLS")), 1);
        }
        for (const QString& command : present)
            QVERIFY2(commands.contains(command),
                     qPrintable(command + QStringLiteral(" not in ") + commands.join(u'|')));
        for (const QString& command : absent)
            QVERIFY2(!commands.contains(command), qPrintable(command + QStringLiteral(" in ") + commands.join(u'|')));
    }

    // The job's own number of copies wins over the printer's setting.
    void copiesComeFromTheJobOrThePrinter()
    {
        TPrinterOutputSettings output = labelPrinter(TOutputLanguage::Zpl, 203);
        TPrintSettings print;
        QCOMPARE(LabelCopiesFor(output, print), 1);
        output.label.copies = 4;
        QCOMPARE(LabelCopiesFor(output, print), 4);
        print.copies = 7;
        QCOMPARE(LabelCopiesFor(output, print), 7);
    }

    // CRC of the Z64 field as Python's binascii computes CRC-CCITT (XModem form, start 0).
    void z64CrcAgreesWithAnIndependentCrc()
    {
        QList<QByteArray> texts;
        TPrinterOutputSettings settings = labelPrinter(TOutputLanguage::Zpl, 203);
        const auto field = [&](const TPage& page) {
            const TZplJob job = decodeZpl(LabelForPage(page, settings, 1, {}));
            QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
            texts << job.z64Text + ' ' + job.crcField.toLatin1();
        };
        field(markedPage(50, 30));
        field(TPage{});   // all white
        settings.dpi = 300;
        field(markedPage(101.6, 152.4));
        // Noise compresses badly: a long field with every Base64 letter.
        TPage noise;
        noise.paperWidthMm = 30;
        noise.paperLengthMm = 30;
        QImage picture(200, 200, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, QRandomGenerator::global()->bounded(2) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        TPageItem item;
        item.kind = TItemKind::Image;
        item.widthMm = 30;
        item.heightMm = 30;
        item.stretch = true;
        item.picture = picture;
        noise.items << item;
        field(noise);
        QCOMPARE(texts.size(), 4);

        QProcess python;
        python.start(
            QStringLiteral("python3"),
            {QStringLiteral("-c"), QStringLiteral("import sys, binascii\n"
                                                  "for line in sys.stdin:\n"
                                                  "    text, crc = line.split()\n"
                                                  "    print('%04X' % binascii.crc_hqx(text.encode(), 0), crc)\n")});
        QVERIFY(python.waitForStarted());
        python.write(texts.join('\n') + '\n');
        python.closeWriteChannel();
        QVERIFY(python.waitForFinished(30000));
        const QStringList lines = QString::fromLatin1(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), texts.size());
        for (const QString& line : lines)
            QCOMPARE(line.section(u' ', 0, 0), line.section(u' ', 1, 1));
    }

    // Compression=none sends the same bitmap as plain hex.
    void hexFormGivesTheSameBitmap()
    {
        TPrinterOutputSettings settings = labelPrinter(TOutputLanguage::Zpl, 203);
        const TLaidOutJob laid = LayOutJob(QStringLiteral("PrintReceipt"), kShelfLabelJob);
        QVERIFY(laid.page);
        const TZplJob z64 = decodeZpl(LabelForPage(*laid.page, settings, 1, {}));
        settings.label.compression = TLabelCompression::None;
        const TZplJob hex = decodeZpl(LabelForPage(*laid.page, settings, 1, {}));
        QVERIFY2(z64.error.isEmpty() && hex.error.isEmpty(), qPrintable(z64.error + hex.error));
        QCOMPARE(z64.dataForm, QStringLiteral("Z64"));
        QCOMPARE(hex.dataForm, QStringLiteral("hex"));
        QCOMPARE(differingDots(z64.image, hex.image), 0);
        QCOMPARE(decodeAll(hex.image), (QStringList{"EAN-13:5901234123457", "QRCode:LABEL-QR-42"}));
        QCOMPARE(z64.commands.mid(0, z64.commands.size() - 2), hex.commands.mid(0, hex.commands.size() - 2));
    }

    // The label's size, its turn and the calibration offsets, against the page's own dots.
    void labelSizeTurnAndOffsets_data()
    {
        QTest::addColumn<double>("labelWidthMm");
        QTest::addColumn<double>("labelLengthMm");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("rotate");
        QTest::addColumn<double>("offsetXMm");
        QTest::addColumn<double>("offsetYMm");
        QTest::newRow("the page's size") << 0.0 << 0.0 << false << 0 << 0.0 << 0.0;
        QTest::newRow("a wider, longer label") << 60.0 << 45.0 << false << 0 << 0.0 << 0.0;
        QTest::newRow("turned half") << 0.0 << 0.0 << false << 180 << 0.0 << 0.0;
        QTest::newRow("landscape page") << 0.0 << 0.0 << true << 0 << 0.0 << 0.0;
        QTest::newRow("shift right and down") << 0.0 << 0.0 << false << 0 << 2.0 << 1.5;
        QTest::newRow("shift left and up") << 0.0 << 0.0 << false << 0 << -2.0 << -1.5;
        QTest::newRow("turned, shifted left") << 0.0 << 0.0 << false << 180 << -1.0 << 0.0;
    }
    void labelSizeTurnAndOffsets()
    {
        QFETCH(double, labelWidthMm);
        QFETCH(double, labelLengthMm);
        QFETCH(bool, landscape);
        QFETCH(int, rotate);
        QFETCH(double, offsetXMm);
        QFETCH(double, offsetYMm);
        const int dpi = 203;
        TPage page = markedPage(50, 30);
        page.landscape = landscape;
        TPrinterOutputSettings settings = labelPrinter(TOutputLanguage::Tspl, dpi);
        settings.label.widthMm = labelWidthMm;
        settings.label.lengthMm = labelLengthMm;
        settings.label.rotate = rotate;
        settings.label.offsetXMm = offsetXMm;
        settings.label.offsetYMm = offsetYMm;
        QStringList lines;
        const TLabelBitmap label = LabelBitmapForPage(page, settings, [&](const QString& line) { lines << line; });
        QVERIFY(lines.isEmpty());

        // What the label should hold, built from the page's dots with Qt's own transforms.
        QImage expected = RenderMonoPage(page, dpi).convertToFormat(QImage::Format_RGB32);
        if (landscape)
            expected = expected.transformed(QTransform().rotate(-90));
        const int width = LabelDots(labelWidthMm > 0 ? labelWidthMm : 50, dpi);
        const int length = LabelDots(labelLengthMm > 0 ? labelLengthMm : 30, dpi);
        QImage canvas(width, length, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter(&canvas).drawImage(0, 0, expected);
        if (rotate == 180)
            canvas = canvas.mirrored(true, true);
        QImage mono = ToMonoImage(canvas, QImage());
        mono = moved(mono, std::min(0, LabelDots(offsetXMm, dpi)), std::min(0, LabelDots(offsetYMm, dpi)));

        QCOMPARE(label.dots.size(), QSize(width, length));
        QCOMPARE(label.widthMm, labelWidthMm > 0 ? labelWidthMm : 50.0);
        QCOMPARE(label.homeXDots, std::max(0, LabelDots(offsetXMm, dpi)));
        QCOMPARE(label.homeYDots, std::max(0, LabelDots(offsetYMm, dpi)));
        QCOMPARE(differingDots(label.dots, mono), 0);
        // And so the printer gets it.
        const TTsplJob job = decodeTspl(EncodeLabel(label, settings, 1), dpi);
        QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
        QCOMPARE(differingDots(job.image, mono), 0);
        settings.label.invert = true;
        const TTsplJob inverted = decodeTspl(EncodeLabel(label, settings, 1), dpi, true);
        QVERIFY2(inverted.error.isEmpty(), qPrintable(inverted.error));
        QCOMPARE(differingDots(inverted.image, mono), 0);
    }

    void longerPageLosesItsBottomWithALogLine()
    {
        TPrinterOutputSettings settings = labelPrinter(TOutputLanguage::Zpl, 203);
        settings.label.lengthMm = 25;
        QStringList lines;
        const TLabelBitmap label =
            LabelBitmapForPage(markedPage(50, 30), settings, [&](const QString& line) { lines << line; });
        QCOMPARE(lines,
                 QStringList{"The page is 5.0 mm longer than the 25.0 mm label of \"Labels\": its bottom is cut off"});
        QCOMPARE(label.dots.height(), LabelDots(25, 203));
    }

    // A page wider than the label printer's labels is refused when its header is read.
    void pageWiderThanTheLabelIsRefused_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<double>("labelWidthMm");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("receipt on 56 mm labels")
            << "PrintReceipt" << kReceiptJob << 56.0 << "-2"
            << "The paper is 80.0 mm wide, wider than the 56.0 mm label of \"Zebra\" (LabelWidthMm of [Printer:Zebra] "
               "in config.ini)";
        QTest::newRow("ticket on 50 mm labels")
            << "PrintTicket" << kTicketJob << 50.0 << "-2"
            << "The paper is 58.0 mm wide, wider than the 50.0 mm label of \"Zebra\"";
        QTest::newRow("receipt on 80 mm labels") << "PrintReceipt" << kReceiptJob << 80.0 << "1"
                                                 << "";
        QTest::newRow("receipt on labels as wide as the job") << "PrintReceipt" << kReceiptJob << 0.0 << "1"
                                                              << "";
    }
    void pageWiderThanTheLabelIsRefused()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(double, labelWidthMm);
        QFETCH(QString, result);
        QFETCH(QString, message);
        TJobEngines engines;
        engines.Initialize();
        const auto printers = fakePrinters({QStringLiteral("Zebra")}, QStringLiteral("Zebra"));
        engines.receiptHelper.printerChoice().setCatalog(printers);
        engines.ticketHelper.printerChoice().setCatalog(printers);
        TPrintSettings print;
        TPrinterOutputSettings zebra = labelPrinter(TOutputLanguage::Zpl, 203);
        zebra.printerName = QStringLiteral("Zebra");
        zebra.label.widthMm = labelWidthMm;
        print.printerOutputs << zebra;
        engines.setPrintSettings(print);
        TKqLanguage english;
        english.ChangeToEnglish();
        QStringList lines;
        int pages = 0;
        const QString code = resultText(RunPrintJob(
            engines, QStringLiteral("127.0.0.1"), document, job, english, [&](const QString& line) { lines << line; },
            [&](const TPage&) { ++pages; }));
        QCOMPARE(code, result);
        QCOMPARE(pages, result == QLatin1String("1") ? 1 : 0);
        if (!message.isEmpty())
            QVERIFY2(lines.filter(message).size() == 1, qPrintable(lines.join(u'\n')));
    }

    // Ruler marks on the printer's grid, the label's size, and bytes the printer takes.
    void calibrationLabel_data()
    {
        QTest::addColumn<TOutputLanguage>("language");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("widthMm");
        QTest::addColumn<double>("lengthMm");
        QTest::newRow("zpl, 203 dpi, 4 x 6 in") << TOutputLanguage::Zpl << 203 << 101.6 << 152.4;
        QTest::newRow("tspl, 300 dpi, 60 x 40 mm") << TOutputLanguage::Tspl << 300 << 60.0 << 40.0;
        QTest::newRow("zpl, 600 dpi, size from jobs") << TOutputLanguage::Zpl << 600 << 0.0 << 0.0;
    }
    void calibrationLabel()
    {
        QFETCH(TOutputLanguage, language);
        QFETCH(int, dpi);
        QFETCH(double, widthMm);
        QFETCH(double, lengthMm);
        TPrinterOutputSettings settings = labelPrinter(language, dpi);
        settings.label.widthMm = widthMm;
        settings.label.lengthMm = lengthMm;
        const QImage dots = CalibrationLabelDots(settings);
        const double width = widthMm > 0 ? widthMm : 100;
        const double length = lengthMm > 0 ? lengthMm : 150;
        QCOMPARE(dots.size(), QSize(LabelDots(width, dpi), LabelDots(length, dpi)));
        // Half a millimetre in from each edge: a mark at every millimetre, white between marks.
        const int inside = LabelDots(0.5, dpi);
        for (int mm = 1; LabelDots(mm + 1, dpi) < dots.width(); ++mm) {
            QVERIFY2(dots.pixelIndex(LabelDots(mm, dpi), inside) == 1, qPrintable(QString::number(mm)));
            QVERIFY2(dots.pixelIndex(LabelDots(mm + 0.5, dpi), inside) == 0, qPrintable(QString::number(mm)));
        }
        for (int mm = 1; LabelDots(mm + 1, dpi) < dots.height(); ++mm) {
            QVERIFY(dots.pixelIndex(inside, LabelDots(mm, dpi)) == 1);
            QVERIFY(dots.pixelIndex(inside, LabelDots(mm + 0.5, dpi)) == 0);
        }
        const QByteArray bytes = CalibrationLabelBytes(settings);
        if (language == TOutputLanguage::Zpl) {
            const TZplJob job = decodeZpl(bytes);
            QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
            QCOMPARE(differingDots(job.image, dots), 0);
        } else {
            const TTsplJob job = decodeTspl(bytes, dpi);
            QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
            QCOMPARE(differingDots(job.image, dots), 0);
        }
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
