// The QR and barcode pages show what the module size comes to in millimetres at 203 and 300 dpi,
// for the whole symbol as the service draws it, and follow the fields as they are typed.
#include "tests/designer/DesignerFixture.h"

#include "designer/gui/Languages.h"

#include <QLabel>

class TestWindowSymbolSizes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sizeShown_data();
    void sizeShown();
    void followsTyping();

private:
    QString note(const char* name) const { return m_form->findChild<QLabel*>(QLatin1String(name))->text(); }

    std::unique_ptr<DesignerFixture> m_fx;
    std::unique_ptr<TForm1> m_form;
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
    // QR: version 1 is 21 modules a side and holds 17 bytes at level L, version 2 is 25 and holds
    // 32 (ISO/IEC 18004 Table 1 and Table 7). 4 dots × 21 = 84 dots = 10.5 mm at 203 dpi.
    QTest::newRow("QR version 1, 4 dots") << "QRCode|5|5|4|000000|FFFFFF|HELLO"
                                          << "lblQRSize"
                                          << "Module 0.500 mm at 203 dpi, 0.339 mm at 300 dpi; "
                                             "symbol 10.5 × 10.5 mm at 203 dpi, 7.1 × 7.1 mm at 300 dpi";
    QTest::newRow("QR version 2, 2 dots") << "QRCode|5|5|2|000000|FFFFFF|ABCDEFGHIJKLMNOPQRST"
                                          << "lblQRSize"
                                          << "Module 0.250 mm at 203 dpi, 0.169 mm at 300 dpi; "
                                             "symbol 6.3 × 6.3 mm at 203 dpi, 4.2 × 4.2 mm at 300 dpi";
    // Code 128: start, seven characters and the check character of 11 modules each, the stop of
    // 13 (ISO/IEC 15417 clause 4): 112 modules × 2 dots = 224 dots, 60 dots high.
    QTest::newRow("Code 128 upright") << "Barcode|5|5|6|60|2|0|0|000000|FFFFFF|ABC-123"
                                      << "lblBCSize"
                                      << "Module 0.250 mm at 203 dpi, 0.169 mm at 300 dpi; "
                                         "symbol 28.0 × 7.5 mm at 203 dpi, 19.0 × 5.1 mm at 300 dpi";
    QTest::newRow("Code 128 turned") << "Barcode|5|5|6|60|2|90|0|000000|FFFFFF|ABC-123"
                                     << "lblBCSize"
                                     << "Module 0.250 mm at 203 dpi, 0.169 mm at 300 dpi; "
                                        "symbol 7.5 × 28.0 mm at 203 dpi, 5.1 × 19.0 mm at 300 dpi";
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
    // EAN-13: 95 modules (ISO/IEC 15420), 190 dots.
    QCOMPARE(note("lblBCSize"), QStringLiteral("Module 0.250 mm at 203 dpi, 0.169 mm at 300 dpi; "
                                               "symbol 23.8 × 7.5 mm at 203 dpi, 16.1 × 5.1 mm at 300 dpi"));
    DesignerFixture::setText(*m_form, "edtBCLineW", QStringLiteral("3"));
    QCOMPARE(note("lblBCSize"), QStringLiteral("Module 0.375 mm at 203 dpi, 0.254 mm at 300 dpi; "
                                               "symbol 35.7 × 7.5 mm at 203 dpi, 24.1 × 5.1 mm at 300 dpi"));
    DesignerFixture::setText(*m_form, "edtBCContent", QStringLiteral("ABC"));
    QCOMPARE(note("lblBCSize"), QStringLiteral("The content does not suit this symbol: it has no size."));
    // Nothing was applied: the item keeps its values.
    QCOMPARE(m_form->items().back().values.barcodeLineWidth, 2);
}

QTEST_MAIN(TestWindowSymbolSizes)
#include "tst_window_symbol_sizes.moc"
