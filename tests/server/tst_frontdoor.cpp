// The front door under pressure, in-process with real sockets and the real worker printing to
// the built-in PDF printer: frames that split a character, a client that keeps sending past
// the message cap (npm ws), one reading of Origin for WebSocket and HTTP, log lines that quote
// what peers send, and the picture files of this computer that a preview may read.
#include "service/core/AppPaths.h"
#include "service/server/TPrintThread.h"
#include "service/server/TServiceHost.h"
#include "service/server/TextFrameMender.h"
#include "tests/server/RawWebSocketClient.h"
#include "tests/server/ServerTestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Also the mark by which renderRequest() tells a ticket from a receipt, so ticket jobs must start
// with exactly this text.
const QString kTicketHeader = QStringLiteral("QvPrintPaper|Counter|58|2|6|2|2|1.5&");

// One line of text on a ticket. The closing backtick is left out: the WebSocket senders add it,
// POST /render goes without.
QString ticketJob(const QString& text)
{
    return kTicketHeader + QStringLiteral("label|Arial|10|#000000|||%1").arg(text);
}

// The image element comes last, so that source fills the job's final field and can be any path or
// URL.
QString receiptWithPicture(const QString& source)
{
    return QStringLiteral("QvPrintPaper|Counter|Custom|60|40|1&label|5|4|50|8|Arial|10|#000000||1|1|logo&image|5|15|"
                          "20|20|%1")
        .arg(source);
}

// One masked client frame, as a browser sends it.
QByteArray clientFrame(quint8 first, const QByteArray& payload, quint32 mask = 0x12345678)
{
    // The first byte holds the final bit 0x80 and the opcode: 0x81 is a whole text message, 0x01 a
    // text to be continued, 0x00 a middle part, 0x80 the last part, 0x82 a binary message and 0x89
    // a ping.
    QByteArray frame(1, char(first));
    const qsizetype n = payload.size();
    // Up to 125 bytes the length fits beside the mask bit. Longer payloads write 126 there and the
    // length in two bytes, high byte first: 300 becomes 0x01 0x2C. That reaches up to 65535 bytes.
    if (n < 126) {
        frame.append(char(0x80 | n));
    } else {
        frame.append(char(0x80 | 126));
        frame.append(char(n >> 8));
        frame.append(char(n & 0xFF));
    }
    // The key goes out high byte first: 0x12345678 as 12 34 56 78. Payload byte i is combined with
    // key byte i modulo 4, and doing it twice gives the payload back.
    const char key[4] = {char(mask >> 24), char(mask >> 16), char(mask >> 8), char(mask)};
    frame.append(key, 4);
    for (qsizetype i = 0; i < n; ++i)
        frame.append(char(payload[i] ^ key[i % 4]));
    return frame;
}

// first keeps the final bit and the opcode together, as they came in the stream.
struct Frame
{
    quint8 first = 0;
    QByteArray payload;   // unmasked
};

// The frames of a client byte stream; nothing when it does not end on a frame.
std::optional<QList<Frame>> framesOf(const QByteArray& bytes)
{
    // Walks from header to header. It reads the short and the two-byte length, the two forms
    // clientFrame() writes.
    QList<Frame> frames;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 2)
            return std::nullopt;
        quint64 length = quint8(bytes[at + 1]) & 0x7F;
        qsizetype header = 2;
        if (length == 126) {
            length = (quint64(quint8(bytes[at + 2])) << 8) | quint8(bytes[at + 3]);
            header = 4;
        }
        const bool masked = (quint8(bytes[at + 1]) & 0x80) != 0;
        const QByteArray key = masked ? bytes.mid(at + header, 4) : QByteArray(4, '\0');
        header += masked ? 4 : 0;
        // A payload cut short means that the stream does not end on a frame, so there is no list
        // at all rather than a partial one.
        if (bytes.size() - at < header + qsizetype(length))
            return std::nullopt;
        Frame frame{quint8(bytes[at]), bytes.mid(at + header, qsizetype(length))};
        for (qsizetype i = 0; i < frame.payload.size(); ++i)
            frame.payload[i] = char(frame.payload[i] ^ key[i % 4]);
        frames << frame;
        // Header, key and payload are skipped together, which puts at on the next frame's first
        // byte.
        at += header + qsizetype(length);
    }
    return frames;
}

