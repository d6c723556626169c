// /jobs against the running program: states, duplicates, malformed requests, cancel, status
// from another connection, the HTTP queries, and what a stop and a damaged or full journal do.
// Jobs go to the built-in PDF printer, so every printed page is a file the test can count.
#include "service/delivery/JobJournal.h"
#include "tests/server/HeadlessService.h"
#include "tests/server/JobStreamClient.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/server/WorkedExamples.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/mount.h>

namespace {
// A key that is missing or holds no string gives an empty string, so a comparison fails with a
// readable mismatch. The type counts too: a "result" sent as a JSON number would not equal "1".
QString field(const QJsonObject& event, const char* name)
{
    return event.value(QLatin1String(name)).toString();
}

// A started service printing to the built-in PDF printer, with config.ini as given.
struct PdfService
{
    HeadlessService service{{"Counter=QvPrint PDF", "Kitchen=QvPrint PDF"}};
    quint16 port = FreePort();

    explicit PdfService(const QByteArray& configIni = "[Queue]\nJobGapMs=0\n") { service.writeConfigIni(configIni); }
    // The service counts as started once its output shows the port in brackets. False means that
    // line did not come in time, so callers check the result before they connect.
    bool start()
    {
        service.start({"--port", QString::number(port)});
        return service.waitForOutput(QStringLiteral("[%1]").arg(port));
    }
    QString pdfFolder() const { return service.configDir() + QStringLiteral("/pdf"); }
    // Reads the folder anew on each call. A folder that does not exist yet gives an empty list, so
    // the count is 0 before the first print.
    QStringList pdfs() const { return QDir(pdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }
};

// The status stays 0 when no HTTP answer came, and the body is a null document when the answer was
// not JSON.
struct HttpAnswer
{
    int status = 0;
    QJsonDocument body;
};

// Waits up to 10 seconds while the event loop keeps running. On a timeout nothing is reported
// here; the status is 0 and the caller's comparison fails. The target must already be
// percent-encoded. Answers in plain text are read through the text pointer, since they leave the
// JSON body null.
HttpAnswer httpAsk(quint16 port, const QString& target, const QByteArray& method = "GET",
                   const QByteArray& origin = QByteArray(), QByteArray* text = nullptr)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(target)));
    // Without an origin the header is left out altogether, which is a different case for the
    // service than a header naming an unknown site.
    if (!origin.isEmpty())
        request.setRawHeader("Origin", origin);
    QNetworkReply* reply = network.sendCustomRequest(request, method);
    (void)QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000);
    const QByteArray body = reply->readAll();
    if (text)
        *text = body;
    HttpAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      QJsonDocument::fromJson(body)};
    reply->deleteLater();
    return answer;
}

HttpAnswer httpGet(quint16 port, const QString& target)
{
    return httpAsk(port, target);
}

// Sends the jobs in order on one connection and returns the answers in the order they came. It
// returns as soon as the given number of replies is in, or after 30 seconds with fewer, so the
// caller compares the whole list.
QStringList sendOld(quint16 port, const QStringList& jobs, int replies, HeadlessService* toStop = nullptr)
{
    QWebSocket socket;
    QStringList received;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) {
        received << text;
        if (toStop && received.size() == 1)
            toStop->signal(SIGTERM);
    });
    // Connected before open() is called, so the jobs go out as soon as the connection stands. The
    // backtick ends each job on this endpoint.
    QObject::connect(&socket, &QWebSocket::connected, [&] {
        for (const QString& job : jobs)
            socket.sendTextMessage(job + u'`');
    });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/PrintReceipt").arg(port)));
    (void)QTest::qWaitFor([&] { return received.size() >= replies; }, 30000);
    return received;
}
}   // namespace

// The tests count PDF files, so each one starts a service of its own and does not see another's
// pages. Only the rows of the malformed requests share one.
class TestJobStream : public QObject
{
    Q_OBJECT

private slots:
    void printsOnceAndReportsEachState();
    void malformedRequestsAreAnswered_data();
    void malformedRequestsAreAnswered();
    void cancelTakesBackAQueuedJob();
    void httpAnswersTheLatestEvent();
    void reprintPrintsAgainUnderANewId();
    void oldEndpointsAreJournaled();
    void stopAnswersEveryJobNotStarted();
    void damagedJournalIsMovedAside();
    void fullDiskRefusesTheJob();

private:
    // Made by the first malformed-request row and kept for the following ones. This works because
    // no row may print: each ends by checking that the folder has no PDF.
    std::unique_ptr<PdfService> m_shared;
};

