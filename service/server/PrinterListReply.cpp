#include "service/server/PrinterListReply.h"

#include "service/core/AppPaths.h"
#include "service/core/PrinterAliasFile.h"
#include "service/core/PrinterOutputSettings.h"
#include "service/core/ServiceConfig.h"
#include "service/engines/PrinterStatus.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QWebSocket>

void answerPrinterList(QWebSocket* socket)
{
    // printer.ini and config.ini as they are now, as for a job.
    const QList<TPrinterRelevance> aliases = ReadPrinterRelevances(PrinterFilePath());
    const QList<TPrinterOutputSettings> outputs = ReadPrinterOutputSettings(ConfigFilePath());
    const int cupsTimeoutMs = TServiceConfig().cupsTimeoutMs().ms;   // as for jobs: [Limits] CupsTimeoutSec
    const QPointer<QWebSocket> target(socket);
    QThread* asking = QThread::create([target, aliases, outputs, cupsTimeoutMs] {
        const QString json = QString::fromUtf8(PrinterStatusJson(ReadPrinterStatus(aliases, outputs, cupsTimeoutMs)));
        // The application, not the host: it outlives every connection the answer may find gone.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [target, json] {
                    if (target)
                        target->sendTextMessage(json);
                },
                Qt::QueuedConnection);
    });
    QObject::connect(asking, &QThread::finished, asking, &QObject::deleteLater);
    asking->start();
}
