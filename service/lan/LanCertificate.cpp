/*
 * Supplies the certificate and key of a TLS listener: the configured pair, or a self-signed one
 * kept in a folder. LoadLanIdentity leads: it loads the stored pair, asks RenewalReason whether it
 * still serves the given names, and if not has MakeSelfSignedCertificate build a new one, writes
 * both files and reads them back. Names from the certificate and names from the machine are
 * brought to one spelling before they are compared, so that a difference in form does not cause a
 * renewal.
 */
#include "service/lan/LanCertificate.h"

#include "service/core/ServiceConfig.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSet>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The free function is part of the type, so these unique_ptrs store no deleter pointer and release
// OpenSSL objects on every return path.
template <typename T, void (*Free)(T*)>
struct Freer
{
    void operator()(T* p) const { Free(p); }
};
using PKey = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Freer<X509, X509_free>>;
using Ext = std::unique_ptr<X509_EXTENSION, Freer<X509_EXTENSION, X509_EXTENSION_free>>;
using Bn = std::unique_ptr<BIGNUM, Freer<BIGNUM, BN_free>>;
// BIO_free returns an int and so does not fit Freer's void signature; this wrapper drops the
// result.
void freeBio(BIO* bio)
{
    BIO_free(bio);
}
using Bio = std::unique_ptr<BIO, Freer<BIO, freeBio>>;

// The pointer leads into the BIO's own buffer. QByteArray copies it, so the result outlives the
// BIO.
QByteArray bioBytes(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, qsizetype(size));
}

// Takes value in OpenSSL's configuration syntax. The certificate is both issuer and subject in the
// context because it signs itself; its public key must already be set, since the value "hash" is
// computed from it. X509_add_ext stores a copy, so the extension is still freed here.
bool addExtension(X509* cert, int nid, const QByteArray& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    const Ext extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value.constData()));
    return extension && X509_add_ext(cert, extension.get(), -1) == 1;
}

QString addressText(const QHostAddress& address)
{
    // IPv4 reached over a dual-stack socket comes as ::ffff:a.b.c.d; names carry the plain form.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

// Only the subject alternative names count, not the common name. Host names are lower-cased
// because DNS ignores case, and addresses are parsed and printed again so that two spellings of
// one IPv6 address compare equal.
QSet<QString> certificateNames(const QSslCertificate& certificate)
{
    QSet<QString> names;
    const auto alternatives = certificate.subjectAlternativeNames();
    for (auto it = alternatives.cbegin(); it != alternatives.cend(); ++it) {
        if (it.key() == QSsl::DnsEntry)
            names.insert(it.value().toLower());
        else if (it.key() == QSsl::IpAddressEntry)
            names.insert(addressText(QHostAddress(it.value())));
    }
    return names;
}

// Must normalize exactly as certificateNames does, or RenewalReason would find a name missing on
// each start and replace the certificate.
QSet<QString> wantedNames(const TCertificateNames& names)
{
    QSet<QString> wanted;
    for (const QString& name : names.dnsNames)
        wanted.insert(name.toLower());
    for (const QHostAddress& address : names.addresses)
        wanted.insert(addressText(address));
    return wanted;
}
}   // namespace

// A host called desk gives desk and desk.local; one already called desk.local gives just that. The
// first name later becomes the certificate's common name.
TCertificateNames CurrentMachineNames()
{
    TCertificateNames names;
    const QString host = QHostInfo::localHostName().trimmed();
    if (!host.isEmpty()) {
        names.dnsNames << host;
        if (!host.endsWith(QLatin1String(".local"), Qt::CaseInsensitive))
            names.dnsNames << host + QStringLiteral(".local");
    }
    // One address can appear on several interfaces, and an IPv4-mapped form has the same text as
    // the plain one; each text is taken once, in the order first seen.
    QSet<QString> seen;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        // Link-local and scoped addresses mean something only together with an interface. Loopback
        // addresses pass this test and are named in the certificate.
        if (address.isLinkLocal() || !address.scopeId().isEmpty())
            continue;
        const QString text = addressText(address);
        if (seen.contains(text))
            continue;
        seen.insert(text);
        names.addresses << QHostAddress(text);
    }
    return names;
}

