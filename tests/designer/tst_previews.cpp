// Picture fetching into the temporary folder (from a local HTTP server of the test's own) and
// the previews that pictures, QR codes and barcodes show, placeholders included.
#include "designer/core/Conversions.h"
#include "designer/core/PictureFiles.h"
#include "designer/gui/PageRendering.h"
#include "designer/gui/TQvImage.h"
#include "service/core/TKqLanguage.h"
#include "service/engines/JobLayout.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers GET requests on loopback: /pic* with a PNG, /stall never, anything else 404.
class TinyHttpServer : public QObject
{
public:
    // The PNG is encoded once, as 30 × 20 red pixels, and each picture reply sends the same bytes.
    // Tests therefore recognise a fetched picture by its size of 30 × 20.
    TinyHttpServer()
    {
        QImage image(30, 20, QImage::Format_RGB888);
        image.fill(Qt::red);
        QBuffer buffer(&m_png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // One signal can stand for several waiting connections, hence the loop until none is left.
        // The server lives on the test's own thread, so it answers only while that thread
        // processes events; a fetch called from a test has to do so while it waits.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
        // No port is given, so the system picks a free one and url() reads it back from the
        // server.
        m_server.listen(QHostAddress::LocalHost);
    }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    QStringList requests;

private:
    void answer(QTcpSocket* socket)
    {
        // A request may arrive in several pieces. They are gathered for each socket, and nothing
        // is answered until the blank line that ends the headers has come.
        m_pending[socket] += socket->readAll();
        if (!m_pending[socket].contains("\r\n\r\n"))
            return;
        // The path is the second word of the request line: "GET /pic.png?size=2 HTTP/1.1" gives
        // "/pic.png?size=2", query included. A request without a second word gives an empty path
        // and so a 404.
        const QByteArray path = m_pending[socket].split(' ').value(1);
        // Recorded before the stall check, so requests that never get an answer are in the list
        // too. The tests on stalling URLs depend on that.
        requests << QString::fromLatin1(path);
        if (path.startsWith("/stall"))
            return;
        QByteArray reply;
        if (path.startsWith("/pic"))
            reply =
                "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(m_png.size()) +
                "\r\nConnection: close\r\n\r\n" + m_png;
        else
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        socket->write(reply);
        // The socket closes only after the queued reply has been written out.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_png;
    // What has arrived so far for each socket. The sockets are children of m_server and nothing
    // here deletes them, so a pointer used as key keeps its meaning as long as the server lives.
    QHash<QTcpSocket*, QByteArray> m_pending;
};

int DarkPixels(const QImage& image, const QRect& area)
{
    // Both edges of the area count: QRect(0, 0, 96, 30) covers rows 0 to 29, as bottom() is the
    // last row inside. Each comparison adds 0 or 1. The area must lie within the image, since
    // pixel() is asked for each position in it.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

}   // namespace

class TestPreviews : public QObject
{
    Q_OBJECT
private slots:
    void urlFileExt_data();
    void urlFileExt();
    void httpAndImageExt();
    void safeFileName();
    void tempFolderBesideExecutable();
    void downloadKeepsExtension_data();
    void downloadKeepsExtension();
    void downloadFailures();
    void downloadTimesOut();
    void localFiles();
    void imageSizeFromUrl();
    void pictureItemPlaceholder();
    void pictureItemStretched();
    void barcodePlaceholderSize_data();
    void barcodePlaceholderSize();
    void barcodeMinimums();
    void qrModuleZeroDrawsOne();
    void eachItemItsOwnFile();
    void pageDrawsPictureFromLoadedFile_data();
    void pageDrawsPictureFromLoadedFile();
    void previewUsesLoadedPictures();

private:
    // Shared by all tests of the class, so its list of requests keeps growing. Tests that want to
    // prove that nothing was fetched compare the count before and after.
    TinyHttpServer m_http;
    // Parent of the TQvImage items, which the tests create on the stack; each item goes before its
    // parent does.
    QWidget m_band;
};

namespace {
// A dark green PNG in dir standing in for the designer's downloaded copy of a picture.
QString greenPictureFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("copy.png"));
    QImage green(40, 40, QImage::Format_RGB32);
    green.fill(Qt::darkGreen);
    // An empty path reports that the file could not be written; callers check for it before they
    // go on.
    return green.save(path) ? path : QString();
}

// Adds a 10 mm picture at (5, 5) mm from url to a 40 × 30 mm design; answers its id.
int addPicture(DesignModel& model, const QString& url, double leftMm = 5)
{
    // A second call on the same model sets the same header again, so it only adds one more
    // picture.
    model.setHeader(TemplateHeader{QStringLiteral("default"), kPaperCustom, 40, 30, false});
    TemplateItem picture = DesignModel::newItemValues(ikImage);
    picture.leftMm = leftMm, picture.topMm = 5, picture.widthMm = 10, picture.heightMm = 10;
    picture.imageUrl = url;
    return model.addItem(picture);
}
}   // namespace

