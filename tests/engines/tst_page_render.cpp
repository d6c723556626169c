// Painting the page: symbols on the device's dot grid (and still scanning), text that fits
// at printer resolution exactly as it was measured at 96 dpi.
#include "format/JobText.h"
#include "service/engines/GreyPng.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/TPrintReceiptHelper.h"
#include "service/engines/TPrintTicketHelper.h"
#include "service/engines/TextMetrics.h"
#include "symbols/BarcodeRenderer.h"
#include "symbols/QRCodeRenderer.h"
#include "tests/engines/EngineTestSupport.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <QtTest>

#include <limits>

#include <cmath>
#include <stdexcept>

using namespace enginetest;

namespace {
// Lengths of the runs of equal colour along one row of an image, from x0 for count pixels.
QList<int> runsOf(const QImage& image, int y, int x0, int count)
{
    // Black, black, white, black gives 2, 1, 1. The lengths add up to count, and the caller keeps
    // x0 + count within the image. The first pixel opens a run because the list is empty, whatever
    // value previous starts with.
    QList<int> runs;
    QRgb previous = 0;
    for (int x = x0; x < x0 + count; ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (runs.isEmpty() || pixel != previous)
            runs << 1;
        else
            ++runs.last();
        previous = pixel;
    }
    return runs;
}

// Rounds to the nearest dot, as the page is expected to do: 7.33 mm at 203 dpi is 58.58 and
// becomes dot 59, 5.17 mm is 41.32 and becomes dot 41.
int dot(double mm, int dpi)
{
    return int(std::lround(mm / 25.4 * dpi));
}
}   // namespace

