#pragma once

#include <QString>
#include <QtGlobal>

// What one peer may cost the service, apart from the settings of [Limits] in config.ini.
namespace ConnectionLimits {
// Frames and messages of peers that may not print: their documents are a few words long.
inline constexpr qint64 kInformationMessageBytes = 4096;
// Data queued for a peer that does not read it (replies, answers to its pings): a reader
// is never this far behind, so the peer is closed.
inline constexpr qint64 kMaxUnsentBytes = 1024 * 1024;
// A peer from another host that has not finished its request and handshake by then is dropped.
inline constexpr int kRemoteHandshakeTimeoutMs = 5000;
// Accepting rests this long after the system refused a new descriptor.
inline constexpr int kAcceptPauseMs = 250;
}   // namespace ConnectionLimits

// Raises the soft limit of open files to the hard limit, so a burst of connections meets the
// service's own limits long before the system's. Answers the soft limit now in force, or
// -1 when it cannot be read.
qint64 RaiseOpenFileLimit();

class QTcpSocket;

// A peer has ms from now to send its request and, for an upgrade, to finish its handshake;
// past that it is dropped, unless endRequestDeadline was called for the socket meanwhile.
void startRequestDeadline(QTcpSocket* socket, int ms);
// The request has been read whole or handed on: time no longer drops the socket.
void endRequestDeadline(QTcpSocket* socket);
