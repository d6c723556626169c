/*
 * Writes peer addresses as text and recognises two spellings of this machine.
 */
#include "service/server/PeerAddress.h"

QString PeerAddressText(const QHostAddress& address)
{
    bool isIPv4 = false;
    // An IPv4 address mapped into IPv6 comes out as plain IPv4.
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    if (isIPv4)
        return QHostAddress(ipv4).toString();
    if (address.isEqual(QHostAddress(QHostAddress::LocalHostIPv6), QHostAddress::StrictConversion))
        return QStringLiteral("localhost");
    return address.toString();
}

bool IsAcceptedPeer(const QString& peerText)
{
    return peerText == u"localhost" || peerText == u"127.0.0.1";
}
