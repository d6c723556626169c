// The examples of docs/JOB-FORMAT.md and the README, run through the layout code that prints:
// each must give the result it states, so the documents cannot drift from the service.
#include "format/PixelUnits.h"
#include "format/RecordSchema.h"
#include "service/core/TKqLanguage.h"
#include "service/engines/JobLayout.h"
#include "service/server/MessageFraming.h"
#include "symbols/TBarcodeSymbol.h"
#include "tests/engines/EngineTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// One fenced example: ```job DOCUMENT expect=N [log="..."] [picture=PATH] [types=a,b]``` or
// ```message jobs=N```. Its lines are joined without separators: they are broken before an "&".
struct TExample
{
    int line = 0;
    QString kind;   // "job" or "message"
    QString document;
    // Values are held without their quotes, and a repeated key keeps its last value.
    QMap<QString, QString> attributes;
    QString text;
};

// An unreadable file gives an empty string, which the callers' checks on the number of examples or
// the start of the job turn into a failure.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QList<TExample> Examples(const QString& markdown)
{
    // The whole fence line must match, or the block is passed over. For "```message jobs=2" the
    // document group first takes "jobs", cannot go on at "=", and is given back, so the document
    // stays empty and " jobs=2" lands in the third group.
    static const QRegularExpression open(
        QStringLiteral("^```(job|message)(?: (\\w+))?((?: \\w+=(?:\"[^\"]*\"|\\S+))*)\\s*$"));
    static const QRegularExpression attribute(QStringLiteral("(\\w+)=(?:\"([^\"]*)\"|(\\S+))"));
    QList<TExample> examples;
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const auto match = open.match(lines[i]);
        if (!match.hasMatch())
            continue;
        TExample example;
        example.line = i + 1;
        example.kind = match.captured(1);
        example.document = match.captured(2);
        for (auto it = attribute.globalMatch(match.captured(3)); it.hasNext();) {
            const auto a = it.next();
            // Group 2 is a quoted value and may hold spaces, group 3 a bare one; at most one of
            // them is filled.
            example.attributes.insert(a.captured(1), a.captured(2).isEmpty() ? a.captured(3) : a.captured(2));
        }
        // Starts on the line after the fence and stops on the closing one, which the outer loop's
        // own step then passes. An unclosed block runs to the end of the file.
        for (++i; i < lines.size() && !lines[i].startsWith(QLatin1String("```")); ++i)
            example.text += lines[i];
        examples << example;
    }
    return examples;
}

TKqLanguage English()
{
    TKqLanguage lng;
    lng.ChangeToEnglish();
    return lng;
}

// The fenced block that follows a line of the README holding marker.
QString ReadmeBlockAfter(const QString& marker)
{
    const QString readme = ReadText(QStringLiteral(QV_SOURCE_DIR "/README.md"));
    const qsizetype at = readme.indexOf(marker);
    // Takes the first bare fence after the marker, so the wanted block must carry no language
    // word. Positions of -1 may flow through these searches, because the return checks all three
    // before cutting.
    const qsizetype open = readme.indexOf(QLatin1String("```\n"), at);
    // The 4 is the length of the opening fence with its line break. Breaks inside the block are
    // kept, unlike in Examples().
    const qsizetype close = readme.indexOf(QLatin1String("\n```"), open + 4);
    return at < 0 || open < 0 || close < 0 ? QString() : readme.mid(open + 4, close - open - 4);
}

}   // namespace

class TestJobFormatDoc : public QObject
{
    Q_OBJECT

private:
    // Read once when the test object is built, before any slot runs; the data slot, the example
    // test and the coverage test share it.
    QList<TExample> m_examples = Examples(ReadText(QStringLiteral(QV_SOURCE_DIR "/docs/JOB-FORMAT.md")));

private slots:
    void examplesGiveTheirResult_data()
    {
        QTest::addColumn<int>("index");
        // An unreadable document or a fence pattern that no longer matches would otherwise leave
        // few or no rows and pass unnoticed.
        QVERIFY(m_examples.size() > 20);
        for (int i = 0; i < m_examples.size(); ++i)
            QTest::addRow("line %d", m_examples[i].line) << i;
    }
    void examplesGiveTheirResult()
    {
        QFETCH(int, index);
        const TExample& example = m_examples[index];
        if (example.kind == QLatin1String("message")) {
            QCOMPARE(SplitMessage(example.text).size(), example.attributes.value(QStringLiteral("jobs")).toInt());
            return;
        }
        QVERIFY2(example.attributes.contains(QStringLiteral("expect")), "an example states its result");
        // The picture has to exist before the job is rendered, so it is written at the path the
        // fence names, with its folder made first.
        if (example.attributes.contains(QStringLiteral("picture"))) {
            const QString path = example.attributes.value(QStringLiteral("picture"));
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            QVERIFY(picture.save(path));
        }
        const TRenderedJob rendered = RenderJobToPng(example.document, example.text, 203, English());
        QVERIFY2(rendered.result == example.attributes.value(QStringLiteral("expect")),
                 qPrintable(rendered.result + QLatin1Char('\n') + rendered.logLines.join(QLatin1Char('\n'))));
        // Holds both ways: a result of "1" must come with an image, and any other result must come
        // without one.
        QCOMPARE(rendered.png.isEmpty(), rendered.result != QLatin1String("1"));
        const QString log = example.attributes.value(QStringLiteral("log"));
        if (!log.isEmpty())
            QVERIFY2(rendered.logLines.join(QLatin1Char('\n')).contains(log),
                     qPrintable(rendered.logLines.join(QLatin1Char('\n'))));
    }