// Everything the signature covers is set before X509_sign: a later change would make it invalid.
// The two PEM results are assigned only after the last step that can fail, so on false they are
// untouched and *error holds the reason.
bool MakeSelfSignedCertificate(const TCertificateNames& names, int days, QByteArray* certificatePem, QByteArray* keyPem,
                               QString* error)
{
    const PKey key(EVP_EC_gen("P-256"));
    const Cert cert(X509_new());
    if (!key || !cert) {
        *error = QStringLiteral("libcrypto could not make an ECDSA P-256 key");
        return false;
    }
    // The version field counts from zero, so 2 means X.509 version 3, the one that allows
    // extensions.
    X509_set_version(cert.get(), 2);
    const Bn serial(BN_new());
    // At most 127 random bits fit in 16 bytes with the sign bit clear, so the serial stays
    // positive and below X.509's limit of 20 bytes.
    if (!serial || BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
        !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get()))) {
        *error = QStringLiteral("libcrypto could not make a serial number");
        return false;
    }
    // An hour back: a device whose clock is a little behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    // Counted from now, not from the start an hour back: 825 days are 71,280,000 seconds. The long
    // operands keep the product out of int arithmetic.
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), long(days) * 86400L);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* subject = X509_get_subject_name(cert.get());
    const QByteArray commonName =
        (names.dnsNames.isEmpty() ? QStringLiteral("QvPrint") : names.dnsNames.first()).toUtf8();
    X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("QvPrint"), -1, -1,
                               0);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.constData()), -1, -1, 0);
    // Issuer equal to subject marks the certificate as self-signed, so the subject has to be
    // complete by now.
    X509_set_issuer_name(cert.get(), subject);

    QStringList alternatives;
    for (const QString& name : names.dnsNames)
        alternatives << QStringLiteral("DNS:") + name;
    for (const QHostAddress& address : names.addresses)
        alternatives << QStringLiteral("IP:") + addressText(address);
    // Phones take a certificate the owner installs only as an authority of its own. Its name
    // constraints keep such an authority from vouching for any other name, should its key
    // ever leave this machine.
    QStringList permitted;
    for (const QString& name : names.dnsNames)
        permitted << QStringLiteral("permitted;DNS:") + name;
    for (const QHostAddress& address : names.addresses) {
        // A name constraint carries a mask as long as its address, 4 bytes for IPv4 and 16 for
        // IPv6. With all bits set it permits that single address. The family is judged after
        // addressText, so a mapped IPv4 address gets the short mask.
        const bool v4 = QHostAddress(addressText(address)).protocol() == QAbstractSocket::IPv4Protocol;
        permitted << QStringLiteral("permitted;IP:%1/%2")
                         .arg(addressText(address), v4 ? QStringLiteral("255.255.255.255")
                                                       : QStringLiteral("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"));
    }
    // Clients match the alternative names, so a certificate without any is refused here. pathlen:0
    // allows no further authority below this one; digitalSignature serves the TLS handshake and
    // keyCertSign belongs to the authority role.
    if (alternatives.isEmpty() || !addExtension(cert.get(), NID_subject_alt_name, alternatives.join(u',').toUtf8()) ||
        !addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0") ||
        !addExtension(cert.get(), NID_name_constraints, ("critical," + permitted.join(u',')).toUtf8()) ||
        !addExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") ||
        !addExtension(cert.get(), NID_ext_key_usage, "serverAuth") ||
        !addExtension(cert.get(), NID_subject_key_identifier, "hash")) {
        *error = QStringLiteral("libcrypto refused the certificate's names (%1)").arg(alternatives.join(u','));
        return false;
    }
    // X509_sign returns the length of the signature, not 1, so success is any positive value.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0) {
        *error = QStringLiteral("libcrypto could not sign the certificate");
        return false;
    }
    // The key is written without a cipher, because LoadLanIdentity reads it back without a
    // passphrase. Its protection is the file mode that WriteFileAtomically sets.
    const Bio certBio(BIO_new(BIO_s_mem()));
    const Bio keyBio(BIO_new(BIO_s_mem()));
    if (!certBio || !keyBio || PEM_write_bio_X509(certBio.get(), cert.get()) != 1 ||
        PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        *error = QStringLiteral("libcrypto could not write the certificate");
        return false;
    }
    *certificatePem = bioBytes(certBio.get());
    *keyPem = bioBytes(keyBio.get());
    return true;
}

// Checks run from the cheapest to the name comparison and the first hit is the answer. With 825
// days of life and 30 days of margin, a certificate is replaced from about day 795 on.
QString RenewalReason(const QSslCertificate& certificate, const TCertificateNames& names, const QDateTime& now)
{
    if (certificate.isNull())
        return QStringLiteral("there is none yet");
    if (certificate.expiryDate() <= now.addDays(kRenewDaysBefore))
        return QStringLiteral("it ends on %1").arg(certificate.expiryDate().toString(Qt::ISODate));
    // Happens when the clock was set back after the certificate was made; devices would refuse it
    // until its start.
    if (certificate.effectiveDate() > now)
        return QStringLiteral("it starts only on %1").arg(certificate.effectiveDate().toString(Qt::ISODate));
    // An address that went away leaves the certificate as it is: a new one would have to be
    // trusted again on every device.
    QStringList missing;
    const QSet<QString> has = certificateNames(certificate);
    for (const QString& name : wantedNames(names))
        if (!has.contains(name))
            missing << name;
    if (!missing.isEmpty()) {
        // QSet has no fixed order; sorting keeps the message the same from run to run.
        missing.sort();
        return QStringLiteral("it does not name %1").arg(missing.join(QStringLiteral(", ")));
    }
    return {};
}

// 32 bytes give 64 digits and 31 colons, 95 characters in all.
QString TLanIdentity::fingerprint() const
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

QString SelfSignedCertificatePath(const QString& folder)
{
    return folder + QStringLiteral("/lan-certificate.pem");
}

