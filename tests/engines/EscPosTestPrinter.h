#pragma once

// A small ESC/POS printer of our own for the tests: it reads a job's bytes, refuses anything
// that is not a well-formed command of the set QvPrint sends, and turns the raster back into
// an image. TEscPosTestPrinter listens on a loopback TCP port as a networked printer does on
// 9100; each connection is one job.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <memory>
#include <vector>

namespace escpostest {

struct TDecodedJob
{
    QString error;          // empty when every command was well-formed
    QStringList commands;   // "reset", "unit 203", "raster 72x256", "feed 120", "cut partial", "drawer 0 25 250"
    QImage image;           // the dots printed and fed over, Format_Mono with index 1 black
    int rasterBands = 0;
    int maxBandRows = 0;
    int zeroRows = 0;   // raster rows without a dot
};

// Decodes a job for a head of dpi dots per inch (GS P sets the unit feeds count in).
inline TDecodedJob decodeEscPos(const QByteArray& bytes, int dpi)
{
    TDecodedJob job;
    std::vector<QByteArray> rows;   // one per dot row, bytesPerRow wide (feeds give empty rows)
    int unitPerInch = dpi;
    int widthBytes = 0;
    qsizetype at = 0;
    const auto need = [&](qsizetype count) {
        if (at + count > bytes.size()) {
            job.error = QStringLiteral("command at %1 cut short").arg(at);
            return false;
        }
        return true;
    };
    const auto byteAt = [&](qsizetype i) { return int(uchar(bytes.at(i))); };
    while (at < bytes.size() && job.error.isEmpty()) {
        const int first = byteAt(at);
        if (!need(2))
            break;
        const int second = byteAt(at + 1);
        if (first == 0x1b && second == '@') {
            job.commands << QStringLiteral("reset");
            at += 2;
        } else if (first == 0x1b && second == 'J') {
            if (!need(3))
                break;
            const int dots = byteAt(at + 2) * dpi;
            if (dots % unitPerInch != 0) {
                job.error = QStringLiteral("feed at %1 is not a whole number of dots").arg(at);
                break;
            }
            job.commands << QStringLiteral("feed %1").arg(dots / unitPerInch);
            rows.resize(rows.size() + size_t(dots / unitPerInch));
            at += 3;
        } else if (first == 0x1d && second == 'P') {
            if (!need(4))
                break;
            if (byteAt(at + 3) == 0) {
                job.error = QStringLiteral("GS P at %1 without a vertical unit").arg(at);
                break;
            }
            unitPerInch = byteAt(at + 3);
            job.commands << QStringLiteral("unit %1").arg(unitPerInch);
            at += 4;
        } else if (first == 0x1d && second == 'v') {
            if (!need(8))
                break;
            if (byteAt(at + 2) != '0' || byteAt(at + 3) != 0) {
                job.error = QStringLiteral("GS v at %1 is not GS v 0 in normal mode").arg(at);
                break;
            }
            const int rowBytes = byteAt(at + 4) + 256 * byteAt(at + 5);
            const int rowCount = byteAt(at + 6) + 256 * byteAt(at + 7);
            if (rowBytes == 0 || rowCount == 0) {
                job.error = QStringLiteral("empty raster at %1").arg(at);
                break;
            }
            at += 8;
            if (!need(qsizetype(rowBytes) * rowCount))
                break;
            for (int r = 0; r < rowCount; ++r) {
                const QByteArray row = bytes.mid(at + qsizetype(r) * rowBytes, rowBytes);
                if (row.count('\0') == row.size())
                    ++job.zeroRows;
                rows.push_back(row);
            }
            at += qsizetype(rowBytes) * rowCount;
            widthBytes = std::max(widthBytes, rowBytes);
            ++job.rasterBands;
            job.maxBandRows = std::max(job.maxBandRows, rowCount);
            job.commands << QStringLiteral("raster %1x%2").arg(rowBytes).arg(rowCount);
        } else if (first == 0x1d && second == 'V') {
            if (!need(3))
                break;
            const int mode = byteAt(at + 2);
            if (mode == 0 || mode == '0')
                job.commands << QStringLiteral("cut full");
            else if (mode == 1 || mode == '1')
                job.commands << QStringLiteral("cut partial");
            else {
                job.error = QStringLiteral("GS V at %1 with unknown mode %2").arg(at).arg(mode);
                break;
            }
            at += 3;
        } else if (first == 0x1b && second == 'p') {
            if (!need(5))
                break;
            const int pin = byteAt(at + 2);
            if (pin != 0 && pin != 1 && pin != '0' && pin != '1') {
                job.error = QStringLiteral("ESC p at %1 with unknown pin %2").arg(at).arg(pin);
                break;
            }
            job.commands << QStringLiteral("drawer %1 %2 %3").arg(pin & 1).arg(byteAt(at + 3)).arg(byteAt(at + 4));
            at += 5;
        } else {
            job.error = QStringLiteral("unknown command %1 %2 at %3")
                            .arg(first, 2, 16, QLatin1Char('0'))
                            .arg(second, 2, 16, QLatin1Char('0'))
                            .arg(at);
        }
    }
    job.image = QImage(std::max(1, widthBytes * 8), std::max<int>(1, int(rows.size())), QImage::Format_Mono);
    job.image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    job.image.fill(0);
    for (size_t y = 0; y < rows.size(); ++y)
        std::copy(rows[y].cbegin(), rows[y].cend(), job.image.scanLine(int(y)));
    return job;
}

// Listens on 127.0.0.1 (any free port); every connection's bytes become one job once the
// sender closes it. Needs the event loop to run (QTRY_ or QSignalSpy::wait).
class TEscPosTestPrinter
{
public:
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }
    QList<QByteArray>& jobs() { return m_jobs; }

    TEscPosTestPrinter()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                auto received = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [socket, received] { received->append(socket->readAll()); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, received] {
                    received->append(socket->readAll());
                    m_jobs << *received;
                    socket->deleteLater();
                });
                // The sender shuts its side first and waits for ours (CUPS's socket backend).
                QObject::connect(socket, &QTcpSocket::readChannelFinished, socket,
                                 [socket] { socket->disconnectFromHost(); });
            }
        });
    }

private:
    QTcpServer m_server;
    QList<QByteArray> m_jobs;
};

}   // namespace escpostest
