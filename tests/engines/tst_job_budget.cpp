// Symbol and picture budgets: oversized symbols and jobs are answered "-3" with a message
// naming the item and the cap, and pictures are kept no larger than they print.
#include "service/core/TKqLanguage.h"
#include "service/engines/ImageSource.h"
#include "service/engines/JobRunner.h"
#include "service/engines/PagePrinter.h"
#include "tests/engines/EngineTestSupport.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace enginetest;

namespace {
QByteArray encoded(const QSize& size, const char* format)
{
    return encodedPicture(size, format, QColor(20, 120, 200));
}

// CRC-32 of PNG chunks (ISO 3309), bit by bit: a handful of bytes only.
quint32 pngCrc(const QByteArray& bytes)
{
    // The register starts with all bits set and is inverted at the end, as the standard demands;
    // 0xEDB88320 is the polynomial with its bits reversed, which fits the shift to the right.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast keeps a signed char above 0x7F from spreading its sign over the upper 24 bits.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

// A chunk of a PNG file: length, type, data, CRC.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    // The length counts the data alone while the CRC covers type and data, so an empty chunk still
    // has a CRC over its four type letters. The buffer can be used twice because QByteArray copies
    // the four bytes.
    char number[4];
    qToBigEndian(quint32(data.size()), number);
    QByteArray chunk(number, 4);
    chunk += type + data;
    qToBigEndian(pngCrc(type + data), number);
    chunk.append(number, 4);
    return chunk;
}

// A PNG file whose header declares size and that holds no pixels at all: a decoder reads
// the size from it alone.
QByteArray pngHeaderOnly(QSize size)
{
    char number[4];
    QByteArray header;
    qToBigEndian(quint32(size.width()), number);
    header.append(number, 4);
    qToBigEndian(quint32(size.height()), number);
    header.append(number, 4);
    // The count of 5 is needed since the literal holds zero bytes, at which a plain string would
    // end; with the two sizes the header has 4 + 4 + 5 = 13 bytes.
    header.append("\x08\x02\x00\x00\x00", 5);   // 8-bit RGB, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", {}) + pngChunk("IEND", {});
}

QString repeated(const QString& record, int times)
{
    QStringList records;
    for (int i = 0; i < times; ++i)
        records << record;
    return records.join(QLatin1Char('&'));
}

const QString kReceiptHeader = QStringLiteral("QvPrintPaper|Counter|Custom|80|60|1");
const QString kTicketHeader = QStringLiteral("QvPrintPaper|Kitchen|58|2|6|2|2|1.5");
}   // namespace

