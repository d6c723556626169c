// The QR and barcode pages show what the module size comes to in millimetres at 203 and 300 dpi,
// for the whole symbol as the service prints it, and follow the fields as they are typed. The
// sizes are held against the real QvPrint --render at both resolutions.
#include "tests/designer/DesignerFixture.h"

#include "designer/core/Conversions.h"

#include "designer/gui/Languages.h"
#include "designer/gui/SymbolSizeText.h"

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kQvPrint = QStringLiteral(QV_BINARY_DIR "/service/QvPrint");

// The box of everything not white: a symbol on a green background shows its whole size.
QRect InkBox(const QImage& page)
{
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

}   // namespace

class TestWindowSymbolSizes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sizeShown_data();
    void sizeShown();
    void followsTyping();
    void sizeIsWhatRenders_data();
    void sizeIsWhatRenders();

private:
    QString note(const char* name) const { return m_form->findChild<QLabel*>(QLatin1String(name))->text(); }

    std::unique_ptr<DesignerFixture> m_fx;
    std::unique_ptr<TForm1> m_form;
    QTemporaryDir m_dir;
};

void TestWindowSymbolSizes::init()
{
    Languages::setCurrent(Language::English);
    m_fx = std::make_unique<DesignerFixture>();
    m_form = std::make_unique<TForm1>();
    m_form->resize(1024, 768);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestWindowSymbolSizes::cleanup()
{
    m_form.reset();
    m_fx.reset();
    Languages::setCurrent(Language::ChineseSimplified);
}

void TestWindowSymbolSizes::sizeShown_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("expected");
    // Sizes are 96-dpi pixels; the service gives each module round(px × dpi / 96) dots, and a
    // barcode's bars round(height × dpi / 96) dots (PaintSymbolOnGrid).
    // QR: version 1 is 21 modules a side and holds 17 bytes at level L, version 2 is 25 and holds
    // 32 (ISO/IEC 18004 Table 1 and Table 7). Module 4: 8 dots at 203 dpi, 13 at 300.
    QTest::newRow("QR version 1, module 4") << "QRCode|5|5|4|000000|FFFFFF|HELLO"
                                            << "lblQRSize"
                                            << "Module 1.001 mm at 203 dpi, 1.101 mm at 300 dpi; "
                                               "symbol 21.0 × 21.0 mm at 203 dpi, 23.1 × 23.1 mm at 300 dpi";
    // Module 2: 4 dots at 203 dpi, 6 at 300; 25 modules.
    QTest::newRow("QR version 2, module 2") << "QRCode|5|5|2|000000|FFFFFF|ABCDEFGHIJKLMNOPQRST"
                                            << "lblQRSize"
                                            << "Module 0.500 mm at 203 dpi, 0.508 mm at 300 dpi; "
                                               "symbol 12.5 × 12.5 mm at 203 dpi, 12.7 × 12.7 mm at 300 dpi";
    // Code 128: start, seven characters and the check character of 11 modules each, the stop of
    // 13 (ISO/IEC 15417 clause 4): 112 modules of 4 dots at 203 dpi, 6 at 300; 60 pixels high
    // are 127 and 188 dots.
    QTest::newRow("Code 128 upright") << "Barcode|5|5|6|60|2|0|0|000000|FFFFFF|ABC-123"
                                      << "lblBCSize"
                                      << "Module 0.500 mm at 203 dpi, 0.508 mm at 300 dpi; "
                                         "symbol 56.1 × 15.9 mm at 203 dpi, 56.9 × 15.9 mm at 300 dpi";
    QTest::newRow("Code 128 turned") << "Barcode|5|5|6|60|2|90|0|000000|FFFFFF|ABC-123"
                                     << "lblBCSize"
                                     << "Module 0.500 mm at 203 dpi, 0.508 mm at 300 dpi; "
                                        "symbol 15.9 × 56.1 mm at 203 dpi, 15.9 × 56.9 mm at 300 dpi";
    // Module 1 prints 2 dots at 203 dpi and 3 at 300, not one; 40 pixels high are 85 and 125 dots.
    QTest::newRow("Code 128 module 1, height 40") << "Barcode|5|5|6|40|1|0|0|000000|FFFFFF|ABC-123"
                                                  << "lblBCSize"
                                                  << "Module 0.250 mm at 203 dpi, 0.254 mm at 300 dpi; "
                                                     "symbol 28.0 × 10.6 mm at 203 dpi, 28.4 × 10.6 mm at 300 dpi";
}

