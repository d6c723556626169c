#pragma once

#include "service/engines/EngineTypes.h"

#include "service/core/PrinterAliasFile.h"
#include "service/core/PrinterOutputSettings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What /printers tells a page about one printer the service can print to.
struct TPrinterStatus
{
    QString name;
    QStringList aliases;   // aliases of printer.ini that point to it, in file order
    bool isDefault = false;
    QString state;              // "idle", "printing" or "stopped", as CUPS reports it
    QStringList stateReasons;   // CUPS's printer-state-reasons, "none" left out
    QString language;           // "pdf", "escpos", "zpl" or "tspl"
    int jobsWaiting = 0;        // jobs not yet finished in its CUPS queue
};

// The CUPS queues in CUPS's order, then the built-in PDF printer (the default when CUPS has
// none). Aliases and output languages match printer names without regard to letter case.
// CUPS is asked on one connection whose every step may take at most timeoutMs: a silent
// scheduler gives the list without its queues.
QList<TPrinterStatus> ReadPrinterStatus(const QList<TPrinterRelevance>& aliases,
                                        const QList<TPrinterOutputSettings>& outputs,
                                        int timeoutMs = kDefaultCupsTimeoutMs);

// The list as a compact JSON array of objects with the keys name, aliases, default, state,
// stateReasons, language and jobsWaiting.
QByteArray PrinterStatusJson(const QList<TPrinterStatus>& printers);