void TestPreviews::urlFileExt_data()
{
    // The expected extension is in lower case with its dot, or empty. It comes from the last path
    // segment alone: in pic.PNG?x=1.jpg the .jpg belongs to the query and must not win, and the
    // dot of dir.v2 belongs to a folder.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("ext");
    QTest::newRow("query string") << "http://h/a/pic.PNG?x=1.jpg"
                                  << ".png";
    QTest::newRow("fragment") << "https://h/p.gif#top.bmp"
                              << ".gif";
    QTest::newRow("no extension") << "http://h/image"
                                  << "";
    QTest::newRow("dot in folder only") << "http://h.example/dir.v2/file"
                                        << "";
    QTest::newRow("local path with blanks") << "  /tmp/a.b/Logo.Jpeg "
                                            << ".jpeg";
    QTest::newRow("windows path") << "C:\\pics\\a.tif"
                                  << ".tif";
    QTest::newRow("control characters trimmed") << "/tmp/a.png\x01"
                                                << ".png";
}

void TestPreviews::urlFileExt()
{
    QFETCH(QString, url);
    QFETCH(QString, ext);
    QCOMPARE(UrlFileExt(url), ext);
}

void TestPreviews::httpAndImageExt()
{
    QVERIFY(IsHttpUrl(QStringLiteral("  HTTPS://x")));
    QVERIFY(IsHttpUrl(QStringLiteral("http://x")));
    QVERIFY(!IsHttpUrl(QStringLiteral("ftp://x")));
    QVERIFY(!IsHttpUrl(QStringLiteral("/tmp/http://x")));
    for (const char* e : {".jpeg", ".jpg", ".gif", ".png", ".emf", ".wmf", ".tif", ".tiff", ".bmp"})
        QVERIFY2(IsImageExt(QLatin1String(e)), e);
    // The check is case-sensitive and expects the lower-case form that UrlFileExt returns.
    QVERIFY(!IsImageExt(QStringLiteral(".PNG")));
    QVERIFY(!IsImageExt(QStringLiteral(".txt")));
    QVERIFY(!IsImageExt(QString()));
}

void TestPreviews::safeFileName()
{
    // Dots, slashes, the blank and the Ç are dropped, not replaced, so the result cannot lead into
    // another folder.
    QCOMPARE(SafeFileName(QStringLiteral("../a b/Ç_9.x")), QStringLiteral("ab_9x"));
}

