// ESC/POS output without a printer: the encoder read back by our test printer's decoder,
// pictures dithered and everything else thresholded, clipping at the head's width, and
// QvPrint --render OUT.escpos.
#include "service/engines/EscPosEncoder.h"
#include "service/engines/MonoImage.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/TPage.h"
#include "tests/engines/EngineTestSupport.h"
#include "tests/engines/EscPosTestPrinter.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace enginetest;
using namespace escpostest;

namespace {
// Turns pages and one-bit images into ESC/POS bytes and decodes those bytes again, so dots can be
// compared one by one without paper. Most tests take the settings built here, encode an image or
// page with them and look at the decoded image, the command list and the band counts. The
// rendering tests stop earlier, at the one-bit image, and the command line tests start the QvPrint
// program and check the file it writes or its exit code. The dpi given to the decoder must be the
// one used for encoding, since feeds become rows through it.
TPrinterOutputSettings escPos(int dpi, int widthDots, TPaperCut cut, bool drawer)
{
    TPrinterOutputSettings settings;
    settings.printerName = QStringLiteral("Kitchen");
    settings.language = TOutputLanguage::EscPos;
    settings.dpi = dpi;
    settings.widthDots = widthDots;
    settings.cut = cut;
    settings.drawer = drawer;
    return settings;
}

// The decoded image's first rows (the feed past the cutter follows them), as wide as the page.
QImage printedPart(const TDecodedJob& job, QSize size)
{
    // Only the page area is kept, so comparisons with the source do not trip over the feed rows.
    // The copy has the requested size even if the decoded image is smaller; the missing part is
    // filled with pixel value 0.
    return job.image.copy(0, 0, size.width(), size.height());
}

// Dots that differ between two Format_Mono images of the same size.
int differingDots(const QImage& a, const QImage& b)
{
    // A size mismatch gives -1, which can never pass as the 0 that callers compare with, and it
    // keeps pixelIndex inside both images.
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixelIndex(x, y) != b.pixelIndex(x, y);
    return count;
}

// Relies on index 1 being black and 0 white, so adding up the indexes counts black dots. The area
// must not be empty and must lie inside the image.
double blackShare(const QImage& mono, const QRect& area)
{
    int black = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence "<=": a height
    // of 10 from top 0 covers rows 0 to 9.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            black += mono.pixelIndex(x, y);
    return double(black) / (area.width() * area.height());
}

// Bands of dots with blank gaps of 3 rows (kept in the raster) and 100 rows (fed over), and
// more rows than one band may carry.
QImage bandsFixture(int width)
{
    // 800 rows leave a blank end too: the ellipse stops before row 763, so the last 37 rows hold
    // no ink and still have to reach the paper as feed.
    QImage mono = BlankMonoImage(width, 800);
    QPainter painter(&mono);
    // Without a pen a rectangle covers exactly the rows given. An outline would add a row and
    // change the gaps: here rows 0 to 39 and 43 to 62 hold ink, leaving 40 to 42 and 63 to 162
    // blank.
    painter.setPen(Qt::NoPen);
    // On a one-bit image Qt::color1 paints index 1, the value the other helpers count as black.
    painter.setBrush(QColor(Qt::color1));
    painter.drawRect(3, 0, width / 2, 40);          // rows 0..39
    painter.drawRect(0, 43, width - 1, 20);         // after a 3-row gap
    painter.drawEllipse(10, 163, width / 3, 600);   // after a 100-row gap, taller than a band
    // Painting has to be finished before the image is handed out, as the painter still refers to
    // it.
    painter.end();
    return mono;
}
}   // namespace