void TestWindowSymbolSizes::sizeShown()
{
    QFETCH(QString, record);
    QFETCH(QString, note);
    QFETCH(QString, expected);
    QCOMPARE(m_form->ImportTemplateText(record).first, 1);
    m_form->SelectItem(m_form->itemWidget(m_form->items().back().id));
    QCOMPARE(this->note(qPrintable(note)), expected);
}

void TestWindowSymbolSizes::followsTyping()
{
    QCOMPARE(m_form->ImportTemplateText(QStringLiteral("Barcode|5|5|14|60|2|0|0|000000|FFFFFF|590123412345")).first, 1);
    m_form->SelectItem(m_form->itemWidget(m_form->items().back().id));
    // EAN-13: 95 modules (ISO/IEC 15420), 380 dots at 203 dpi, 570 at 300.
    QCOMPARE(note("lblBCSize"), QStringLiteral("Module 0.500 mm at 203 dpi, 0.508 mm at 300 dpi; "
                                               "symbol 47.5 × 15.9 mm at 203 dpi, 48.3 × 15.9 mm at 300 dpi"));
    // Module 3: 6 dots at 203 dpi, 9 at 300: 570 and 855 dots.
    DesignerFixture::setText(*m_form, "edtBCLineW", QStringLiteral("3"));
    QCOMPARE(note("lblBCSize"), QStringLiteral("Module 0.751 mm at 203 dpi, 0.762 mm at 300 dpi; "
                                               "symbol 71.3 × 15.9 mm at 203 dpi, 72.4 × 15.9 mm at 300 dpi"));
    DesignerFixture::setText(*m_form, "edtBCContent", QStringLiteral("ABC"));
    QCOMPARE(note("lblBCSize"), QStringLiteral("The content does not suit this symbol: it has no size."));
    // Nothing was applied: the item keeps its values.
    QCOMPARE(m_form->items().back().values.barcodeLineWidth, 2);
}

void TestWindowSymbolSizes::sizeIsWhatRenders_data()
{
    QTest::addColumn<QString>("record");   // on a green background, so that the ink is the symbol
    QTest::addColumn<int>("dpi");
    for (const int dpi : kSymbolDpis) {
        const QByteArray at = " at " + QByteArray::number(dpi) + " dpi";
        QTest::newRow("QR module 3" + at) << "QRCode|2|2|3|000000|00FF00|https://example.com/sale" << dpi;
        QTest::newRow("QR module 1" + at) << "QRCode|2|2|1|000000|00FF00|ORDER-1024" << dpi;
        QTest::newRow("Code 128 module 1 height 40" + at) << "Barcode|2|2|6|40|1|0|0|000000|00FF00|ABC-123" << dpi;
        QTest::newRow("Code 39 module 3 turned" + at) << "Barcode|2|2|3|25|3|270|0|000000|00FF00|QV-42" << dpi;
        QTest::newRow("EAN-13 module 2" + at) << "Barcode|2|2|14|50|2|0|0|000000|00FF00|590123412345" << dpi;
        QTest::newRow("POSTNET half bars, height 37" + at) << "Barcode|2|2|11|37|2|0|0|000000|00FF00|12345" << dpi;
    }
}

void TestWindowSymbolSizes::sizeIsWhatRenders()
{
    QFETCH(QString, record);
    QFETCH(int, dpi);
    TemplateItem item;
    QVERIFY(ParseItemFields(SplitTemplateLine(record), &item));
    const std::optional<SymbolPrintSize> measured = MeasureSymbol(item, dpi);
    QVERIFY(measured);

    QVERIFY(m_dir.isValid());
    const QString jobFile = m_dir.filePath(QStringLiteral("job.txt"));
    const QString png = m_dir.filePath(QStringLiteral("page.png"));
    QFile job(jobFile);
    QVERIFY(job.open(QIODevice::WriteOnly));
    job.write(QStringLiteral("QvPrintPaper|default|Custom|100|100|1&%1").arg(record).toUtf8());
    job.close();
    QFile::remove(png);
    QProcess render;
    render.start(kQvPrint, {"--render", "PrintReceipt", jobFile, png, "--dpi", QString::number(dpi), "--config-dir",
                            m_dir.path()});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(render.readAllStandardOutput()).trimmed(), QStringLiteral("1"));
    const QRect ink = InkBox(QImage(png).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(QSizeF(ink.width() * 25.4 / dpi, ink.height() * 25.4 / dpi), measured->symbolMm);
}

QTEST_MAIN(TestWindowSymbolSizes)
#include "tst_window_symbol_sizes.moc"
