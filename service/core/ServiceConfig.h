#pragma once

#include "format/LayoutHelpers.h"   // kMaxPaperSideMm
#include "service/core/IniFile.h"
#include "service/core/OriginRules.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <memory>

struct TConfigSnapshot;

// One key of config.ini: where it lives and what a missing key reads as.
struct TConfigKey
{
    QStringView section;
    QStringView name;
    QStringView defaultValue;
};

// The port the service listens on unless ServerPort says otherwise.
inline constexpr int kDefaultServerPort = 8918;

// The page budget's defaults ([Limits] MaxPageDots, MaxTicketLengthMm). 150 million dots hold
// the largest real pages: A2 at 600 dpi and A4 at 1200 dpi (139 million each), a square metre at
// 300 dpi (140 million) and an 80 mm ticket of 3 m at 600 dpi, the preview's finest (134
// million); one page image then stays under 600 MB. Three metres of ticket is more than the
// longest supermarket receipt.
inline constexpr int kDefaultMaxPageDots = 150'000'000;
inline constexpr int kDefaultMaxTicketLengthMm = 3000;

namespace ConfigKeys {
namespace detail {
// The decimal digits of a positive number, for a key's default text.
struct Digits
{
    std::array<char16_t, 11> text{};
    qsizetype size = 0;
};
constexpr Digits digitsOf(int value)
{
    Digits digits;
    for (int rest = value; rest > 0; rest /= 10)
        ++digits.size;
    for (qsizetype i = digits.size - 1; i >= 0; --i, value /= 10)
        digits.text[size_t(i)] = char16_t(u'0' + value % 10);
    return digits;
}
inline constexpr Digits kDefaultServerPortText = digitsOf(kDefaultServerPort);
inline constexpr Digits kDefaultMaxPageDotsText = digitsOf(kDefaultMaxPageDots);
inline constexpr Digits kDefaultMaxTicketLengthMmText = digitsOf(kDefaultMaxTicketLengthMm);
constexpr QStringView textOf(const Digits& digits)
{
    return QStringView(digits.text.data(), digits.size);
}
}   // namespace detail

// Every key of config.ini, in one place. To add a setting, add a row here and typed
// accessors to TServiceConfig.
inline constexpr TConfigKey ServerPort{
    u"Main", u"ServerPort",
    QStringView(detail::kDefaultServerPortText.text.data(), detail::kDefaultServerPortText.size)};
inline constexpr TConfigKey AutoRun{u"Main", u"AutoRun", u"0"};
inline constexpr TConfigKey AutoStart{u"Main", u"AutoStart", u"0"};
inline constexpr TConfigKey Language{u"Main", u"Language", u"1"};
// Folder for the files of the built-in PDF printer; empty means <config folder>/pdf.
inline constexpr TConfigKey PdfOutputDir{u"Output", u"PdfOutputDir", u""};
// Milliseconds the worker rests after each job: slow printers and spoolers may rely on it.
inline constexpr TConfigKey JobGapMs{u"Queue", u"JobGapMs", u"500"};
// Milliseconds a free-layout job waits before its layout starts; nothing here needs it.
inline constexpr TConfigKey ReceiptPauseMs{u"Queue", u"ReceiptPauseMs", u"0"};
// Jobs one connection may have waiting (its job under way included); more are answered "-1".
inline constexpr TConfigKey MaxQueuedJobs{u"Limits", u"MaxQueuedJobs", u"1000"};
// Bytes all jobs waiting to print may hold in memory together (two a character of their
// texts); a job that does not fit is answered "-1".
inline constexpr TConfigKey MaxQueuedBytes{u"Limits", u"MaxQueuedBytes", u"268435456"};

// Seconds CUPS may stay silent before a job gives up with -1.
inline constexpr TConfigKey CupsTimeoutSec{u"Limits", u"CupsTimeoutSec", u"10"};
// Seconds all picture downloads of one job share.
inline constexpr TConfigKey PictureTimeoutSec{u"Limits", u"PictureTimeoutSec", u"30"};

// Largest job text, in bytes, that a peer on this machine may send in one message or leave
// waiting for its separator.
inline constexpr TConfigKey MaxJobBytes{u"Limits", u"MaxJobBytes", u"16777216"};
// Connections open at once from other hosts, which may only ask for information.
inline constexpr TConfigKey MaxRemoteConnections{u"Limits", u"MaxRemoteConnections", u"64"};
// Dots one page may have, width by height at the resolution it is drawn at.
inline constexpr TConfigKey MaxPageDots{u"Limits", u"MaxPageDots", detail::textOf(detail::kDefaultMaxPageDotsText)};
// Millimetres one ticket may grow to, margins included.
inline constexpr TConfigKey MaxTicketLengthMm{u"Limits", u"MaxTicketLengthMm",
                                              detail::textOf(detail::kDefaultMaxTicketLengthMmText)};

// Web origins whose pages may print, separated by commas ("https://pos.example.com,https://*.example.com").
inline constexpr TConfigKey AllowedOrigins{u"Security", u"AllowedOrigins", u""};
// Origins a person refused when asked; kept apart so that the question is not asked again.
inline constexpr TConfigKey DeniedOrigins{u"Security", u"DeniedOrigins", u""};
// allow, ask or deny: what a page from an origin on neither list gets.
inline constexpr TConfigKey UnknownOrigins{u"Security", u"UnknownOrigins", u"allow"};
// Seconds a page's jobs wait for the answer to UnknownOrigins=ask before they are answered "-1".
inline constexpr TConfigKey AskTimeoutSec{u"Security", u"AskTimeoutSec", u"60"};

// Days a finished job stays in the journal (jobs.sqlite), its id remembered against a second print.
inline constexpr TConfigKey KeepDays{u"Jobs", u"KeepDays", u"7"};
// Megabytes the journal's rows may take before the texts, then the rows, of the oldest finished jobs go.
inline constexpr TConfigKey MaxJournalMB{u"Jobs", u"MaxJournalMB", u"64"};

// Folders, separated by commas, whose picture files jobs may name by path: empty, a preview for
// a web page reads none and printing reads any; set, both read only these.
inline constexpr TConfigKey LocalPictureFolders{u"Security", u"LocalPictureFolders", u""};

// [Network]: the listener for other devices of the shop (TLS, paired devices only); off unless
// Lan=on. LanAddress empty: every interface. CertFile/KeyFile empty: a self-signed certificate
// made in the configuration folder.
inline constexpr TConfigKey Lan{u"Network", u"Lan", u"off"};
inline constexpr TConfigKey LanPort{u"Network", u"LanPort", u"8919"};
inline constexpr TConfigKey LanAddress{u"Network", u"LanAddress", u""};
inline constexpr TConfigKey CertFile{u"Network", u"CertFile", u""};
inline constexpr TConfigKey KeyFile{u"Network", u"KeyFile", u""};
// What one paired device may have at once: open connections, and jobs sent in one minute.
inline constexpr TConfigKey DeviceConnections{u"Network", u"DeviceConnections", u"16"};
inline constexpr TConfigKey DeviceJobsPerMinute{u"Network", u"DeviceJobsPerMinute", u"600"};
// Jobs of one paired device queued or printing at once, over all its connections.
inline constexpr TConfigKey DeviceQueuedJobs{u"Network", u"DeviceQueuedJobs", u"200"};

inline constexpr std::array kAll{ServerPort,           AutoRun,          AutoStart,         Language,
                                 PdfOutputDir,         JobGapMs,         ReceiptPauseMs,    MaxQueuedJobs,
                                 MaxQueuedBytes,       CupsTimeoutSec,   PictureTimeoutSec, MaxJobBytes,
                                 MaxRemoteConnections, AllowedOrigins,   DeniedOrigins,     UnknownOrigins,
                                 AskTimeoutSec,        KeepDays,         MaxJournalMB,      LocalPictureFolders,
                                 MaxPageDots,          MaxTicketLengthMm, Lan,              LanPort,
                                 LanAddress,           CertFile,         KeyFile,           DeviceConnections,
                                 DeviceJobsPerMinute,  DeviceQueuedJobs};
}   // namespace ConfigKeys

