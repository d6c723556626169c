/*
 * Tests how incoming message text is cut into print jobs. A row's messages go one by one to
 * FrameMessage, which returns the finished jobs and leaves the unfinished tail in the caller's
 * buffer, so both results are compared. SplitMessage is checked by itself on single messages,
 * without a buffer. A grave accent ends a job; CR and LF also cut pieces, unless a closed quote
 * pair within the same job encloses them.
 */
#include "service/server/MessageFraming.h"

#include <QtTest>

// Each row feeds its messages, one after the other, through one connection's buffer.
class TestMessageFraming : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs a slot named with _data before the test of the same name, and that test then
    // runs once per row. The column names and types must match the QFETCH calls in the test.
    void frame_data();
    void frame();
    void split_data();
    void split();
    void interleavedConnectionsKeepTheirOwnBuffers();
};

void TestMessageFraming::frame_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("jobs");
    QTest::addColumn<QString>("bufferAfter");

    // Built from a QChar because a QString made from a plain C literal would end at the NUL and
    // come out empty.
    const QString nul(QChar(u'\0'));
    QTest::newRow("one job") << "" << QStringList{"A`"} << QStringList{"A"} << "";
    QTest::newRow("two jobs in one message") << "" << QStringList{"A`B`"} << QStringList{"A", "B"} << "";
    // "A`B" gives job A and leaves B in the buffer; "C`" then completes it to BC.
    QTest::newRow("tail waits, completes with the next message")
        << "" << QStringList{"A`B", "C`"} << QStringList{"A", "BC"} << "";
    QTest::newRow("tail waits") << "" << QStringList{"A`B"} << QStringList{"A"} << "B";
    QTest::newRow("messages without separator accumulate")
        << "" << QStringList{"A", "B", "C`"} << QStringList{"ABC"} << "";
    // Three separators hold no piece, so nothing joins X: it is neither sent off as a job nor
    // cleared.
    QTest::newRow("only separators keep a waiting buffer") << "X" << QStringList{"```"} << QStringList{} << "X";
    // The leading separator does not finish X on its own. X and A come out as the single job XA,
    // although no separator follows A.
    QTest::newRow("leading separator joins buffer to first piece")
        << "X" << QStringList{"`A"} << QStringList{"XA"} << "";
    // A blank piece is dropped at the end of a message even with a separator behind it; the next
    // row shows the same blank kept as a job when text follows.
    QTest::newRow("space-only last piece dropped") << "" << QStringList{"A` `"} << QStringList{"A"} << "";
    QTest::newRow("space piece in the middle is a job") << "" << QStringList{"A` `B"} << QStringList{"A", " "} << "B";
    QTest::newRow("line breaks cut pieces") << "" << QStringList{"A\r\nB`"} << QStringList{"A", "B"} << "";
    QTest::newRow("unclosed apostrophe is an ordinary character")
        << "" << QStringList{"A'B`C`"} << QStringList{"A'B", "C"} << "";
    QTest::newRow("unclosed quotation mark is an ordinary character")
        << "" << QStringList{"12\" pizza`C`"} << QStringList{"12\" pizza", "C"} << "";
    QTest::newRow("unpaired apostrophe before a closed pair")
        << "" << QStringList{"O'Brien`\"x\ny\"`Z`"} << QStringList{"O'Brien", "\"x\ny\"", "Z"} << "";
    // Apostrophes one and two enclose the first line feed and keep it. The third finds no partner,
    // so the second line feed cuts before f.
    QTest::newRow("third apostrophe unpaired after a closed pair")
        << "" << QStringList{"a'b\nc'd'e\nf`"} << QStringList{"a'b\nc'd'e", "f"} << "";
    // A quote pairs only within its job: one job's apostrophe never swallows the next job.
    QTest::newRow("apostrophes of two jobs stay two jobs") << "" << QStringList{"O'Brien table 4`D'Angelo table 5`"}
                                                           << QStringList{"O'Brien table 4", "D'Angelo table 5"} << "";
    QTest::newRow("inch marks of two jobs stay two jobs")
        << "" << QStringList{"12\" pizza`14\" pizza`"} << QStringList{"12\" pizza", "14\" pizza"} << "";
    // The grave accent ends the job before the second quotation mark is reached, which leaves both
    // marks unpaired.
    QTest::newRow("quotes around a grave accent do not protect it")
        << "" << QStringList{"A\"x`y\"B`C`"} << QStringList{"A\"x", "y\"B", "C"} << "";
    QTest::newRow("a pair in the next job protects that job's line break")
        << "" << QStringList{"O'Brien`'a\nb'`"} << QStringList{"O'Brien", "'a\nb'"} << "";
    // Each message is scanned alone: the apostrophe in the second message closes nothing and
    // ends up ordinary, so the separator after it ends the job.
    QTest::newRow("quote opened in a buffered message, closed in the next")
        << "" << QStringList{"A'x", "y'B`C`"} << QStringList{"A'xy'B", "C"} << "";
    // Both apostrophes arrive in the second message, so its line feed stays, while the buffered A
    // is merely put in front.
    QTest::newRow("quote pair inside the completing message protects")
        << "" << QStringList{"A", "'x\ny'`"} << QStringList{"A'x\ny'"} << "";
    QTest::newRow("closed quotes protect line breaks")
        << "" << QStringList{"A\"x\ny\"B`C`"} << QStringList{"A\"x\ny\"B", "C"} << "";
    QTest::newRow("other quote does not close") << "" << QStringList{"'a\"b\n'`"} << QStringList{"'a\"b\n'"} << "";
    // Text behind the NUL is lost, C and D included, and AB comes out as a job although the NUL,
    // not a separator, follows it.
    QTest::newRow("NUL ends the scan") << "" << QStringList{"AB" + nul + "C`D`"} << QStringList{"AB"} << "";
    // Blanks matter just for deciding whether the last piece is dropped; a piece with text in it
    // keeps its spaces, here and in the buffer row below.
    QTest::newRow("last piece kept untrimmed when message ends with separator")
        << "" << QStringList{"A`  B  `"} << QStringList{"A", "  B  "} << "";
    QTest::newRow("last piece kept untrimmed in buffer") << "" << QStringList{"A` B "} << QStringList{"A"} << " B ";
    // Tab and U+001F count as blank here, as the space does above.
    QTest::newRow("control-only last piece dropped")
        << "" << QStringList{QString("A`\t") + QChar(0x1F)} << QStringList{"A"} << "";
    // The line feed cuts B off but does not complete it: B waits in the buffer, without the line
    // feed, for a later message.
    QTest::newRow("line break at the end is not a separator ending the job")
        << "" << QStringList{"A`B\n"} << QStringList{"A"} << "B";
    QTest::newRow("leading line breaks skipped, spaces kept")
        << "" << QStringList{"\r\n A`"} << QStringList{" A"} << "";
    QTest::newRow("separator after an unpaired quote cuts") << "X" << QStringList{"'`"} << QStringList{"X'"} << "";
    // With no separator in the message the text is appended to the buffer whole, so the NUL and
    // the B behind it survive, unlike in the row where the NUL ends the scan.
    QTest::newRow("message without separator keeps NUL")
        << "" << QStringList{"A" + nul + "B"} << QStringList{} << "A" + nul + "B";
    QTest::newRow("empty message") << "X" << QStringList{""} << QStringList{} << "X";
}