// A failing QVERIFY leaves only this helper: the failure is recorded, but the calling test goes
// on.
void writePng(const QString& path)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QVERIFY(image.save(path));
}
}   // namespace

class TestFrontDoor : public QObject
{
    Q_OBJECT

private:
    // A new folder for each test and row, so PDFs and settings of one cannot show up in another.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TServiceHost> m_host;
    std::unique_ptr<QSignalSpy> m_log;

    // Writes the settings, then starts the service, which must find them when it is created.
    // configText is put behind the [Queue] section, so it has to begin with a section header of
    // its own. As with any helper, a failed QVERIFY here does not stop the caller.
    void startHost(const QByteArray& configText)
    {
        QFile aliases(m_dir->filePath("printer.ini"));
        QVERIFY(aliases.open(QIODevice::WriteOnly));
        // Counter is the alias the jobs name; it leads to the built-in PDF printer, so what was
        // printed can be read back from files.
        aliases.write("Counter=QvPrint PDF\r\n");
        aliases.close();
        QFile config(m_dir->filePath("config.ini"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("[Output]\r\nPdfOutputDir=" + m_dir->filePath("pdf").toUtf8() + "\r\n[Queue]\r\nJobGapMs=0\r\n" +
                     configText);
        config.close();
        m_host = std::make_unique<TServiceHost>();
        // Listening starts before the worker does, so no log line is missed.
        m_log = std::make_unique<QSignalSpy>(m_host.get(), &TServiceHost::logLine);
        m_host->CreateWorker();
        m_host->setWorkerLanguage(3);
        m_host->setServerPort(FreePort());
        m_host->StartService();
        QVERIFY(m_host->isStarted());
    }
    QStringList logLines() const
    {
        QStringList lines;
        for (const QList<QVariant>& args : *m_log)
            lines << args.at(0).toString();
        return lines;
    }
    quint16 port() const { return quint16(m_host->serverPort()); }

    // A whole HTTP exchange on a connection of its own: the raw answer.
    QByteArray httpExchange(const QByteArray& request)
    {
        // The answer is complete when the service closes the connection, so no length has to be
        // parsed. A time-out returns a text starting with "no answer", which fails the callers'
        // check of the status line and shows what had arrived.
        QTcpSocket socket;
        QByteArray answer;
        connect(&socket, &QTcpSocket::readyRead, this, [&] { answer += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port());
        if (!socket.waitForConnected(5000))
            return {};
        socket.write(request);
        if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 30000))
            return "no answer within 30 s: " + answer;
        return answer;
    }
    QByteArray renderRequest(const QString& job, const QByteArray& extraHeaders = {})
    {
        // Content-Length counts bytes, not characters, so the text is encoded before it is
        // measured: "ü" is one character and two bytes.
        const QByteArray body = job.toUtf8();
        return "POST /render?document=" + QByteArray(job.startsWith(kTicketHeader) ? "PrintTicket" : "PrintReceipt") +
               " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\n" + extraHeaders +
               "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }
    // The first reply of a job sent over a connection of its own.
    QString printOnce(const QString& document, const QString& job, const QByteArray& extraHeaders = {})
    {
        // Troubles come back as text instead of a failure, so the caller's QCOMPARE shows them
        // beside the code it expected.
        RawWebSocketClient page;
        page.open(QHostAddress::LocalHost, port(), "/" + document, QHostAddress(), extraHeaders);
        // Waiting for a close as well makes a refused upgrade end at once instead of after 5 s.
        if (!QTest::qWaitFor([&] { return page.isUpgraded() || page.isClosed(); }, 5000) || !page.isUpgraded())
            return QStringLiteral("no upgrade");
        page.sendText(job + "`");
        if (!QTest::qWaitFor([&] { return !page.received().isEmpty() || page.isClosed(); }, 30000))
            return QStringLiteral("no reply within 30 s");
        // A connection closed without any reply gives "no reply", which is none of the result
        // codes.
        return page.received().value(0, QStringLiteral("no reply"));
    }
    QStringList pdfTexts() const
    {
        // Time order puts the newest file first and Reversed turns that round, so the first text
        // is that of the oldest PDF. Without files the list is empty.
        QStringList texts;
        const QDir folder(m_dir->filePath("pdf"));
        for (const QFileInfo& file : folder.entryInfoList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed)) {
            // "-" sends the text to standard output instead of a file beside the PDF.
            QProcess pdftotext;
            pdftotext.start("pdftotext", {file.filePath(), "-"});
            pdftotext.waitForFinished(20000);
            texts << QString::fromUtf8(pdftotext.readAllStandardOutput());
        }
        return texts;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        SetConfigDirOverride(m_dir->path());
    }
    void cleanup()
    {
        // The spy goes before the host it watches, and the folder last, because the host may still
        // write into it until it is gone.
        m_log.reset();
        m_host.reset();
        m_dir.reset();
    }

    // The mender alone: whatever the chunks the bytes come in, no text frame Qt sees belongs to
    // a message of several frames (the first of them is relabelled binary, nothing else
    // changes), and it says in order which binary messages were text.
    void menderRelabelsTextSentInSeveralFrames_data()
    {
        QTest::addColumn<QByteArrayList>("parts");   // one text message, frame by frame
        QTest::addColumn<bool>("pingBetween");
        QTest::addColumn<bool>("binaryBefore");   // a binary message of the client's own first
        // In UTF-8 é is C3 A9, 中 is E4 B8 AD and the clef F0 9D 84 9E, so left(1) always cuts off
        // a lead byte that is not valid alone.
        const QByteArray e = QString("é").toUtf8(), cjk = QString("中").toUtf8(), clef = QString("𝄞").toUtf8();
        QTest::newRow("two-byte character split") << QByteArrayList{"Gr" + e.left(1), e.mid(1) + "sse"} << false << false;
        // The clef is spread as F0, then 9D 84, then 9E: the middle frame holds continuation bytes
        // only.
        QTest::newRow("four-byte character over three frames")
            << QByteArrayList{"a" + clef.left(1), clef.mid(1, 2), clef.mid(3) + "b"} << false << false;
        QTest::newRow("a frame of one lead byte only") << QByteArrayList{"a", cjk.left(1), cjk.mid(1)} << false << false;
        // Control frames may come between the parts of a message. The ping must pass unchanged and
        // must not be taken for the next part.
        QTest::newRow("ping between the parts") << QByteArrayList{"Gr" + e.left(1), e.mid(1) + "sse"} << true << false;
        QTest::newRow("after a binary message") << QByteArrayList{"Gr" + e, "sse"} << false << true;
        // 301 bytes need the longer header, so a small chunk can end inside the length field.
        QTest::newRow("long frames") << QByteArrayList{QByteArray(300, 'x') + cjk.left(1), cjk.mid(1) + "y"} << false
                                     << false;
        QTest::newRow("one frame: left to Qt") << QByteArrayList{"Grüße"} << false << false;
    }
    void menderRelabelsTextSentInSeveralFrames()
    {
        QFETCH(QByteArrayList, parts);
        QFETCH(bool, pingBetween);
        QFETCH(bool, binaryBefore);
        // The client's own binary message holds bytes that are not UTF-8. It must stay apart from
        // a relabelled text, though both reach Qt as binary.
        QByteArray sent = binaryBefore ? clientFrame(0x82, QByteArray::fromHex("00ff80")) : QByteArray();
        // Where the text message's first header byte lies, the one byte that may change.
        const qsizetype textStart = sent.size();
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const bool last = i + 1 == parts.size();
            // Three parts start with 0x01, 0x00 and 0x80, a single one with 0x81. The mask differs
            // from frame to frame, so a key carried over from the frame before would garble the
            // text.
            sent += clientFrame(quint8((last ? 0x80 : 0) | (i == 0 ? 0x1 : 0x0)), parts[i], 0x01020304 + quint32(i));
            if (pingBetween && i == 0)
                sent += clientFrame(0x89, "ping");
        }
        // A plain message behind it shows that the mender has found the end of the split one and
        // leaves the next alone.
        sent += clientFrame(0x81, "next");
        QByteArray expected = sent;
        // 0x01, text to be continued, becomes 0x02, binary to be continued. Length, mask and
        // payload stay, so the stream keeps its size.
        if (parts.size() > 1)
            expected[textStart] = char(0x02);
        // One byte at a time ends a chunk at every place in a header, three bytes cut across the
        // fields, and the whole stream is the easy case.
        for (const qsizetype chunk : {qsizetype(1), qsizetype(3), sent.size()}) {
            TextFrameMender mender(1 << 20);
            QByteArray out;
            for (qsizetype at = 0; at < sent.size(); at += chunk)
                out += mender.feed(QByteArrayView(sent).sliced(at, std::min(chunk, sent.size() - at)));
            // As hex, because the masked bytes could not be read in a failure message.
            QCOMPARE(out.toHex(' '), expected.toHex(' '));
            // One question for each binary message, in the order they arrive: the client's own
            // comes first and was no text.
            if (binaryBefore)
                QVERIFY(!mender.takeRelabelled());
            QCOMPARE(mender.takeRelabelled(), parts.size() > 1);
            // Each mark is handed out once; with none left the answer is false.
            QVERIFY(!mender.takeRelabelled());
            // The message itself is as sent.
            const std::optional<QList<Frame>> frames = framesOf(out);
            QVERIFY(frames);
            QByteArray message;
            // Puts the message together again from the text's own frames: the client's binary
            // frame is skipped, opcodes from 0x8 up are control frames such as the ping, and
            // "next" is the message behind.
            for (const Frame& frame : frames->sliced(binaryBefore ? 1 : 0))
                if ((frame.first & 0x0F) < 0x8 && frame.payload != "next")
                    message += frame.payload;
            QCOMPARE(message, parts.join());
        }
    }

