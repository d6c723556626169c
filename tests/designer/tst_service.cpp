// What the designer exports, a web page joins with "&" and the service prints: a design with
// one item of each kind goes through the real QvPrint, and its PDF and PNG are read back.
#include "designer/core/Conversions.h"
#include "tests/designer/DesignerFixture.h"

#include <ZXing/ReadBarcode.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs the built QvPrint as a child process and judges it by what it leaves behind: "1" on
// standard output, words that pdftotext finds in the PDF, symbols that ZXing reads from the PNG.
// initTestCase goes first and skips the test when the program is absent or reports --render as not
// available. RunQvPrint starts each process, and Decode reads one barcode format from a page
// image. All runs share one temporary directory, which is also passed as the configuration
// directory.
const QString kQvPrint = QStringLiteral(QV_BINARY_DIR "/service/QvPrint");

// exitCode stays -1 and both texts stay empty when the process did not start or did not finish in
// time.
struct RunResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

RunResult RunQvPrint(const QStringList& args, const QString& configDir)
{
    QProcess p;
    p.start(kQvPrint, args + QStringList{"--config-dir", configDir});
    // False also when the program could not be started, so a caller that expects "1" fails instead
    // of hanging.
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(p.readAllStandardError())};
}

QString Decode(const QImage& page, ZXing::BarcodeFormat format)
{
    // RGB888 stores three bytes per pixel in the order that ImageFormat::RGB expects. The view
    // only borrows these bytes, so rgb must outlive it.
    const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
    // The row stride is passed because QImage pads rows to four bytes: 639 pixels take 1917 bytes
    // but the row has 1920.
    const ZXing::ImageView view(rgb.constBits(), rgb.width(), rgb.height(), ZXing::ImageFormat::RGB,
                                int(rgb.bytesPerLine()));
    ZXing::DecodeHints hints;
    // The page carries a QR code and a Code 128 symbol; limiting the formats makes the reader
    // return the one asked for.
    hints.setFormats(format);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdWString(result.text()) : QStringLiteral("<unreadable>");
}

}   // namespace

class TestService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void designPrintsThroughService();

private:
    QTemporaryDir m_dir;
};

void TestService::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!QFile::exists(kQvPrint))
        QSKIP("QvPrint is not built");
    // A probe whose job file is never created: only its error text matters, not whether it prints.
    const RunResult probe =
        RunQvPrint({"--render", "PrintReceipt", m_dir.filePath("none.txt"), m_dir.filePath("x.pdf")}, m_dir.path());
    if (probe.err.contains(QStringLiteral("not available")))
        QSKIP("QvPrint --render is not available yet");
}

void TestService::designPrintsThroughService()
{
    DesignerFixture fx;
    TForm1 form;
    // A header alone sets the page to 100 x 80 mm and adds no item.
    form.ImportTemplateText(QStringLiteral("QvPrintPaper|default|Custom|100|80|1"));

    const QString picture = m_dir.filePath("logo.png");
    QImage logo(40, 40, QImage::Format_RGB888);
    logo.fill(Qt::darkGreen);
    QVERIFY(logo.save(picture));

    const auto make = [](TQvItemKind kind, double left, double top, double width, double height) {
        TemplateItem v;
        v.kind = kind;
        v.leftMm = left, v.topMm = top, v.widthMm = width, v.heightMm = height;
        return v;
    };
    QList<TemplateItem> items;
    items << make(ikRect, 2, 2, 30, 15) << make(ikCircle, 35, 2, 15, 15) << make(ikVLine, 55, 2, 1, 20)
          << make(ikHLine, 2, 20, 50, 1);
    TemplateItem fixed = make(ikText, 2, 23, 60, 8);
    fixed.fixWidth = true, fixed.fontName = "Liberation Sans", fixed.fontSize = 12, fixed.styleCode = "1";
    fixed.alignCode = 1, fixed.caption = "Order 1024";
    TemplateItem free = make(ikText, 2, 33, 0, 0);
    free.fontName = "Liberation Sans", free.fontSize = 10, free.caption = "Thank you", free.transparent = false;
    free.backColor = 0xC0FFC0;
    TemplateItem image = make(ikImage, 70, 2, 10, 10);
    image.naturalSize = false, image.imageUrl = picture;
    TemplateItem qr = make(ikQRCode, 62, 40, 0, 0);
    qr.qrModuleSize = 4, qr.qrContent = "ORDER-1024";
    TemplateItem barcode = make(ikBarcode, 4, 48, 0, 0);
    barcode.barcodeType = 6, barcode.barcodeHeightPx = 60, barcode.barcodeLineWidth = 2,
    barcode.barcodeContent = "ABC-123";
    items << fixed << free << image << qr << barcode;
    for (const TemplateItem& v : items)
        form.model().addItem(v);
    // Four shapes, two texts, the picture and two symbols.
    QCOMPARE(form.items().size(), size_t(9));

    // The export ends with a line break, so the split leaves an empty last piece. Dropping it
    // leaves the header and nine items, and no stray "&" at the end of the job.
    QStringList lines = form.BuildTemplateText().split(QStringLiteral("\r\n"));
    lines.removeLast();
    QCOMPARE(lines.size(), 10);
    const QString job = lines.join(u'&');
    const QString jobFile = m_dir.filePath("job.txt");
    QFile file(jobFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(job.toUtf8());
    file.close();

    const RunResult pdf = RunQvPrint({"--render", "PrintReceipt", jobFile, m_dir.filePath("out.pdf")}, m_dir.path());
    QVERIFY2(pdf.out == QLatin1String("1"), qPrintable(job + "\n" + pdf.out + "\n" + pdf.err));
    QProcess text;
    // The "-" sends the text to standard output instead of a file.
    text.start(QStringLiteral("pdftotext"), {m_dir.filePath("out.pdf"), "-"});
    QVERIFY(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains("Order 1024"), qPrintable(words));
    QVERIFY2(words.contains("Thank you"), qPrintable(words));

    const RunResult png =
        RunQvPrint({"--render", "PrintReceipt", jobFile, m_dir.filePath("out.png"), "--dpi", "203"}, m_dir.path());
    QCOMPARE(png.out, QStringLiteral("1"));
    const QImage page(m_dir.filePath("out.png"));
    QVERIFY(!page.isNull());
    QCOMPARE(Decode(page, ZXing::BarcodeFormat::QRCode), QStringLiteral("ORDER-1024"));
    QCOMPARE(Decode(page, ZXing::BarcodeFormat::Code128), QStringLiteral("ABC-123"));
    // The picture stands stretched in its 10 mm box at (70, 2) mm.
    const double px = 203 / 25.4;
    // At 203 dpi a millimetre is about 7.99 pixels, so the middle of the box, (75, 7) mm, is pixel
    // (599, 55).
    QCOMPARE(page.pixelColor(int(75 * px), int(7 * px)), QColor(Qt::darkGreen));
}

QTEST_MAIN(TestService)
#include "tst_service.moc"
