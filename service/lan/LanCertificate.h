#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

#include <optional>

struct TLanSettings;

// The names a device may reach this machine by: its host name, HOSTNAME.local and its current
// addresses (link-local IPv6 addresses left out: they need an interface to be named).
struct TCertificateNames
{
    QStringList dnsNames;
    QList<QHostAddress> addresses;
};
TCertificateNames CurrentMachineNames();

// A self-signed certificate stays this long, and is made again this long before it ends.
inline constexpr int kSelfSignedDays = 825;
inline constexpr int kRenewDaysBefore = 30;

// A new ECDSA P-256 key and a self-signed certificate for names, valid from an hour before now
// for days; PEM texts in *certificatePem and *keyPem. False with the reason in *error.
bool MakeSelfSignedCertificate(const TCertificateNames& names, int days, QByteArray* certificatePem, QByteArray* keyPem,
                               QString* error);

// Why a stored self-signed certificate has to be made again at now (empty when it serves):
// it ends within kRenewDaysBefore days, or a current name or address is not among its own.
QString RenewalReason(const QSslCertificate& certificate, const TCertificateNames& names, const QDateTime& now);

// The listener's certificate and key, and where they came from.
struct TLanIdentity
{
    QSslCertificate certificate;
    QSslKey key;
    QString certificatePath;
    bool selfSigned = true;
    // SHA-256 of the certificate, upper-case hexadecimal pairs joined by colons.
    QString fingerprint() const;
};

// File names of the self-signed certificate and its key in the configuration folder.
QString SelfSignedCertificatePath(const QString& folder);
QString SelfSignedKeyPath(const QString& folder);

// The owner's CertFile/KeyFile when set; else the self-signed pair of folder, made (key file
// mode 0600) when missing, unreadable or due (RenewalReason). What was done goes to *notes, one
// line each; nothing and the reason in *error when no usable certificate can be had.
std::optional<TLanIdentity> LoadLanIdentity(const TLanSettings& settings, const QString& folder,
                                            const TCertificateNames& names, const QDateTime& now, QStringList* notes,
                                            QString* error);

// Writes bytes to path through a temporary file renamed over it, readable by the owner only
// when privateFile; false with the reason in *error.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, bool privateFile, QString* error);