    // A frame over the cap goes on untouched, and so does everything after it: Qt closes
    // the connection at its header.
    void menderLeavesOversizedFramesToQt()
    {
        // The first frame has 100 bytes against a cap of 64. The split text after it would be
        // relabelled in any other stream, so equal output shows that the mender has stepped aside
        // for good.
        TextFrameMender mender(64);
        const QByteArray sent = clientFrame(0x81, QByteArray(100, 'x')) + clientFrame(0x01, "y") + clientFrame(0x80, "z");
        QCOMPARE(mender.feed(sent), sent);
        QVERIFY(!mender.takeRelabelled());
    }

    void splitCharacterJobPrints_data()
    {
        QTest::addColumn<QByteArrayList>("parts");
        QTest::addColumn<QString>("printed");   // text the PDF must hold
        QTest::addColumn<QByteArray>("before");   // a job sent in one frame just before, if any (it fails)
        // The backtick belongs to the last frame, so the service can see the end of the job only
        // after joining the parts.
        const QByteArray job = ticketJob("Grüße 中文 ok").toUtf8() + "`";
        // Byte offsets, not character positions. ü is C3 BC, so cutting at u + 1 leaves C3 in one
        // frame and BC in the next; for 中 the middle frame holds the single byte B8.
        const qsizetype u = job.indexOf(QString("ü").toUtf8()), zh = job.indexOf(QString("中").toUtf8());
        QTest::newRow("split inside ü") << QByteArrayList{job.left(u + 1), job.mid(u + 1)} << "Grüße 中文 ok"
                                        << QByteArray();
        QTest::newRow("split inside 中, three frames")
            << QByteArrayList{job.left(zh + 1), job.mid(zh + 1, 1), job.mid(zh + 2)} << "Grüße 中文 ok" << QByteArray();
        QTest::newRow("split between characters")
            << QByteArrayList{job.left(u), job.mid(u)} << "Grüße 中文 ok" << QByteArray();
        // The relabelled header lies behind a long frame in what arrives at once.
        QTest::newRow("behind a long job in one frame")
            << QByteArrayList{job.left(u + 1), job.mid(u + 1)} << "Grüße 中文 ok"
            << ("QvPrintPaper|" + QByteArray(200000, 'x') + "`");
    }
    void splitCharacterJobPrints()
    {
        QFETCH(QByteArrayList, parts);
        QFETCH(QString, printed);
        QFETCH(QByteArray, before);
        startHost({});
        RawWebSocketClient page;
        page.open(QHostAddress::LocalHost, port(), "/PrintTicket");
        QTRY_VERIFY(page.isUpgraded());
        // This whole message comes first on the same connection, so its size shifts the place
        // where the split one begins.
        if (!before.isEmpty())
            page.sendFrame(0x81, before);
        // Two parts go out as 0x01 and 0x80: a text to be continued and its last frame.
        for (qsizetype i = 0; i < parts.size(); ++i)
            page.sendFrame(quint8((i + 1 == parts.size() ? 0x80 : 0) | (i == 0 ? 0x1 : 0x0)), parts[i]);
        // The job sent before gets its own reply, a failure, so the split job's code is the last
        // of two.
        QTRY_COMPARE_WITH_TIMEOUT(page.received().size(), before.isEmpty() ? 1 : 2, 30000);
        QCOMPARE(page.received().last(), QStringLiteral("1"));
        QVERIFY(!page.isClosed());
        // The reply can come before the file can be read, so the PDF gets up to 10 s more.
        QTRY_VERIFY_WITH_TIMEOUT(!pdfTexts().isEmpty(), 10000);
        QVERIFY2(pdfTexts().first().simplified().contains(printed), qPrintable(pdfTexts().first()));
    }

