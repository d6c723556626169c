// Symbols of an imported design that are too large to draw are found without drawing them,
// with the renderer's own message.
#include "designer/core/DesignModel.h"
#include "designer/core/SymbolSizeCheck.h"

#include <QtTest>

// Imports one record at a time into a DesignModel and compares what OversizedSymbols reports with
// the text expected for that row. The rows lie on both sides of two limits, the length of a side
// and the total number of pixels, and include content that cannot be encoded. Each report starts
// with the item's name.
class TestSymbolSize : public QObject
{
    Q_OBJECT

private slots:
    void oversizedSymbolsOfAnImport_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("problem");   // empty: the symbol fits
        // 21 modules of 1560 pixels give 32760, within the side limit of 32767, but the square has
        // over a thousand million pixels.
        QTest::newRow("QR code of module 1560")
            << "QRCode|1|1|1560|000000|FFFFFF|A"
            << "QR code image too large: 32760 x 32760 pixels, at most 64000000 pixels in all";
        // One pixel more per module gives 21 x 1561 = 32781, so the side limit is hit first.
        QTest::newRow("QR code wider than a side may be")
            << "QRCode|1|1|1561|000000|FFFFFF|A"
            << "QR code image too large: 21 modules of 1561 pixels exceed 32767 pixels";
        // The symbol is 112 modules wide: 112 x 49 = 5488.
        QTest::newRow("barcode of height 32767 at module 49")
            << "Barcode|1|1|6|32767|49|0|0|000000|FFFFFF|ABC-123"
            << "Barcode too large: 5488 x 32767 pixels, at most 64000000 pixels in all";
        QTest::newRow("ordinary QR code") << "QRCode|1|1|4|000000|FFFFFF|ORDER-1024"
                                          << "";
        QTest::newRow("ordinary barcode") << "Barcode|5|40|6|40|2|0|0|000000|FFFFFF|ABC-123"
                                          << "";
        QTest::newRow("content the symbology refuses is not a size problem")
            << "Barcode|1|1|13|60|2|0|0|000000|FFFFFF|abc"
            << "";
    }
    void oversizedSymbolsOfAnImport()
    {
        QFETCH(QString, record);
        QFETCH(QString, problem);
        DesignModel model;
        QCOMPARE(model.importText(QStringLiteral("QvPrintPaper|default|Custom|100|80|1\n") + record).created, 1);
        const QStringList oversized = OversizedSymbols(model);
        if (problem.isEmpty()) {
            QCOMPARE(oversized, QStringList());
            // No findings must give no message at all.
            QCOMPARE(OversizedSymbolsMessage(oversized), QString());
            return;
        }
        QCOMPARE(oversized.size(), 1);
        QCOMPARE(oversized.first(), model.items().front().name + QStringLiteral(": ") + problem);
        QVERIFY(OversizedSymbolsMessage(oversized).endsWith(QLatin1Char('\n') + oversized.first()));
    }
};

QTEST_MAIN(TestSymbolSize)
#include "tst_symbol_size.moc"
