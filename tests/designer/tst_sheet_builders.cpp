// Each kind's property sheet, built on its own: every field it edits is bound to the member it
// names, so what a sheet was filled with comes back from it whatever the item held before.
#include "designer/core/DesignModel.h"
#include "designer/gui/PropertySheet.h"
#include "designer/gui/SheetBuilders.h"

#include <QTabWidget>
#include <QtTest>

namespace {

// The kind's new item with a value of its own in every field its sheet edits.
TemplateItem Edited(TQvItemKind kind)
{
    // Starting from the new item's values keeps the members not set below equal to those of a
    // fresh item, which the comparison in roundTrip relies on.
    TemplateItem v = DesignModel::newItemValues(kind);
    // Fractions, so that a field rounding to whole millimetres would be noticed.
    v.leftMm = 12.5;
    v.topMm = 7.25;
    switch (kind) {
    case ikRect:
    case ikCircle:
        v.widthMm = 33;
        v.heightMm = 21;
        v.penWidth = 3;
        v.fillColor = 0x00FF00;
        v.penColor = 0x0000FF;
        break;
    case ikVLine:
    case ikHLine:
        v.widthMm = 0.5;
        v.heightMm = 44;
        v.penColor = 0x00FF00;
        break;
    case ikText:
        v.widthMm = 30;
        v.heightMm = 9;
        v.fixWidth = true;
        v.fontSize = 17;
        v.fontColor = 0x0000FF;
        // Spaces at both ends and a double one inside: a sheet that trims or simplifies the
        // caption fails the comparison.
        v.caption = QStringLiteral(" two  spaces ");
        break;
    case ikImage:
        v.naturalSize = false;
        v.widthMm = 25;
        v.heightMm = 15;
        v.imageUrl = QStringLiteral("https://example.com/logo.png");
        break;
    case ikQRCode:
        v.qrModuleSize = 5;
        v.qrColor = 0x0000FF;
        v.qrContent = QStringLiteral("https://example.com/q");
        break;
    case ikBarcode:
        v.barcodeHeightPx = 80;
        v.barcodeLineWidth = 3;
        v.barcodeColor = 0x0000FF;
        v.barcodeContent = QStringLiteral("12345678");
        break;
    }
    return v;
}

}   // namespace

class TestSheetBuilders : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
};

void TestSheetBuilders::roundTrip_data()
{
    // The kind travels as an int and is cast back in roundTrip, so the enum needs no registration
    // with the meta type system.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("rectangle") << int(ikRect) << "tsRect";
    QTest::newRow("circle") << int(ikCircle) << "tsCircle";
    QTest::newRow("vertical line") << int(ikVLine) << "tsVLine";
    QTest::newRow("horizontal line") << int(ikHLine) << "tsHLine";
    QTest::newRow("text") << int(ikText) << "tsText";
    QTest::newRow("picture") << int(ikImage) << "tsImage";
    QTest::newRow("QR code") << int(ikQRCode) << "tsQR";
    QTest::newRow("barcode") << int(ikBarcode) << "tsBarcode";
}

void TestSheetBuilders::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QTabWidget tabs;
    // The sheet must come back already inserted as the first page of tabs, under the object name
    // of its row.
    PropertySheet* sheet = BuildPropertySheet(&tabs, TQvItemKind(kind));
    QCOMPARE(sheet->kind(), TQvItemKind(kind));
    QCOMPARE(sheet->objectName(), name);
    QCOMPARE(tabs.indexOf(sheet), 0);

    const TemplateItem edited = Edited(TQvItemKind(kind));
    const TemplateItem fresh = DesignModel::newItemValues(TQvItemKind(kind));
    // Guards the test itself: if the edited values equalled the defaults, the comparisons below
    // would prove nothing.
    QVERIFY(!(edited == fresh));
    sheet->fill(QStringLiteral("Item1"), edited);
    // The filled values must pass the sheet's own check before they are read back.
    QVERIFY(sheet->fields().check());
    QCOMPARE(sheet->typedName(), QStringLiteral("Item1"));
    // On a fresh base, a field that the sheet fails to write keeps its default and shows up as a
    // difference, such as a module size other than 5.
    QVERIFY(sheet->typedValues(fresh) == edited);
    // On the edited base, reading the sheet back must not disturb what is already right.
    QVERIFY(sheet->typedValues(edited) == edited);
}

QTEST_MAIN(TestSheetBuilders)
#include "tst_sheet_builders.moc"