    // Only the whole message must be UTF-8: a character left unfinished at its end is still refused.
    void unfinishedCharacterAtTheEndIsRefused()
    {
        startHost({});
        RawWebSocketClient page;
        page.open(QHostAddress::LocalHost, port(), "/PrintTicket");
        QTRY_VERIFY(page.isUpgraded());
        const QByteArray zh = QString("中").toUtf8();
        page.sendFrame(0x01, ticketJob("a").toUtf8());
        // 中 needs three bytes and gets two. Whether that is a split or a broken character shows
        // only here, in the final frame.
        page.sendFrame(0x80, "`" + zh.left(2));
        QTRY_VERIFY_WITH_TIMEOUT(page.isClosed(), 5000);
        // 1007 is the WebSocket close code for data that does not fit the message type. No reply
        // may have come before it: the job must not run.
        QCOMPARE(page.closeCode(), 1007);
        QVERIFY(page.received().isEmpty());
    }

    // npm ws, which sees the close before the service's reset only if the service keeps reading.
    void oversizedMessageCloseCodeReachesClientStillSending()
    {
        // The package is kept in the build folder, so only the first run needs npm and a network.
        // The three minutes are for that download.
        const QString prefix = QStringLiteral(QV_TEST_BINARY_DIR "/npm");
        if (!QFile::exists(prefix + "/node_modules/ws/package.json")) {
            QProcess npm;
            npm.start("npm", {"install", "--prefix", prefix, "ws@8", "--no-audit", "--no-fund"});
            QVERIFY2(npm.waitForFinished(180000) && npm.exitCode() == 0,
                     qPrintable("npm install ws failed: " + npm.readAllStandardError()));
        }
        startHost("[Limits]\r\nMaxJobBytes=65536\r\n");
        QStringList codes;
        // Whether the close code overtakes the reset depends on timing, so one good run would
        // prove little.
        for (int run = 0; run < 4; ++run) {
            QProcess node;
            // The script lies in the source folder and ws in the build folder, where Node would
            // not look by itself.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("NODE_PATH", prefix + "/node_modules");
            node.setProcessEnvironment(env);
            node.start("node", {QStringLiteral(QV_TEST_SOURCE_DIR "/closecode_client.js"),
                                QStringLiteral("ws://127.0.0.1:%1/PrintReceipt").arg(port()), "1000000"});
            // The service runs in this process and needs its event loop.
            // QProcess::waitForFinished() would block that loop, and the client would talk to a
            // service that cannot answer.
            QVERIFY(QTest::qWaitFor([&] { return node.state() == QProcess::NotRunning; }, 20000));
            codes << QString::fromUtf8(node.readAllStandardOutput()).trimmed();
        }
        // 1009 is the close code for a message that is too big.
        QCOMPARE(codes, QStringList(4, QStringLiteral("close 1009")));
        QTRY_COMPARE(LinesContaining(logLines(), "sent a message over 65536 bytes; connection closed").size(), 4);
    }

