/*
 * Keeps one six-digit pairing code in a small JSON file of the configuration folder and judges the
 * codes devices send against it. MakePairingCode writes the file, and PairingGate::check reads it
 * again through OpenPairingCode, so a code made by another process counts at once. The wrong tries
 * and the lock live in the gate's memory only, so a new gate starts without them.
 */
#include "service/lan/PairingCodes.h"

#include "service/lan/LanCertificate.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {
// Compares without an early exit, so that the time taken says nothing of how many digits matched.
bool sameText(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    char16_t difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= char16_t(a.at(i).unicode() ^ b.at(i).unicode());
    return difference == 0;
}
}   // namespace

QString PairingCodePath(const QString& folder)
{
    return folder + QStringLiteral("/pairing-code.json");
}

std::optional<TPairingCode> MakePairingCode(const QString& folder, const QDateTime& now, QString* error)
{
    TPairingCode code;
    // Padded with zeros: a draw of 42 becomes "000042", as OpenPairingCode refuses any length but
    // six.
    code.code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    code.expires = now.toUTC().addSecs(kPairingCodeSeconds);
    const QJsonObject object{{QStringLiteral("code"), code.code},
                             {QStringLiteral("expires"), code.expires.toString(Qt::ISODateWithMs)}};
    if (!WriteFileAtomically(PairingCodePath(folder), QJsonDocument(object).toJson(QJsonDocument::Compact), true,
                             error))
        return std::nullopt;
    return code;
}

std::optional<TPairingCode> OpenPairingCode(const QString& folder, const QDateTime& now)
{
    QFile file(PairingCodePath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty or damaged file gives an empty object, whose empty code fails the length test
    // below.
    const QJsonObject object = QJsonDocument::fromJson(file.read(4096)).object();
    TPairingCode code;
    code.code = object.value(QStringLiteral("code")).toString();
    code.expires = QDateTime::fromString(object.value(QStringLiteral("expires")).toString(), Qt::ISODateWithMs);
    if (code.code.size() != 6 || !code.expires.isValid() || code.expires <= now)
        return std::nullopt;
    return code;
}

PairingGate::Answer PairingGate::check(const QString& code, const QDateTime& now)
{
    Answer answer;
    // During the lock even the right code is refused, and a try is not recorded, so it cannot
    // prolong the lock.
    if (m_lockedUntil.isValid() && now < m_lockedUntil) {
        answer.verdict = Verdict::Locked;
        answer.message = QStringLiteral("pairing is locked for %1 s after %2 wrong codes")
                             .arg(qMax<qint64>(1, now.secsTo(m_lockedUntil)))
                             .arg(kPairingWrongCodes);
        return answer;
    }
    const std::optional<TPairingCode> open = OpenPairingCode(m_folder, now);
    if (open && sameText(open->code, code)) {
        answer.verdict = Verdict::Right;
        return answer;
    }
    // Oldest first: a try made exactly 60 s ago is dropped.
    while (!m_wrong.isEmpty() && m_wrong.first().secsTo(now) >= kPairingWindowSeconds)
        m_wrong.removeFirst();
    // A try while no code is open counts as wrong too.
    m_wrong << now;
    answer.message = open ? QStringLiteral("wrong pairing code")
                          : QStringLiteral("no pairing code is open: make one on the print machine (Pair a device, "
                                           "or QvPrint --pair) and use it within 5 minutes");
    // The fifth wrong try still gets the verdict Wrong, with lockedNow set; Locked starts with the
    // next one.
    if (m_wrong.size() >= kPairingWrongCodes) {
        m_wrong.clear();
        m_lockedUntil = now.addSecs(kPairingLockSeconds);
        answer.lockedNow = true;
    }
    return answer;
}

void PairingGate::consume()
{
    QFile::remove(PairingCodePath(m_folder));
}