// Whole jobs run through RunPrintJob to meet the cap of 64000000 pixels, for one item or for the
// sum of a job, and LoadPictureItem is called directly to see how many pixels a picture keeps and
// charges. The picture files are written once, by initTestCase, and go away with the temporary
// folder.
class TestJobBudget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;
    TKqLanguage english;
    TJobEngines engines;
    QString bigPicture;

    // qFatal ends the whole run, as rows with a missing picture would fail for the wrong reason.
    // The file is closed, and so flushed, when it goes out of scope on return.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        english.ChangeToEnglish();
        engines.Initialize();
        // Catalogues without printers keep the jobs independent of the queues on this machine.
        engines.receiptHelper.printerChoice().setCatalog(fakePrinters({}, {}));
        engines.ticketHelper.printerChoice().setCatalog(fakePrinters({}, {}));
        bigPicture = writeFile(QStringLiteral("big.png"), encoded(QSize(5000, 5000), "PNG"));
        writeFile(QStringLiteral("wide.jpg"), encoded(QSize(4000, 2000), "JPEG"));
        writeFile(QStringLiteral("small.png"), encoded(QSize(40, 20), "PNG"));
        // Declares 400000000 pixels in a file of 57 bytes: 8 of signature, 25 of header chunk and
        // two empty chunks of 12.
        writeFile(QStringLiteral("absurd.png"), pngHeaderOnly(QSize(20000, 20000)));
    }

    // Each job is refused before its large bitmap exists: the message names the item and the cap.
    void overBudgetJobsAreRejected_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("message");

        // The symbol for "A" is 21 modules wide: 21 x 1560 = 32760, and its square is over a
        // thousand million pixels.
        QTest::newRow("QR code of module 1560")
            << "PrintReceipt" << kReceiptHeader + "&qrcode|0|0|1560|#000000|#FFFFFF|A"
            << "QR code image too large: 32760 x 32760 pixels, at most 64000000 "
               "pixels in all";
        QTest::newRow("barcode of height 32767 at module 49")
            << "PrintReceipt" << kReceiptHeader + "&barcode|0|0|6|32767|49|0|0|#000000|#FFFFFF|ABC-123"
            << "Barcode too large: 5488 x 32767 pixels, at most 64000000 pixels in all";
        // One of these alone has 110250000 pixels, so the first is refused for its own size and
        // the sum does not come into play.
        QTest::newRow("eight QR codes of module 500")
            << "PrintReceipt" << kReceiptHeader + "&" + repeated("qrcode|0|0|500|#000000|#FFFFFF|A", 8)
            << "QR code image too large: 10500 x 10500 pixels, at most 64000000 pixels in all";
        // Each has 6300 x 6300 = 39690000 pixels: the first fits, and the second would bring the
        // total to 79380000.
        QTest::newRow("eight QR codes of module 300, the second over the job's budget")
            << "PrintReceipt" << kReceiptHeader + "&" + repeated("qrcode|3|4|300|#000000|#FFFFFF|A", 8)
            << "QR code at 3, 4 mm of 6300 x 6300 pixels exceeds the job's budget of 64000000 pixels for symbols "
               "and pictures (39690000 already used)";
        QTest::newRow("barcodes of one job share the budget")
            << "PrintReceipt" << kReceiptHeader + "&" + repeated("barcode|1|2|6|9000|49|0|0|#000000|#FFFFFF|ABC-123", 2)
            << "Barcode at 1, 2 mm of 5488 x 9000 pixels exceeds the job's budget of 64000000 pixels for symbols "
               "and pictures (49392000 already used)";
        // Each use is charged 25000000 pixels although the file is the same: two fit, the third
        // would make 75000000.
        QTest::newRow("a 5000 x 5000 picture ten times")
            << "PrintReceipt" << kReceiptHeader + "&" + repeated("image|0|0|0|0|" + folder.filePath("big.png"), 10)
            << "Picture at 0, 0 mm of 5000 x 5000 pixels exceeds the job's budget of 64000000 pixels for symbols "
               "and pictures (50000000 already used)";
        QTest::newRow("a picture that declares 20000 x 20000 pixels")
            << "PrintReceipt" << kReceiptHeader + "&image|1|2|0|0|" + folder.filePath("absurd.png")
            << "Picture at 1, 2 mm too large: 20000 x 20000 pixels, at most 64000000 pixels in all";
        QTest::newRow("ticket QR codes share the budget")
            << "PrintTicket"
            << kTicketHeader + "&" + repeated("qrcode|Arial|10|#000000|||Scan: |300|#000000|#FFFFFF|A", 2)
            << "exceeds the job's budget of 64000000 pixels for symbols and pictures (39690000 already used)";
    }
    void overBudgetJobsAreRejected()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(QString, message);
        QStringList lines;
        int pages = 0;
        // The page callback stands where printing would take place; a count of zero shows that the
        // refusal came before a page was handed on.
        const QString code = resultText(RunPrintJob(
            engines, QStringLiteral("127.0.0.1"), document, job, english, [&](const QString& line) { lines << line; },
            [&](const TPage&) { ++pages; }));
        QCOMPARE(code, QStringLiteral("-3"));
        QCOMPARE(pages, 0);
        QVERIFY2(lines.last().endsWith(message), qPrintable(lines.last()));
    }

    // The budget belongs to one job: the next one starts with all of it. (The page holds the
    // QR code whole: one cut at the page's edge would be refused.)
    void nextJobStartsWithTheWholeBudget()
    {
        const QString job = "QvPrintPaper|Counter|Custom|1700|1700|1&qrcode|0|0|300|#000000|#FFFFFF|A";
        // Two of these symbols in one budget would need 79380000 pixels, so a budget carried over
        // would already refuse the second round.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(resultText(RunPrintJob(engines, QStringLiteral("127.0.0.1"), QStringLiteral("PrintReceipt"), job,
                                            english, {}, [](const TPage&) {})),
                     QStringLiteral("1"));
    }

    void picturesKeptAtTheSizeTheyPrint_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("boxWidthMm");
        QTest::addColumn<double>("boxHeightMm");
        QTest::addColumn<QSize>("keptPx");   // at 300 dpi
        QTest::addColumn<QSizeF>("printedMm");

        // At 300 dpi 20 mm is 236.2 pixels and 10 mm is 118.1; both are rounded up, so the kept
        // picture is no coarser than the print.
        QTest::newRow("photo stretched into a small box")
            << "wide.jpg" << 20.0 << 10.0 << QSize(237, 119) << QSizeF(20, 10);
        // 500 mm would take 5906 pixels, more than the 4000 there are, so the width stays and the
        // height alone drops to 119.
        QTest::newRow("only the side that is too large shrinks")
            << "wide.jpg" << 500.0 << 10.0 << QSize(4000, 119) << QSizeF(500, 10);
        QTest::newRow("small picture in a large box is not enlarged")
            << "small.png" << 50.0 << 50.0 << QSize(40, 20) << QSizeF(50, 50);
        // A box of 0 x 0 asks for the natural size; at 96 pixels to the inch, 4000 pixels cover
        // 12500 dots at 300 dpi, so none are dropped.
        QTest::newRow("natural size keeps every pixel")
            << "wide.jpg" << 0.0 << 0.0 << QSize(4000, 2000) << QSizeF(ReferencePxToMm(4000), ReferencePxToMm(2000));
    }
    void picturesKeptAtTheSizeTheyPrint()
    {
        QFETCH(QString, file);
        QFETCH(double, boxWidthMm);
        QFETCH(double, boxHeightMm);
        QFETCH(QSize, keptPx);
        QFETCH(QSizeF, printedMm);
        TPageItem item;
        item.leftMm = 1;
        item.topMm = 2;
        JobBudget budget;
        LoadPictureItem(item, TFetchedImage{folder.filePath(file), ImageSourceExtension(file), false}, boxWidthMm,
                        boxHeightMm, 300, budget);
        QCOMPARE(item.kind, TItemKind::Image);
        QCOMPARE(item.picture.size(), keptPx);
        QCOMPARE(QSizeF(item.widthMm, item.heightMm), printedMm);
        // The budget is charged for the pixels kept, not for those in the file: the first row
        // costs 237 x 119 = 28203 instead of 8000000.
        QCOMPARE(budget.used(), qint64(keptPx.width()) * keptPx.height());
        // The kept pixels still show the picture, not a blank.
        QCOMPARE(item.picture.pixelColor(keptPx.width() / 2, keptPx.height() / 2).blue() > 150, true);
    }

    // A picture shrunk below its natural size is drawn over its natural box all the same.
    void shrunkNaturalPictureKeepsItsPlace()
    {
        TPageItem item;
        JobBudget budget;
        LoadPictureItem(item, TFetchedImage{folder.filePath("wide.jpg"), QStringLiteral(".jpg"), false}, 0, 0, 48,
                        budget);
        // At 48 dpi, half of the 96 reference pixels to the inch, 4000 x 2000 comes down to 2000 x
        // 1000.
        QCOMPARE(item.picture.size(), QSize(2000, 1000));
        QVERIFY(item.stretch);
        QCOMPARE(QSizeF(item.widthMm, item.heightMm), QSizeF(ReferencePxToMm(4000), ReferencePxToMm(2000)));
    }
};

QTEST_MAIN(TestJobBudget)
#include "tst_job_budget.moc"