void TestMessageFraming::frame()
{
    QFETCH(QString, buffer);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, jobs);
    QFETCH(QString, bufferAfter);

    // FrameMessage changes buffer in place, so the loop carries the tail from one message to the
    // next while the jobs gather in one list.
    QStringList produced;
    for (const QString& message : messages)
        produced += FrameMessage(buffer, message);
    QCOMPARE(produced, jobs);
    QCOMPARE(buffer, bufferAfter);
}

void TestMessageFraming::split_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("separators only") << "`\r\n``\n" << QStringList{};
    QTest::newRow("no separator") << "abc" << QStringList{"abc"};
    QTest::newRow("spaces are not skipped") << "` `" << QStringList{" "};
    QTest::newRow("quote at end") << "a`'" << QStringList{"a", "'"};
    QTest::newRow("quoted stretch closes and cutting resumes") << "'a\rb'\nc" << QStringList{"'a\rb'", "c"};
    // The apostrophe behind the NUL lies outside the scan, so the opening one stays unpaired and
    // the line feed cuts between 'a and b.
    QTest::newRow("closing quote after NUL does not count")
        << QString("'a\nb") + QChar(u'\0') + "'" << QStringList{"'a", "b"};
    QTest::newRow("closing quote after the job's end does not count") << "'a\nb`c'" << QStringList{"'a", "b", "c'"};
    QTest::newRow("line break inside a closed pair does not cut") << "\"a\nb\"\nc" << QStringList{"\"a\nb\"", "c"};
}

void TestMessageFraming::split()
{
    QFETCH(QString, message);
    QFETCH(QStringList, pieces);
    QCOMPARE(SplitMessage(message), pieces);
}

// Feeds A1, B1, A2 and B2 in turn. If the waiting text were kept inside FrameMessage and not in
// the caller's string, the first finished job would be A1B1A2.
void TestMessageFraming::interleavedConnectionsKeepTheirOwnBuffers()
{
    QString first;
    QString second;
    QVERIFY(FrameMessage(first, "A1").isEmpty());
    QVERIFY(FrameMessage(second, "B1").isEmpty());
    QCOMPARE(FrameMessage(first, "A2`"), QStringList{"A1A2"});
    QCOMPARE(FrameMessage(second, "B2`"), QStringList{"B1B2"});
    QVERIFY(first.isEmpty());
    QVERIFY(second.isEmpty());
}

QTEST_APPLESS_MAIN(TestMessageFraming)
#include "tst_messageframing.moc"
