#pragma once

#include <QHostAddress>
#include <QString>

// The peer address as logs and job records show it: an IPv4 peer (also when a dual-stack
// socket reports it as ::ffff:a.b.c.d) in dotted form, the IPv6 loopback as "localhost",
// any other IPv6 address in Qt's text form.
QString PeerAddressText(const QHostAddress& address);

// Jobs are taken only from the two loopback texts; every other peer is refused silently.
bool IsAcceptedPeer(const QString& peerText);
