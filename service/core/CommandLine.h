#pragma once

#include "service/core/PrinterOutputSettings.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks QvPrint to do.
//   QvPrint [--config-dir DIR]                     window (or headless where no display exists)
//   QvPrint --headless [--port N] [--config-dir DIR]
//   QvPrint --render DOCUMENT JOBFILE OUTFILE [--dpi N] [--config-dir DIR]
//           (OUTFILE.escpos also takes [--width-dots N] [--feed-mm N] [--cut none|full|partial];
//            OUTFILE.zpl and OUTFILE.tspl take [--darkness N] [--copies N]
//            [--media gap|mark|continuous] [--after tear|cut|peel])
//   QvPrint --print-calibration PRINTER [--config-dir DIR]
//   QvPrint --allow-site ORIGIN | --disallow-site ORIGIN [--config-dir DIR]
//   QvPrint --pair | --list-devices | --revoke-device ID [--config-dir DIR]
//   QvPrint --version | --help
struct TCommandLine
{
    enum class Mode {
        Gui,
        Headless,
        Render,
        Help,
        Version,
        AllowSite,
        DisallowSite,
        PrintCalibration,
        Pair,
        ListDevices,
        RevokeDevice
    };
    Mode mode = Mode::Gui;
    QString configDir;
    std::optional<int> port;
    QString renderDocument;
    QString renderJobFile;
    QString renderOutFile;
    int renderDpi = 203;
    int renderWidthDots = TPrinterOutputSettings::kDefaultWidthDots;
    int renderFeedMm = TPrinterOutputSettings::kDefaultFeedMm;
    QString renderCut = QStringLiteral("partial");
    int renderDarkness = -1;   // -1: the label language's middle value
    int renderCopies = TLabelSettings::kDefaultCopies;
    TLabelMedia renderMedia = TLabelMedia::Gap;
    TLabelAfter renderAfter = TLabelAfter::Tear;
    QString calibrationPrinter;   // of --print-calibration
    QString siteOrigin;           // of --allow-site and --disallow-site
    qint64 deviceId = 0;          // of --revoke-device
    QString error;                // non-empty when the arguments could not be understood
};

TCommandLine ParseCommandLine(const QStringList& arguments);   // arguments without the program name
QString CommandLineUsage();
