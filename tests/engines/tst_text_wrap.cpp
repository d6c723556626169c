#include "service/engines/TextMetrics.h"

#include <QtTest>

// WrapCharacters measures only a few line lengths; every row compares it with a line that
// grows one character at a time and is measured after each, the way the engines wrapped
// before, so both must break at the same characters.
class TestTextWrap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameBreaksAsGrowingLine_data();
    void sameBreaksAsGrowingLine();
    void singleWideCharacterKeepsItsLine();

private:
    static QStringList characters(const QString& text);
    static QStringList growingLineReceipt(const TTextMeasure& measure, const QString& text, double availablePx);
    static QStringList growingLineTicket(const TTextMeasure& measure, const QString& text, double freeWidthPx);
};

QStringList TestTextWrap::characters(const QString& text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        result << text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
    }
    return result;
}

// A line closes as soon as it reaches the width, the closing character included.
QStringList TestTextWrap::growingLineReceipt(const TTextMeasure& measure, const QString& text, double availablePx)
{
    QStringList lines;
    QString line;
    for (const QString& character : characters(text)) {
        line += character;
        if (measure.widthPx(line) >= availablePx) {
            lines << line;
            line.clear();
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// A character that would make the line wider than the row starts the next line.
QStringList TestTextWrap::growingLineTicket(const TTextMeasure& measure, const QString& text, double freeWidthPx)
{
    QStringList lines;
    QString line;
    for (const QString& character : characters(text)) {
        if (line.isEmpty() || measure.widthPx(line + character) <= freeWidthPx) {
            line += character;
        } else {
            lines << line;
            line = character;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

void TestTextWrap::initTestCase()
{
    InstallFontSubstitutions();
}

void TestTextWrap::sameBreaksAsGrowingLine_data()
{
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<int>("sizePt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("widthPx");

    const QString words = QStringLiteral("2 x Article number 1007 with a long name, and some more words to wrap");
    QTest::newRow("words, narrow") << "Arial" << 9 << words << 60.0;
    QTest::newRow("words, a receipt column") << "Arial" << 9 << words << 172.5;
    QTest::newRow("large") << "Arial" << 20 << words << 140.0;
    QTest::newRow("serif, fractional width") << "Times New Roman" << 11 << words << 97.3;
    QTest::newRow("monospace") << "Courier New" << 10 << words << 100.0;
    QTest::newRow("one long word") << "Arial" << 10 << QString(300, u'w') << 213.0;
    QTest::newRow("narrow and wide letters") << "Arial" << 10 << QString("iiiiWWWWiiiiWWWW").repeated(12) << 75.0;
    QTest::newRow("CJK") << "SimSun" << 12 << QString::fromUtf8("宫保鸡丁一份，米饭两碗，谢谢光临欢迎再来").repeated(4)
                         << 110.0;
    QTest::newRow("surrogate pairs") << "Arial" << 12 << QString::fromUtf8("Pizza 🍕🍕 and 𝄞 notes 😀").repeated(5)
                                     << 90.0;
    QTest::newRow("combining marks") << "Arial" << 10
                                     << QString::fromUtf8("Cafe\u0301 cre\u0300me bru\u0302le\u0301e ").repeated(6)
                                     << 80.0;
    QTest::newRow("line breaks and tabs inside")
        << "Arial" << 10 << QStringLiteral("Table 7\r\nNoodles\tx2\nRice ").repeated(5) << 70.0;
    QTest::newRow("wider than the whole text") << "Arial" << 10 << words << 5000.0;
    QTest::newRow("narrower than any character") << "Arial" << 10 << QStringLiteral("abc WWW") << 1.0;
    QTest::newRow("empty") << "Arial" << 10 << QString() << 50.0;
}

void TestTextWrap::sameBreaksAsGrowingLine()
{
    QFETCH(QString, fontName);
    QFETCH(int, sizePt);
    QFETCH(QString, text);
    QFETCH(double, widthPx);

    const TTextMeasure measure(MakeReportFont(fontName, sizePt, TFontStyles{}));
    const QStringList receipt = WrapCharacters(
        measure, text, [widthPx](int px) { return px >= widthPx; }, TLineEnd::KeepClosingCharacter);
    QCOMPARE(receipt, growingLineReceipt(measure, text, widthPx));
    const QStringList ticket = WrapCharacters(
        measure, text, [widthPx](int px) { return px > widthPx; }, TLineEnd::MoveClosingCharacter);
    QCOMPARE(ticket, growingLineTicket(measure, text, widthPx));
    QCOMPARE(ticket.join(QString()), text);   // nothing lost or repeated
}

// A row too narrow for any character still gives every character a line of its own (ticket)
// and closes a line after every character (receipt).
void TestTextWrap::singleWideCharacterKeepsItsLine()
{
    const TTextMeasure measure(MakeReportFont(QStringLiteral("Arial"), 12, TFontStyles{}));
    const QStringList expected{"W", "i", "W"};
    QCOMPARE(WrapCharacters(
                 measure, "WiW", [](int px) { return px > 2; }, TLineEnd::MoveClosingCharacter),
             expected);
    QCOMPARE(WrapCharacters(
                 measure, "WiW", [](int px) { return px >= 2; }, TLineEnd::KeepClosingCharacter),
             expected);
}

QTEST_MAIN(TestTextWrap)
#include "tst_text_wrap.moc"
