/*
 * Turns request heads into plain structs and builds complete HTTP/1.1 answers as byte arrays; it
 * opens no socket and keeps no state between calls. A head goes through ParseHttpRequestHead()
 * first, and HttpResponseFor() then picks a built-in file or an error from its method and target.
 * Each answer, whichever function makes it, is put together by response(), so length, caching and
 * closing are settled in one place. An origin reaches an answer through crossOriginHeaders(),
 * which drops it if it could damage the head.
 */
#include "service/server/HttpPages.h"

#include "format/BuildInfo.h"
#include "format/IsInteger.h"
#include "service/engines/Endpoints.h"
#include "service/engines/JobLayout.h"
#include "service/engines/ResultCode.h"

#include <QFile>
#include <QList>
#include <QUrlQuery>

#include <algorithm>

namespace {
// HttpResponseFor() compares path with the request's path byte for byte, after the query is cut
// off; resource is the name QFile opens.
struct TBuiltInFile
{
    const char* path;
    const char* resource;
    const char* contentType;
    // Scripts may be fetched by pages of other sites (a module import is a cross-origin fetch).
    bool anyOrigin;
};

// Files served from the binary.
constexpr TBuiltInFile kBuiltInFiles[] = {
    {"/", ":/qvprint/web/index.html", "text/html; charset=utf-8", false},
    {"/index.html", ":/qvprint/web/index.html", "text/html; charset=utf-8", false},
    {"/qvprint.js", ":/qvprint/web/qvprint.js", "text/javascript; charset=utf-8", true},
    {"/qvprint.mjs", ":/qvprint/web/qvprint.mjs", "text/javascript; charset=utf-8", true},
    {"/qvprint.d.ts", ":/qvprint/web/qvprint.d.ts", "application/typescript; charset=utf-8", true},
};

// A log line longer than this is cut in the header: browsers limit the size of a response head.
constexpr qsizetype kMaxHeaderLogLineChars = 2000;

QByteArray crossOriginHeaders(const QByteArray& allowOrigin)
{
    // Echoed only as a browser sends it (visible ASCII): any other byte could end the header.
    const auto visible = [](char c) { return c > 0x20 && c < 0x7F; };
    // The space and the line break bytes lie outside the accepted range, so an origin carrying
    // them gets no header at all. "null", which browsers send for opaque origins, passes and is
    // echoed.
    if (allowOrigin.isEmpty() || !std::all_of(allowOrigin.cbegin(), allowOrigin.cend(), visible))
        return {};
    // A script of another site sees only a few standard headers unless the others are exposed by
    // name. Vary keeps a cache from giving one origin's answer to another.
    return "Access-Control-Allow-Origin: " + allowOrigin +
           "\r\nAccess-Control-Expose-Headers: X-QvPrint-Result, X-QvPrint-Log\r\nVary: Origin\r\n";
}

QByteArray loadResource(const char* resource)
{
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray body = file.readAll();
    // The product's name and version as the window title shows them.
    body.replace("{{SOFTWARE}}", kQvPrintName);
    body.replace("{{VERSION}}", kQvPrintVersion);
    // The replacements change the length of the file, so its size may only be taken from this
    // result, as response() does.
    return body;
}

// extraHeaders must be empty or end in CRLF, since Content-Type is appended directly behind it.
QByteArray response(const QByteArray& status, const QByteArray& contentType, const QByteArray& body, bool withBody,
                    const QByteArray& extraHeaders = {})
{
    QByteArray out = "HTTP/1.1 " + status + "\r\n" + extraHeaders;
    out += "Content-Type: " + contentType + "\r\n";
    // The size counts bytes and is sent even when withBody is false, so HEAD reports the length
    // that GET would deliver: 10 for "Not found\n".
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n";
    if (withBody)
        out += body;
    return out;
}
}   // namespace

// Nothing is rejected here: whatever is missing or malformed leaves the field at its default, and
// the callers decide. When a header is repeated, the last usable one wins.
THttpRequestHead ParseHttpRequestHead(const QByteArray& head)
{
    THttpRequestHead request;
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty())
        return request;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // The protocol version is not looked at, so two words are enough. With fewer the method stays
    // empty, which HttpResponseFor() answers with 405.
    if (requestLine.size() >= 2) {
        request.method = requestLine.at(0);
        request.target = requestLine.at(1);
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // Skips lines without a colon (-1) and lines with nothing before it (0).
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // Upgrade may list several protocols, hence the search inside the value.
        if (name == "upgrade" && value.toLower().contains("websocket"))
            request.isWebSocketUpgrade = true;
        else if (name == "origin")
            request.origin = value;
        else if (name == "authorization" && value.size() > 7 && value.left(7).toLower() == "bearer ")
            request.bearerToken = value.mid(7).trimmed();
        else if (name == "content-length") {
            bool ok = false;
            // Text that is no number, a number too large for 64 bits or a negative one leaves
            // contentLength as it was, -1 unless an earlier header set it.
            const qint64 length = value.toLongLong(&ok);
            if (ok && length >= 0)
                request.contentLength = length;
        }
    }
    return request;
}