void TestJobStream::printsOnceAndReportsEachState()
{
    PdfService pdf;
    QVERIFY2(pdf.start(), qPrintable(pdf.service.output() + pdf.service.errorOutput()));
    JobStreamClient page(pdf.port);
    QVERIFY(page.waitConnected());
    page.print(QStringLiteral("order-1"), ReceiptWithText(QStringLiteral("order-1")));
    // "failed" is awaited as well, so that a failing job ends the wait at once and the state list
    // below shows what happened.
    const std::optional<QJsonObject> spooled = page.waitFor(QStringLiteral("order-1"), {"spooled", "failed"});
    QVERIFY2(spooled, qPrintable(pdf.service.output()));
    QCOMPARE(page.statesOf(QStringLiteral("order-1")), (QStringList{"queued", "printing", "spooled"}));
    QCOMPARE(field(*spooled, "result"), QStringLiteral("1"));
    QCOMPARE(field(*spooled, "printer"), QStringLiteral("QvPrint PDF"));

    // The same id again, on this connection and on another: nothing prints, both hear where it stands.
    page.print(QStringLiteral("order-1"), ReceiptWithText(QStringLiteral("order-1 again")));
    JobStreamClient reloaded(pdf.port);
    QVERIFY(reloaded.waitConnected());
    reloaded.print(QStringLiteral("order-1"), ReceiptWithText(QStringLiteral("order-1 again")));
    // A question about an id nobody sent serves as a marker: it goes out after the duplicate, so
    // once its "unknown" is back, the duplicate's answer is expected to be in as well.
    reloaded.status(QStringLiteral("never-sent"));
    QVERIFY(reloaded.waitFor(QStringLiteral("never-sent"), {"unknown"}));
    // Three events for this id are already in (queued, printing, spooled), so the answer to the
    // duplicate is the fourth. The earlier "spooled" must not satisfy this wait, as it belongs to
    // the real print.
    const std::optional<QJsonObject> duplicate = page.waitFor(QStringLiteral("order-1"), {"spooled"}, 10000, 3);
    QVERIFY(duplicate);
    QCOMPARE(duplicate->value(QLatin1String("duplicate")).toBool(), true);
    QCOMPARE(reloaded.eventsOf(QStringLiteral("order-1")).value(0).value(QLatin1String("duplicate")).toBool(), true);
    // Leaves time for a wrongly printed second page to show up; counting at once could miss it.
    QTest::qWait(300);
    QCOMPARE(pdf.pdfs().size(), 1);
    QVERIFY2(pdf.service.output().contains(QLatin1String("job \"order-1\" spooled")), qPrintable(pdf.service.output()));
}

void TestJobStream::malformedRequestsAreAnswered_data()
{
    // The frame is sent as it stands; the message is only a fragment that the service's error text
    // must contain.
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("message");
    QTest::newRow("not JSON") << QStringLiteral("PrintReceipt`") << QStringLiteral("no JSON object");
    QTest::newRow("unknown op") << QStringLiteral(R"({"op":"reprint","id":"x"})") << QStringLiteral("\"op\"");
    // Everything but the copies is valid here, so the refusal can only come from the 0.
    QTest::newRow("bad copies") << QStringLiteral(R"({"op":"print","id":"x","kind":"receipt","text":"t","copies":0})")
                                << QStringLiteral("\"copies\"");
}

