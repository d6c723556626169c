// The JSON job protocol: what a page may send, the field each refusal names, and the events.
#include "service/delivery/JobProtocol.h"

#include <QTest>

// Tests both directions of the protocol: frames from a page go through parseJobRequest(), and job
// records go through eventOf() and eventText() to become the text sent back. The tables hold the
// whole contract, so a new field or state needs a row here.
class TestJobProtocol : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void requests_data();
    void requests();
    void events_data();
    void events();
};

// The message column holds only a fragment that the error text must contain, mostly the name of
// the field at fault.
void TestJobProtocol::refusals_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("id");   // empty: the event's id is null
    QTest::addColumn<QString>("message");
    // Deliberately left without its closing brace: each row adds one more field and the brace. The
    // rest is valid, so the refusal can only come from the added field.
    const QString print = QStringLiteral(R"({"op":"print","id":"A1","kind":"receipt","text":"t")");
    QTest::newRow("no JSON") << QStringLiteral("PrintReceipt`") << QString() << QStringLiteral("no JSON object");
    // Valid JSON, but the top level must be an object.
    QTest::newRow("array") << QStringLiteral("[1]") << QString() << QStringLiteral("no JSON object");
    // The id is still reported although the operation is missing, so the page can tell which
    // request was refused.
    QTest::newRow("no op") << QStringLiteral(R"({"id":"A1"})") << QStringLiteral("A1") << QStringLiteral("\"op\"");
    QTest::newRow("unknown op") << QStringLiteral(R"({"op":"reprint","id":"A1"})") << QStringLiteral("A1")
                                << QStringLiteral("not \"reprint\"");
    QTest::newRow("no id") << QStringLiteral(R"({"op":"status"})") << QString() << QStringLiteral("\"id\" is missing");
    // A number is not converted to the text "7". As no usable id exists, the event carries null.
    QTest::newRow("number id") << QStringLiteral(R"({"op":"status","id":7})") << QString()
                               << QStringLiteral("\"id\" must be");
    QTest::newRow("empty id") << QStringLiteral(R"({"op":"status","id":""})") << QString()
                              << QStringLiteral("\"id\" must be");
    QTest::newRow("id too long") << QStringLiteral(R"({"op":"status","id":"%1"})").arg(QString(129, u'x')) << QString()
                                 << QStringLiteral("\"id\" must be");
    QTest::newRow("id not ASCII") << QStringLiteral(R"({"op":"status","id":"收银"})") << QString()
                                  << QStringLiteral("\"id\" must be");
    // In a raw string the backslash and the n reach the JSON parser as an escape, so the decoded
    // id contains a real line feed.
    QTest::newRow("id with control") << QStringLiteral(R"({"op":"status","id":"a\nb"})") << QString()
                                     << QStringLiteral("\"id\" must be");
    QTest::newRow("bad kind") << QStringLiteral(R"({"op":"print","id":"A1","kind":"label","text":"t"})")
                              << QStringLiteral("A1") << QStringLiteral("\"kind\"");
    QTest::newRow("no text") << QStringLiteral(R"({"op":"print","id":"A1","kind":"ticket"})") << QStringLiteral("A1")
                             << QStringLiteral("\"text\"");
    // The character is refused inside the text as well, although JSON itself could carry it.
    QTest::newRow("grave accent") << QStringLiteral(R"({"op":"print","id":"A1","kind":"ticket","text":"a`b"})")
                                  << QStringLiteral("A1") << QStringLiteral("grave accent");
    QTest::newRow("copies 0") << print + QStringLiteral(R"(,"copies":0})") << QStringLiteral("A1")
                              << QStringLiteral("\"copies\"");
    // One above the 99 that the accepted requests below include.
    QTest::newRow("copies 100") << print + QStringLiteral(R"(,"copies":100})") << QStringLiteral("A1")
                                << QStringLiteral("\"copies\"");
    // A fraction is refused rather than rounded or cut to 1.
    QTest::newRow("copies 1.5") << print + QStringLiteral(R"(,"copies":1.5})") << QStringLiteral("A1")
                                << QStringLiteral("\"copies\"");
    // A number written as a string is not converted either.
    QTest::newRow("copies text") << print + QStringLiteral(R"(,"copies":"2"})") << QStringLiteral("A1")
                                 << QStringLiteral("\"copies\"");
    QTest::newRow("bad confirm") << print + QStringLiteral(R"(,"confirm":"paper"})") << QStringLiteral("A1")
                                 << QStringLiteral("\"confirm\"");
}

void TestJobProtocol::refusals()
{
    QFETCH(QString, frame);
    QFETCH(QString, id);
    QFETCH(QString, message);
    const ParsedJobRequest parsed = parseJobRequest(frame);
    QVERIFY(!parsed.request);
    QVERIFY2(parsed.error.message.contains(message), qPrintable(parsed.error.message));
    // The parse error is turned into an event just like a job's, so a page handles a refused
    // request and a failed job in the same way.
    const QJsonObject event = eventJson(failedRequestEvent(parsed.error));
    QCOMPARE(event.value(QLatin1String("state")).toString(), QStringLiteral("failed"));
    QCOMPARE(event.value(QLatin1String("result")).toString(), QStringLiteral("-1"));
    // isNull() is false for a missing key, which reads as undefined. The id must therefore be
    // present and be null.
    if (id.isEmpty())
        QVERIFY(event.value(QLatin1String("id")).isNull());
    else
        QCOMPARE(event.value(QLatin1String("id")).toString(), id);
}

void TestJobProtocol::requests_data()
{
    QTest::addColumn<QString>("frame");
    // Passed as int, so the enum needs no meta type declaration for the table.
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("confirmPrinted");
    // Leaving out the optional fields gives one copy and no wait for the printed confirmation.
    QTest::newRow("receipt") << QStringLiteral(R"({"op":"print","id":"o-1","kind":"receipt","text":"x"})")
                             << int(JobOp::Print) << QStringLiteral("PrintReceipt") << 1 << false;
    // The id holds a space and a tilde, the first and last printable ASCII characters, and 99
    // copies are still accepted.
    QTest::newRow("ticket, copies, printed")
        << QStringLiteral(R"({"op":"print","id":"~ !","kind":"ticket","text":"x","copies":99,"confirm":"printed"})")
        << int(JobOp::Print) << QStringLiteral("PrintTicket") << 99 << true;
    // No kind or text is needed to ask for a status; the document then stays empty and the copies
    // stay at 1.
    QTest::newRow("status") << QStringLiteral(R"({"op":"status","id":"o-1"})") << int(JobOp::Status) << QString() << 1
                            << false;
    // A field the protocol does not know is ignored, not refused.
    QTest::newRow("cancel") << QStringLiteral(R"({"op":"cancel","id":"o-1","extra":1})") << int(JobOp::Cancel)
                            << QString() << 1 << false;
}

void TestJobProtocol::requests()
{
    QFETCH(QString, frame);
    QFETCH(int, op);
    QFETCH(QString, document);
    QFETCH(int, copies);
    QFETCH(bool, confirmPrinted);
    const ParsedJobRequest parsed = parseJobRequest(frame);
    // On failure the parser's own message is printed, and the slot returns before the empty
    // request is read below.
    QVERIFY2(parsed.request, qPrintable(parsed.error.message));
    QCOMPARE(int(parsed.request->op), op);
    QCOMPARE(parsed.request->document, document);
    QCOMPARE(parsed.request->copies, copies);
    QCOMPARE(parsed.request->confirm == JobConfirm::Printed, confirmPrinted);
}

void TestJobProtocol::events_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("expected");
    // The keys appear in alphabetical order because QJsonObject sorts them. The record has a
    // message and a result too, but a queued event leaves both out.
    QTest::newRow("queued") << int(JobState::Queued) << QStringLiteral(R"({"id":"A","printer":"P","state":"queued"})");
    // The result is added once the job is spooled, while the message is still held back.
    QTest::newRow("spooled") << int(JobState::Spooled)
                             << QStringLiteral(R"({"id":"A","printer":"P","result":"1","state":"spooled"})");
    // A held job explains itself with a message but has no result yet, as it may still go on.
    QTest::newRow("held") << int(JobState::Held)
                          << QStringLiteral(R"({"id":"A","message":"m","printer":"P","state":"held"})");
    QTest::newRow("failed") << int(JobState::Failed)
                            << QStringLiteral(
                                   R"({"id":"A","message":"m","printer":"P","result":"1","state":"failed"})");
    // Interrupted is a state of the journal only: the page receives exactly the text of the failed
    // row above.
    QTest::newRow("interrupted reads as failed")
        << int(JobState::Interrupted)
        << QStringLiteral(R"({"id":"A","message":"m","printer":"P","result":"1","state":"failed"})");
}

void TestJobProtocol::events()
{
    QFETCH(int, state);
    QFETCH(QString, expected);
    // Each row fills the same record and varies only the state, so any difference between the
    // expected texts is due to the state.
    JobRecord job;
    job.clientId = QStringLiteral("A");
    job.state = JobState(state);
    // The failed rows expect this "1" as well, which shows that the result is copied from the
    // record and not worked out from the state.
    job.result = QStringLiteral("1");
    job.message = QStringLiteral("m");
    job.printer = QStringLiteral("P");
    // Compared as text and not as objects, so a change of spacing, key order or an extra field
    // fails too.
    QCOMPARE(QString::fromUtf8(eventText(eventOf(job))), expected);
}

QTEST_GUILESS_MAIN(TestJobProtocol)
#include "tst_jobprotocol.moc"
