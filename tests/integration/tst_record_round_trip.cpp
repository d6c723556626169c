// What the designer writes, the service reads: every record kind of the schema table, every
// field, from FormatItemRecord to the service's reader and on to its page model.
#include "designer/core/Conversions.h"
#include "designer/core/DesignModel.h"
#include "designer/core/ServiceReading.h"
#include "designer/core/TemplateRecords.h"
#include "format/ColorText.h"
#include "format/LayoutHelpers.h"
#include "format/RecordSchema.h"
#include "service/engines/TPrintReceiptHelper.h"
#include "service/engines/TextMetrics.h"
#include "tests/engines/EngineTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace enginetest;

// Checks that the designer's records and the service's reader agree, in four data-driven tests.
// The first fills an item from the schema table and compares field by field; the second places
// items on the engine's page and compares what would be drawn; the third sends hand-written
// records through the designer's import and export; the last does the same for the page header.
// The engine is shared and reset before each row, and test pictures live in a temporary folder.
// Items and headers travel as test data, which is why both types are registered as metatypes here.
Q_DECLARE_METATYPE(TemplateItem)
Q_DECLARE_METATYPE(TemplateHeader)

namespace {
// An item whose every field holds a value of its own, none of them a default, so a field
// read from the wrong position or into the wrong member shows.
TemplateItem itemWithDistinctFields(TQvItemKind kind)
{
    TemplateItem item;
    item.kind = kind;
    item.fixWidth = true;       // else a label writes 0 and 0
    item.naturalSize = false;   // else a picture writes 0 and 0
    item.transparent = false;   // else a label writes no background
    // Counts schema rows, so a value tells which row it came from. Rows that receive no value are
    // counted too.
    int n = 0;
    for (const TFieldSchema& row : ItemRecordSchema(kind).fields) {
        ++n;
        // The table says how a field is written, and this says which member holds it. If the two
        // disagree on the type, std::get throws instead of filling the wrong member.
        const TemplateItemMember member = ItemFieldMember(kind, row.field);
        switch (row.designer) {
        case TDesignerForm::Mm:
            // Multiples of 1.25 need at most two decimals, such as 3.75 for the third row, and are
            // exact in binary. That is what lets the test compare the value read back with a plain
            // ==.
            item.*std::get<double TemplateItem::*>(member) = 1.25 * n;
            break;
        case TDesignerForm::Integer:
            item.*std::get<int TemplateItem::*>(member) = 20 + n;
            break;
        case TDesignerForm::Color:
            // The three bytes of the factor differ, so a swap of red and blue shows: the second
            // row gets 0x141618. The mask keeps the product within 24 bits, which matters from the
            // 26th row on.
            item.*std::get<TColor TemplateItem::*>(member) = TColor(0x0A0B0C * n) & 0xFFFFFF;
            break;
        case TDesignerForm::Text:
        case TDesignerForm::RestOfLine:
            // The text holds no bar, so the number of fields found when the line is split stays
            // the schema's own.
            item.*std::get<QString TemplateItem::*>(member) = QStringLiteral("text of field %1").arg(n);
            break;
        // Nothing is filled in for these forms. Should an item record ever use one,
        // everyFieldReachesTheService fails on that row instead of passing over it.
        case TDesignerForm::None:
        case TDesignerForm::PaperName:
            break;
        }
    }
    return item;
}

// Builds the message for a failed field: kind, field number and the whole record. The number is
// the value of the field's enum, not its position in the line. The record is inserted last, so a
// percent sign in its text cannot be taken for a place marker.
QString describe(const TemplateItem& item, const TFieldSchema& row)
{
    return QStringLiteral("%1 field %2 in %3")
        .arg(ItemKindName(item.kind))
        .arg(int(row.field))
        .arg(FormatItemRecord(item));
}

// Returns the path of a one-coloured PNG. The size is the file name, so two calls with the same
// size write the same file again, and Qt picks the format from the suffix.
QString writePicture(const QTemporaryDir& dir, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = dir.filePath(QStringLiteral("picture-%1x%2.png").arg(size.width()).arg(size.height()));
    picture.save(path);
    return path;
}
}   // namespace

