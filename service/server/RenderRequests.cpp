#include "service/server/RenderRequests.h"

#include "service/core/LogTimeStamp.h"
#include "service/core/ServiceConfig.h"
#include "service/engines/JobLayout.h"
#include "service/server/ConnectionLimits.h"
#include "service/server/HttpPages.h"
#include "service/server/OriginHeader.h"
#include "service/server/PeerAddress.h"

#include <QPointer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <memory>

RenderRequests::RenderRequests(QObject* parent) : QObject(parent)
{
    m_lng.ChangeToEnglish();   // as a worker starts, until the host sets the worker's language
}

RenderRequests::~RenderRequests()
{
    // Nobody takes their answers: they stop at their next check; a download under way is bounded.
    for (const Render& render : std::as_const(m_renders))
        render.cancel->store(true);
    for (const Render& render : std::as_const(m_renders)) {
        render.thread->wait();
        delete render.thread;
    }
}

void RenderRequests::take(QTcpSocket* socket, const THttpRequestHead& request, qsizetype headBytes, bool pairedDevice)
{
    // Every answer, refusals included, names the page's origin, so that the page's script can
    // read why (without it the page sees only "Failed to fetch").
    const QByteArray& page = request.origin;
    if (!pairedDevice && !IsAcceptedPeer(PeerAddressText(socket->peerAddress()))) {
        answer(socket, HttpTextResponse("403 Forbidden", "only this computer may ask for a preview", page));
        return;
    }
    // The preflight grants nothing by itself: the request that follows is judged below.
    if (request.method == "OPTIONS") {
        answer(socket, RenderPreflightResponse(page));
        return;
    }
    if (TServiceConfig().originRules().verdictFor(DecodeOriginHeader(page), m_serverPort) != TOriginVerdict::Allowed) {
        answer(socket,
               HttpTextResponse("403 Forbidden",
                                "this site may not print here; see [Security] AllowedOrigins of config.ini", page));
        return;
    }
    QByteArray refusal;
    const std::optional<TRenderQuery> query = ParseRenderQuery(request.target, &refusal);
    if (!query) {
        answer(socket, HttpTextResponse("400 Bad Request", refusal, page));
        return;
    }
    if (request.contentLength < 0) {
        answer(socket, HttpTextResponse("411 Length Required", "the job text needs a Content-Length", page));
        return;
    }
    if (request.contentLength > kMaxRenderBodyBytes) {
        answer(socket, HttpTextResponse(
                           "413 Content Too Large",
                           "a job text may hold up to " + QByteArray::number(kMaxRenderBodyBytes) + " bytes", page));
        return;
    }
    const auto read = [this, socket, page, query = *query, headBytes, bodyBytes = request.contentLength] {
        readBody(socket, page, query, headBytes, bodyBytes);
    };
    connect(socket, &QTcpSocket::readyRead, this, read);
    read();
}

void RenderRequests::readBody(QTcpSocket* socket, const QByteArray& allowOrigin, const TRenderQuery& query,
                              qsizetype headBytes, qint64 bodyBytes)
{
    if (socket->bytesAvailable() < headBytes + bodyBytes)
        return;   // the rest of the body comes with a later readyRead
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    endRequestDeadline(socket);
    socket->read(headBytes);
    QString jobText = QString::fromUtf8(socket->read(bodyBytes));
    // The closing separator a page may send along, as the client drops it before printing.
    if (jobText.endsWith(u'`'))
        jobText.chop(1);
    if (jobText.trimmed().isEmpty()) {
        answer(socket, HttpTextResponse("400 Bad Request", "the job text is empty", allowOrigin));
        return;
    }
    if (m_renders.size() >= kMaxRenders) {
        answer(socket, HttpTextResponse("503 Service Unavailable", "previews are busy; try again", allowOrigin));
        return;
    }
    start(socket, query, jobText, allowOrigin);
}

void RenderRequests::start(QTcpSocket* socket, const TRenderQuery& query, const QString& jobText,
                           const QByteArray& allowOrigin)
{
    // Laid out on a thread of its own: a picture of the job may take a while to download. Its
    // log lines are in the language of printed jobs' lines.
    auto rendered = std::make_shared<TRenderedJob>();
    auto answered = std::make_shared<bool>(false);
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    // A page sees what it sent come back: no file of this computer outside LocalPictureFolders.
    // Problems with the values are logged by the worker, which reads the same keys for each job.
    const TServiceConfig config;
    const TFolderListSetting folders = config.localPictureFolders();
    const TLocalPictureRule pictures{true, folders.folders, true};
    const PageBudget budget = PageBudgetOf(config);
    QThread* thread = QThread::create([rendered, query, jobText, lng = m_lng, pictures, budget, cancel] {
        *rendered = RenderJobToPng(query.document, jobText, query.dpi, lng, pictures, budget, cancel.get());
    });
    m_renders << Render{thread, cancel};
    QPointer<QTcpSocket> client(socket);
    const QString peer = PeerAddressText(socket->peerAddress());
    connect(thread, &QThread::finished, this, [this, thread, rendered, answered, client, allowOrigin, peer, query] {
        m_renders.removeIf([thread](const Render& render) { return render.thread == thread; });
        thread->deleteLater();
        // The service's log shows previews like other requests, marked so that their job lines
        // are not taken for printed jobs.
        emit logLine(QStringLiteral("[%1] %2/render: preview of %3 at %4 dpi, nothing printed")
                         .arg(LogTimeStamp(), peer, query.document)
                         .arg(query.dpi));
        for (const QString& line : std::as_const(rendered->logLines))
            emit logLine(line);
        if (client && !*answered) {
            *answered = true;
            answer(client, RenderResponse(*rendered, allowOrigin));
        }
    });
    // The time-out holds whether or not the client is still there: the work is given up either way.
    QTimer::singleShot(m_timeoutMs, this, [this, client, answered, allowOrigin, cancel] {
        cancel->store(true);
        if (*answered || !client)
            return;
        *answered = true;
        answer(client, HttpTextResponse("504 Gateway Timeout", "the preview took too long", allowOrigin));
    });
    thread->start();
}

void RenderRequests::answer(QTcpSocket* socket, const QByteArray& response)
{
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    endRequestDeadline(socket);
    socket->readAll();
    socket->write(response);
    socket->disconnectFromHost();
}