void TestPreviews::tempFolderBesideExecutable()
{
    const QString folder = TempFolder();
    // Callers append the bare file name to the folder, so the separator has to be there already.
    QVERIFY(folder.endsWith(QDir::separator()));
    QCOMPARE(QDir(folder).absolutePath(), QDir(QCoreApplication::applicationDirPath()).filePath("temp"));
    QFile old(folder + "Old.png");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    // The extension is put in lower case, so .PNG names the Old.png created above.
    QCOMPARE(TempFilePath("Old", ".PNG"), folder + "Old.png");
    QVERIFY(!QFile::exists(folder + "Old.png"));   // deleted before it is written again
    // Without its dot, png does not count as a picture extension, and the name falls back to .bmp
    // just as with an empty one.
    QCOMPARE(TempFilePath("X", "png"), folder + "X.bmp");
    QCOMPARE(TempFilePath("X", ""), folder + "X.bmp");
}

void TestPreviews::downloadKeepsExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    // The URL's extension is kept only if it is a picture's; otherwise the file becomes .jpg. The
    // server answers /picture and /pic.php with the PNG as well, because both paths start with
    // /pic.
    QTest::newRow("query string after .png") << "/pic.png?size=2"
                                             << "Logo.png";
    QTest::newRow("no picture extension") << "/picture"
                                          << "Logo.jpg";
    QTest::newRow("unknown extension") << "/pic.php?id=3"
                                       << "Logo.jpg";
}

void TestPreviews::downloadKeepsExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    const QString local = FetchImageFile(m_http.url(path), QStringLiteral("Logo"));
    QCOMPARE(local, TempFolder() + file);
    // The content decides the decoder, whatever the file is called.
    QCOMPARE(LoadPictureImage(local).size(), QSize(30, 20));
}

void TestPreviews::downloadFailures()
{
    // An empty path is the one sign of failure, and a 404 must not leave a file behind that could
    // pass for the picture.
    QCOMPARE(FetchImageFile(m_http.url("/missing.png"), "Gone"), QString());
    QVERIFY(!QFile::exists(TempFolder() + "Gone.png"));
    // Nothing is expected to listen on port 1, so here the connection itself fails, unlike the 404
    // above.
    QCOMPARE(FetchImageFile(QStringLiteral("http://127.0.0.1:1/x.png"), "Refused"), QString());
    QCOMPARE(FetchImageFile(QStringLiteral("   "), "Empty"), QString());
}

void TestPreviews::downloadTimesOut()
{
    const int saved = DownloadTimeoutMs();
    // The server never answers a /stall path, so only the time limit can end this download. With
    // 300 ms the test stays short.
    SetDownloadTimeoutMs(300);
    QVERIFY(!DownloadToFile(m_http.url("/stall.png"), TempFolder() + "Stall.png"));
    SetDownloadTimeoutMs(saved);
    // Proves that the request did reach the server, so the download failed for want of an answer
    // and not for want of a connection.
    QVERIFY(m_http.requests.contains("/stall.png"));
}

void TestPreviews::localFiles()
{
    QTemporaryDir dir;
    const QString png = dir.filePath("logo.png");
    QImage image(12, 9, QImage::Format_RGB888);
    image.fill(Qt::blue);
    QVERIFY(image.save(png));
    QCOMPARE(FetchImageFile(" " + png + " ", "Local"), png);   // used in place, not copied
    QVERIFY(!QFile::exists(TempFolder() + "Local.png"));
    const QString txt = dir.filePath("notes.txt");
    // The file holds a valid PNG under the name notes.txt. For local files the extension decides,
    // so it is refused all the same.
    QVERIFY(image.save(txt, "PNG"));
    QCOMPARE(FetchImageFile(txt, "Local"), QString());
    QCOMPARE(FetchImageFile(dir.filePath("absent.png"), "Local"), QString());
    // A logo with clear parts keeps them.
    QImage clear(4, 4, QImage::Format_ARGB32);
    // Needs a format with an alpha channel. A loader that turned the picture into an opaque format
    // would give alpha 255 below.
    clear.fill(Qt::transparent);
    QVERIFY(clear.save(dir.filePath("clear.png")));
    QCOMPARE(LoadPictureImage(dir.filePath("clear.png")).pixelColor(1, 1).alpha(), 0);
}

