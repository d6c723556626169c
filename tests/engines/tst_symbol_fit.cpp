// Nothing cut silently: a QR code or barcode that would not print whole on the page, the roll
// or a printer's printable width is "-3" with a message naming it and by how much; the same
// symbol inside prints and reads back. Texts and shapes cut at an edge print, with a log line.
#include "service/core/TKqLanguage.h"
#include "service/engines/EscPosEncoder.h"
#include "service/engines/JobLayout.h"
#include "service/engines/JobRunner.h"
#include "tests/engines/EngineTestSupport.h"

#include <QRegularExpression>
#include <QtTest>

using namespace enginetest;

namespace {
// The common end of the refusal messages. It passes through QRegularExpression::escape wherever it
// joins a pattern, so it is matched letter by letter even if its wording gains special characters.
const QString kNeverCut = QStringLiteral(", and a QR code or barcode is never printed cut");
// A Code 128 of 145 modules: 76.7 mm at line width 2, wider than a 58 mm roll.
const QString kBarcodeRow = QStringLiteral("barcode|Arial|10|#000000||||6|40|2|0|0|#000000|#FFFFFF|ORDER-1024");

// The tests compare whole messages, so the language is fixed here and does not depend on the
// default.
TKqLanguage english()
{
    TKqLanguage lng;
    lng.ChangeToEnglish();
    return lng;
}

// The job's last log line without its time stamp and prefix.
QString messageOf(const QStringList& lines)
{
    // For an empty list the index is -1, and value() then gives an empty string where operator[]
    // would assert.
    const QString last = lines.value(lines.size() - 1);
    const qsizetype colon = last.indexOf(QLatin1String("error: "));
    // 7 is the length of "error: ". A line without it is returned whole, so a failed match still
    // shows what was logged.
    return colon < 0 ? last : last.mid(colon + 7);
}
}   // namespace

// The rows come in pairs: a symbol that must be refused, and the same symbol where it fits. Both
// go through RenderJobToPng, from job text to PNG bytes. The printable width of a head is narrower
// than the page and is known only to the encoder, so that test calls LayOutJob and EscPosForPage
// itself. The last test covers texts and shapes, which print even when cut.
class TestSymbolFit : public QObject
{
    Q_OBJECT

private slots:
    void symbolPastAnEdgeIsRefused_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("pattern");   // the whole message, numbers as (\d+\.\d)