// Each test fills an engine of its own from a job text and then looks at the pixels, so the layout
// measured at 96 dpi and the painting at printer resolution are checked together.
class TestPageRender : public QObject
{
    Q_OBJECT

private slots:
    void symbolsLieOnTheDotGrid_data()
    {
        QTest::addColumn<QString>("record");   // {L} left, {T} top
        // The module's width in pixels of the 96 dpi bitmap, not in dots of the printer.
        QTest::addColumn<int>("modulePx");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("decoded");
        // The number %1 is filled in for each row here, while {L} and {T} stay until the test body
        // replaces them; the different spelling keeps arg() away from them.
        const QString code128 = QStringLiteral("barcode|{L}|{T}|6|40|%1|0|0|#000000|#FFFFFF|ABC-123");
        // Twelve digits go in and thirteen are read back. The check digit is 8: the odd places add
        // up to 26, the even ones to 22, and 26 + 3 * 22 = 92 lacks 8 to the next ten.
        const QString ean13 = QStringLiteral("barcode|{L}|{T}|14|50|%1|0|1|#000000|#FFFFFF|123456789012");
        // Neither resolution is a whole multiple of 96, so plain scaling would put module edges
        // between dots: one pixel is 2.11 dots at 203 dpi and 3.125 at 300.
        for (int dpi : {203, 300}) {
            for (int module : {1, 2, 3}) {
                QTest::addRow("Code 128, %d px modules, %d dpi", module, dpi)
                    << code128.arg(module) << module << dpi << "Code128:ABC-123";
                QTest::addRow("EAN-13, %d px modules, %d dpi", module, dpi)
                    << ean13.arg(module) << module << dpi << "EAN-13:1234567890128";
            }
            QTest::addRow("Code 128 turned 90 degrees, %d dpi", dpi)
                << QStringLiteral("barcode|{L}|{T}|6|40|2|90|0|#000000|#FFFFFF|ABC-123") << 2 << dpi
                << "Code128:ABC-123";
            QTest::addRow("QR code, 3 px modules, %d dpi", dpi)
                << QStringLiteral("qrcode|{L}|{T}|3|#000000|#FFFFFF|ORDER-1024") << 3 << dpi << "QRCode:ORDER-1024";
        }
    }
    void symbolsLieOnTheDotGrid()
    {
        QFETCH(QString, record);
        QFETCH(int, modulePx);
        QFETCH(int, dpi);
        QFETCH(QString, decoded);
        TPrintReceiptHelper engine;
        engine.Initialize();
        engine.printerChoice().setCatalog(fakePrinters({}, {}));
        QCOMPARE(engine.AddPrintFormat(QStringLiteral("QvPrintPaper|x|Custom|130|80|1")), QStringLiteral("1"));
        // An awkward position: the corner must still land on one dot, the modules on whole dots.
        const double left = 7.33, top = 5.17;
        QCOMPARE(engine.AddPrintValue(QString(record)
                                          .replace(QLatin1String("{L}"), QString::number(left))
                                          .replace(QLatin1String("{T}"), QString::number(top))),
                 QStringLiteral("1"));
        // A reference into the engine's page, used for the bitmap the symbol was made with; the
        // engine has to live as long as it is used.
        const TPageItem& symbol = engine.page().items.first();
        const QImage page = RenderPageImage(engine.page(), dpi);
        // The expected module is rounded to whole dots and is never less than one: 3 px at 203 dpi
        // is 6.34 and becomes 6, 3 px at 300 dpi is 9.375 and becomes 9.
        const int moduleDots = std::max(1, int(std::lround(modulePx * dpi / 96.0)));

        // Along the middle row, the page's runs are the bitmap's runs in modules, times the
        // module's whole dots, starting exactly at the corner's dot.
        const int bitmapRow = symbol.picture.height() / 2;
        const QList<int> bitmapRuns = runsOf(symbol.picture, bitmapRow, 0, symbol.picture.width());
        // Dividing first gives the number of modules, which then grows by whole dots. A bitmap 63
        // px wide with 3 px modules has 21 modules, so 126 dots at 6 dots each; scaling the width
        // directly would give 133.
        const int symbolDots = symbol.picture.width() / modulePx * moduleDots;
        // Counts the whole modules above the middle row, so the row read on the page lies in the
        // same module: bitmap row 31 with 3 px modules is module 10, 60 dots below the top at 6
        // dots each.
        const int pageRow = dot(top, dpi) + bitmapRow / modulePx * moduleDots;
        QCOMPARE(page.pixel(dot(left, dpi) - 1, pageRow), qRgb(255, 255, 255));
        const QList<int> pageRuns = runsOf(page, pageRow, dot(left, dpi), symbolDots);
        // Checked before the loop, which uses one index for both lists.
        QCOMPARE(pageRuns.size(), bitmapRuns.size());
        for (qsizetype i = 0; i < pageRuns.size(); ++i) {
            // A run that is no multiple of the module, such as 7 dots with modules of 6, would
            // mean an edge was smoothed or moved off the grid.
            QCOMPARE(pageRuns.at(i) % moduleDots, 0);
            QCOMPARE(pageRuns.at(i) / moduleDots, bitmapRuns.at(i) / modulePx);
        }
        // The dot just right of the symbol must be paper again, as the one just left of it was.
        QCOMPARE(page.pixel(dot(left, dpi) + symbolDots, pageRow), qRgb(255, 255, 255));
        // The whole page is decoded, and the list must hold exactly this one symbol with its kind
        // and text.
        QCOMPARE(decodeAll(page), QStringList{decoded});
    }