void TestPreviews::imageSizeFromUrl()
{
    // Starting from -1 shows that both values are written: with the size on success, and with 0 on
    // failure instead of being left alone.
    double w = -1, h = -1;
    QVERIFY(ImageSizeMm(m_http.url("/pic.png"), "Image", &w, &h));
    QCOMPARE(w, ScreenPxToMm(30));
    QCOMPARE(h, ScreenPxToMm(20));
    QVERIFY(!ImageSizeMm(m_http.url("/nothing"), "Image", &w, &h));
    QCOMPARE(w, 0.0);
    QCOMPARE(h, 0.0);
}

void TestPreviews::pictureItemPlaceholder()
{
    TQvImage image(&m_band);
    image.setObjectName("Image1");
    // The server answers 404, so the placeholder appears. With height and width 0 the item takes
    // the size of its picture, 96 × 96 pixels.
    image.showPicture(m_http.url("/missing.png"), "Image1", 0, 0);
    const QImage shown = image.picture();
    QCOMPARE(shown.size(), QSize(96, 96));
    QVERIFY(image.autoSize());
    QCOMPARE(image.width(), 96);
    // White around, the name drawn in the middle.
    QCOMPARE(DarkPixels(shown, QRect(0, 0, 96, 30)), 0);
    QCOMPARE(DarkPixels(shown, QRect(0, 66, 96, 30)), 0);
    // The name has to fall within rows 35 to 60; the bands checked above are rows 0 to 29 and 66
    // to 95.
    QVERIFY(DarkPixels(shown, QRect(10, 35, 76, 26)) > 20);
    // The same name drawn the same way: a placeholder of its own making.
    QCOMPARE(shown, MakePlaceholderBitmap("Image1", 96, 96, 9));
    // Sides below 8 pixels are raised to 8, so 2 × 3 becomes 8 × 8.
    QCOMPARE(MakePlaceholderBitmap("", 2, 3, 0).size(), QSize(8, 8));
    // An empty name is drawn as Image and font size 0 as 9, which makes the two bitmaps equal
    // pixel by pixel.
    QCOMPARE(MakePlaceholderBitmap("", 40, 40, 0), MakePlaceholderBitmap("Image", 40, 40, 9));
}

void TestPreviews::pictureItemStretched()
{
    TQvImage image(&m_band);
    image.setObjectName("Photo");
    // The height comes before the width: 7 and 22 give an item 22 mm wide and 7 mm high. The
    // picture keeps its own 30 × 20 pixels and only the item stretches it.
    image.showPicture(m_http.url("/pic.png?x=1"), "Photo", 7, 22);
    QCOMPARE(image.picture().size(), QSize(30, 20));
    QVERIFY(!image.autoSize());
    QVERIFY(image.stretch());
    QCOMPARE(image.widthMm(), 22.0);
    QCOMPARE(image.heightMm(), 7.0);
    QVERIFY(QFile::exists(TempFolder() + "Photo.png"));
    // One side of 0 is enough to return to the picture's own size; the width of 7 is then ignored.
    image.showPicture(m_http.url("/pic.png"), "Photo", 0, 7);
    QVERIFY(image.autoSize());
    QCOMPARE(image.size(), QSize(30, 20));
}

void TestPreviews::barcodePlaceholderSize_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("size");
    // A quarter turn swaps the sides and a half turn keeps them, so the placeholder takes up room
    // the way a turned barcode would.
    QTest::newRow("upright") << 0 << QSize(160, 60);
    QTest::newRow("turned 90") << 90 << QSize(60, 160);
    QTest::newRow("turned 180") << 180 << QSize(160, 60);
    QTest::newRow("turned 270") << 270 << QSize(60, 160);
}

