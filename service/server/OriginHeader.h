#pragma once

#include <QByteArray>
#include <QString>

// The one reading of an Origin header, for the WebSocket handshake and plain HTTP alike: the
// bytes as UTF-8 (browsers send ASCII, a host in another script in its ASCII form), trimmed,
// and as NormalizedOrigin writes an origin when it is one ("https://bücher.example" becomes
// "https://xn--bcher-kva.example", as a browser would send it). A value that is no origin
// ("null", a path, bytes that are not UTF-8) is kept as read: it matches no listed origin and
// is judged as an unknown site. Empty only for a header that is missing or blank.
QString DecodeOriginHeader(const QByteArray& value);