// A pause read from config.ini: the milliseconds to use and, when the stored text was not
// usable, why (the default is used then).
struct TPauseSetting
{
    int ms = 0;
    QString problem;
};

// A limit read from config.ini, as TPauseSetting: the value to use and, when the stored text
// was not usable, why.
struct TLimitSetting
{
    qint64 value = 0;
    QString problem;
};

// [Network] as read from config.ini: the values to use and, for each stored text that was not
// usable, why (its default is used then).
struct TLanSettings
{
    static constexpr int kDefaultPort = 8919;
    bool on = false;
    int port = kDefaultPort;
    QString address;   // empty: every interface; else an IPv4 or IPv6 address as QHostAddress reads it
    QString certFile;
    QString keyFile;
    int deviceConnections = 16;
    int deviceJobsPerMinute = 600;
    int deviceQueuedJobs = 200;
    QStringList problems;
};

// A list of folders read from config.ini: set is false while the key is missing or empty; an
// entry that is no absolute path is left out, and problem says so.
struct TFolderListSetting
{
    bool set = false;
    QStringList folders;
    QString problem;
};

// config.ini as it is now, changed in memory and written back whole by save(): for a dialog
// that changes several keys at once. The one-shot helpers below open, change and save it.
// The file is not read for each object: every object starts from the process's shared
// snapshot (ConfigSnapshot), which is read again once the file has changed.
class TServiceConfig
{
public:
    static constexpr int kDefaultLanguage = 1;
    // A pause longer than a minute is a typing error rather than pacing.
    static constexpr int kMaxPauseMs = 60000;
    // A time-out beyond ten minutes no longer protects anything.
    static constexpr int kMaxTimeoutSec = 600;