        QTest::newRow("Code 128 at line width 2 on a 58 mm roll")
            << "PrintTicket"
            << "QvPrintPaper|Kitchen|58|2|6|2|2|1.5&" + kBarcodeRow << 203
            << "Record 1 \\(barcode \"ORDER-1024\"\\) does not fit: it runs (\\d+\\.\\d) mm past the right edge of the "
               "58 mm roll" +
                   QRegularExpression::escape(kNeverCut);
        // On a roll the code is placed to the right of its text, so the length of the text decides
        // whether it fits. Here a code that is small enough by itself is pushed over the edge.
        QTest::newRow("QR code right of a long text on the roll")
            << "PrintTicket"
            << "QvPrintPaper|Kitchen|58|2|6|2|2|1.5&label|Arial|10|#000000|||Table 7&"
               "qrcode|Arial|10|#000000|||Scan this code at the counter|3|#000000|#FFFFFF|ORDER-1024"
            << 203
            << "Record 2 \\(QR code \"ORDER-1024\"\\) does not fit: it runs (\\d+\\.\\d) mm past the right edge of the "
               "58 mm roll" +
                   QRegularExpression::escape(kNeverCut);
        // Only 15 mm remain to the right and 10 mm below the code's corner, so one message must
        // name both edges, each with its own distance.
        QTest::newRow("QR code partly outside a free-layout page")
            << "PrintReceipt"
            << "QvPrintPaper|Counter|Custom|80|60|1&qrcode|65|50|4|#000000|#FFFFFF|ORDER-1024" << 203
            << "Record 1 \\(QR code \"ORDER-1024\"\\) does not fit: it runs (\\d+\\.\\d) mm past the right edge and "
               "runs (\\d+\\.\\d) mm past the bottom edge of the 80 x 60 mm page" +
                   QRegularExpression::escape(kNeverCut);
        // The barcode starts at -3 mm, so the distance is known exactly and the pattern asks for
        // 3.0. The label before it makes the barcode record 2.
        QTest::newRow("barcode left of a free-layout page")
            << "PrintReceipt"
            << "QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order&"
               "barcode|-3|40|6|40|1|0|0|#000000|#FFFFFF|ABC-123"
            << 203
            << "Record 2 \\(barcode \"ABC-123\"\\) does not fit: it starts (3\\.0) mm left of the left edge of the "
               "80 x 60 mm page" +
                   QRegularExpression::escape(kNeverCut);
        // At 150 dpi a module of one reference pixel takes two dots: the barcode grows past the page.
        QTest::newRow("barcode that grows past the page on the dot grid")
            << "PrintReceipt"
            << "QvPrintPaper|Counter|Custom|80|60|1&barcode|40|5|6|40|1|0|0|#000000|#FFFFFF|ORDER-1024" << 150
            << "Record 1 \\(barcode \"ORDER-1024\"\\) does not fit: it runs (\\d+\\.\\d) mm past the right edge of "
               "the 80 x 60 mm page" +
                   QRegularExpression::escape(kNeverCut);
    }
    void symbolPastAnEdgeIsRefused()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(int, dpi);
        QFETCH(QString, pattern);
        // The log lines come back with the result, so no log file has to be read.
        const TRenderedJob rendered = RenderJobToPng(document, job, dpi, english());
        QCOMPARE(rendered.result, QStringLiteral("-3"));
        // A refusal must not hand out a picture with the symbol cut.
        QVERIFY(rendered.png.isEmpty());
        const QString message = messageOf(rendered.logLines);
        // The anchors make the pattern cover the whole message, so an additional remark would
        // fail.
        const QRegularExpressionMatch match = QRegularExpression("^" + pattern + "$").match(message);
        QVERIFY2(match.hasMatch(), qPrintable(message));
        // Capture 0 is the whole match, so the distances start at 1. They depend on the symbol's
        // exact size and are only required to be above zero; a refusal over 0.0 mm would make no
        // sense to the user.
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            QVERIFY2(match.captured(i).toDouble() > 0, qPrintable(message));
    }

    // The same symbols where they fit print and read back.
    void symbolInsidePrintsAndReads_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QStringList>("decoded");
        // The record refused on the 58 mm roll: its 76.7 mm fit on 100 mm.
        QTest::newRow("the Code 128 on a 100 mm roll")
            << "PrintTicket"
            << "QvPrintPaper|Kitchen|100|2|6|2|2|1.5&" + kBarcodeRow << 203 << QStringList{"Code128:ORDER-1024"};
        // The code from the refused row, moved to leave 35 mm to the right and 43 mm below.
        QTest::newRow("the QR code inside the page")
            << "PrintReceipt"
            << "QvPrintPaper|Counter|Custom|80|60|1&qrcode|45|17|4|#000000|#FFFFFF|ORDER-1024" << 203
            << QStringList{"QRCode:ORDER-1024"};
        // The same job as the 150 dpi row above, 40 mm from the right edge. Only the resolution
        // differs, which shows that the fit is judged on the size in dots and not on the size the
        // job asks for.
        QTest::newRow("the barcode at 203 dpi, where its modules do not grow")
            << "PrintReceipt"
            << "QvPrintPaper|Counter|Custom|80|60|1&barcode|40|5|6|40|1|0|0|#000000|#FFFFFF|ORDER-1024" << 203
            << QStringList{"Code128:ORDER-1024"};
        QTest::newRow("the worked ticket") << "PrintTicket" << kTicketJob << 203 << QStringList{"QRCode:ORDER-1024"};
    }
    void symbolInsidePrintsAndReads()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(int, dpi);
        QFETCH(QStringList, decoded);
        const TRenderedJob rendered = RenderJobToPng(document, job, dpi, english());
        QCOMPARE(rendered.result, QStringLiteral("1"));
        // Decoding the PNG proves that the symbol is whole and readable; the result code alone
        // would not.
        QCOMPARE(decodeAll(QImage::fromData(rendered.png)), decoded);
    }

    // A page the roll holds whole but an ESC/POS head does not: the symbol is refused, a shape
    // past the head is printed cut with a line naming it.
    void printableWidthOfEscPos()
    {
        // Both items lie within the 58 mm page but cross the 48 mm head. The rectangle runs from 1
        // to 57 mm, 9 mm too far, and the code starts at 30 mm, with 18 mm left before the head
        // ends.
        const QString job = QStringLiteral("QvPrintPaper|Counter|Custom|58|40|1&rectangle|1|30|56|5|000000|1|000000&"
                                           "qrcode|30|5|4|#000000|#FFFFFF|ORDER-1024");
        TLaidOutJob laidOut = LayOutJob(QStringLiteral("PrintReceipt"), job);
        // The layout must accept the page, or the refusal below would not come from the printable
        // width.
        QCOMPARE(laidOut.result, QStringLiteral("1"));
        TPrinterOutputSettings head;
        head.printerName = QStringLiteral("Kitchen");
        head.language = TOutputLanguage::EscPos;
        head.dpi = 203;
        // 384 / 203 * 25.4 = 48.05, which the messages show as 48.0 mm.
        head.widthDots = 384;   // 48 mm
        QStringList lines;
        try {
            EscPosForPage(*laidOut.page, head, [&](const QString& line) { lines << line; });
            // Reached only when EscPosForPage returns normally. Without it a missing refusal would
            // pass unnoticed.
            QFAIL("the QR code past the head was printed");
        } catch (const PageRefusal& refusal) {
            QCOMPARE(refusal.code(), ResultCode::ItemsRejected);
            QVERIFY2(QRegularExpression("^Record 2 \\(QR code \"ORDER-1024\"\\) does not fit: it runs \\d+\\.\\d mm "
                                        "past the right edge of the printable width of \"Kitchen\" \\(384 dots, 48\\.0 "
                                        "mm at 203 dpi\\), and a QR code or barcode is never printed cut$")
                         .match(refusal.message())
                         .hasMatch(),
                     qPrintable(refusal.message()));
        }
        // The rectangle is reported through the callback although the page is then refused. The
        // code does not appear here, as its message travels in the exception.
        QCOMPARE(lines, QStringList{"Record 1 (rectangle) runs 9.0 mm past the right edge of the printable width of "
                                    "\"Kitchen\" (384 dots, 48.0 mm at 203 dpi): the part outside is not printed"});

        // Without the symbol the page prints, cut at the head.
        laidOut = LayOutJob(QStringLiteral("PrintReceipt"), job.left(job.lastIndexOf(u'&')));
        // The callback only appends, so the line from the first attempt has to go before counting.
        lines.clear();
        QVERIFY(!EscPosForPage(*laidOut.page, head, [&](const QString& line) { lines << line; }).isEmpty());
        QCOMPARE(lines.size(), 2);
    }

    // Texts, shapes and pictures past an edge print as before, each named once in the log.
    void cutTextsAndShapesPrintWithALogLine_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        // The exact remarks in the order they are logged, so an additional or repeated one fails
        // as well.
        QTest::addColumn<QStringList>("remarks");
        // The quoted text stops after 20 characters, the last of them a space, and an ellipsis
        // marks the cut.
        QTest::newRow("a label past the right edge")
            << "PrintReceipt"
            << "QvPrintPaper|Counter|Custom|80|60|1&label|50|4|0|0|Arial|12|#000000||1|0|A line of text that runs off"
            << QStringList{
                   "Record 1 (label \"A line of text that \u2026\") runs 21.6 mm past the right edge of the 80 x "
                   "60 mm page: the part outside is not printed"};
        // Sixty letters do not fit in a width of 20 mm, so the label takes several lines. The
        // remark speaks of the label as a whole and gives the distance of its lowest part.
        QTest::newRow("a label of many lines past the bottom, named once")
            << "PrintReceipt"
            << "QvPrintPaper|Counter|Custom|80|60|1&label|5|50|20|0|Arial|12|#000000||1|0|" + QString(60, u'x')
            << QStringList{
                   "Record 1 (label \"xxxxxxxxxxxxxxxxxxxx\u2026\") runs 32.9 mm past the bottom edge of the 80 x "
                   "60 mm page: the part outside is not printed"};
        // 50 + 20 = 70 mm on a page 60 mm high, so 10.0 mm are cut. The label before it fits and
        // must not be mentioned, though it still counts as record 1.
        QTest::newRow("a rectangle past the bottom")
            << "PrintReceipt"
            << "QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order&"
               "rectangle|5|50|30|20|FFFFFF|1|000000"
            << QStringList{"Record 2 (rectangle) runs 10.0 mm past the bottom edge of the 80 x 60 mm page: the part "
                           "outside is not printed"};
        QTest::newRow("nothing cut, nothing said") << "PrintReceipt" << kReceiptJob << QStringList{};
    }
    void cutTextsAndShapesPrintWithALogLine()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(QStringList, remarks);
        const TRenderedJob rendered = RenderJobToPng(document, job, 203, english());
        // Unlike a symbol, a cut text or shape leaves the job successful.
        QCOMPARE(rendered.result, QStringLiteral("1"));
        QStringList said;
        // The log also holds lines that are not about cutting. Those kept lose their time stamp
        // and prefix: the search finds the ": " before "Record", and adding 2 steps over it.
        for (const QString& line : rendered.logLines)
            if (line.contains(QLatin1String(": the part outside is not printed")))
                said << line.mid(line.indexOf(QLatin1String(": Record")) + 2);
        QCOMPARE(said, remarks);
    }
};

// Supplies main() with the Qt application that text measuring and drawing need, and runs the
// slots. The .moc include has to follow for the Q_OBJECT class defined here.
QTEST_MAIN(TestSymbolFit)
#include "tst_symbol_fit.moc"