void TestJobStream::malformedRequestsAreAnswered()
{
    QFETCH(QString, frame);
    QFETCH(QString, message);
    if (!m_shared) {   // one service for all rows
        m_shared = std::make_unique<PdfService>();
        QVERIFY(m_shared->start());
    }
    PdfService* pdf = m_shared.get();
    JobStreamClient page(pdf->port);
    QVERIFY(page.waitConnected());
    page.sendText(frame);
    // Waits for any event rather than for an id, because a frame that is not JSON has no id to
    // answer with.
    QVERIFY(QTest::qWaitFor([&] { return !page.events().isEmpty(); }, 10000));
    const QJsonObject event = page.events().first();
    QCOMPARE(field(event, "state"), QStringLiteral("failed"));
    QCOMPARE(field(event, "result"), QStringLiteral("-1"));
    QVERIFY2(field(event, "message").contains(message), qPrintable(field(event, "message")));
    // The connection stays open and keeps answering.
    page.status(QStringLiteral("after"));
    QVERIFY(page.waitFor(QStringLiteral("after"), {"unknown"}));
    QVERIFY(page.isConnected());
    QVERIFY(pdf->pdfs().isEmpty());
}

void TestJobStream::cancelTakesBackAQueuedJob()
{
    // The rest of 1500 ms after "first" keeps "second" in the queue long enough to be cancelled.
    // With no gap it could be printing before the cancel arrives.
    PdfService pdf("[Queue]\nJobGapMs=1500\n");
    QVERIFY(pdf.start());
    JobStreamClient page(pdf.port);
    QVERIFY(page.waitConnected());
    page.print(QStringLiteral("first"), ReceiptWithText(QStringLiteral("first")));
    page.print(QStringLiteral("second"), ReceiptWithText(QStringLiteral("second")));
    QVERIFY(page.waitFor(QStringLiteral("first"), {"spooled"}));
    page.cancel(QStringLiteral("second"));
    QVERIFY(page.waitFor(QStringLiteral("second"), {"cancelled"}));
    page.cancel(QStringLiteral("first"));   // already spooled: it stays so
    // "first" already had queued, printing and spooled, so the answer to the late cancel is its
    // fourth event, and it must say spooled again.
    QVERIFY(page.waitFor(QStringLiteral("first"), {"spooled"}, 5000, 3));
    // Longer than the 1500 ms gap, so a job that was still in the queue would have been printed by
    // now.
    QTest::qWait(2000);   // the worker's rest is over: the cancelled job did not print
    QCOMPARE(pdf.pdfs().size(), 1);
    QCOMPARE(page.statesOf(QStringLiteral("second")).last(), QStringLiteral("cancelled"));
}

void TestJobStream::httpAnswersTheLatestEvent()
{
    PdfService pdf;
    QVERIFY(pdf.start());
    // Qt::ISODate drops the milliseconds; one second of slack keeps the start safely before the
    // job.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    JobStreamClient page(pdf.port);
    QVERIFY(page.waitConnected());
    // The slash, the space and the question mark each have a meaning in a URL, so this id is only
    // found if the service decodes the path correctly.
    page.print(QStringLiteral("web/1 ?"), ReceiptWithText(QStringLiteral("web")));
    QVERIFY(page.waitFor(QStringLiteral("web/1 ?"), {"spooled"}));

    // %2F, %20 and %3F stand for the slash, the space and the question mark. The path has to be
    // split before it is decoded, or the id would be cut at its slash.
    const HttpAnswer one = httpGet(pdf.port, QStringLiteral("/jobs/web%2F1%20%3F"));
    QCOMPARE(one.status, 200);
    QCOMPARE(one.body.object().value(QLatin1String("state")).toString(), QStringLiteral("spooled"));
    QCOMPARE(one.body.object().value(QLatin1String("id")).toString(), QStringLiteral("web/1 ?"));

    const HttpAnswer missing = httpGet(pdf.port, QStringLiteral("/jobs/nobody"));
    QCOMPARE(missing.status, 404);
    QCOMPARE(missing.body.object(), (QJsonObject{{"id", "nobody"}, {"state", "unknown"}}));

    // A plus sign in a query can be read as a space, so an offset such as +02:00 has to be
    // escaped. A UTC time ends in Z and passes unchanged.
    const HttpAnswer list = httpGet(pdf.port, QStringLiteral("/jobs?since=") +
                                                  before.toString(Qt::ISODate).replace(u'+', QLatin1String("%2B")));
    QCOMPARE(list.status, 200);
    QCOMPARE(list.body.array().size(), 1);
    QCOMPARE(list.body.array().first().toObject().value(QLatin1String("id")).toString(), QStringLiteral("web/1 ?"));
    // A time one minute ahead lies after the job's last change, so the list has no entry.
    QCOMPARE(httpGet(pdf.port,
                     QStringLiteral("/jobs?since=") + QDateTime::currentDateTimeUtc().addSecs(60).toString(Qt::ISODate))
                 .body.array()
                 .size(),
             0);
    QCOMPARE(httpGet(pdf.port, QStringLiteral("/jobs?since=yesterday")).status, 400);
}

