#pragma once

#include <QByteArray>
#include <QString>

// Plain HTTP on the service's port: a WebSocket upgrade goes to the WebSocket server; GET /
// answers the built-in test page and GET /qvprint.js the client script; anything else 404.
struct THttpRequestHead
{
    QByteArray method;
    QByteArray target;
    bool isWebSocketUpgrade = false;
};

// head: the request line and header lines, without the blank line that ends them.
THttpRequestHead ParseHttpRequestHead(const QByteArray& head);

// The complete response (status line, headers, body) for a request that asks for no upgrade.
QByteArray HttpResponseFor(const THttpRequestHead& request);