    // Every record kind and every barcode type has an example that prints.
    void examplesCoverEveryKindAndType()
    {
        QSet<QString> receiptKeywords, ticketKeywords;
        QSet<int> types;
        for (const TExample& example : std::as_const(m_examples)) {
            // Only jobs stated to print count as coverage; an example of a refused record does
            // not.
            if (example.kind != QLatin1String("job") || example.attributes.value(QStringLiteral("expect")) != "1")
                continue;
            for (const QString& record : example.text.split(QLatin1Char('&')))
                (example.document == QLatin1String("PrintTicket") ? ticketKeywords : receiptKeywords)
                    << record.section(QLatin1Char('|'), 0, 0).trimmed().toLower();
            // Types come from the fence attribute, not from the records, so a new barcode example
            // must list its type there. Without SkipEmptyParts, an example with no types would
            // yield one empty part, which toInt() turns into 0, and type 0 would count as covered.
            for (const QString& type :
                 example.attributes.value(QStringLiteral("types")).split(QLatin1Char(','), Qt::SkipEmptyParts))
                types << type.toInt();
        }
        for (const TRecordSchema& schema : kFreeLayoutRecords)
            QVERIFY2(receiptKeywords.contains(QString::fromUtf16(schema.keyword).toLower()),
                     qPrintable(QString::fromUtf16(schema.keyword)));
        for (const TTicketRecordSchema& schema : kTicketRecords)
            QVERIFY2(ticketKeywords.contains(QString::fromUtf16(schema.keyword).toLower()),
                     qPrintable(QString::fromUtf16(schema.keyword)));
        for (int type = 0; type < TBarcodeSymbol::kTypeCount; ++type)
            QVERIFY2(types.contains(type), qPrintable(QString::number(type)));
    }

    // The README's receipt prints, and its QR code and barcode read back: they stand apart.
    void readmeReceiptReadsBack()
    {
        const QString job = ReadmeBlockAfter(QStringLiteral("A free-layout job (`PrintReceipt`)"));
        QVERIFY(job.startsWith(QLatin1String("QvPrintPaper|")));
        const TRenderedJob rendered = RenderJobToPng(QStringLiteral("PrintReceipt"), job, 203, English());
        QCOMPARE(rendered.result, QStringLiteral("1"));
        const QImage page = QImage::fromData(rendered.png, "PNG");
        // The lists must be equal, so a symbol that fails to decode, an extra one or another order
        // fails the test.
        QCOMPARE(enginetest::decodeAll(page), (QStringList{"Code128:ABC-123", "QRCode:ORDER-1024"}));

        // Each symbol's quiet zone is free paper: four modules around the QR code, ten beside the bars.
        double qrModulePx = 0, barModulePx = 0;
        // The module sizes come from the job text, the QR code's from its fourth field and the
        // barcode's from its sixth. The keyword is not trimmed, so the README has to break its
        // lines before an "&", not after it.
        for (const QString& record : job.split(QLatin1Char('&'))) {
            const QStringList f = record.split(QLatin1Char('|'));
            if (f.first().compare(QLatin1String("qrcode"), Qt::CaseInsensitive) == 0)
                qrModulePx = f.value(3).toDouble();
            if (f.first().compare(QLatin1String("barcode"), Qt::CaseInsensitive) == 0)
                barModulePx = f.value(5).toDouble();
        }
        const TLaidOutJob laidOut = LayOutJob(QStringLiteral("PrintReceipt"), job);
        QVERIFY(laidOut.page);
        QRectF qr, bars;
        for (const TPageItem& item : laidOut.page->items) {
            const QRectF box(item.leftMm, item.topMm, item.widthMm, item.heightMm);
            if (item.name.startsWith(QLatin1String("QRCode_")))
                qr = box;
            if (item.name.startsWith(QLatin1String("Barcode_")))
                bars = box;
        }
        // A rectangle stays empty if no item name had its prefix, and the overlap check below
        // would then prove nothing.
        QVERIFY(!qr.isEmpty() && !bars.isEmpty());
        const double qrQuiet = ReferencePxToMm(4 * qrModulePx);
        const double barQuiet = ReferencePxToMm(10 * barModulePx);
        // The QR code's box grows on all four sides, the barcode's only to the left and right.
        // With modules of 5 px and 2 px, symbols side by side need 4 * 5 + 10 * 2 = 40 px between
        // them, while one above the other needs only the QR code's 20 px. Boxes that merely share
        // an edge do not intersect.
        QVERIFY2(
            !qr.adjusted(-qrQuiet, -qrQuiet, qrQuiet, qrQuiet).intersects(bars.adjusted(-barQuiet, 0, barQuiet, 0)),
            "the README's QR code and barcode touch each other's quiet zone");
    }

    void readmeTicketPrints()
    {
        const QString job = ReadmeBlockAfter(QStringLiteral("A ticket (`PrintTicket`)"));
        // Also fails when the marker or its block is gone, since the job is then empty.
        QVERIFY(job.startsWith(QLatin1String("QvPrintPaper|")));
        QCOMPARE(RenderJobToPng(QStringLiteral("PrintTicket"), job, 203, English()).result, QStringLiteral("1"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestJobFormatDoc)
#include "tst_job_format_doc.moc"