void TestJobStream::reprintPrintsAgainUnderANewId()
{
    // Unknown origins are denied to show both sides: the reprints without an Origin header go
    // through, and the one naming a foreign site gets 403.
    PdfService pdf("[Queue]\nJobGapMs=0\n[Security]\nUnknownOrigins=deny\n");
    QVERIFY(pdf.start());
    JobStreamClient page(pdf.port);
    QVERIFY(page.waitConnected());
    page.print(QStringLiteral("order 7"), ReceiptWithText(QStringLiteral("seven")));
    QVERIFY(page.waitFor(QStringLiteral("order 7"), {"spooled"}));

    // Each reprint takes the next free number, whichever of the family is reprinted.
    for (const auto& [target, newId] :
         {std::pair{"/jobs/order%207/reprint", "order 7#2"}, std::pair{"/jobs/order%207%232/reprint", "order 7#3"}}) {
        // The second target carries %23 for the number sign, which unescaped would start a URL
        // fragment and not be sent. Reprinting "order 7#2" gives "order 7#3", not "order 7#2#2".
        const HttpAnswer again = httpAsk(pdf.port, QLatin1String(target), "POST");
        QCOMPARE(again.status, 200);
        QCOMPARE(field(again.body.object(), "id"), QLatin1String(newId));
        QCOMPARE(field(again.body.object(), "state"), QStringLiteral("queued"));
        // The reprint was asked for over HTTP, so this connection asks about the new id itself
        // before it waits for it to be spooled.
        page.status(QLatin1String(newId));
        QVERIFY2(page.waitFor(QLatin1String(newId), {"spooled"}), qPrintable(pdf.service.output()));
    }
    // The original and two reprints make three files.
    QTRY_COMPARE(pdf.pdfs().size(), 3);
    QVERIFY2(pdf.service.output().contains(QLatin1String("job \"order 7\" is printed again as \"order 7#2\"")),
             qPrintable(pdf.service.output()));

    const HttpAnswer unknown = httpAsk(pdf.port, QStringLiteral("/jobs/nobody/reprint"), "POST");
    QCOMPARE(unknown.status, 404);
    QCOMPARE(unknown.body.object(), (QJsonObject{{"id", "nobody"}, {"state", "unknown"}}));
    // The default method is GET, and a reprint is only accepted as POST.
    QCOMPARE(httpAsk(pdf.port, QStringLiteral("/jobs/order%207/reprint")).status, 405);
    QCOMPARE(httpAsk(pdf.port, QStringLiteral("/jobs/order%207/reprint"), "POST", "https://elsewhere.example").status,
             403);

    // The journal's size cap took the first job's text: it cannot be printed again.
    JobJournal journal;
    // The test opens the same database file while the service is running, so the service must
    // notice a change made from outside its own process.
    QVERIFY(journal.open(pdf.service.configDir() + QStringLiteral("/jobs.sqlite"), nullptr, nullptr));
    // A cap one byte below the used size forces a text out. The row itself stays: prune returns 0,
    // and the job is still found by its id, with an empty text.
    QVERIFY(journal.prune(7, journal.usedBytes() - 1, journalNowMs()) == 0);
    QVERIFY(journal.findByClientId(QStringLiteral("order 7"))->text.isEmpty());
    QByteArray text;
    // This refusal is plain text, not JSON, so it is read through the text pointer.
    QCOMPARE(httpAsk(pdf.port, QStringLiteral("/jobs/order%207/reprint"), "POST", QByteArray(), &text).status, 409);
    QCOMPARE(text.trimmed(), QByteArrayLiteral("the text of job \"order 7\" was pruned from the job journal "
                                               "([Jobs] MaxJournalMB), so it cannot be printed again"));
    QCOMPARE(pdf.pdfs().size(), 3);
}

