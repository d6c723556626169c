/*
 * Pairs new devices and recognises known ones by their token, and supplies the two HTML pages that
 * go with it. The registry and the pairing gate work on the same folder, and open must succeed
 * before devices can be stored or found. pair takes a request through parsing, the name check, the
 * gate and the registry, and packs status, JSON body and log line into one answer; sending and
 * logging are left to the caller.
 */
#include "service/lan/LanDesk.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Building the object through QJsonDocument escapes quotes and other special characters in the
// message.
QByteArray errorJson(const QString& message)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("error"), message}}).toJson(QJsonDocument::Compact);
}

// A resource that cannot be opened gives an empty array, so the page comes out empty.
QByteArray resource(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The length counts UTF-16 units, so an emoji outside the basic plane takes two. Control
// characters would break log lines and the tab-separated device list; format characters can be
// invisible or reverse the text shown around them.
bool usableName(const QString& name)
{
    if (name.isEmpty() || name.size() > LanDesk::kMaxDeviceNameChars)
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    return true;
}
}   // namespace

LanDesk::LanDesk(const QString& folder) : m_folder(folder), m_gate(folder)
{}

bool LanDesk::open(QString* error)
{
    if (m_registry.open(m_folder + QStringLiteral("/devices.sqlite")))
        return true;
    *error = m_registry.errorString();
    return false;
}

// Each return before the gate leaves the status at PairAnswer's default. The token appears in the
// JSON of a successful answer and in no log line.
LanDesk::PairAnswer LanDesk::pair(const QByteArray& body, const QString& peer, const QDateTime& now)
{
    PairAnswer answer;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // Asking a document that is no object gives an empty one, so the lookups below are valid
    // before the check. A code sent as a JSON number is refused, since a number cannot keep
    // leading zeros.
    const QJsonObject object = document.object();
    const QString code = object.value(QStringLiteral("code")).toString();
    const QString name = object.value(QStringLiteral("name")).toString().trimmed();
    if (!document.isObject() || !object.value(QStringLiteral("code")).isString()) {
        answer.json = errorJson(QStringLiteral("send {\"code\":\"123456\",\"name\":\"this device\"}"));
        answer.logLine = QStringLiteral("%1: pairing request without a code refused").arg(peer);
        return answer;
    }
    // Stands before the gate, so a bad name neither counts as a wrong code nor uses up a right
    // one.
    if (!usableName(name)) {
        answer.json = errorJson(
            QStringLiteral("name must be 1 to %1 characters without control characters").arg(kMaxDeviceNameChars));
        answer.logLine = QStringLiteral("%1: pairing request without a usable device name refused").arg(peer);
        return answer;
    }
    const PairingGate::Answer verdict = m_gate.check(code, now);
    switch (verdict.verdict) {
    case PairingGate::Verdict::Locked:
        answer.status = 429;
        answer.json = errorJson(verdict.message);
        answer.logLine = QStringLiteral("%1: pairing refused: %2").arg(peer, verdict.message);
        return answer;
    case PairingGate::Verdict::Wrong:
        answer.status = 403;
        answer.json = errorJson(verdict.message);
        // lockedNow picks the log line for the attempt that set off the lock; other wrong codes
        // log the gate's own message.
        answer.logLine = verdict.lockedNow
                             ? QStringLiteral("%1: %2 wrong pairing codes within %3 s; pairing is locked for %4 s")
                                   .arg(peer)
                                   .arg(kPairingWrongCodes)
                                   .arg(kPairingWindowSeconds)
                                   .arg(kPairingLockSeconds)
                             : QStringLiteral("%1: pairing refused: %2").arg(peer, verdict.message);
        return answer;
    case PairingGate::Verdict::Right:
        break;
    }
    const std::optional<QString> token = m_registry.add(name, peer, now);
    if (!token) {
        answer.status = 500;
        answer.json =
            errorJson(QStringLiteral("the device could not be stored; make a new pairing code and try again"));
        answer.logLine = QStringLiteral("%1: device \"%2\" not paired: devices.sqlite could not be written: %3")
                             .arg(peer, name, m_registry.errorString());
        // The code is used up although nothing was stored, in keeping with the answer that asks
        // for a new one.
        m_gate.consume();
        return answer;
    }
    m_gate.consume();
    answer.status = 200;
    answer.json = QJsonDocument(QJsonObject{{QStringLiteral("token"), *token}, {QStringLiteral("device"), name}})
                      .toJson(QJsonDocument::Compact);
    answer.logLine = QStringLiteral("%1: device \"%2\" paired").arg(peer, name);
    return answer;
}

// Returns the device as read before noteUse, so lastUse and lastAddress still describe the
// previous use. If that was at 12:00:00, a request from the same peer at 12:00:59 writes nothing
// and one at 12:01:00 does; a new peer address is written at once.
std::optional<TDevice> LanDesk::deviceForToken(QStringView token, const QString& peer, const QDateTime& now)
{
    std::optional<TDevice> device = m_registry.byToken(token);
    // Each use need not cost a synchronous write: a minute is close enough for "last used".
    if (device && (device->lastAddress != peer || device->lastUse.secsTo(now) >= 60))
        m_registry.noteUse(device->id, peer, now);
    return device;
}

// The fingerprint goes into the HTML unescaped, which suits hexadecimal pairs and colons; pass no
// other kind of text.
QByteArray LanTrustPage(const QString& fingerprint)
{
    QByteArray page = resource(":/qvprint/lan/trust.html");
    page.replace("{{FINGERPRINT}}", fingerprint.toLatin1());
    return page;
}

QByteArray LanPairPage()
{
    return resource(":/qvprint/lan/pair.html");
}