    void textFitsAtPrinterResolution_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("dpi");
        for (int dpi : {203, 300, 600}) {
            QTest::addRow("Arial 10 at %d dpi", dpi) << "Arial" << 10 << "" << dpi;
            QTest::addRow("Arial 13 bold at %d dpi", dpi) << "Arial" << 13 << "1" << dpi;
            QTest::addRow("SimSun 9 at %d dpi", dpi) << "宋体" << 9 << "" << dpi;
        }
    }
    void textFitsAtPrinterResolution()
    {
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(QString, style);
        QFETCH(int, dpi);
        TPrintReceiptHelper engine;
        engine.Initialize();
        engine.printerChoice().setCatalog(fakePrinters({}, {}));
        QCOMPARE(engine.AddPrintFormat(QStringLiteral("QvPrintPaper|x|Custom|60|60|1")), QStringLiteral("1"));
        // Right-aligned lines of a wrapped label end at its right edge; none may pass it.
        const QString text = QStringLiteral("Wide Wombats Mix 牛肉面 WWWWW iiiii 1234567890 MMMM");
        // The height 0 lets the box grow with its lines, and the 2 before the text aligns them
        // right. Passing style and text to one arg() call fills both at once, so a marker inside
        // one is not replaced by the other.
        QCOMPARE(engine.AddPrintValue(
                     QStringLiteral("label|4|4|30|0|%1|%2|#000000||%3|2|%4").arg(font).arg(size).arg(style, text)),
                 QStringLiteral("1"));
        const TPageItem& label = engine.page().items.first();
        // With fewer lines the text would not have wrapped, and the right edge would not be tested
        // on lines of different width.
        QVERIFY(label.lines.size() > 2);
        const QImage page = RenderPageImage(engine.page(), dpi);
        // Kept as a fraction, unlike dot(): (4 + 30) / 25.4 * 203 is about 271.7. The check below
        // allows one dot more for rounding.
        const double rightEdgeDots = (label.leftMm + label.widthMm) / 25.4 * dpi;
        // Both start values lie outside the page, so the first dark pixel replaces them and -1
        // afterwards means that nothing was painted.
        int inkRight = -1;
        int inkTop = page.height();
        // Looks at each pixel and counts it as ink when it is darker than mid grey, which leaves
        // out the faint edges of smoothed letters.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    inkRight = std::max(inkRight, x);
                    inkTop = std::min(inkTop, y);
                }
        QVERIFY(inkRight >= 0);
        QVERIFY2(inkRight <= rightEdgeDots + 1,
                 qPrintable(QStringLiteral("ink to %1, edge at %2").arg(inkRight).arg(rightEdgeDots)));
        // 0.2 * 10 is 2 mm, about 16 dots at 203 dpi. Without this lower bound, text painted too
        // narrow or aligned left could pass.
        QVERIFY(inkRight >= rightEdgeDots - 0.2 * dpi / 25.4 * 10);   // and it does reach over there
        QVERIFY(inkTop >= dot(label.topMm, dpi) - 1);
    }

    // Both engines show their page in a maximised preview at 100 %, one page of the page's size.
    void previewShowsThePage_data()
    {
        QTest::addColumn<bool>("ticket");
        QTest::newRow("receipt") << false;
        QTest::newRow("ticket") << true;
    }
    void previewShowsThePage()
    {
        QFETCH(bool, ticket);
        TPrintReceiptHelper receipt;
        TPrintTicketHelper tickets;
        receipt.Initialize();
        tickets.Initialize();
        receipt.printerChoice().setCatalog(fakePrinters({}, {}));
        tickets.printerChoice().setCatalog(fakePrinters({}, {}));
        const TJobParts parts = SplitJobText(ticket ? kTicketJob : kReceiptJob);
        // Bound before the page is laid out, but read only after the preview has closed.
        const TPage& page = ticket ? tickets.page() : receipt.page();
        // The format goes in before the values, since it sets the paper on which they are placed.
        if (ticket) {
            QCOMPARE(tickets.AddPrintFormat(parts.PrintFormat), QStringLiteral("1"));
            QCOMPARE(tickets.AddPrintValue(parts.PrintValue), QStringLiteral("1"));
        } else {
            QCOMPARE(receipt.AddPrintFormat(parts.PrintFormat), QStringLiteral("1"));
            QCOMPARE(receipt.AddPrintValue(parts.PrintValue), QStringLiteral("1"));
        }

        // The timer below just records what it sees and the checks follow later: a QVERIFY failing
        // inside the lambda would leave only the lambda, with the dialog still open.
        bool seen = false;
        bool maximised = false;
        double zoom = 0;
        int pages = 0;
        QSizeF paperMm;
        // Has to be queued before Preview(), which does not return while its modal dialog is open;
        // the timer then fires in the dialog's own event loop.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            maximised = dialog->isMaximized();
            if (auto* view = dialog->findChild<QPrintPreviewWidget*>()) {
                zoom = view->zoomFactor();
                pages = view->pageCount();
            }
            // The full sheet and not the area within the margins, because it is compared with the
            // page's size.
            paperMm = dialog->printer()->pageLayout().fullRect(QPageLayout::Millimeter).size();
            // Closes the dialog so that Preview() returns; otherwise the test would wait for a
            // user.
            dialog->reject();
        });
        if (ticket)
            tickets.Preview();
        else
            receipt.Preview();
        // Comes first because the other values keep their starting values when no preview dialog
        // was found.
        QVERIFY(seen);
        QVERIFY(maximised);
        QCOMPARE(zoom, 1.0);
        QCOMPARE(pages, 1);
        // Lengths pass through the printer's own units, so a hundredth of a millimetre of rounding
        // is allowed.
        QVERIFY2(qAbs(paperMm.width() - page.sizeMm().width()) < 0.01 &&
                     qAbs(paperMm.height() - page.sizeMm().height()) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(paperMm.width()).arg(paperMm.height())));
    }

    // A fixed height cuts lines off below the box, never sideways: a box narrower than "cn"
    // does not wrap, so its one line runs on past the box in the direction of its alignment.
    // A PNG that cannot be written says why: the page too large for an image (with a page budget
    // that would let it through), or the writer's reason.
    void pngWriteFailuresSayWhy_data()
    {
        QTest::addColumn<double>("sideMm");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("reason");
        // 10000 / 25.4 * 2400 is about 944882 dots a side, far more pixels than an image can be
        // made for.
        QTest::newRow("ten metres square at 2400 dpi")
            << 10000.0 << 2400 << "page.png"
            << ": a page of 10000 x 10000 mm at 2400 dpi is too large for an image";
        // The reason here is the writer's own wording, so just the colon is fixed; the check of
        // the message's length asks for at least one character after it.
        QTest::newRow("folder missing") << 50.0 << 203 << "no/such/folder/page.png"
                                        << ": ";
    }
    void pngWriteFailuresSayWhy()
    {
        QFETCH(double, sideMm);
        QFETCH(int, dpi);
        QFETCH(QString, fileName);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // The page has a size and no items, as the failures tested here do not depend on its
        // content.
        TPage page;
        page.paperWidthMm = sideMm;
        page.paperLengthMm = sideMm;
        const QString path = dir.filePath(fileName);
        QString message;
        try {
            // The largest possible budget lets the page through, so that the failure comes from
            // the image or the file and not from the budget. If nothing is thrown, message stays
            // empty and the next check fails.
            WritePagePng(page, path, dpi, std::numeric_limits<qint64>::max());
        } catch (const std::runtime_error& error) {
            message = QString::fromUtf8(error.what());
        }
        QVERIFY2(message.startsWith(QStringLiteral("Cannot write ") + path + reason), qPrintable(message));
        QVERIFY2(message.size() > QStringLiteral("Cannot write ").size() + path.size() + 2, qPrintable(message));
        // A failed write must not leave a file behind under the requested name.
        QVERIFY(!QFile::exists(path));
    }

    void greyPageImage_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<bool>("grey");
        QTest::newRow("white") << qRgb(255, 255, 255) << true;
        QTest::newRow("black") << qRgb(0, 0, 0) << true;
        QTest::newRow("mid grey") << qRgb(128, 128, 128) << true;
        // One channel off by a single step already makes the page coloured; the next two rows do
        // the same for green and blue.
        QTest::newRow("red differs") << qRgb(129, 128, 128) << false;
        QTest::newRow("green differs") << qRgb(128, 127, 128) << false;
        QTest::newRow("blue differs") << qRgb(128, 128, 0) << false;
    }
    void greyPageImage()
    {
        // One pixel of its own in the last corner of a white page: a scan that stops early misses it.
        QFETCH(QRgb, pixel);
        QFETCH(bool, grey);
        QImage page(31, 17, QImage::Format_RGB32);
        page.fill(Qt::white);
        // A grey dot inside the page, so that the rows expected to be grey have more than white to
        // carry over.
        page.setPixel(10, 3, qRgb(77, 77, 77));
        page.setPixel(30, 16, pixel);
        // 203 dpi in dots per metre: 203 / 0.0254 is about 7992. The grey copy has to keep it.
        page.setDotsPerMeterX(7992);
        page.setDotsPerMeterY(7992);
        const std::optional<QImage> converted = GreyPageImage(page);
        QCOMPARE(converted.has_value(), grey);
        if (grey) {
            QCOMPARE(converted->format(), QImage::Format_Grayscale8);
            // Turning the copy back must give the same page, so no grey level may have shifted on
            // the way.
            QCOMPARE(converted->convertToFormat(QImage::Format_RGB32), page);
            QCOMPARE(converted->dotsPerMeterY(), 7992);
        }
    }

    // Grey pages go through GreyPngBytes: rows padded in memory, every grey level and the
    // resolution come back as they went in.
    void greyPngReadsBack_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("dotsPerMeter");
        QTest::addColumn<QString>("content");   // gradient, runs, white or noise
        QTest::addColumn<int>("runEvery");      // runs: their lengths cycle from 1 up to this
        QTest::newRow("one pixel") << QSize(1, 1) << 7992 << "gradient" << 0;
        // Rows in memory are filled up to four bytes, so 31 pixels take 32 bytes, and the extra
        // byte must not get into the file.
        QTest::newRow("odd width, rows padded in memory") << QSize(31, 9) << 7992 << "gradient" << 0;
        QTest::newRow("every grey level, no resolution") << QSize(256, 3) << 0 << "gradient" << 0;
        // Runs of every length around the longest match (258) and across rows.
        QTest::newRow("runs of 1 to 600") << QSize(997, 40) << 7992 << "runs" << 600;
        QTest::newRow("runs of 1 to 5") << QSize(64, 64) << 7992 << "runs" << 5;
        // The 60000 pixels end before the lengths could start again: the last run is number 346 in
        // length, well past 258 and cut off by the end of the image.
        QTest::newRow("runs growing to over 300") << QSize(2000, 30) << 7992 << "runs" << 1000000;
        QTest::newRow("one pixel wide") << QSize(1, 500) << 7992 << "gradient" << 0;
        QTest::newRow("all white page") << QSize(576, 2000) << 7992 << "white" << 0;
        // Neighbouring pixels seldom match here, so this covers data with hardly any runs, the
        // opposite of the white page.
        QTest::newRow("noise, odd width") << QSize(333, 257) << 7992 << "noise" << 0;
        QTest::newRow("noise, one pixel wide") << QSize(1, 300) << 0 << "noise" << 0;
    }
    void greyPngReadsBack()
    {
        QFETCH(QSize, size);
        QFETCH(int, dotsPerMeter);
        QFETCH(QString, content);
        QFETCH(int, runEvery);
        QImage grey(size, QImage::Format_Grayscale8);
        if (content == "gradient") {
            // 7 and 256 are coprime: a row 256 wide holds every level.
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    grey.scanLine(y)[x] = uchar((x * 7 + y * 13) % 256);
        } else if (content == "runs") {
            int runLength = 1, left = 1, level = 255;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    // The first pixel already starts a new run, of length 2. With runEvery 5 the
                    // lengths go 2, 3, 4, 5, 1, 2 and so on, and they carry on across the ends of
                    // rows.
                    if (--left == 0) {
                        runLength = runLength % runEvery + 1;
                        left = runLength;
                        // Adding 101 modulo 256 never gives the same level again, so two
                        // neighbouring runs cannot merge into one.
                        level = (level + 101) % 256;
                    }
                    grey.scanLine(y)[x] = uchar(level);
                }
        } else if (content == "white") {
            grey.fill(Qt::white);
        } else {
            QRandomGenerator random(size.width() * 7919 + size.height());   // the same noise on every run
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    grey.scanLine(y)[x] = uchar(random.bounded(256));
        }
        grey.setDotsPerMeterX(dotsPerMeter);
        grey.setDotsPerMeterY(dotsPerMeter);
        const QByteArray png = GreyPngBytes(grey);
        QImage back;
        QVERIFY(back.loadFromData(png, "PNG"));
        // The file has to come back as 8-bit grey; equal-looking pixels in a colour format would
        // not do.
        QCOMPARE(back.format(), QImage::Format_Grayscale8);
        QCOMPARE(back, grey);
        // Comparing two images does not cover their resolution, so it is checked by itself, and
        // just where one was set.
        if (dotsPerMeter > 0)
            QCOMPARE(back.dotsPerMeterX(), dotsPerMeter);
        // Anything but 8-bit grey gives an empty result, which is how a caller learns that it
        // needs another way to write the picture.
        QVERIFY(GreyPngBytes(grey.convertToFormat(QImage::Format_RGB32)).isEmpty());
    }

    void fixedHeightClipsOnlyBelow_data()
    {
        QTest::addColumn<double>("leftMm");
        QTest::addColumn<int>("align");
        // Each box is 1 mm wide and stands near one side of the 80 mm paper, which leaves its line
        // more than 40 mm to run into on the other side.
        QTest::newRow("left aligned runs right") << 5.0 << 0;
        QTest::newRow("right aligned runs left") << 75.0 << 2;
    }
    void fixedHeightClipsOnlyBelow()
    {
        QFETCH(double, leftMm);
        QFETCH(int, align);
        TPrintReceiptHelper engine;
        engine.Initialize();
        engine.printerChoice().setCatalog(fakePrinters({}, {}));
        QCOMPARE(engine.AddPrintFormat(QStringLiteral("QvPrintPaper|x|Custom|80|30|1")), QStringLiteral("1"));
        // Two lines of text in a box one line high; only the first may show.
        QCOMPARE(
            engine.AddPrintValue(
                QStringLiteral("label|%1|5|1|%2|Arial|14|#000000||0|%3|WWWWWWWWWWWW\nMMMM")
                    .arg(leftMm)
                    .arg(ReferencePxToMm(TTextMeasure(MakeReportFont(QStringLiteral("Arial"), 14, {})).lineHeightPx()))
                    .arg(align)),
            QStringLiteral("1"));
        const TPageItem& label = engine.page().items.first();
        // The second line stays in the layout; it has to be cut off when the page is painted,
        // which is what the ink check at the end looks at.
        QCOMPARE(label.lines.size(), 2);
        QVERIFY(label.fixedHeight);
        const int dpi = 300;
        const QImage page = RenderPageImage(engine.page(), dpi);
        int inkLeft = page.width();
        int inkRight = -1;
        int inkBottom = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                    inkBottom = std::max(inkBottom, y);
                }
        QVERIFY(inkRight >= 0);
        const double boxLeft = dot(label.leftMm, dpi);
        const double boxRight = dot(label.leftMm + label.widthMm, dpi);
        const double runMm = 40;   // twelve W of 14 points are far wider than this
        // 40 mm are 472 dots at 300 dpi. Left aligned, the box ends at 6 mm or dot 71, so ink must
        // pass dot 543; right aligned, it begins at 75 mm or dot 886, so ink must start before dot
        // 414.
        if (align == 0)
            QVERIFY2(inkRight > boxRight + dot(runMm, dpi), qPrintable(QString::number(inkRight)));
        else
            QVERIFY2(inkLeft < boxLeft - dot(runMm, dpi), qPrintable(QString::number(inkLeft)));
        // Ink from the second line would lie below the box. One dot is allowed for rounding its
        // lower edge.
        QVERIFY2(inkBottom <= dot(label.topMm + label.heightMm, dpi) + 1, qPrintable(QString::number(inkBottom)));
    }
};

// The preview test opens a widget dialog, so this main has to create a QApplication, which
// QTEST_MAIN does when the test is built with Qt Widgets.
QTEST_MAIN(TestPageRender)
#include "tst_page_render.moc"