void TestPreviews::barcodePlaceholderSize()
{
    QFETCH(int, rotation);
    QFETCH(QSize, size);
    TQvImage image(&m_band);
    image.setObjectName("Barcode1");
    // Letters on EAN-8 cannot be drawn.
    image.showBarcode("ABCDEFGH", "Barcode1", clWhite, clBlack, 0, rotation, 2, 60, 13);
    // Unlike a barcode that can be drawn, the placeholder gets a fixed size in millimetres,
    // converted from its pixels.
    QVERIFY(!image.autoSize());
    QCOMPARE(image.widthMm(), ScreenPxToMm(size.width()));
    QCOMPARE(image.heightMm(), ScreenPxToMm(size.height()));
    QCOMPARE(image.picture().size(), size);
    QVERIFY(DarkPixels(image.picture(), image.picture().rect()) > 0);
}

void TestPreviews::barcodeMinimums()
{
    TQvImage image(&m_band);
    image.setObjectName("Bc");
    // Module width and height are both 0 here; they are raised to 1 and 60 pixels.
    image.showBarcode("ABC", "Bc", clWhite, clBlack, 0, 0, 0, 0, 3);
    QVERIFY(image.autoSize());
    QCOMPARE(image.picture().height(), 60);
    // Module width 1: the same symbol at 2 pixels is exactly twice as wide.
    const int narrow = image.picture().width();
    image.showBarcode("ABC", "Bc", clWhite, clBlack, 0, 0, 2, 0, 3);
    // Had the 0 been raised to 2 instead of 1, both symbols would have the same width and this
    // would fail.
    QCOMPARE(image.picture().width(), 2 * narrow);
    QVERIFY(QFile::exists(TempFolder() + "Bc.bmp"));
}

void TestPreviews::qrModuleZeroDrawsOne()
{
    TQvImage image(&m_band);
    image.setObjectName("QRCode1");
    image.showQRCode("HELLO", "QRCode1", clWhite, clBlack, 0);
    QVERIFY(image.autoSize());
    QCOMPARE(image.picture().size(), QSize(21, 21));   // version 1, one pixel per module
    // Colours are given as blue, green, red from the highest byte down, so 0xFF0000 is pure blue,
    // QColor(0, 0, 255). At 4 pixels per module the 21 modules make 84, which leaves no margin,
    // and pixel (0, 0) already belongs to the finder pattern.
    image.showQRCode("HELLO", "QRCode1", 0x00FFFF, 0xFF0000, 4);
    QCOMPARE(image.picture().size(), QSize(84, 84));
    QCOMPARE(image.picture().pixelColor(0, 0), QColor(0, 0, 255));   // finder corner in the dark colour
    QCOMPARE(image.widthMm(), ScreenPxToMm(84));
}

void TestPreviews::eachItemItsOwnFile()
{
    TQvImage first(&m_band), second(&m_band);
    first.setObjectName("PvQR1");
    second.setObjectName("PvQR2");
    first.showQRCode("first", "PvQR1", clWhite, clBlack, 2);
    second.showQRCode("second, a longer content that needs a larger symbol", "PvQR2", clWhite, clBlack, 2);
    // The files are read only after both items are drawn. If they shared a file, the second
    // drawing would have replaced the first, and the sizes would no longer match.
    const QImage one(TempFolder() + "PvQR1.bmp"), two(TempFolder() + "PvQR2.bmp");
    QCOMPARE(one.size(), first.picture().size());
    QCOMPARE(two.size(), second.picture().size());
    QVERIFY(one.size() != two.size());
}

void TestPreviews::pageDrawsPictureFromLoadedFile_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::newRow("the designer's downloaded copy") << true;
    QTest::newRow("nothing loaded: left to the widget") << false;
}

