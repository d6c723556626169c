#include "service/server/HttpPages.h"

#include "service/server/TServiceHost.h"

#include <QFile>
#include <QList>

namespace {
struct TBuiltInFile
{
    const char* path;
    const char* resource;
    const char* contentType;
};

// Files served from the binary.
constexpr TBuiltInFile kBuiltInFiles[] = {
    {"/", ":/qvprint/web/index.html", "text/html; charset=utf-8"},
    {"/index.html", ":/qvprint/web/index.html", "text/html; charset=utf-8"},
    {"/qvprint.js", ":/qvprint/web/qvprint.js", "text/javascript; charset=utf-8"},
};

QByteArray loadResource(const char* resource)
{
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray body = file.readAll();
    body.replace("{{SOFTWARE}}", TServiceHost::SoftwareName().toUtf8());
    body.replace("{{VERSION}}", TServiceHost::VersionText().toUtf8());
    return body;
}

QByteArray response(const QByteArray& status, const QByteArray& contentType, const QByteArray& body, bool withBody)
{
    QByteArray out = "HTTP/1.1 " + status + "\r\n";
    out += "Content-Type: " + contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n";
    if (withBody)
        out += body;
    return out;
}
}   // namespace

THttpRequestHead ParseHttpRequestHead(const QByteArray& head)
{
    THttpRequestHead request;
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty())
        return request;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() >= 2) {
        request.method = requestLine.at(0);
        request.target = requestLine.at(1);
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        if (line.left(colon).trimmed().toLower() == "upgrade" && line.mid(colon + 1).toLower().contains("websocket"))
            request.isWebSocketUpgrade = true;
    }
    return request;
}

QByteArray HttpResponseFor(const THttpRequestHead& request)
{
    const bool isHead = request.method == "HEAD";
    if (request.method != "GET" && !isHead)
        return response("405 Method Not Allowed", "text/plain; charset=utf-8", "Method not allowed\n", true);
    QByteArray path = request.target;
    if (const qsizetype query = path.indexOf('?'); query >= 0)
        path.truncate(query);
    for (const TBuiltInFile& file : kBuiltInFiles) {
        if (path == file.path)
            return response("200 OK", file.contentType, loadResource(file.resource), !isHead);
    }
    return response("404 Not Found", "text/plain; charset=utf-8", "Not found\n", !isHead);
}
