#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Plain HTTP on the service's port: a WebSocket upgrade goes to the WebSocket server; GET /
// answers the built-in test page, GET /qvprint.js the client script (with its module wrapper
// and its TypeScript declarations); POST /render the live preview; anything else 404.
struct THttpRequestHead
{
    QByteArray method;
    QByteArray target;
    bool isWebSocketUpgrade = false;
    QByteArray origin;           // the Origin header; empty when the request has none
    QByteArray bearerToken;      // of "Authorization: Bearer TOKEN"; empty without one
    qint64 contentLength = -1;   // -1 when the request has no usable Content-Length
};

struct TRenderedJob;

// POST /render?document=PrintReceipt|PrintTicket&dpi=N: the body is one job text.
inline constexpr qint64 kMaxRenderBodyBytes = 1024 * 1024;
// The answer comes within this time or as 504; pictures of the job may download meanwhile.
inline constexpr int kRenderTimeoutMs = 30000;
inline constexpr int kDefaultRenderDpi = 203;
inline constexpr int kMaxRenderDpi = 600;

// The path of a target, without its query.
QByteArray RequestPath(const QByteArray& target);

struct TRenderQuery
{
    QString document;
    int dpi = kDefaultRenderDpi;
};
// The query of a /render target; nothing (and the 400 answer in *refusal) when it is unusable.
std::optional<TRenderQuery> ParseRenderQuery(const QByteArray& target, QByteArray* refusal);

// An answer to the page's script. allowOrigin (the request's Origin) is echoed in
// Access-Control-Allow-Origin when it is not empty and only visible ASCII, as browsers send
// it, so that the page can read the answer.
QByteArray HttpTextResponse(const QByteArray& status, const QByteArray& text, const QByteArray& allowOrigin);
// A JSON answer (GET /jobs), with allowOrigin as for HttpTextResponse.
QByteArray HttpJsonResponse(const QByteArray& status, const QByteArray& json, const QByteArray& allowOrigin);
// The laid-out job: 200 with the PNG when it printed, 422 with its log lines as text when the
// layout refused it. Either way X-QvPrint-Result holds the result code and X-QvPrint-Log the
// log lines, joined by line feeds and percent-encoded as UTF-8.
QByteArray RenderResponse(const TRenderedJob& rendered, const QByteArray& allowOrigin);
// OPTIONS /render from a page that asks before it posts.
QByteArray RenderPreflightResponse(const QByteArray& allowOrigin);

// head: the request line and header lines, without the blank line that ends them.
THttpRequestHead ParseHttpRequestHead(const QByteArray& head);

// A complete answer with a body of contentType; extraHeaders are whole header lines.
QByteArray HttpBodyResponse(const QByteArray& status, const QByteArray& contentType, const QByteArray& body,
                            const QByteArray& extraHeaders = {});
// allowOrigin's CORS headers as HttpTextResponse adds them (empty for an unusable origin).
QByteArray CrossOriginHeaders(const QByteArray& allowOrigin);

// The complete response (status line, headers, body) for a request that asks for no upgrade.
// A document of the WebSocket endpoints (/printers, /version, ...) is not found here either,
// but the answer says where it is and the asking page may read it.
QByteArray HttpResponseFor(const THttpRequestHead& request);