QByteArray HttpBodyResponse(const QByteArray& status, const QByteArray& contentType, const QByteArray& body,
                            const QByteArray& extraHeaders)
{
    return response(status, contentType, body, true, extraHeaders);
}

QByteArray CrossOriginHeaders(const QByteArray& allowOrigin)
{
    return crossOriginHeaders(allowOrigin);
}

QByteArray HttpResponseFor(const THttpRequestHead& request)
{
    const bool isHead = request.method == "HEAD";
    if (request.method != "GET" && !isHead)
        return response("405 Method Not Allowed", "text/plain; charset=utf-8", "Method not allowed\n", true);
    // Without its query, "/qvprint.js?v=2" still finds the built-in script.
    const QByteArray path = RequestPath(request.target);
    for (const TBuiltInFile& file : kBuiltInFiles) {
        if (path == file.path)
            return response("200 OK", file.contentType, loadResource(file.resource), !isHead,
                            file.anyOrigin ? QByteArray("Access-Control-Allow-Origin: *\r\n") : QByteArray());
    }
    const Endpoint& endpoint = endpointFor(documentFromRequestTarget(QString::fromUtf8(path)));
    if (endpoint.kind != EndpointKind::Unknown)
        return response("404 Not Found", "text/plain; charset=utf-8",
                        path + " answers over a WebSocket (ws://), not plain HTTP\n", !isHead,
                        crossOriginHeaders(request.origin));
    return response("404 Not Found", "text/plain; charset=utf-8", "Not found\n", !isHead);
}

QByteArray RequestPath(const QByteArray& target)
{
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

// *refusal is written without a null check and only on failure, so callers must pass a valid
// pointer.
std::optional<TRenderQuery> ParseRenderQuery(const QByteArray& target, QByteArray* refusal)
{
    const qsizetype mark = target.indexOf('?');
    const QUrlQuery query(mark < 0 ? QString() : QString::fromUtf8(target.mid(mark + 1)));
    TRenderQuery render;
    render.document = query.queryItemValue(QStringLiteral("document"), QUrl::FullyDecoded);
    if (!isPrintDocument(render.document)) {
        *refusal = "document must be PrintReceipt or PrintTicket";
        return std::nullopt;
    }
    if (query.hasQueryItem(QStringLiteral("dpi"))) {
        qint32 dpi = 0;
        if (!IsInteger(query.queryItemValue(QStringLiteral("dpi")), &dpi) || dpi < 1 || dpi > kMaxRenderDpi) {
            *refusal = "dpi must be a number from 1 to " + QByteArray::number(kMaxRenderDpi);
            return std::nullopt;
        }
        // Reached only for 1 to 600; without a dpi item the default of 203 stays.
        render.dpi = dpi;
    }
    return render;
}

QByteArray HttpTextResponse(const QByteArray& status, const QByteArray& text, const QByteArray& allowOrigin)
{
    return response(status, "text/plain; charset=utf-8", text + "\n", true, crossOriginHeaders(allowOrigin));
}

QByteArray HttpJsonResponse(const QByteArray& status, const QByteArray& json, const QByteArray& allowOrigin)
{
    return response(status, "application/json", json + "\n", true, crossOriginHeaders(allowOrigin));
}

QByteArray RenderResponse(const TRenderedJob& rendered, const QByteArray& allowOrigin)
{
    QStringList headerLines;
    for (const QString& line : rendered.logLines)
        headerLines << (line.size() > kMaxHeaderLogLineChars ? line.left(kMaxHeaderLogLineChars) + QChar(0x2026)
                                                             : line);
    // The lines are joined before encoding, so each line feed becomes %0A and cannot end the
    // header. The length limit holds for each line, not for their sum.
    const QByteArray headers = "X-QvPrint-Result: " + rendered.result.toLatin1() +
                               "\r\nX-QvPrint-Log: " + headerLines.join(u'\n').toUtf8().toPercentEncoding() + "\r\n" +
                               crossOriginHeaders(allowOrigin);
    // A job that printed but left no picture also takes the 422 path below.
    if (resultCodeFromText(rendered.result) == ResultCode::Printed && !rendered.png.isEmpty())
        return response("200 OK", "image/png", rendered.png, true, headers);
    // The body carries the log lines at full length, unlike the header.
    return response("422 Unprocessable Content", "text/plain; charset=utf-8",
                    rendered.logLines.join(u'\n').toUtf8() + "\n", true, headers);
}

QByteArray RenderPreflightResponse(const QByteArray& allowOrigin)
{
    // A 204 has no body, and Max-Age lets the browser reuse this permission for ten minutes before
    // it asks again.
    return response(
        "204 No Content", "text/plain; charset=utf-8", {}, false,
        crossOriginHeaders(allowOrigin) +
            "Access-Control-Allow-Methods: POST\r\nAccess-Control-Allow-Headers: Content-Type, Authorization\r\n"
            "Access-Control-Allow-Private-Network: true\r\nAccess-Control-Max-Age: 600\r\n");
}