QString SelfSignedKeyPath(const QString& folder)
{
    return folder + QStringLiteral("/lan-key.pem");
}

// The temporary file lies beside the target because rename replaces a file atomically only within
// one file system. Readers see the old content or the new, not a half-written file, and a failure
// before the rename leaves the target as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, bool privateFile, QString* error)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new";
    // O_TRUNC discards what an interrupted run may have left under the temporary name.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, privateFile ? 0600 : 0644);
    if (fd < 0) {
        *error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // An older file of that name may have had wider rights: open() keeps them.
    bool ok = ::fchmod(fd, privateFile ? 0600 : 0644) == 0;
    // write may take only part: if 600 of 1000 bytes went out, the next round offers the last 400.
    // A signal just repeats the call; zero bytes written counts as failure, so the loop cannot
    // spin.
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        done += written > 0 ? written : 0;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // empty or partial file.
    ok = ok && ::fsync(fd) == 0;
    const int savedErrno = errno;
    // close stands left of the && so that the descriptor is released even after an earlier
    // failure.
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temporary.constData(), target.constData()) == 0;
    if (!ok) {
        *error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno ? errno : savedErrno)));
        ::unlink(temporary.constData());
    }
    return ok;
}

std::optional<TLanIdentity> LoadLanIdentity(const TLanSettings& settings, const QString& folder,
                                            const TCertificateNames& names, const QDateTime& now, QStringList* notes,
                                            QString* error)
{
    // Fills *identity only once both files have been read and parsed, so a failed load leaves it
    // unchanged.
    const auto load = [](const QString& certPath, const QString& keyPath, TLanIdentity* identity, QString* why) {
        QFile certFile(certPath);
        QFile keyFile(keyPath);
        if (!certFile.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("%1: %2").arg(certPath, certFile.errorString());
            return false;
        }
        if (!keyFile.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("%1: %2").arg(keyPath, keyFile.errorString());
            return false;
        }
        const QList<QSslCertificate> chain = QSslCertificate::fromData(certFile.readAll(), QSsl::Pem);
        const QByteArray keyBytes = keyFile.readAll();
        // QSslKey has to be told the algorithm, so EC is tried first and then RSA. No passphrase
        // is given, hence an encrypted key ends up null as well.
        QSslKey key(keyBytes, QSsl::Ec, QSsl::Pem);
        if (key.isNull())
            key = QSslKey(keyBytes, QSsl::Rsa, QSsl::Pem);
        if (chain.isEmpty()) {
            *why = QStringLiteral("%1 holds no PEM certificate").arg(certPath);
            return false;
        }
        if (key.isNull()) {
            *why = QStringLiteral("%1 holds no unencrypted PEM key (EC or RSA)").arg(keyPath);
            return false;
        }
        // PEM chain files put the server's own certificate first; the others in the file are not
        // kept in the identity.
        identity->certificate = chain.first();
        identity->key = key;
        identity->certificatePath = certPath;
        return true;
    };

    TLanIdentity identity;
    // A configured pair is used or reported, not replaced: failing to load it is an error without
    // falling back to the self-signed one, and an expired certificate is still returned, with a
    // note.
    if (!settings.certFile.isEmpty()) {
        identity.selfSigned = false;
        if (!load(settings.certFile, settings.keyFile, &identity, error))
            return std::nullopt;
        if (identity.certificate.expiryDate() <= now)
            notes->append(QStringLiteral("the certificate of [Network] CertFile %1 ended on %2: devices will refuse it")
                              .arg(settings.certFile, identity.certificate.expiryDate().toString(Qt::ISODate)));
        return identity;
    }

    const QString certPath = SelfSignedCertificatePath(folder);
    const QString keyPath = SelfSignedKeyPath(folder);
    QString loadProblem;
    QString reason;
    // From here an empty reason means the stored pair serves; any other text leads to a new pair
    // and ends up in the note. An unreadable or damaged pair is therefore replaced instead of
    // stopping the listener.
    if (!QFile::exists(certPath))
        reason = QStringLiteral("there is none yet");
    else if (!load(certPath, keyPath, &identity, &loadProblem))
        reason = loadProblem;
    else
        reason = RenewalReason(identity.certificate, names, now);
    if (reason.isEmpty())
        return identity;

    QByteArray certPem;
    QByteArray keyPem;
    if (!MakeSelfSignedCertificate(names, kSelfSignedDays, &certPem, &keyPem, error))
        return std::nullopt;
    // The key first: a certificate never stands beside a key it does not belong to for long.
    if (!WriteFileAtomically(keyPath, keyPem, true, error) || !WriteFileAtomically(certPath, certPem, false, error))
        return std::nullopt;
    // Drops the outdated pair that may have been loaded above. Reading the new files back proves
    // that they are usable and fills in the path.
    identity = TLanIdentity();
    if (!load(certPath, keyPath, &identity, error))
        return std::nullopt;
    notes->append(QStringLiteral("a new self-signed certificate was made (%1), valid until %2: %3")
                      .arg(reason, identity.certificate.expiryDate().toString(Qt::ISODate), certPath));
    return identity;
}