void TestPreviews::pageDrawsPictureFromLoadedFile()
{
    // The page view is drawn on the window's thread: a picture's URL must never be fetched
    // again there. This one would never answer.
    QFETCH(bool, loaded);
    QTemporaryDir dir;
    const QString copy = greenPictureFile(dir);
    QVERIFY(!copy.isEmpty());
    DesignModel model;
    const int id = addPicture(model, m_http.url(QStringLiteral("/stall/logo.png")));
    // The rectangle is the control: it must be drawn in both rows, which shows that a picture left
    // out does not stop the rest of the page.
    TemplateItem box = DesignModel::newItemValues(ikRect);
    box.leftMm = 25, box.topMm = 20, box.widthMm = 10, box.heightMm = 5;
    const int boxId = model.addItem(box);
    const int requestsBefore = int(m_http.requests.size());

    const PageRendering page = RenderDesign(
        model.state(), [&](int) { return loaded ? copy : QString(); }, 203);
    // Lets the server see a request that the rendering might have started; without this the count
    // could stay the same merely because no event had been handled yet.
    QCoreApplication::processEvents();
    QCOMPARE(int(m_http.requests.size()), requestsBefore);
    QVERIFY(!page.image.isNull());
    QCOMPARE(page.printedSizeMm.count(boxId), size_t(1));
    // Only items that were really drawn have an entry, so the picture that was not loaded has
    // none.
    QCOMPARE(page.printedSizeMm.count(id), size_t(loaded ? 1 : 0));
    // The middle of the picture is at 5 + 10 / 2 = 10 mm. At 203 dots per inch that is 10 × 203 /
    // 25.4 = 79.9, so pixel 80 both ways.
    const QColor centre = page.image.pixelColor(qRound(10 * 203 / 25.4), qRound(10 * 203 / 25.4));
    QCOMPARE(centre, loaded ? QColor(Qt::darkGreen) : QColor(Qt::white));
}

// Preview as printed renders the job through the service's engine: a picture the designer has
// loaded goes there as that file, so the preview does not fetch it again (this URL would stall
// for the whole picture time-out).
void TestPreviews::previewUsesLoadedPictures()
{
    QTemporaryDir dir;
    const QString copy = greenPictureFile(dir);
    QVERIFY(!copy.isEmpty());
    const QString url = m_http.url(QStringLiteral("/stall/logo.png"));
    DesignModel model;
    const int id = addPicture(model, url);
    // A second picture the designer could not load keeps its URL.
    const int unloaded = addPicture(model, url, 25);

    const QString text =
        DesignJobTextWithPictures(model.state(), [&](int item) { return item == id ? copy : QString(); });
    // Each picture is named once: the loaded one by its file, the other by its URL. The order
    // below shows that the items keep their places in the job.
    QCOMPARE(text.count(copy), 1);
    QCOMPARE(text.count(url), 1);
    QVERIFY(text.indexOf(url) > text.indexOf(copy));
    // The export, what pages send, still names the URL of both.
    QCOMPARE(DesignJobText(model.state()).count(url), 2);

    // Has to go before rendering, because its URL would be fetched by the engine and stall there.
    model.removeItem(unloaded);
    const int requestsBefore = int(m_http.requests.size());
    TKqLanguage english;
    english.ChangeToEnglish();
    const TRenderedJob rendered =
        RenderJobToPng(QStringLiteral("PrintReceipt"),
                       DesignJobTextWithPictures(model.state(), [&](int) { return copy; }), 203, english);
    QCOMPARE(rendered.result, QStringLiteral("1"));
    QCOMPARE(int(m_http.requests.size()), requestsBefore);
    const QImage page = QImage::fromData(rendered.png);
    // The same spot as in the page view, pixel 80 both ways: dark green proves that the engine
    // drew the local file.
    QCOMPARE(page.pixelColor(qRound(10 * 203 / 25.4), qRound(10 * 203 / 25.4)), QColor(Qt::darkGreen));
}

// QTEST_MAIN creates the QApplication before the test object, which m_band needs as a widget. The
// moc file is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPreviews)
#include "tst_previews.moc"