// Jobs from the old endpoint carry no id but get a row all the same, including the one that was
// refused.
void TestJobStream::oldEndpointsAreJournaled()
{
    PdfService pdf;
    QVERIFY(pdf.start());
    // The old endpoint answers as it always did.
    QCOMPARE(sendOld(pdf.port, {kReceiptExample, QStringLiteral("QvPrintPaper|Counter")}, 2), (QStringList{"1", "-1"}));
    JobJournal journal;
    QVERIFY(journal.open(pdf.service.configDir() + QStringLiteral("/jobs.sqlite"), nullptr, nullptr));
    const QList<JobRecord> rows = journal.changedSince(0, 10);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].state, JobState::Spooled);
    QVERIFY(rows[0].clientId.isEmpty());
    // The stored text is the job without the backtick that ended it on the wire.
    QCOMPARE(rows[0].text, kReceiptExample);
    QCOMPARE(rows[1].state, JobState::Failed);
    QCOMPARE(rows[1].result, QStringLiteral("-1"));
}

// Tells apart what a stop does to the two kinds of job. Those without an id are answered "-1" for
// good, as nobody could ask for them later; one with an id stays in the journal and prints after
// the next start.
void TestJobStream::stopAnswersEveryJobNotStarted()
{
    // Three seconds of rest after the first print give the test time to add a job with an id and
    // stop the service while the others still wait.
    PdfService pdf("[Queue]\nJobGapMs=3000\n");
    QVERIFY(pdf.start());
    QWebSocket old;
    QStringList answers;
    connect(&old, &QWebSocket::textMessageReceived, [&](const QString& text) { answers << text; });
    old.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/PrintReceipt").arg(pdf.port)));
    // A message sent before the connection stands would be lost, so the jobs wait for it.
    QVERIFY(QTest::qWaitFor([&] { return old.state() == QAbstractSocket::ConnectedState; }, 10000));
    for (int i = 0; i < 3; ++i)
        old.sendTextMessage(kReceiptExample + u'`');
    // While the worker rests after the first job, a job with an id joins the queue.
    QVERIFY(QTest::qWaitFor([&] { return answers.size() == 1; }, 20000));
    JobStreamClient page(pdf.port);
    QVERIFY(page.waitConnected());
    page.print(QStringLiteral("keep"), ReceiptWithText(QStringLiteral("keep")));
    QVERIFY(page.waitFor(QStringLiteral("keep"), {"queued"}));
    pdf.service.signal(SIGTERM);
    QVERIFY(QTest::qWaitFor([&] { return answers.size() == 3; }, 10000));
    QVERIFY(pdf.service.waitForExit());
    QCOMPARE(answers, (QStringList{"1", "-1", "-1"}));
    // Two, not three: the job "keep" had not started either, but it is not given up.
    QCOMPARE(pdf.service.output().count(QLatin1String("the service stopped before this job started")), 2);
    QCOMPARE(pdf.pdfs().size(), 1);

    // The id that had not started resumes at the next start.
    pdf.port = FreePort();
    QVERIFY(pdf.start());
    // Exactly one job comes back. The two already answered "-1" must not, or the client would see
    // pages it was told had failed.
    QVERIFY2(pdf.service.waitForOutput(QStringLiteral("1 jobs resumed")), qPrintable(pdf.service.output()));
    JobStreamClient reloaded(pdf.port);
    QVERIFY(reloaded.waitConnected());
    reloaded.status(QStringLiteral("keep"));
    QVERIFY(reloaded.waitFor(QStringLiteral("keep"), {"spooled"}));
    // One page from before the stop and one from the resumed job.
    QCOMPARE(pdf.pdfs().size(), 2);
}

