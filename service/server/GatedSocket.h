#pragma once

#include <QtGlobal>

#include <algorithm>

// A socket whose readers can be shown only the first bytes of what it holds: Qt's WebSocket
// reads frames for as long as bytesAvailable() says there are bytes, so a gate at a frame's
// header lets it read every frame before that one and wait there.
class ReadGate
{
public:
    virtual ~ReadGate() = default;
    // Shows readers the first bytes of the buffer as it is now; the rest, and whatever arrives
    // later, stays hidden until the gate is set again. -1 opens the gate.
    virtual void setVisibleBytes(qint64 bytes) = 0;
    virtual qint64 allBytesAvailable() const = 0;
};

template <class Socket>
class GatedSocket : public Socket, public ReadGate
{
public:
    using Socket::Socket;

    qint64 bytesAvailable() const override
    {
        const qint64 all = Socket::bytesAvailable();
        return m_hidden < 0 ? all : std::max<qint64>(0, all - m_hidden);
    }
    void setVisibleBytes(qint64 bytes) override { m_hidden = bytes < 0 ? -1 : Socket::bytesAvailable() - bytes; }
    qint64 allBytesAvailable() const override { return Socket::bytesAvailable(); }

private:
    // Counted from the buffer's end: readers take from its front.
    qint64 m_hidden = -1;
};
