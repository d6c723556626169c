// Pictures: fetching from a loopback HTTP server or a local path, the extension rules,
// decoding, and where the picture stands in both engines.
#include "service/engines/ImageSource.h"
#include "service/engines/TPrintReceiptHelper.h"
#include "service/engines/TPrintTicketHelper.h"
#include "tests/engines/EngineTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace enginetest;

namespace {
// Colour does not matter to the tests here: they compare a picture's size, or whether it is null,
// and look at no pixels.
QByteArray encoded(const QSize& size, const char* format)
{
    return encodedPicture(size, format, QColor(200, 30, 30));
}

// QDir lists nothing for a folder that does not exist, so the checks for an empty cache folder
// also hold when nothing ever created it. Subfolders are not reported.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files);
}
}   // namespace

// Qt Test calls initTestCase() once and init() before each test function and each data row. The
// served files and local pictures are therefore shared by the whole run, while the receipt engine
// and its log start afresh for each row.
class TestPictures : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;   // the cache folder lives under it
    // Created in initTestCase() and kept for the whole run, so its request list grows from row to
    // row; a test that cares about requests has to compare with an earlier snapshot.
    std::unique_ptr<LoopbackHttpServer> server;
    QString localPng;
    TPrintReceiptHelper receipt;
    // Filled by the callback that init() installs. The callback captures this object, so both have
    // to live as long as the engine can log.
    QStringList logLines;

    // Returns the full path under home. The QFile closes when it goes out of scope, which flushes
    // the bytes before a caller reads the file.
    QString writeLocal(const QString& name, const QByteArray& bytes)
    {
        const QString path = home.filePath(name);
        QFile file(path);
        // QVERIFY expands to a plain return on failure, which does not compile in a function that
        // returns a QString. The lambda gives it a void function to leave.
        [&] { QVERIFY(file.open(QIODevice::WriteOnly)); }();
        file.write(bytes);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // Has to happen before the first picture is fetched, so that the cache folder is looked up
        // under home and not in the account of whoever runs the tests.
        qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
        server = std::make_unique<LoopbackHttpServer>();
        server->serve("/logo.png", encoded(QSize(40, 20), "PNG"));
        server->serve("/LOGO.JPG", encoded(QSize(30, 30), "JPEG"));
        // Qt writes no GIF, so this one is spelled out: 2 x 1 pixels, GIF89a.
        server->serve("/pic.gif", QByteArray::fromHex("47494638396102000100800000ff000000000021f90400000000002c00000000"
                                                      "020001000002028451003b"));
        server->serve("/photo.tif", encoded(QSize(16, 16), "TIFF"));
        // Both broken files have accepted extensions but are expected to behave differently: the
        // BMP ends the item list with an error, the PNG leaves an item without a picture.
        server->serve("/broken.bmp", "not a bitmap at all");
        server->serve("/broken.png", "not a png at all");
        server->serve("/drawing.emf", "EMF data we never draw");
        // Served although no request for it is expected. A fetch would succeed, so the row that
        // places nothing proves that the extension was refused, not that the server had no such
        // file.
        server->serve("/logo.png?size=2", encoded(QSize(40, 20), "PNG"));
        localPng = writeLocal(QStringLiteral("local.png"), encoded(QSize(25, 50), "PNG"));
        // Real PNG bytes under a foreign extension: the refusal has to come from the name, since
        // the content would decode.
        writeLocal(QStringLiteral("picture.txt"), encoded(QSize(25, 50), "PNG"));
    }

    void init()
    {
        // Items pile up over calls to AddPrintValue(), so without a fresh start the item counts
        // would include those of earlier rows.
        receipt.Initialize();
        // An empty catalog keeps the printers of the machine running the tests out of the result.
        receipt.printerChoice().setCatalog(fakePrinters({}, {}));
        logLines.clear();
        receipt.setLog([this](const QString& line) { logLines << line; });
    }

    // The extension runs from the last dot to the end, in lower case. A slash, backslash or colon
    // after that dot means the dot belongs to a folder or host name, and the extension is empty.
    void extensionRules_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("png") << "http://host/a.png"
                             << ".png" << true;
        QTest::newRow("upper case") << "HTTPS://HOST/A.JPEG"
                                    << ".jpeg" << true;
        // The query stays part of the extension, and ".png?x=1" is not on the accepted list.
        QTest::newRow("query part") << "http://host/a.png?x=1"
                                    << ".png?x=1" << false;
        QTest::newRow("backslash after the dot") << "C:\\pics.d\\logo"
                                                 << "" << false;
        QTest::newRow("colon after the dot") << "http://host.example:8080/logo"
                                             << "" << false;
        QTest::newRow("no dot") << "logo"
                                << "" << false;
        QTest::newRow("tif") << "/srv/a.tif"
                             << ".tif" << true;
        QTest::newRow("tiff is not listed") << "/srv/a.tiff"
                                            << ".tiff" << false;
        QTest::newRow("wmf") << "/srv/a.WMF"
                             << ".wmf" << true;
    }
    void extensionRules()
    {
        QFETCH(QString, source);
        QFETCH(QString, extension);
        QFETCH(bool, accepted);
        QCOMPARE(ImageSourceExtension(source), extension);
        QCOMPARE(IsAcceptedImageExtension(ImageSourceExtension(source)), accepted);
    }

    void receiptPictures_data()
    {
        QTest::addColumn<QString>("source");   // "@" stands for the server's address
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QSize>("pictureSize");   // empty: an item without picture
        QTest::newRow("downloaded png") << "@/logo.png" << true << QSize(40, 20);
        QTest::newRow("upper-case url and extension") << "@/LOGO.JPG" << true << QSize(30, 30);
        QTest::newRow("gif") << "@/pic.gif" << true << QSize(2, 1);
        QTest::newRow("tif is drawn too") << "@/photo.tif" << true << QSize(16, 16);
        // QSize() is -1 by -1 and so not valid; the test reads that as "item placed, picture
        // null".
        QTest::newRow("emf keeps an empty item") << "@/drawing.emf" << true << QSize();
        QTest::newRow("png that does not decode") << "@/broken.png" << true << QSize();
        // A picture that cannot be fetched places no item, unlike one that arrives and does not
        // decode.
        QTest::newRow("missing url") << "@/missing.png" << false << QSize();
        QTest::newRow("query part is never fetched") << "@/logo.png?size=2" << false << QSize();
        QTest::newRow("local png") << "local.png" << true << QSize(25, 50);
        QTest::newRow("local file with another extension") << "picture.txt" << false << QSize();
        QTest::newRow("local file missing") << "nowhere.png" << false << QSize();
    }
    void receiptPictures()
    {
        QFETCH(QString, source);
        QFETCH(bool, placed);
        QFETCH(QSize, pictureSize);
        // The server's address is known only at run time, so the rows carry "@" and mid(1) leaves
        // the path, such as "/logo.png".
        const QString resolved =
            source.startsWith(QLatin1Char('@')) ? server->url(source.mid(1)) : home.filePath(source);
        const QList<QByteArray> before = server->requests();
        // The answer is "1" even when the picture is missing: a failed fetch does not fail the
        // job. The two zeros are width and height and ask for the natural size.
        QCOMPARE(receipt.AddPrintValue(QStringLiteral("image|3|4|0|0|%1").arg(resolved)), QStringLiteral("1"));
        QCOMPARE(receipt.page().items.size(), placed ? 1 : 0);
        if (placed) {
            const TPageItem& item = receipt.page().items.first();
            QCOMPARE(item.kind, TItemKind::Image);
            QVERIFY(item.name.startsWith(QLatin1String("Image_")));
            if (pictureSize.isValid())
                QCOMPARE(item.picture.size(), pictureSize);
            else
                QVERIFY(item.picture.isNull());
            QVERIFY(!item.stretch);
            // Holds for an empty item too: a null picture has width 0, so the expected width is
            // that of 0 pixels.
            QCOMPARE(item.widthMm, ReferencePxToMm(item.picture.width()));
            QCOMPARE(item.leftMm, 3.0);
            QCOMPARE(item.topMm, 4.0);
        }
        // Downloads are deleted after loading; local files stay where they are.
        QCOMPARE(filesIn(GetTempFolder()), QStringList());
        if (!source.startsWith(QLatin1Char('@')) && QFile::exists(home.filePath(source)))
            QVERIFY(QFile::exists(resolved));
        if (source.contains(QLatin1Char('?')))
            QCOMPARE(server->requests(), before);
        // A picture that arrived but does not decode (or has no decoder) says so on the job's log.
        if (placed && !pictureSize.isValid())
            QCOMPARE(logLines, QStringList{QStringLiteral("Picture %1 could not be decoded").arg(resolved)});
        else if (placed)
            QCOMPARE(logLines, QStringList());
        // Only the number of lines and the address are pinned, because the rest of the message
        // depends on how the fetch failed.
        if (source == QLatin1String("@/missing.png")) {
            QCOMPARE(logLines.size(), 1);
            QVERIFY2(logLines.first().contains(resolved), qPrintable(logLines.first()));
        }
    }

    void downloadsAreBounded_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("no answer") << "/hang.png"
                                   << "no answer within 1 s";
        // Works only while the encoded 40 x 20 logo takes more than 100 bytes, the limit passed to
        // the download.
        QTest::newRow("too large") << "/logo.png"
                                   << "larger than 100 bytes";
        // An empty error text means the wording is left open; the test still insists on some
        // reason.
        QTest::newRow("not found") << "/missing.png"
                                   << "";
    }
    void downloadsAreBounded()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        const QString target = home.filePath(QStringLiteral("download.png"));
        QString reason;
        // The last two arguments are the limits, 1000 ms and 100 bytes, which the expected texts
        // quote as "1 s" and "100 bytes".
        QVERIFY(!DownloadUrlToFile(server->url(path), target, &reason, 1000, 100));
        if (!error.isEmpty())
            QCOMPARE(reason, error);
        QVERIFY(!reason.isEmpty());
        // A download that fails, even part of the way through, must not leave a file at the
        // target.
        QVERIFY(!QFile::exists(target));
    }

    void stretchedToTheBox()
    {
        // The same 25 x 50 picture goes in twice. A 30 x 15 box sets both sides and ignores the
        // proportions; with height 0 the box is dropped altogether, width 30 included, and the
        // natural size applies.
        QCOMPARE(receipt.AddPrintValue(QStringLiteral("image|1|2|30|15|%1&image|1|2|30|0|%1").arg(localPng)),
                 QStringLiteral("1"));
        QCOMPARE(receipt.page().items.size(), 2);
        const TPageItem& stretched = receipt.page().items.at(0);
        QVERIFY(stretched.stretch);
        QCOMPARE(QSizeF(stretched.widthMm, stretched.heightMm), QSizeF(30, 15));
        const TPageItem& natural = receipt.page().items.at(1);
        QVERIFY(!natural.stretch);
        QCOMPARE(QSizeF(natural.widthMm, natural.heightMm), QSizeF(ReferencePxToMm(25), ReferencePxToMm(50)));
    }

    void unreadableBitmapEndsTheList()
    {
        const QString items =
            QStringLiteral("label|0|0|0|0|Arial|9||||0|before&image|1|1|0|0|%1&label|0|0|0|0|Arial|9||||0|after")
                .arg(server->url(QStringLiteral("/broken.bmp")));
        // The label before the bitmap stays, the one after it is never reached, and the downloaded
        // file is removed on this error path as well.
        QCOMPARE(receipt.AddPrintValue(items), QStringLiteral("Bitmap image is not valid"));
        QCOMPARE(receipt.page().items.size(), 1);
        QCOMPARE(filesIn(GetTempFolder()), QStringList());
    }

    // An image record of the ticket engine may carry a text, which becomes a label of its own.
    // Three image records and one label record therefore give two pictures and two labels, "Logo"
    // and "end".
    void ticketPictureStandsRightOfTheText()
    {
        TPrintTicketHelper ticket;
        ticket.Initialize();
        ticket.printerChoice().setCatalog(fakePrinters({}, {}));
        QCOMPARE(ticket.AddPrintFormat(QStringLiteral("QvPrintPaper|K|80|2|6|2|2|1")), QStringLiteral("1"));
        const QString items =
            QStringLiteral("image|Arial|10||||Logo|0|0|%1&image|Arial|10|||||10|5|%2&image|Arial|10|||||0|0|%3&label|"
                           "Arial|10||||end")
                .arg(localPng, server->url(QStringLiteral("/logo.png")), server->url(QStringLiteral("/missing.png")));
        QCOMPARE(ticket.AddPrintValue(items), QStringLiteral("1"));
        QList<TPageItem> images;
        QList<TPageItem> labels;
        for (const TPageItem& item : ticket.page().items)
            (item.kind == TItemKind::Image ? images : labels) << item;
        QCOMPARE(images.size(), 2);
        QCOMPARE(labels.size(), 2);
        // Natural size right of "Logo"; the next row starts below the taller picture.
        QCOMPARE(images.at(0).leftMm, 2 + labels.at(0).widthMm);
        QCOMPARE(images.at(0).topMm, 2.0);
        // Top margin 2, then the 50 pixel height of the first picture, then a gap of 1 between
        // rows.
        const double secondRow = 2 + ReferencePxToMm(50) + 1;
        QCOMPARE(images.at(1).topMm, secondRow);
        QCOMPARE(images.at(1).leftMm, 2.0);   // empty text: at the left margin
        QCOMPARE(QSizeF(images.at(1).widthMm, images.at(1).heightMm), QSizeF(10, 5));
        // The missing picture places nothing; its row ends where it began.
        QCOMPARE(labels.at(1).topMm, secondRow + 5 + 1 + 1);
        QCOMPARE(filesIn(GetTempFolder()), QStringList());
    }
};

// The class is declared in this source file, so the moc output has to be included below it;
// without it the Q_OBJECT parts would be undefined at link time.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