    // The file as it is now; an empty path means ConfigFilePath().
    explicit TServiceConfig(const QString& path = QString());
    ~TServiceConfig();

    QString read(const TConfigKey& key) const;
    void write(const TConfigKey& key, const QString& value);
    bool save();   // false with errorString() on failure
    const QString& errorString() const { return m_ini.errorString(); }
    const QString& fileName() const { return m_ini.fileName(); }
    // The whole file, for the readers of its other sections ([Printer:NAME]).
    const TIniFile& ini() const { return m_ini; }

    // ServerPort when it passes IsInteger, else kDefaultServerPort (no range test: the server reports
    // a port it cannot open).
    int serverPort() const;
    // The stored ServerPort text when it passes IsInteger, else kDefaultServerPort: what the
    // options show.
    QString serverPortText() const;
    bool autoRun() const;     // AutoRun is exactly "1"
    bool autoStart() const;   // AutoStart is exactly "1"
    // Language when it passes IsInteger, else 1. A number outside 1..7 is handed on as it is.
    int language() const;
    // Whether config.ini has a Language key at all: without one the program starts in the
    // system locale's language (StartLanguage).
    bool hasLanguage() const;
    // PdfOutputDir, or <folder of config.ini>/pdf when it is empty.
    QString pdfOutputDir() const;
    // JobGapMs and ReceiptPauseMs: an integer from 0 to kMaxPauseMs; anything else (a missing
    // key aside) gives the key's default and says why.
    TPauseSetting jobGapMs() const;
    TPauseSetting receiptPauseMs() const;
    // CupsTimeoutSec and PictureTimeoutSec, in milliseconds: a whole number of seconds from 1 to
    // kMaxTimeoutSec; anything else (a missing key aside) gives the key's default and says why.
    TPauseSetting cupsTimeoutMs() const;
    TPauseSetting pictureTimeoutMs() const;

    // [Limits]: MaxJobBytes from kMinJobBytes to kMaxJobBytes, MaxRemoteConnections from 0
    // (no other host) to kMaxRemoteConnections; anything else (a missing key aside) gives the
    // key's default and says why.
    static constexpr qint64 kMinJobBytes = 1024;
    static constexpr qint64 kMaxJobBytes = 256 * 1024 * 1024;
    static constexpr qint64 kMaxRemoteConnections = 10000;
    TLimitSetting maxJobBytes() const;
    TLimitSetting maxRemoteConnections() const;

    // The page budget: MaxPageDots from kMinPageDots to kMaxPageDots, MaxTicketLengthMm (whole
    // millimetres) from kMinTicketLengthMm to kMaxTicketLengthMm, the longest paper side;
    // anything else (a missing key aside) gives the key's default and says why.
    static constexpr qint64 kMinPageDots = 1'000'000;
    static constexpr qint64 kMaxPageDots = 1'000'000'000;
    static constexpr qint64 kMinTicketLengthMm = 100;
    static constexpr qint64 kMaxTicketLengthMm = qint64(kMaxPaperSideMm);
    TLimitSetting maxPageDots() const;
    TLimitSetting maxTicketLengthMm() const;