class TestEscPos : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void rasterReadsBackAsEncoded_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("width");
        QTest::newRow("203 dpi, 80 mm") << 203 << 576;
        // Not a multiple of 8: 301 dots take 37 full bytes and 5 bits of another, so the padding
        // must not show up as ink or extra columns.
        QTest::newRow("203 dpi, odd width") << 203 << 301;
        // GS P takes one byte: 300 dpi feeds in units of 2 dots, an odd blank run keeps a row.
        QTest::newRow("300 dpi") << 300 << 400;
        QTest::newRow("180 dpi, 58 mm") << 180 << 360;
    }
    // Encodes without cut or drawer, so what comes back is the page and the feed after it. The
    // head stays at 576 dots in each row, which is at least as wide as the widest page here, so
    // nothing is clipped and the dots must match exactly.
    void rasterReadsBackAsEncoded()
    {
        QFETCH(int, dpi);
        QFETCH(int, width);
        const QImage mono = bandsFixture(width);
        const TDecodedJob job = decodeEscPos(EncodeEscPos(mono, escPos(dpi, 576, TPaperCut::None, false)).bytes, dpi);
        QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
        QCOMPARE(job.commands.first(), QStringLiteral("reset"));
        QCOMPARE(differingDots(printedPart(job, mono.size()), mono), 0);
        QVERIFY(job.maxBandRows <= EscPos::kMaxBandRows);
        // The two rectangles are only 3 rows apart and can share one band, which makes four
        // together with the ellipse. Fewer would mean that rows went missing or a band grew past
        // the limit.
        QVERIFY(job.rasterBands >= 4);   // the tall ellipse needs three bands on its own
        // Only the short gap travels as zero rows (plus at most one row a feed unit cannot cover).
        const int unitDots = (dpi + 254) / 255;
        // The unit is the dpi divided by 255, rounded up. At 203 dpi that is 1 dot, so exactly the
        // 3 rows of the short gap may be zero; at 300 dpi it is 2 dots, so up to 5 are allowed for
        // the two longer blank runs.
        QVERIFY2(job.zeroRows >= 3 && job.zeroRows <= 3 + 2 * (unitDots - 1),
                 qPrintable(QString::number(job.zeroRows)));
        const int cutterRows = int(std::lround(TPrinterOutputSettings::kDefaultFeedMm / 25.4 * dpi));
        // The decoded height is the page plus the feed, including the blank rows at the page's
        // end. One row of difference is accepted because a feed is rounded to the printer's units.
        QVERIFY(std::abs(job.image.height() - (mono.height() + cutterRows)) <= 1);
    }

    // The paper fed after the page is the printer's distance from head to cutter; 0 feeds none.
    void feedBeforeCutFollowsSetting_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("feedMm");
        QTest::newRow("none") << 203 << 0;
        QTest::newRow("short mechanism") << 203 << 5;
        QTest::newRow("default") << 203 << 15;
        QTest::newRow("300 dpi, long") << 300 << 25;
        QTest::newRow("180 dpi, longest") << 180 << 50;
    }
    // The feed is measured as the decoded rows beyond the page, then the order of the last two
    // commands is checked.
    void feedBeforeCutFollowsSetting()
    {
        QFETCH(int, dpi);
        QFETCH(int, feedMm);
        // Ink down to the last row, so every row after the page is the feed before the cut.
        QImage mono(200, 120, QImage::Format_Mono);
        // A new Format_Mono image has no useful colours of its own, so index 0 is made white and
        // index 1 black before it is filled with 1.
        mono.setColor(0, qRgb(255, 255, 255));
        mono.setColor(1, qRgb(0, 0, 0));
        mono.fill(1);
        TPrinterOutputSettings settings = escPos(dpi, 576, TPaperCut::Full, false);
        settings.feedMm = feedMm;
        const TDecodedJob job = decodeEscPos(EncodeEscPos(mono, settings).bytes, dpi);
        QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
        const int fedRows = job.image.height() - mono.height();
        // Millimetres become rows through the dpi: 5 mm at 203 dpi is 39.96, so 40 rows; 50 mm at
        // 180 dpi is 354.3, so 354.
        const int expectedRows = int(std::lround(feedMm / 25.4 * dpi));
        QVERIFY2(std::abs(fedRows - expectedRows) <= 1, qPrintable(QStringLiteral("%1 rows fed").arg(fedRows)));
        QCOMPARE(job.commands.last(), QStringLiteral("cut full"));
        // The command before the cut is a feed exactly when one is configured. With 0 mm the last
        // raster band must be followed directly by the cut, not by a feed of zero.
        QCOMPARE(job.commands.at(job.commands.size() - 2).startsWith(QLatin1String("feed ")), feedMm > 0);
    }

    void cutAndDrawerAsConfigured_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<bool>("drawer");
        QTest::addColumn<QStringList>("tail");   // what follows the feed past the cutter
        // With an empty tail the code below compares two empty lists and removes nothing, so the
        // feed itself has to be the last command.
        QTest::newRow("no cut") << int(TPaperCut::None) << false << QStringList{};
        QTest::newRow("full cut") << int(TPaperCut::Full) << false << QStringList{"cut full"};
        // The drawer pulse comes after the cut, and the order in this list is part of the check.
        QTest::newRow("partial cut, drawer")
            << int(TPaperCut::Partial) << true << QStringList{"cut partial", "drawer 0 25 250"};
        QTest::newRow("drawer only") << int(TPaperCut::None) << true << QStringList{"drawer 0 25 250"};
    }
    // Compares the end of the command list with the expected tail, then strips that tail so the
    // last remaining command must be the feed. The cut travels through the table as an int and is
    // cast back here.
    void cutAndDrawerAsConfigured()
    {
        QFETCH(int, cut);
        QFETCH(bool, drawer);
        QFETCH(QStringList, tail);
        const TDecodedJob job =
            decodeEscPos(EncodeEscPos(bandsFixture(200), escPos(203, 576, TPaperCut(cut), drawer)).bytes, 203);
        QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
        QStringList commands = job.commands;
        const QStringList last = commands.mid(commands.size() - tail.size());
        QCOMPARE(last, tail);
        commands.resize(commands.size() - tail.size());
        // Before them: the feed past the cutter, and before that the last of the ticket.
        QVERIFY2(commands.last().startsWith(QLatin1String("feed ")), qPrintable(commands.join(", ")));
        // Counted in the full list: a second reset between bands or before the cut would count as
        // an error.
        QCOMPARE(job.commands.count(QStringLiteral("reset")), 1);
    }

    void widerPageIsClippedWithLogLine()
    {
        // An 80 mm page (639 dots) on a 58 mm head (384 dots at 203 dpi): 255 dots, 31.9 mm, cut off.
        TPage page;
        page.paperWidthMm = 80;
        page.paperLengthMm = 20;
        TPageItem bar;
        bar.kind = TItemKind::Rectangle;
        bar.leftMm = 0;
        bar.topMm = 5;
        bar.widthMm = 80;
        bar.heightMm = 10;
        bar.fillColor = Qt::black;
        bar.penColor = Qt::black;
        // The log names the item by this text, so it is the beginning of the first line expected
        // below.
        bar.description = QStringLiteral("Record 1 (rectangle)");
        page.items << bar;
        QStringList lines;
        const QByteArray bytes =
            EscPosForPage(page, escPos(203, 384, TPaperCut::Full, false), [&](const QString& line) { lines << line; });
        // Two separate messages are expected, in this order: first the item that passes the edge,
        // then the page as a whole. Each carries the width in dots and the dpi, so a wrong setting
        // can be told from an oversized job.
        QCOMPARE(lines, (QStringList{"Record 1 (rectangle) runs 31.9 mm past the right edge of the printable width of "
                                     "\"Kitchen\" (384 dots, 48.0 mm at 203 dpi): the part outside is not printed",
                                     "The page is 31.9 mm wider than the head of \"Kitchen\" (384 dots at 203 dpi): "
                                     "its right side is cut off"}));
        const TDecodedJob job = decodeEscPos(bytes, 203);
        QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
        QCOMPARE(job.image.width(), 384);
        // Rendering knows nothing of the head and gives all 639 columns. The left 384 of them must
        // equal the print, which shows that the page is cut off and not scaled down to fit.
        const QImage whole = RenderMonoPage(page, 203);
        QCOMPARE(differingDots(printedPart(job, QSize(384, whole.height())), whole.copy(0, 0, 384, whole.height())), 0);

        lines.clear();
        // 640 dots hold the 639 of the page, so the same page must now pass without a message.
        EscPosForPage(page, escPos(203, 640, TPaperCut::Full, false), [&](const QString& line) { lines << line; });
        QVERIFY(lines.isEmpty());
    }

    void picturesDitheredShapesThresholded_data()
    {
        QTest::addColumn<int>("grey");
        QTest::newRow("light") << 200;
        QTest::newRow("middle") << 128;
        QTest::newRow("dark") << 60;
    }
    // The same grey goes through both paths: the picture's share of black dots has to follow its
    // brightness, while the rectangle turns wholly black or wholly white.
    void picturesDitheredShapesThresholded()
    {
        QFETCH(int, grey);
        // A picture and a filled rectangle of the same grey side by side.
        TPage page;
        page.paperWidthMm = 60;
        page.paperLengthMm = 30;
        QImage picture(120, 120, QImage::Format_RGB32);
        picture.fill(QColor(grey, grey, grey));
        TPageItem image;
        image.kind = TItemKind::Image;
        image.leftMm = 2;
        image.topMm = 2;
        image.widthMm = 25;
        image.heightMm = 25;
        // Stretching makes the picture fill its whole 25 mm square whatever its pixel size, so the
        // measured area has no uncovered paper in it.
        image.stretch = true;
        image.picture = picture;
        TPageItem box;
        box.kind = TItemKind::Rectangle;
        box.leftMm = 32;
        box.topMm = 2;
        box.widthMm = 25;
        box.heightMm = 25;
        box.fillColor = QColor(grey, grey, grey);
        // The outline has the fill's grey too; another colour would put dots of its own on the
        // page.
        box.penColor = QColor(grey, grey, grey);
        page.items << image << box;

        const QImage mono = RenderMonoPage(page, 203);
        const auto dotsOf = [](double mm) { return int(std::lround(mm / 25.4 * 203)); };
        // Starts 2 mm inside the picture and ends 2 mm before its far edge (4 to 25 mm of 2 to
        // 27), so rounding at the borders cannot bring in white paper.
        const QRect inside(dotsOf(4), dotsOf(4), dotsOf(21), dotsOf(21));
        // The black share is the missing brightness: grey 200 gives about 0.22, 128 about 0.50 and
        // 60 about 0.76.
        const double expected = 1.0 - grey / 255.0;
        const double picturePart = blackShare(mono, inside);
        QVERIFY2(std::abs(picturePart - expected) < 0.03,
                 qPrintable(QStringLiteral("picture %1 black, expected %2").arg(picturePart).arg(expected)));
        // The rectangle lies 30 mm to the right of the picture, so the same area moved by 30 mm
        // falls inside it with the same margins.
        const double boxPart = blackShare(mono, inside.translated(dotsOf(30), 0));
        // The threshold puts 60 on the black side, while 128 and 200 become white; 128 itself
        // already counts as light.
        QCOMPARE(boxPart, grey < 128 ? 1.0 : 0.0);
    }

    void textOverAPictureIsThresholded()
    {
        // Dots painted over a picture are not the picture's: a black label on grey stays solid.
        QImage page(40, 10, QImage::Format_RGB32);
        page.fill(QColor(128, 128, 128));
        QImage layer(page.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(QColor(128, 128, 128));
        // The dark stripe is painted on the page but not on the picture layer, so in columns 10 to
        // 29 the two differ. That difference marks the dots as painted over the picture.
        for (int x = 10; x < 30; ++x)
            for (int y = 0; y < 10; ++y)
                page.setPixel(x, y, qRgb(20, 20, 20));
        const QImage mono = ToMonoImage(page, layer);
        // Dithering a grey of 20 would leave roughly 8 percent of the dots white, so a share of
        // exactly 1.0 shows that the stripe was thresholded.
        QCOMPARE(blackShare(mono, QRect(10, 0, 20, 10)), 1.0);
        const double rest = blackShare(mono, QRect(0, 0, 10, 10));
        // The untouched grey should be about half black. The range is wide because only 100 dots
        // are counted.
        QVERIFY(rest > 0.3 && rest < 0.7);
    }

    void renderCommandWritesTheJob_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<int>("feedMm");
        // 80 mm is 639 dots at 203 dpi: wider than the default 576-dot head.
        QTest::newRow("receipt, default cut and feed")
            << "PrintReceipt" << kReceiptJob << QStringList{"--width-dots", "640"} << "cut partial"
            << QStringList{"Code128:ABC-123", "QRCode:ORDER-1024"} << 15;
        QTest::newRow("ticket, full cut, 180 dpi, no feed")
            << "PrintTicket" << kTicketJob
            << QStringList{"--dpi", "180", "--width-dots", "360", "--cut", "full", "--feed-mm", "0"} << "cut full"
            << QStringList{"QRCode:ORDER-1024"} << 0;
    }
    // Runs the program twice on the same job, once to ESC/POS and once to PNG at the same dpi, and
    // uses the PNG as the reference for the decoded dots.
    void renderCommandWritesTheJob()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(QStringList, options);
        QFETCH(QString, cut);
        QFETCH(QStringList, symbols);
        QFETCH(int, feedMm);
        const QString jobFile = dir.filePath(QStringLiteral("job.txt"));
        QFile file(jobFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(job.toUtf8());
        // Closed before the program starts, so the whole job is on disk when the other process
        // reads it.
        file.close();
        const QString out = dir.filePath(QStringLiteral("out.escpos"));
        const QString png = dir.filePath(QStringLiteral("out.png"));
        // Follows the table, where 180 is the only value given with --dpi; a row with another dpi
        // needs a change here.
        const int dpi = options.contains(QStringLiteral("--dpi")) ? 180 : 203;
        // Starts QvPrint with a scheduler address and a settings folder inside the temporary
        // directory, so the printers and settings of the machine running the test do not affect
        // the output. A run that does not end within 60 seconds gives -1, which fails the
        // comparison with 0.
        const auto run = [&](const QString& target, const QStringList& extra) {
            QProcess process;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("CUPS_SERVER"), dir.filePath(QStringLiteral("no-scheduler.sock")));
            env.insert(QStringLiteral("QVPRINT_CONFIG_DIR"), dir.filePath(QStringLiteral("config")));
            process.setProcessEnvironment(env);
            process.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                          QStringList{"--render", document, jobFile, target} + extra);
            return process.waitForFinished(60000) ? process.exitCode() : -1;
        };
        QCOMPARE(run(out, options), 0);
        // The cut, width and feed options are left out: the picture needs nothing but the same
        // resolution.
        QCOMPARE(run(png, {QStringLiteral("--dpi"), QString::number(dpi)}), 0);
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const TDecodedJob decoded = decodeEscPos(written.readAll(), dpi);
        QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
        QCOMPARE(decoded.commands.last(), cut);
        // The dots sent are the PNG at the same dpi, thresholded.
        const QImage thresholded = ToMonoImage(QImage(png), QImage());
        // A difference of 0 also proves that the head was wide enough, as clipped columns would
        // come back blank.
        QCOMPARE(differingDots(printedPart(decoded, thresholded.size()), thresholded), 0);
        QCOMPARE(decodeAll(printedPart(decoded, thresholded.size())), symbols);
        const int fedRows = decoded.image.height() - thresholded.height();
        // 15 mm at 203 dpi is 119.9, so about 120 rows must follow the page; with a feed of 0 at
        // most one row may.
        QVERIFY2(std::abs(fedRows - int(std::lround(feedMm / 25.4 * dpi))) <= 1, qPrintable(QString::number(fedRows)));
    }

    void renderCommandRefusesBadOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("cut") << QStringList{"--cut", "diagonal"};
        QTest::newRow("width") << QStringList{"--width-dots", "0"};
        QTest::newRow("width missing") << QStringList{"--width-dots"};
        // One above the 50 mm that the feed test uses as its longest value.
        QTest::newRow("feed too long") << QStringList{"--feed-mm", "51"};
        QTest::newRow("feed negative") << QStringList{"--feed-mm", "-1"};
    }
    // A refused option must end the program with exit code 2 and leave no output file behind, so a
    // caller cannot pick up a job made with other settings than it asked for.
    void renderCommandRefusesBadOptions()
    {
        QFETCH(QStringList, options);
        QProcess process;
        process.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                      QStringList{"--render", "PrintReceipt", "job.txt", dir.filePath("x.escpos")} + options);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(!QFile::exists(dir.filePath("x.escpos")));
    }
};

QTEST_MAIN(TestEscPos)
#include "tst_escpos.moc"
