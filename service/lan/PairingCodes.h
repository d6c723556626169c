#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A pairing code: six digits, for one device, until expires. It is made by QvPrint --pair (or
// the window) into a file of the configuration folder, readable by the owner only, which the
// running service reads at each pairing request: so one running service and any number of
// --pair calls agree without talking to each other.
struct TPairingCode
{
    QString code;
    QDateTime expires;
};

inline constexpr int kPairingCodeSeconds = 5 * 60;
// This many wrong codes within kPairingWindowSeconds lock pairing for kPairingLockSeconds.
inline constexpr int kPairingWrongCodes = 5;
inline constexpr int kPairingWindowSeconds = 60;
inline constexpr int kPairingLockSeconds = 60;

QString PairingCodePath(const QString& folder);
// A new code valid from now, in place of any earlier one; nothing and the reason in *error.
std::optional<TPairingCode> MakePairingCode(const QString& folder, const QDateTime& now, QString* error);
// The open code of folder; nothing when there is none or it has expired.
std::optional<TPairingCode> OpenPairingCode(const QString& folder, const QDateTime& now);

// The running service's side: checks the codes devices send and locks pairing after too many
// wrong ones.
class PairingGate
{
public:
    explicit PairingGate(QString folder) : m_folder(std::move(folder)) {}

    enum class Verdict { Right, Wrong, Locked };
    struct Answer
    {
        Verdict verdict = Verdict::Wrong;
        QString message;          // for the device: what went wrong
        bool lockedNow = false;   // this wrong code locked pairing
    };
    // A Right code stays open until consume().
    Answer check(const QString& code, const QDateTime& now);
    // The code served its device.
    void consume();

private:
    QString m_folder;
    QList<QDateTime> m_wrong;   // wrong codes of the last kPairingWindowSeconds
    QDateTime m_lockedUntil;
};