    // MaxQueuedJobs: a positive integer; anything else gives the default (1000) and says why.
    TLimitSetting maxQueuedJobs() const;
    // MaxQueuedBytes from kMinQueuedBytes to kMaxQueuedBytes; anything else (a missing key
    // aside) gives the default (256 MiB) and says why.
    static constexpr qint64 kMinQueuedBytes = 1024 * 1024;
    static constexpr qint64 kMaxQueuedBytes = qint64(64) * 1024 * 1024 * 1024;
    TLimitSetting maxQueuedBytes() const;
    // AskTimeoutSec in milliseconds: a whole number of seconds from 1 to kMaxTimeoutSec; anything
    // else (a missing key aside) gives the default (60 s) and says why.
    TPauseSetting askTimeoutMs() const;

    // [Jobs] KeepDays from 1 to kMaxKeepDays and MaxJournalMB from 1 to kMaxJournalMB; anything
    // else gives the key's default and says why.
    static constexpr qint64 kMaxKeepDays = 3650;
    static constexpr qint64 kMaxJournalMB = 65536;
    TLimitSetting keepDays() const;
    TLimitSetting maxJournalMB() const;

    // [Network]: Lan is off or on (also 0/1, no/yes), LanPort 1..65535, LanAddress an address
    // or empty, CertFile and KeyFile both set or both empty, DeviceConnections 1..kMaxDeviceConnections,
    // DeviceJobsPerMinute 1..kMaxDeviceJobsPerMinute, DeviceQueuedJobs 1..kMaxDeviceQueuedJobs.
    static constexpr qint64 kMaxDeviceConnections = 1000;
    static constexpr qint64 kMaxDeviceJobsPerMinute = 100000;
    static constexpr qint64 kMaxDeviceQueuedJobs = 100000;
    TLanSettings lanSettings() const;

    // [Security] as rules (see ReadOriginRules), with the look-up sets of the shared snapshot
    // while nothing was written.
    TOriginRules originRules(QString* problem = nullptr) const;
    // [Security] LocalPictureFolders.
    TFolderListSetting localPictureFolders() const;

    void setServerPortText(const QString& text);   // stored as typed; callers test it first
    void setAutoRun(bool on);
    void setAutoStart(bool on);
    void setLanguage(int language);
    void setOriginRules(const TOriginRules& rules);
    // A person's answer for one origin: it joins one list and leaves the other.
    void rememberOrigin(const QString& origin, bool allowed);
    // The origin leaves both lists.
    void forgetOrigin(const QString& origin);

private:
    TPauseSetting pauseMs(const TConfigKey& key) const;
    TPauseSetting timeoutMs(const TConfigKey& key) const;
    TLimitSetting limit(const TConfigKey& key, qint64 lowest, qint64 highest, const char* unit) const;

    std::shared_ptr<const TConfigSnapshot> m_snapshot;
    TIniFile m_ini;
    bool m_written = false;
};

// [Security] of a file. A missing UnknownOrigins is allow (every page prints, as always); a
// text other than allow, ask or deny fails closed: deny when AllowedOrigins names sites, ask
// otherwise (which acts as deny without a window), and problem (when given) says so.
TOriginRules ReadOriginRules(const TIniFile& ini, QString* problem = nullptr);

// Read config.ini now (an empty path means ConfigFilePath()).
int ReadServerPort(const QString& path = QString());
int ReadLanguage(const QString& path = QString());
// The language to start in: Language as ReadLanguage reads it when config.ini has the key (an
// existing choice is kept), else the one the system locale asks for among the seven (English
// for C, POSIX and every other locale).
int StartLanguage(const QString& path = QString(), const QLocale& locale = QLocale::system());
bool ReadAutoRun(const QString& path = QString());
bool ReadAutoStart(const QString& path = QString());
QString ReadPdfOutputDir(const QString& path = QString());

// Rewrite config.ini at once with one key changed; false when the file could not be written.
bool WriteLanguage(int language, const QString& path = QString());
bool WriteConfigValue(const TConfigKey& key, const QString& value, const QString& path = QString());
