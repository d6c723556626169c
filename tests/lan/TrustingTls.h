#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>

// The device's side: trusts the service's certificate and nothing else, and checks that it
// names the address it connects to.
inline QSslConfiguration trusting(const QSslCertificate& certificate)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({certificate});
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return tls;
}