class TestRecordRoundTrip : public QObject
{
    Q_OBJECT

private:
    // Deletes its folder when the test object goes away, so the pictures written by the data
    // functions are still there when the rows that name them run.
    QTemporaryDir m_dir;
    TPrintReceiptHelper m_engine;

private slots:
    // A failure here stops the whole program before any data function tries to write a picture.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        // The engine is reset first, and then gets its printers and the alias. The header test
        // writes the alias Counter and expects the name Counter printer, so it depends on the last
        // of these three steps.
        m_engine.Initialize();
        m_engine.printerChoice().setCatalog(fakePrinters({"Counter printer"}, "Other"));
        m_engine.AddPrinterRelevance(QStringLiteral("Counter"), QStringLiteral("Counter printer"));
    }

    // The schema table drives the rows: one per free-layout record kind.
    void everyFieldReachesTheService_data()
    {
        QTest::addColumn<int>("kind");
        // Kinds are numbered from 0 without gaps, so a kind added to the enum gets its row here as
        // soon as the count includes it.
        for (int kind = 0; kind < kItemKindCount; ++kind)
            QTest::newRow(qPrintable(ItemKindName(TQvItemKind(kind)))) << kind;
    }
    void everyFieldReachesTheService()
    {
        // The kind travels as a plain int because QFETCH needs exactly the type the column was
        // declared with. It is cast back on the next line.
        QFETCH(int, kind);
        const TemplateItem item = itemWithDistinctFields(TQvItemKind(kind));
        const TRecordSchema& schema = ItemRecordSchema(item.kind);
        const QString line = FormatItemRecord(item);
        const QStringList fields = SplitTemplateLine(line);
        // Catches a missing or extra separator early. Otherwise each later field would be off by
        // one and fail with a misleading message.
        QCOMPARE(fields.size(), ItemKindFieldCount(item.kind));

        // The designer reads back what it wrote.
        TemplateItem reread;
        QVERIFY(ParseItemFields(fields, &reread));
        // Comparing the two lines covers whatever the record carries. Members that are not written
        // to the record are not compared.
        QCOMPARE(FormatItemRecord(reread), line);

        // The service knows the keyword and reads every field without an error.
        const TFields record(SplitKeepEmpty(line, QStringLiteral("|")));
        // The keyword is the first field of the line and is matched without regard to case or
        // surrounding blanks.
        QCOMPARE(record.trimmed(0).toLower(), QString::fromUtf16(schema.keyword).toLower());
        TRecordValues values;
        // The reader reports a bad field by throwing. Caught here, it fails this row with the
        // reader's own message, and the other kinds still run.
        try {
            values = ReadServiceRecord(schema, record);
        } catch (const FieldError& e) {
            QFAIL(qPrintable(e.message()));
        }
        QCOMPARE(values.fields().size(), qsizetype(schema.fields.size()));

        // Each value means to the service what it meant to the designer.
        for (const TFieldSchema& row : schema.fields) {
            const TemplateItemMember member = ItemFieldMember(item.kind, row.field);
            const QString where = describe(item, row);
            switch (row.designer) {
            case TDesignerForm::Mm:
                // The exact comparison holds because the helper chose values that two decimals can
                // carry in full.
                QVERIFY2(values.decimal(row.field) == item.*std::get<double TemplateItem::*>(member),
                         qPrintable(where));
                break;
            case TDesignerForm::Integer: {
                // The same number can reach the service in two forms: 25 is read either as the
                // integer 25 or as the text 25, depending on the service column of the schema row.
                const int written = item.*std::get<int TemplateItem::*>(member);
                // A style code is a string of digits to the service.
                if (row.service == TServiceRead::Integer)
                    QVERIFY2(values.integer(row.field) == written, qPrintable(where));
                else
                    QVERIFY2(values.text(row.field) == QString::number(written), qPrintable(where));
                break;
            }
            // Colours are compared as values, not as text, so the spelling of the colour in the
            // record is free to change as long as it parses to the same number.
            case TDesignerForm::Color:
                QVERIFY2(ColorTextToColor(values.text(row.field)) == item.*std::get<TColor TemplateItem::*>(member),
                         qPrintable(where));
                break;
            case TDesignerForm::Text:
            case TDesignerForm::RestOfLine:
                QVERIFY2(values.text(row.field) == item.*std::get<QString TemplateItem::*>(member), qPrintable(where));
                break;
            case TDesignerForm::None:
            case TDesignerForm::PaperName:
                QFAIL(qPrintable(where));
            }
        }
    }

    void serviceDrawsTheDesignersItem_data()
    {
        QTest::addColumn<TemplateItem>("item");

        // The two colours have unequal red and blue, so an exchange of the channels on the way
        // would show.
        TemplateItem rect;
        rect.kind = ikRect;
        rect.leftMm = 5.5;
        rect.topMm = 7.25;
        rect.widthMm = 30;
        rect.heightMm = 20;
        rect.fillColor = 0x00CCFF;
        rect.penWidth = 3;
        rect.penColor = 0x0000FF;
        QTest::newRow("rectangle") << rect;
        TemplateItem circle = rect;
        circle.kind = ikCircle;
        // Zero is a valid pen width and must arrive as 0, not be replaced by a default.
        circle.penWidth = 0;
        QTest::newRow("circle") << circle;

        TemplateItem vline;
        vline.kind = ikVLine;
        vline.leftMm = 10;
        vline.topMm = 2;
        // Chosen for the rounding in the check: a thickness of 2.5 mm must give a pen width of 3.
        vline.widthMm = 2.5;
        vline.heightMm = 40;
        vline.penColor = 0x336699;
        QTest::newRow("vertical line") << vline;
        TemplateItem hline = vline;
        hline.kind = ikHLine;
        hline.widthMm = 60;
        hline.heightMm = 1;
        QTest::newRow("horizontal line") << hline;

        TemplateItem label;
        label.kind = ikText;
        label.leftMm = 3;
        label.topMm = 4.75;
        label.fixWidth = true;
        // Much wider than the caption needs, since the check expects the text to come back as a
        // single line.
        label.widthMm = 150;
        label.heightMm = 8;
        label.fontName = QStringLiteral("Arial");
        label.fontSize = 14;
        label.fontColor = 0x0000FF;
        label.transparent = false;
        label.backColor = 0x00FFFF;
        label.styleCode = QStringLiteral("2");
        label.alignCode = 1;
        label.caption = QStringLiteral("Order 1024");
        QTest::newRow("label of fixed size") << label;
        TemplateItem handWritten = label;
        handWritten.styleCode = QStringLiteral("12");
        handWritten.alignCode = 3;
        QTest::newRow("label with codes the designer's lists lack") << handWritten;
        // Still holds the width, height and background of the fixed label. With fixWidth off and
        // transparent on they must not reach the service. The caption also takes characters
        // outside ASCII through the record and the text measuring.
        TemplateItem autoLabel = label;
        autoLabel.fixWidth = false;
        autoLabel.transparent = true;
        autoLabel.styleCode = QStringLiteral("0");
        autoLabel.alignCode = 2;
        autoLabel.caption = QStringLiteral("牛肉面 x2");
        QTest::newRow("label sizing itself, transparent") << autoLabel;

        TemplateItem picture;
        picture.kind = ikImage;
        picture.leftMm = 12;
        picture.topMm = 1;
        // The flag for natural size is not set here, so this row relies on it being on by default.
        picture.imageUrl = writePicture(m_dir, QSize(40, 30));
        QTest::newRow("picture of natural size") << picture;
        TemplateItem stretched = picture;
        stretched.naturalSize = false;
        // 22 by 7.5 is far from the picture's 4 to 3, so a service that kept the proportions would
        // fail the size check.
        stretched.widthMm = 22;
        stretched.heightMm = 7.5;
        QTest::newRow("picture stretched") << stretched;

        TemplateItem qr;
        qr.kind = ikQRCode;
        qr.leftMm = 45;
        qr.topMm = 17;
        qr.qrModuleSize = 4;
        // Dark modules on a light ground: the check reads the symbol back with a decoder, which
        // needs the contrast.
        qr.qrColor = 0x400000;
        qr.qrBackColor = 0xF0FFFF;
        qr.qrContent = QStringLiteral("ORDER-1024");
        QTest::newRow("QR code") << qr;

        TemplateItem barcode;
        barcode.kind = ikBarcode;
        barcode.leftMm = 5;
        barcode.topMm = 40;
        // The check expects this type to decode as Code 128, so changing the number means changing
        // the expected prefix as well.
        barcode.barcodeType = 6;
        barcode.barcodeHeightPx = 40;
        barcode.barcodeLineWidth = 2;
        barcode.barcodeColor = 0x202020;
        barcode.barcodeBackColor = 0xFFFFFF;
        barcode.barcodeContent = QStringLiteral("ABC-123");
        QTest::newRow("barcode") << barcode;
    }
    void serviceDrawsTheDesignersItem()
    {
        QFETCH(TemplateItem, item);
        const QString line = FormatItemRecord(item);
        QCOMPARE(m_engine.AddPrintValue(line), QStringLiteral("1"));
        // The count also guards the next line: QCOMPARE leaves the function on failure, so first()
        // is not called on an empty list.
        QCOMPARE(m_engine.page().items.size(), 1);
        const TPageItem& placed = m_engine.page().items.first();
        QCOMPARE(placed.leftMm, item.leftMm);
        QCOMPARE(placed.topMm, item.topMm);

        switch (item.kind) {
        case ikRect:
        case ikCircle:
            QCOMPARE(placed.kind, item.kind == ikRect ? TItemKind::Rectangle : TItemKind::Circle);
            QCOMPARE(QSizeF(placed.widthMm, placed.heightMm), QSizeF(item.widthMm, item.heightMm));
            QCOMPARE(placed.fillColor, ColorValueToQtColor(item.fillColor));
            QCOMPARE(placed.penWidth, item.penWidth);
            QCOMPARE(placed.penColor, ColorValueToQtColor(item.penColor));
            break;
        case ikVLine:
        case ikHLine:
            QCOMPARE(placed.kind, item.kind == ikVLine ? TItemKind::VerticalLine : TItemKind::HorizontalLine);
            QCOMPARE(QSizeF(placed.widthMm, placed.heightMm), QSizeF(item.widthMm, item.heightMm));
            // The thickness is the width of a vertical line, the height of a horizontal one.
            QCOMPARE(placed.penWidth, qRound(item.kind == ikVLine ? item.widthMm : item.heightMm));
            QCOMPARE(placed.penColor, ColorValueToQtColor(item.penColor));
            break;
        case ikText: {
            QCOMPARE(placed.kind, TItemKind::Label);
            QCOMPARE(placed.lines, QStringList{item.caption});
            QCOMPARE(placed.font.family(), item.fontName);
            QCOMPARE(placed.font.pointSize(), item.fontSize);
            // The expected style comes from applying the same code to a fresh font. This shows
            // that the code arrived, while the meaning of single codes is spelled out in the row
            // names of the import test.
            QFont styled;
            ApplyFontStyleCode(styled, item.styleCode);
            QCOMPARE(placed.font.italic(), styled.italic());
            QCOMPARE(placed.font.bold(), styled.bold());
            QCOMPARE(placed.textColor, ColorValueToQtColor(item.fontColor));
            // An invalid colour stands for no background at all, so validity has to be checked
            // before the colour itself is compared.
            QCOMPARE(placed.background.isValid(), !item.transparent);
            if (!item.transparent)
                QCOMPARE(placed.background, ColorValueToQtColor(item.backColor));
            // Measures with the font the service placed, so the expected size also holds on a
            // machine that lacks Arial and substitutes another font.
            const TTextMeasure measure(placed.font);
            if (item.fixWidth) {
                QCOMPARE(QSizeF(placed.widthMm, placed.heightMm), QSizeF(item.widthMm, item.heightMm));
                QCOMPARE(int(ToQtAlignment(placed.align)), int(CodeToAlignment(item.alignCode)));
            } else {
                // The designer's 0 and 0 let the service size the label to its text.
                QCOMPARE(placed.widthMm, ReferencePxToMm(measure.widthPx(item.caption)));
                QCOMPARE(placed.heightMm, ReferencePxToMm(measure.lineHeightPx()));
            }
            break;
        }
        case ikImage:
            QCOMPARE(placed.kind, TItemKind::Image);
            // Has to come before the size check, which takes its expected numbers from this same
            // picture and would prove little with an empty one.
            QVERIFY(!placed.picture.isNull());
            QCOMPARE(placed.stretch, !item.naturalSize);
            if (item.naturalSize)
                QCOMPARE(QSizeF(placed.widthMm, placed.heightMm),
                         QSizeF(ReferencePxToMm(placed.picture.width()), ReferencePxToMm(placed.picture.height())));
            else
                QCOMPARE(QSizeF(placed.widthMm, placed.heightMm), QSizeF(item.widthMm, item.heightMm));
            break;
        case ikQRCode:
            QCOMPARE(placed.kind, TItemKind::Symbol);
            QVERIFY(placed.name.startsWith(QLatin1String("QRCode_")));
            // The decoder puts the symbol type before the content, so one comparison proves the
            // kind of symbol, the content, and that the picture holds exactly one symbol.
            QCOMPARE(decodeAll(placed.picture), QStringList{QStringLiteral("QRCode:") + item.qrContent});
            // Works because the symbol begins at the very edge of the picture. A light margin
            // around it would put the background colour at this pixel.
            QCOMPARE(placed.picture.pixelColor(0, 0), ColorValueToQtColor(item.qrColor));   // a finder corner
            break;
        case ikBarcode:
            QCOMPARE(placed.kind, TItemKind::Symbol);
            QVERIFY(placed.name.startsWith(QLatin1String("Barcode_")));
            // The height is given in pixels, not millimetres, and the picture must have exactly
            // that many rows.
            QCOMPARE(placed.picture.height(), item.barcodeHeightPx);
            QCOMPARE(decodeAll(placed.picture), QStringList{QStringLiteral("Code128:") + item.barcodeContent});
            QCOMPARE(placed.picture.pixelColor(0, 0), ColorValueToQtColor(item.barcodeColor));   // a start bar
            break;
        }
    }

    // A hand-written record goes through the designer (import, then its export): where the
    // designer keeps every value the service prints the same item from both, and the import
    // counts no change; where it cannot, the import names the line.
    void importedRecordPrintsTheSame_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("kept");
        // In order, a label holds left 5, top 4, width 70, height 8, font, size, text colour, an
        // empty background, style 12, alignment 3 and the caption.
        QTest::newRow("style 12, alignment 3: bold italic, right")
            << "Label|5|4|70|8|Arial|12|000000||12|3|bold italic right" << true;
        QTest::newRow("style 13: bold underlined") << "Label|5|4|70|8|Arial|12|000000||13|1|x" << true;
        QTest::newRow("style 24: italic struck through") << "Label|5|4|70|8|Arial|12|000000||24|2|x" << true;
        QTest::newRow("fixed width, height 0: as high as the text")
            << "Label|5|4|20|0|Arial|12|000000||0|1|a text longer than twenty millimetres" << true;
        QTest::newRow("height alone: as wide as the text") << "Label|5|4|0|5|Arial|12|000000||1|0|x" << true;
        QTest::newRow("colours in small letters, with #") << "Label|5|4|0|0|Arial|12|#ff0000|00ff00|0|0|x" << true;
        QTest::newRow("font size beyond a byte") << "Label|5|4|0|0|Arial|300|000000||0|0|x" << true;
        QTest::newRow("picture with half a box: natural size")
            << QStringLiteral("Image|1|2|10|0|") + writePicture(m_dir, QSize(40, 30)) << true;
        // The caption is the last field and takes the rest of the line, so bars inside it are text
        // and not separators.
        QTest::newRow("caption with bars") << "Label|1|2|0|0|Arial|10|000000||0|0|a | b" << true;
        // The designer keeps two decimals, so 1.234 cannot come back unchanged, and the import has
        // to report the line.
        QTest::newRow("a third decimal") << "Label|1.234|1|0|0|Arial|12|000000||0|0|x" << false;
        QTest::newRow("font size in letters, which the service refuses")
            << "Label|1|1|0|0|Arial|big|000000||0|0|x" << false;
        QTest::newRow("colour in words") << "Rectangle|1|1|10|5|red|1|000000" << false;
    }
    void importedRecordPrintsTheSame()
    {
        QFETCH(QString, record);
        QFETCH(bool, kept);
        DesignModel model;
        const DesignModel::ImportSummary summary = model.importText(record);
        // A record whose values cannot all be kept still becomes an item. The loss is reported
        // through changedLines and not by refusing the line.
        QCOMPARE(summary.created, 1);
        // The report holds the record's text as it was imported, so the user can find the line
        // again.
        QCOMPARE(summary.changedLines, kept ? QStringList{} : QStringList{record});
        const QString exported = FormatItemRecord(model.items().front().values);
        // The comparison of the two readings has to agree with the import's own report, for kept
        // and changed records alike.
        QCOMPARE(ServiceReadsAlike(record, exported), kept);
        if (!kept)
            return;
        // Both records in one job: the service reads each into an item of the page.
        QCOMPARE(m_engine.AddPrintValue(record + QLatin1Char('&') + exported), QStringLiteral("1"));
        // The ampersand separates records within one job, and items are placed in the order of the
        // records: the hand-written one first, the exported one second.
        QCOMPARE(m_engine.page().items.size(), 2);
        const TPageItem& original = m_engine.page().items.at(0);
        const TPageItem& written = m_engine.page().items.at(1);
        QCOMPARE(written.kind, original.kind);
        QCOMPARE(QRectF(written.leftMm, written.topMm, written.widthMm, written.heightMm),
                 QRectF(original.leftMm, original.topMm, original.widthMm, original.heightMm));
        QCOMPARE(written.lines, original.lines);
        // Compares the whole font, so underline and strike-out count as well, which the rows with
        // styles 13 and 24 need.
        QCOMPARE(written.font, original.font);
        QCOMPARE(written.textColor, original.textColor);
        QCOMPARE(written.background, original.background);
        QCOMPARE(written.align, original.align);
        // Tells a height given in the record from one taken from the text. Two labels can have
        // equal boxes and still differ in this.
        QCOMPARE(written.fixedHeight, original.fixedHeight);
        QCOMPARE(written.fillColor, original.fillColor);
        QCOMPARE(written.stretch, original.stretch);
    }

    void headerReachesTheService_data()
    {
        QTest::addColumn<TemplateHeader>("header");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QSizeF>("pageMm");

        TemplateHeader custom;
        custom.printAlias = QStringLiteral("Counter");
        custom.paperSize = kPaperCustom;
        custom.widthMm = 80;
        custom.lengthMm = 62.5;
        QTest::newRow("custom, portrait") << custom << "Custom" << QSizeF(80, 62.5);
        TemplateHeader a4 = custom;
        // The header still carries 80 by 62.5 from the custom one. For a paper the service knows,
        // the table's size must win, and landscape turns 210 by 297 into 297 by 210.
        a4.paperSize = PaperSizeFromName(QStringLiteral("A4"));
        a4.landscape = true;
        QTest::newRow("A4, landscape") << a4 << "A4" << QSizeF(297, 210);
        TemplateHeader turned = custom;
        // Lies on its side without the landscape flag, because the paper's own size is already 420
        // by 297.
        turned.paperSize = PaperSizeFromName(QStringLiteral("A3Trans"));
        QTest::newRow("A3 turned") << turned << "A3Trans" << QSizeF(420, 297);
        // The designer offers papers the service does not know: the page stays custom and takes
        // the header's width and length.
        TemplateHeader letter = custom;
        letter.paperSize = PaperSizeFromName(QStringLiteral("Letter"));
        QTest::newRow("Letter, the designer's only") << letter << "Custom" << QSizeF(80, 62.5);
    }
    void headerReachesTheService()
    {
        QFETCH(TemplateHeader, header);
        QFETCH(QString, paper);
        QFETCH(QSizeF, pageMm);
        QCOMPARE(m_engine.AddPrintFormat(FormatHeaderRecord(header)), QStringLiteral("1"));
        // The header holds just the alias. The printer's name can be found here because init tied
        // the two together.
        QCOMPARE(m_engine.printerChoice().printerName(), QStringLiteral("Counter printer"));
        QCOMPARE(m_engine.page().paperName, paper);
        QCOMPARE(m_engine.page().landscape, header.landscape);
        // The size is the page as it lies, with landscape already applied, so code that uses it
        // must not turn it a second time.
        QCOMPARE(m_engine.page().sizeMm(), pageMm);
    }
};

// Creates the application object that fonts and text measuring need. The moc output follows
// because the test class is declared in this source file.
QTEST_MAIN(TestRecordRoundTrip)
#include "tst_record_round_trip.moc"