void TestJobStream::damagedJournalIsMovedAside()
{
    PdfService pdf;
    // The damaged file has to be in place before the service starts, since it is the start that
    // finds it.
    QFile damaged(pdf.service.configDir() + QStringLiteral("/jobs.sqlite"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // 14 bytes repeated 400 times make 5600 bytes of text, which SQLite cannot take for a
    // database.
    damaged.write(QByteArray("not a journal ").repeated(400));
    damaged.close();
    QVERIFY(pdf.start());
    QVERIFY2(pdf.service.output().contains(QLatin1String("a new journal started")), qPrintable(pdf.service.output()));
    JobStreamClient page(pdf.port);
    QVERIFY(page.waitConnected());
    page.print(QStringLiteral("after-damage"), ReceiptWithText(QStringLiteral("after")));
    QVERIFY(page.waitFor(QStringLiteral("after-damage"), {"spooled"}));
    // The damaged file is kept under a new name rather than deleted.
    QCOMPARE(QDir(pdf.service.configDir()).entryList({QStringLiteral("jobs.sqlite.broken-*")}).size(), 1);
}

void TestJobStream::fullDiskRefusesTheJob()
{
    // The journal on a small file system of its own, filled up once the service runs.
    QTemporaryDir mountPoint;
    const QByteArray where = QFile::encodeName(mountPoint.path());
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=2m") != 0)
        QSKIP("a tmpfs cannot be mounted here (needs root)");
    // Locals are destroyed in reverse order: the service goes first, then this guard detaches the
    // file system, and only then does QTemporaryDir remove the empty directory.
    const auto unmount = qScopeGuard([&] { ::umount2(where.constData(), MNT_DETACH); });
    HeadlessService service({"Counter=QvPrint PDF"});
    const quint16 port = FreePort();
    // The PDFs go to a folder outside the small file system, so that filling it stops the journal
    // and not the printer.
    service.writeConfigIni("[Queue]\nJobGapMs=0\n[Output]\nPdfOutputDir=" + QFile::encodeName(service.configDir()) +
                           "/pdf\n");
    QFile::copy(service.configDir() + QStringLiteral("/printer.ini"),
                mountPoint.filePath(QStringLiteral("printer.ini")));
    QFile::copy(service.configDir() + QStringLiteral("/config.ini"), mountPoint.filePath(QStringLiteral("config.ini")));
    // The process is started directly so that its config directory, and with it the journal, is
    // the mounted one. That is why both ini files were copied there.
    service.process().start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                            {"--headless", "--config-dir", mountPoint.path(), "--port", QString::number(port)});
    QVERIFY(service.waitForOutput(QStringLiteral("[%1]").arg(port)));
    JobStreamClient page(port);
    QVERIFY(page.waitConnected());
    // Shows that the journal works on this file system, so the later refusal comes from the
    // missing space.
    page.print(QStringLiteral("fits"), ReceiptWithText(QStringLiteral("fits")));
    QVERIFY(page.waitFor(QStringLiteral("fits"), {"spooled"}));
    // Fill the file system to the last byte.
    QFile filler(mountPoint.filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // QFile buffers its writes, so the flush is what brings the full disk to light. The loop ends
    // at the first block that does not fit.
    while (filler.write(block) == block.size() && filler.flush()) {}
    filler.close();
    // The text is this long because a short one might still fit into space the journal file
    // already holds.
    page.print(QStringLiteral("no-room"), ReceiptWithText(QString(200000, u'x')));
    // Waiting for "queued" too means a job wrongly accepted fails the test at once instead of
    // after a timeout.
    const std::optional<QJsonObject> refused = page.waitFor(QStringLiteral("no-room"), {"failed", "queued"});
    QVERIFY(refused);
    QCOMPARE(field(*refused, "state"), QStringLiteral("failed"));
    QCOMPARE(field(*refused, "result"), QStringLiteral("-1"));
    QVERIFY2(field(*refused, "message").contains(QLatin1String("disk is full")),
             qPrintable(field(*refused, "message")));
    // The old endpoint says "-1" too, and the log says why.
    QCOMPARE(sendOld(port, {kReceiptExample + QString(200000, u' ')}, 1), QStringList{"-1"});
    QVERIFY(service.waitForOutput(QStringLiteral("the job journal could not be written")));
    service.signal(SIGTERM);
    QVERIFY(service.waitForExit());
}

QTEST_MAIN(TestJobStream)
#include "tst_jobstream.moc"
