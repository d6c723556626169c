#pragma once

#include "service/core/PrinterOutputSettings.h"
#include "service/engines/PageBudget.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct TPage;

// Where an engine's own remarks go (a picture that could not be downloaded, ...).
using TJobLog = std::function<void(const QString&)>;
// Takes the finished page in place of printing it.
using TPageOutput = std::function<void(const TPage&)>;

inline constexpr int kDefaultCupsTimeoutMs = 10000;
inline constexpr int kDefaultPictureTimeoutMs = 30000;

// Which picture files on this computer a job may read ([Security] LocalPictureFolders): any,
// or, when limited, only those that lie under one of folders once symbolic links and ".." are
// resolved. Printing is limited while folders are set; a preview for a web page always is.
struct TLocalPictureRule
{
    bool limited = false;
    QStringList folders;       // absolute paths
    bool forPreview = false;   // says so in the refusal
};

// The service's settings that printing needs. The owner of config.ini reads them and hands
// them in; the printing layer never reads the file itself.
struct TPrintSettings
{
    // Where the built-in PDF printer writes; created on demand. Empty: not given, and a page
    // for the built-in printer is refused.
    QString pdfFolder;
    // How long CUPS may stay silent ([Limits] CupsTimeoutSec) before a job gives up with -1.
    int cupsTimeoutMs = kDefaultCupsTimeoutMs;
    // The time all picture downloads of one job share ([Limits] PictureTimeoutSec).
    int pictureTimeoutMs = kDefaultPictureTimeoutMs;
    // The "[Printer:Name]" sections of config.ini; a printer without one prints as PDF.
    QList<TPrinterOutputSettings> printerOutputs = {};
    // How large a page may be ([Limits] MaxPageDots and MaxTicketLengthMm).
    PageBudget pageBudget = {};
    // The copies of the page a job asks for; 0 leaves it to the printer's Copies setting. Label
    // printers print them with their own quantity command (^PQ, PRINT n).
    int copies = 0;
    // The job journal's mark of the job under way: added to the CUPS job's title and to the
    // PDF file's name, so that after a crash the journal learns whether the job got there.
    QString jobMarker = {};
    // Set while jobs wait for CUPS to answer again: a job for a CUPS queue is not tried, so that
    // it waits behind them (CupsUnreachable with this reason). Empty: sent as usual.
    QString cupsAway = {};
    TLocalPictureRule localPictures = {};
};