    // The Origin of a WebSocket and of POST /render is read one way: a raw UTF-8 host is the
    // host a browser would send in ASCII, and bytes that are not UTF-8 are no listed origin.
    void originReadOnceForBothDoors_data()
    {
        QTest::addColumn<QByteArray>("security");
        QTest::addColumn<QByteArray>("origin");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QByteArray>("status");
        const QByteArray utf8 = QString("https://bücher.example").toUtf8();
        // With UnknownOrigins=deny an origin that matches nothing is refused, so 1 proves that the
        // raw "bücher" was matched with its ASCII form xn--bcher-kva.
        QTest::newRow("raw UTF-8, allowed in ASCII form")
            << QByteArray("AllowedOrigins=https://xn--bcher-kva.example\r\nUnknownOrigins=deny\r\n") << utf8 << "1"
            << QByteArray("HTTP/1.1 200 OK");
        // No UnknownOrigins is set here. The last row shows the refusal of an unlisted origin,
        // this one the match with an entry of DeniedOrigins.
        QTest::newRow("raw UTF-8, denied in ASCII form")
            << QByteArray("DeniedOrigins=https://xn--bcher-kva.example\r\n") << utf8 << "-1"
            << QByteArray("HTTP/1.1 403 Forbidden");
        QTest::newRow("raw UTF-8, allowed as typed")
            << QByteArray("AllowedOrigins=" + utf8 + "\r\nUnknownOrigins=deny\r\n") << utf8 << "1"
            << QByteArray("HTTP/1.1 200 OK");
        // FC is ü in Latin-1 but not valid UTF-8. The literal is broken after \xFC because a hex
        // escape takes in every hex digit that follows, and the c of "cher" is one.
        QTest::newRow("Latin-1 bytes are no listed origin")
            << QByteArray("AllowedOrigins=https://xn--bcher-kva.example\r\nUnknownOrigins=deny\r\n")
            << QByteArray("https://b\xFC"
                          "cher.example")
            << "-1" << QByteArray("HTTP/1.1 403 Forbidden");
    }
    void originReadOnceForBothDoors()
    {
        QFETCH(QByteArray, security);
        QFETCH(QByteArray, origin);
        QFETCH(QString, reply);
        QFETCH(QByteArray, status);
        startHost("[Security]\r\n" + security);
        const QString job = ticketJob("origin");
        // The same job and header go through both doors; a difference between the two readings
        // would fail one of the two checks.
        QCOMPARE(printOnce("PrintTicket", job, "Origin: " + origin + "\r\n"), reply);
        const QByteArray answer = httpExchange(renderRequest(job, "Origin: " + origin + "\r\n"));
        QVERIFY2(answer.startsWith(status), answer.left(300).constData());
    }

