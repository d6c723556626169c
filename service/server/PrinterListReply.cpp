#include "service/server/PrinterListReply.h"

#include "service/core/AppPaths.h"
#include "service/core/PrinterAliasFile.h"
#include "service/core/PrinterOutputSettings.h"
#include "service/core/ServiceConfig.h"
#include "service/engines/PrinterChoice.h"
#include "service/engines/PrinterStatus.h"

#include <QWebSocket>

#include <utility>

PrinterListReply::PrinterListReply(QObject* parent) : QObject(parent), m_refresher(new QObject)
{
    m_refresher->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_refresher, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("printer list"));
    m_thread.start();
}

PrinterListReply::~PrinterListReply()
{
    m_thread.quit();
    m_thread.wait();
}

void PrinterListReply::answer(QWebSocket* socket)
{
    if (!m_lookingUp && !m_fresh.hasExpired()) {
        socket->sendTextMessage(m_json);
        return;
    }
    m_waiting << QPointer<QWebSocket>(socket);
    if (!m_lookingUp)
        startLookUp();
}

void PrinterListReply::startLookUp()
{
    m_lookingUp = true;
    ++m_lookUps;
    const QPointer<PrinterListReply> self(this);
    QMetaObject::invokeMethod(
        m_refresher,
        [self] {
            // printer.ini and config.ini as they are now, as for a job.
            const QList<TPrinterRelevance> aliases = ReadPrinterRelevances(PrinterFilePath());
            const QList<TPrinterOutputSettings> outputs = ReadPrinterOutputSettings(ConfigFilePath());
            const int cupsTimeoutMs = TServiceConfig().cupsTimeoutMs().ms;   // as for jobs: [Limits] CupsTimeoutSec
            const QString json =
                QString::fromUtf8(PrinterStatusJson(ReadPrinterStatus(aliases, outputs, cupsTimeoutMs)));
            // The owner waits for this thread before it goes, so self is there to post to; the
            // posted call is dropped if it is gone by the time it would run.
            QMetaObject::invokeMethod(
                self.data(),
                [self, json] {
                    if (self)
                        self->onLookedUp(json);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void PrinterListReply::onLookedUp(const QString& json)
{
    m_json = json;
    m_fresh.setRemainingTime(kPrinterListFreshMs);
    m_lookingUp = false;
    const QList<QPointer<QWebSocket>> waiting = std::exchange(m_waiting, {});
    for (const QPointer<QWebSocket>& socket : waiting)
        if (socket)
            socket->sendTextMessage(json);
}
