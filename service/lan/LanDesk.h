#pragma once

#include "service/lan/DeviceRegistry.h"
#include "service/lan/PairingCodes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The pairing and token side of the listener for other devices, without sockets: what POST
// /pair answers, which device a token belongs to, and the pages a device reads before pairing.
class LanDesk
{
public:
    // folder: the configuration folder (devices.sqlite, the pairing code).
    explicit LanDesk(const QString& folder);

    bool open(QString* error);

    struct PairAnswer
    {
        int status = 400;
        QByteArray json;   // {"token":…,"device":…} or {"error":…}
        QString logLine;   // without time stamp; never holds a code or a token
    };
    // The body of POST /pair: {"code":"123456","name":"Tablet 2"}.
    PairAnswer pair(const QByteArray& body, const QString& peer, const QDateTime& now);

    // The device of a token, its use from peer noted; nothing for a wrong or revoked token.
    std::optional<TDevice> deviceForToken(QStringView token, const QString& peer, const QDateTime& now);
    DeviceRegistry& registry() { return m_registry; }

    static constexpr qsizetype kMaxDeviceNameChars = 64;
    static constexpr qsizetype kMaxPairBodyBytes = 4096;

private:
    QString m_folder;
    DeviceRegistry m_registry;
    PairingGate m_gate;
};

// The page of https://HOST:PORT/: how to trust the certificate, with its fingerprint.
QByteArray LanTrustPage(const QString& fingerprint);
// The page of GET /pair.
QByteArray LanPairPage();