    // Whatever a peer puts in Origin or its request target, no control character reaches the
    // log raw.
    void logLinesEscapeWhatPeersSend()
    {
        startHost("[Security]\r\nUnknownOrigins=deny\r\n");
        // A bell, an escape sequence that clears a terminal, the control character U+009B and
        // U+202E, which turns the writing direction.
        const QByteArray origin = "https://evil.example\x07\x1b[2J\xc2\x9b\xe2\x80\xae";
        // The target hides an escape and a bell as %1B and %07, so the document name in the log is
        // tested along with the Origin.
        QCOMPARE(printOnce("PrintTicket%1B%07", ticketJob("x"), "Origin: " + origin + "\r\n"), "-1");
        QCOMPARE(printOnce("PrintTicket", ticketJob("x"), "Origin: " + origin + "\r\n"), "-1");
        const QStringList refused = LinesContaining(logLines(), "refused: the origin is not allowed");
        QCOMPARE(refused.size(), 2);
        QVERIFY2(
            refused.first().contains(QStringLiteral("job from https://evil.example\\x07\\x1B[2J\\x9B\\u202e refused")),
            qPrintable(refused.first()));
        // Goes over the whole log, not just the refusals: no characters below 0x20, none from 0x7F
        // to 0x9F, and no U+202E.
        for (const QString& line : logLines())
            for (const QChar c : line)
                QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() > 0x9F) && c.unicode() != 0x202E,
                         qPrintable(line.toUtf8().toHex()));
    }

    // A page may read why /render or /printers said no.
    void errorAnswersAreReadableByThePage_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("allowOrigin");
        QTest::addColumn<QByteArray>("bodyPart");
        const QByteArray job = ticketJob("x").toUtf8();
        // The blank line that ends the headers is left out, so that each row can add its own
        // Origin first.
        const QByteArray post =
            "POST /render?document=PrintTicket HTTP/1.1\r\nContent-Length: " + QByteArray::number(job.size()) + "\r\n";
        QTest::newRow("denied site, /render")
            << QByteArray(post + "Origin: https://other.example\r\n\r\n" + job) << QByteArray("HTTP/1.1 403 Forbidden")
            << QByteArray("https://other.example") << QByteArray("this site may not print here");
        // A preflight from a denied site is still answered with 204: the refusal comes with the
        // request itself, where the page can read the reason.
        QTest::newRow("denied site, preflight")
            << QByteArray("OPTIONS /render?document=PrintTicket HTTP/1.1\r\nOrigin: https://other.example\r\n"
                          "Access-Control-Request-Method: POST\r\nAccess-Control-Request-Private-Network: true\r\n\r\n")
            << QByteArray("HTTP/1.1 204 No Content") << QByteArray("https://other.example") << QByteArray();
        // This origin is an allowed one, so the 404 is about the way of asking and not about the
        // site.
        QTest::newRow("/printers over plain HTTP")
            << QByteArray("GET /printers HTTP/1.1\r\nOrigin: https://pos.example.com\r\n\r\n")
            << QByteArray("HTTP/1.1 404 Not Found") << QByteArray("https://pos.example.com")
            << QByteArray("/printers answers over a WebSocket (ws://), not plain HTTP");
        // A carriage return alone sits inside the value. Sent back as it is, it could start a new
        // header in the answer.
        QTest::newRow("an Origin that would end the header is not echoed")
            << QByteArray(post + "Origin: https://a.example\rSet-Cookie: x=1\r\n\r\n" + job)
            << QByteArray("HTTP/1.1 403 Forbidden") << QByteArray() << QByteArray("this site may not print here");
    }
    void errorAnswersAreReadableByThePage()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, allowOrigin);
        QFETCH(QByteArray, bodyPart);
        startHost("[Security]\r\nAllowedOrigins=https://pos.example.com\r\nUnknownOrigins=deny\r\n");
        const QByteArray answer = httpExchange(request);
        QVERIFY2(answer.startsWith(status), answer.left(300).constData());
        // Parts headers from body, so a text of the body cannot pass for a header. An empty
        // bodyPart matches any body, as for the preflight.
        const qsizetype headEnd = answer.indexOf("\r\n\r\n");
        const QByteArray head = answer.left(headEnd);
        QCOMPARE(head.contains("Access-Control-Allow-Origin: " + allowOrigin + "\r\n"), !allowOrigin.isEmpty());
        QVERIFY(!head.contains("Set-Cookie"));
        QVERIFY2(answer.mid(headEnd).contains(bodyPart), answer.constData());
    }

    // The picture field names a file of this computer in many forms; a preview reads none of
    // them outside LocalPictureFolders, links and ".." resolved, and says why with "-3".
    // Printing reads any until the setting is made, then only those.
    void picturesOnThisComputer_data()
    {
        QTest::addColumn<bool>("foldersSet");
        QTest::addColumn<bool>("preview");     // else printed
        QTest::addColumn<QString>("source");   // {allowed}, {private}: the two folders
        QTest::addColumn<QString>("result");

        // Keeps a row on one line. fromUtf8 turns the plain literals into the QString columns.
        const auto row = [](const char* name, bool foldersSet, bool preview, const char* source, const char* result) {
            QTest::newRow(name) << foldersSet << preview << QString::fromUtf8(source) << QString::fromUtf8(result);
        };
        row("preview, no folders, absolute path", false, true, "{private}/secret.png", "-3");
        // The same code as for a file that exists, so a preview does not tell a page which files
        // this computer has.
        row("preview, no folders, missing file", false, true, "{private}/none.png", "-3");
        row("preview, path in the folder", true, true, "{allowed}/logo.png", "1");
        row("preview, file outside", true, true, "{private}/secret.png", "-3");
        row("preview, .. out of the folder", true, true, "{allowed}/../private/secret.png", "-3");
        row("preview, link out of the folder", true, true, "{allowed}/link.png", "-3");
        row("preview, file: URL", true, true, "file://{private}/secret.png", "-3");
        row("preview, relative path", true, true, "private/secret.png", "-3");
        // A path starting with ":/" means the resources built into a Qt program; these too lie
        // outside the listed folders.
        row("preview, resource of the program", true, true, ":/qvprint/web/missing.png", "-3");
        // Within the folders a missing file is no refusal: the job goes on without its picture and
        // gives 1.
        row("preview, missing file in the folder", true, true, "{allowed}/none.png", "1");
        row("print, no folders, any path as before", false, false, "{private}/secret.png", "1");
        row("print, path in the folder", true, false, "{allowed}/logo.png", "1");
        row("print, file outside", true, false, "{private}/secret.png", "-3");
        row("print, link out of the folder", true, false, "{allowed}/link.png", "-3");
    }
    void picturesOnThisComputer()
    {
        QFETCH(bool, foldersSet);
        QFETCH(bool, preview);
        QFETCH(QString, source);
        QFETCH(QString, result);
        const QString allowed = m_dir->filePath("allowed"), secret = m_dir->filePath("private");
        QVERIFY(QDir().mkpath(allowed) && QDir().mkpath(secret));
        writePng(allowed + "/logo.png");
        writePng(secret + "/secret.png");
        // The link lies in the allowed folder and its target does not, so a check of the written
        // path alone would let it through.
        QVERIFY(QFile::link(secret + "/secret.png", allowed + "/link.png"));
        // The folder reached through a link counts as itself.
        QVERIFY(QFile::link(allowed, m_dir->filePath("allowed-link")));
        const QString previous = QDir::currentPath();
        // Makes "private/secret.png" name a real file, so that row is refused for its place and
        // not because nothing is there.
        QDir::setCurrent(m_dir->path());
        // The list starts with a folder that does not exist, which must not spoil the entry after
        // it, and names the allowed one by its link. Without folders the setting is missing
        // altogether, not empty.
        startHost(foldersSet ? "[Security]\r\nLocalPictureFolders=/nonexistent, " +
                                   m_dir->filePath("allowed-link").toUtf8() + "\r\n"
                             : QByteArray());
        source.replace("{allowed}", allowed).replace("{private}", secret);
        const QString job = receiptWithPicture(source);
        // Preview and print give different reasons, and each must appear exactly when the result
        // is -3.
        const QString message = preview ? "a preview for a web page reads no file of this computer outside the "
                                          "folders of [Security] LocalPictureFolders"
                                        : "pictures on this computer print only from the folders of [Security] "
                                          "LocalPictureFolders";
        if (preview) {
            // The preview is asked for with an Origin, as a page of another site would, and the
            // answer must be readable by that page.
            const QByteArray answer = httpExchange(renderRequest(job, "Origin: https://pos.example.com\r\n"));
            QVERIFY2(answer.contains("X-QvPrint-Result: " + result.toLatin1() + "\r\n"), answer.left(400).constData());
            QVERIFY(answer.contains("Access-Control-Allow-Origin: https://pos.example.com\r\n"));
            QCOMPARE(answer.contains(message.toUtf8()), result == "-3");
        } else {
            // A print job's reply carries only the code, so its reason is looked for in the log,
            // once for -3 and otherwise not at all.
            QCOMPARE(printOnce("PrintReceipt", job), result);
            QCOMPARE(LinesContaining(logLines(), message).size(), result == "-3" ? 1 : 0);
        }
        // The working directory belongs to the whole process, and cleanup() deletes the folder it
        // points to.
        QDir::setCurrent(previous);
    }
};

// Host, sockets and pictures all live on this application's event loop, which the waits above keep
// running.
QTEST_MAIN(TestFrontDoor)
#include "tst_frontdoor.moc"
