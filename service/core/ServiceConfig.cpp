/*
 * Turns the text values of config.ini into checked, typed settings and writes changed ones back.
 * An object copies the shared snapshot's parsed file into m_ini, so reads see its own pending
 * writes while the snapshot stays as it was. Most numeric readers take the key's text, test its
 * form and range, and return either the value or the key's default with a problem text to report.
 * Setters change memory only, and nothing reaches the disk until save(), which also drops the
 * shared snapshot. The free functions near the end build a short-lived object for one read or one
 * write.
 */
#include "service/core/ServiceConfig.h"

#include "format/IsInteger.h"
#include "service/core/AppPaths.h"
#include "service/core/ConfigSnapshot.h"
#include "service/core/TKqLanguage.h"

#include <QFileInfo>
#include <QHostAddress>

namespace {
QString pathOrDefault(const QString& path)
{
    return path.isEmpty() ? ConfigFilePath() : path;
}

// autoRun() and autoStart() compare with exactly "1", so this text has to stay in step with them.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
}   // namespace

// m_snapshot is declared before m_ini in the class and so is initialised first; swapping the two
// members would copy from an unset pointer.
TServiceConfig::TServiceConfig(const QString& path)
    : m_snapshot(ConfigSnapshot(pathOrDefault(path)))
    , m_ini(m_snapshot->ini)
{}

TServiceConfig::~TServiceConfig() = default;

QString TServiceConfig::read(const TConfigKey& key) const
{
    return m_ini.ReadString(key.section.toString(), key.name.toString(), key.defaultValue.toString());
}

// The flag goes up for any key, not just the [Security] ones, and save() does not lower it:
// m_snapshot still holds the state from before the write, so originRules() must go on parsing
// m_ini for the rest of this object's life.
void TServiceConfig::write(const TConfigKey& key, const QString& value)
{
    m_ini.WriteString(key.section.toString(), key.name.toString(), value);
    m_written = true;
}

bool TServiceConfig::save()
{
    // The result is held until the snapshot has been dropped, which happens after a failed write
    // as well as after a successful one.
    const bool saved = m_ini.UpdateFile();
    // Even when the file's times and size come out as before, the next reader sees this.
    ForgetConfigSnapshot(m_ini.fileName());
    return saved;
}

int TServiceConfig::serverPort() const
{
    return IntegerOr(read(ConfigKeys::ServerPort), kDefaultServerPort);
}

// Hands back the stored characters rather than a number formatted anew, so the options show what
// was typed.
QString TServiceConfig::serverPortText() const
{
    const QString text = read(ConfigKeys::ServerPort);
    return IsInteger(text) ? text : QString::number(kDefaultServerPort);
}

bool TServiceConfig::autoRun() const
{
    return read(ConfigKeys::AutoRun) == QLatin1String("1");
}

bool TServiceConfig::autoStart() const
{
    return read(ConfigKeys::AutoStart) == QLatin1String("1");
}

int TServiceConfig::language() const
{
    return IntegerOr(read(ConfigKeys::Language), kDefaultLanguage);
}

bool TServiceConfig::hasLanguage() const
{
    return m_ini.ValueExists(ConfigKeys::Language.section.toString(), ConfigKeys::Language.name.toString());
}

QString TServiceConfig::pdfOutputDir() const
{
    const QString dir = read(ConfigKeys::PdfOutputDir);
    if (!dir.isEmpty())
        return dir;
    // Built from the absolute location of config.ini, so this default does not depend on the
    // working directory. A folder that was set is returned above just as stored.
    return QFileInfo(m_ini.fileName()).absolutePath() + QStringLiteral("/pdf");
}

// The fallback is parsed from the key's own row in ConfigKeys, so the default is written in one
// place. A missing key reads as that default text and passes the test without a problem.
// JobGapMs=70000 is above 60000, so it gives 500 and a message.
TPauseSetting TServiceConfig::pauseMs(const TConfigKey& key) const
{
    const int fallback = key.defaultValue.toInt();
    const QString text = read(key);
    qint32 ms = 0;
    if (IsInteger(text, &ms) && ms >= 0 && ms <= kMaxPauseMs)
        return {ms, QString()};
    return {fallback, QStringLiteral("[%1] %2=%3 is not a number of milliseconds from 0 to %4; %5 is used")
                          .arg(key.section, key.name, text)
                          .arg(kMaxPauseMs)
                          .arg(fallback)};
}

TPauseSetting TServiceConfig::jobGapMs() const
{
    return pauseMs(ConfigKeys::JobGapMs);
}

TPauseSetting TServiceConfig::receiptPauseMs() const
{
    return pauseMs(ConfigKeys::ReceiptPauseMs);
}

// Works as pauseMs, but the file holds seconds and the result is in milliseconds. The range test
// comes before the multiplication, which keeps the product at 600 * 1000 = 600000 at most, well
// inside an int. CupsTimeoutSec=0 is refused and gives 10000 ms with a message.
TPauseSetting TServiceConfig::timeoutMs(const TConfigKey& key) const
{
    const int fallback = key.defaultValue.toInt();
    const QString text = read(key);
    qint32 seconds = 0;
    if (IsInteger(text, &seconds) && seconds >= 1 && seconds <= kMaxTimeoutSec)
        return {seconds * 1000, QString()};
    return {fallback * 1000, QStringLiteral("[%1] %2=%3 is not a number of seconds from 1 to %4; %5 is used")
                                 .arg(key.section, key.name, text)
                                 .arg(kMaxTimeoutSec)
                                 .arg(fallback)};
}

TPauseSetting TServiceConfig::cupsTimeoutMs() const
{
    return timeoutMs(ConfigKeys::CupsTimeoutSec);
}

TPauseSetting TServiceConfig::pictureTimeoutMs() const
{
    return timeoutMs(ConfigKeys::PictureTimeoutSec);
}

// Parses in 64 bits because some ranges need it: MaxQueuedBytes may go up to 64 GiB. Both bounds
// are inclusive. MaxJobBytes=1000 lies below the minimum of 1024, so the result is 16777216 and a
// message; unit only fills in that message.
TLimitSetting TServiceConfig::limit(const TConfigKey& key, qint64 lowest, qint64 highest, const char* unit) const
{
    const qint64 fallback = key.defaultValue.toLongLong();
    const QString text = read(key);
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // ok has to be tested as well as the range: text that is no number converts to 0, which
    // MaxRemoteConnections would accept as a real setting.
    if (ok && value >= lowest && value <= highest)
        return {value, QString()};
    return {fallback, QStringLiteral("[%1] %2=%3 is not a number of %4 from %5 to %6; %7 is used")
                          .arg(key.section, key.name, text, QLatin1String(unit))
                          .arg(lowest)
                          .arg(highest)
                          .arg(fallback)};
}

TLimitSetting TServiceConfig::maxJobBytes() const
{
    return limit(ConfigKeys::MaxJobBytes, kMinJobBytes, kMaxJobBytes, "bytes");
}

TLimitSetting TServiceConfig::maxRemoteConnections() const
{
    return limit(ConfigKeys::MaxRemoteConnections, 0, kMaxRemoteConnections, "connections");
}

TLimitSetting TServiceConfig::maxPageDots() const
{
    return limit(ConfigKeys::MaxPageDots, kMinPageDots, kMaxPageDots, "dots");
}

TLimitSetting TServiceConfig::maxTicketLengthMm() const
{
    return limit(ConfigKeys::MaxTicketLengthMm, kMinTicketLengthMm, kMaxTicketLengthMm, "millimetres");
}

TLimitSetting TServiceConfig::keepDays() const
{
    return limit(ConfigKeys::KeepDays, 1, kMaxKeepDays, "days");
}

TLimitSetting TServiceConfig::maxJournalMB() const
{
    return limit(ConfigKeys::MaxJournalMB, 1, kMaxJournalMB, "megabytes");
}

// Does not go through limit() because it has no upper bound of its own, only that of a 32-bit
// integer. Zero is refused, so MaxQueuedJobs=0 gives 1000 and a message.
TLimitSetting TServiceConfig::maxQueuedJobs() const
{
    const TConfigKey& key = ConfigKeys::MaxQueuedJobs;
    const int fallback = key.defaultValue.toInt();
    const QString text = read(key);
    qint32 count = 0;
    if (IsInteger(text, &count) && count > 0)
        return {count, QString()};
    return {fallback, QStringLiteral("[%1] %2=%3 is not a positive number of jobs; %4 is used")
                          .arg(key.section, key.name, text)
                          .arg(fallback)};
}

TLimitSetting TServiceConfig::maxQueuedBytes() const
{
    return limit(ConfigKeys::MaxQueuedBytes, kMinQueuedBytes, kMaxQueuedBytes, "bytes");
}

TPauseSetting TServiceConfig::askTimeoutMs() const
{
    return timeoutMs(ConfigKeys::AskTimeoutSec);
}

// Works on a bare TIniFile, so it needs no TServiceConfig. The lists are read before
// UnknownOrigins because the fallback for an unusable choice depends on them: with
// UnknownOrigins=alow, an empty AllowedOrigins gives Ask, and one that names a site gives Deny.
TOriginRules ReadOriginRules(const TIniFile& ini, QString* problem)
{
    const auto read = [&ini](const TConfigKey& key) {
        return ini.ReadString(key.section.toString(), key.name.toString(), key.defaultValue.toString());
    };
    TOriginRules rules;
    rules.allowed = SplitOriginList(read(ConfigKeys::AllowedOrigins));
    rules.denied = SplitOriginList(read(ConfigKeys::DeniedOrigins));
    const QString choice = read(ConfigKeys::UnknownOrigins);
    const std::optional<TUnknownOrigins> parsed = ParseUnknownOrigins(choice);
    // A setting meant to restrict must not open up by a typo.
    rules.unknown = parsed.value_or(rules.allowed.isEmpty() ? TUnknownOrigins::Ask : TUnknownOrigins::Deny);
    // The caller's string is overwritten on each call and emptied when the choice was understood,
    // so it cannot be used to collect several problems.
    if (problem)
        *problem = parsed ? QString()
                   : rules.allowed.isEmpty()
                       ? QStringLiteral("[Security] UnknownOrigins=%1 is not allow, ask or deny; ask is used "
                                        "(deny without the window)")
                             .arg(choice)
                       : QStringLiteral("[Security] UnknownOrigins=%1 is not allow, ask or deny; deny is used, "
                                        "since AllowedOrigins names the sites that may print")
                             .arg(choice);
    return rules;
}

TOriginRules TServiceConfig::originRules(QString* problem) const
{
    // Until the first write, m_ini equals the snapshot's file, so the rules already worked out
    // there still hold. After a write they could be out of date and are parsed again.
    if (!m_written) {
        if (problem)
            *problem = m_snapshot->originProblem;
        return m_snapshot->originRules;
    }
    return ReadOriginRules(m_ini, problem);
}

TFolderListSetting TServiceConfig::localPictureFolders() const
{
    TFolderListSetting setting;
    const QString text = read(ConfigKeys::LocalPictureFolders);
    QStringList refused;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QString folder = part.trimmed();
        // SkipEmptyParts drops only parts of no length; the blank between the commas of "/a, ,/b"
        // is caught here, after trimming.
        if (folder.isEmpty())
            continue;
        // Set before the path is judged, so a list whose entries are all refused still counts as a
        // restriction. LocalPictureFolders=pics gives set = true with no folders, not the state of
        // a missing key.
        setting.set = true;
        // Qt counts paths that begin with a colon as absolute, since they name resources built
        // into the program, so they need a test of their own.
        if (QFileInfo(folder).isAbsolute() && !folder.startsWith(u':'))
            setting.folders << folder;
        else
            refused << folder;
    }
    if (!refused.isEmpty())
        setting.problem = QStringLiteral("[Security] LocalPictureFolders: %1 is no absolute folder path; left out")
                              .arg(refused.join(QStringLiteral(", ")));
    return setting;
}

void TServiceConfig::setOriginRules(const TOriginRules& rules)
{
    write(ConfigKeys::AllowedOrigins, JoinOriginList(rules.allowed));
    write(ConfigKeys::DeniedOrigins, JoinOriginList(rules.denied));
    write(ConfigKeys::UnknownOrigins, UnknownOriginsText(rules.unknown));
}

// The origin is taken out of both lists before it joins one, so a repeated answer leaves no
// duplicate and a changed answer moves it across. Matching is by the exact string. UnknownOrigins
// is not touched, and the caller still has to save().
void TServiceConfig::rememberOrigin(const QString& origin, bool allowed)
{
    QStringList allowedList = SplitOriginList(read(ConfigKeys::AllowedOrigins));
    QStringList deniedList = SplitOriginList(read(ConfigKeys::DeniedOrigins));
    allowedList.removeAll(origin);
    deniedList.removeAll(origin);
    (allowed ? allowedList : deniedList).append(origin);
    write(ConfigKeys::AllowedOrigins, JoinOriginList(allowedList));
    write(ConfigKeys::DeniedOrigins, JoinOriginList(deniedList));
}

// Writes only a list that really lost an entry. For an origin on neither list m_written is left as
// it was, so an unchanged object keeps using the snapshot's rules.
void TServiceConfig::forgetOrigin(const QString& origin)
{
    QStringList allowedList = SplitOriginList(read(ConfigKeys::AllowedOrigins));
    QStringList deniedList = SplitOriginList(read(ConfigKeys::DeniedOrigins));
    if (allowedList.removeAll(origin) > 0)
        write(ConfigKeys::AllowedOrigins, JoinOriginList(allowedList));
    if (deniedList.removeAll(origin) > 0)
        write(ConfigKeys::DeniedOrigins, JoinOriginList(deniedList));
}

void TServiceConfig::setServerPortText(const QString& text)
{
    write(ConfigKeys::ServerPort, text);
}

void TServiceConfig::setAutoRun(bool on)
{
    write(ConfigKeys::AutoRun, flag(on));
}

void TServiceConfig::setAutoStart(bool on)
{
    write(ConfigKeys::AutoStart, flag(on));
}

void TServiceConfig::setLanguage(int language)
{
    write(ConfigKeys::Language, QString::number(language));
}

int ReadServerPort(const QString& path)
{
    return TServiceConfig(path).serverPort();
}
int ReadLanguage(const QString& path)
{
    return TServiceConfig(path).language();
}

// The locale counts only when the key is absent. Language=abc does exist, so it gives language()'s
// default of 1 whatever the locale is.
int StartLanguage(const QString& path, const QLocale& locale)
{
    const TServiceConfig config(path);
    return config.hasLanguage() ? config.language() : TKqLanguage::LanguageForLocale(locale);
}
bool ReadAutoRun(const QString& path)
{
    return TServiceConfig(path).autoRun();
}
bool ReadAutoStart(const QString& path)
{
    return TServiceConfig(path).autoStart();
}
QString ReadPdfOutputDir(const QString& path)
{
    return TServiceConfig(path).pdfOutputDir();
}

bool WriteLanguage(int language, const QString& path)
{
    TServiceConfig config(path);
    config.setLanguage(language);
    return config.save();
}

// The object starts from the whole file, so the other keys are written back with the changed one.
// It is gone on return, and its errorString() with it; a caller that needs the reason must use
// TServiceConfig directly.
bool WriteConfigValue(const TConfigKey& key, const QString& value, const QString& path)
{
    TServiceConfig config(path);
    config.write(key, value);
    return config.save();
}

// Starts from the defaults in TLanSettings and replaces a field only when its text is usable.
// Problems are collected rather than ending the read, so one call can report several keys.
TLanSettings TServiceConfig::lanSettings() const
{
    TLanSettings lan;
    // Trimmed and lower-cased for the comparison, so " ON " switches the listener on; the message
    // below quotes the text as stored.
    const QString switchText = read(ConfigKeys::Lan).trimmed().toLower();
    if (switchText == QLatin1String("on") || switchText == QLatin1String("1") || switchText == QLatin1String("yes"))
        lan.on = true;
    else if (switchText != QLatin1String("off") && switchText != QLatin1String("0") &&
             switchText != QLatin1String("no"))
        lan.problems
            << QStringLiteral("[Network] Lan=%1 is neither off nor on; off is used").arg(read(ConfigKeys::Lan));
    const QString portText = read(ConfigKeys::LanPort);
    qint32 port = 0;
    if (IsInteger(portText, &port) && port >= 1 && port <= 65535)
        lan.port = port;
    else
        lan.problems << QStringLiteral("[Network] LanPort=%1 is not a port from 1 to 65535; %2 is used")
                            .arg(portText)
                            .arg(TLanSettings::kDefaultPort);
    const QString address = read(ConfigKeys::LanAddress).trimmed();
    if (!address.isEmpty()) {
        QHostAddress parsed;
        // setAddress only parses and looks nothing up, so a host name is refused here.
        if (parsed.setAddress(address))
            lan.address = address;
        else
            lan.problems << QStringLiteral(
                                "[Network] LanAddress=%1 is not an IPv4 or IPv6 address; every interface is used")
                                .arg(address);
    }
    lan.certFile = read(ConfigKeys::CertFile).trimmed();
    lan.keyFile = read(ConfigKeys::KeyFile).trimmed();
    // True when exactly one of the two is empty. Both are then cleared, so later code meets either
    // a full pair or none.
    if (lan.certFile.isEmpty() != lan.keyFile.isEmpty()) {
        lan.problems << QStringLiteral("[Network] CertFile and KeyFile go together; with only one of them set, the "
                                       "self-signed certificate is used");
        lan.certFile.clear();
        lan.keyFile.clear();
    }
    const TLimitSetting connections = limit(ConfigKeys::DeviceConnections, 1, kMaxDeviceConnections, "connections");
    const TLimitSetting perMinute = limit(ConfigKeys::DeviceJobsPerMinute, 1, kMaxDeviceJobsPerMinute, "jobs");
    const TLimitSetting queued = limit(ConfigKeys::DeviceQueuedJobs, 1, kMaxDeviceQueuedJobs, "jobs");
    // limit() keeps these values at 100000 or less, so narrowing them to int loses nothing.
    lan.deviceConnections = int(connections.value);
    lan.deviceJobsPerMinute = int(perMinute.value);
    lan.deviceQueuedJobs = int(queued.value);
    for (const TLimitSetting* setting : {&connections, &perMinute, &queued})
        if (!setting->problem.isEmpty())
            lan.problems << setting->problem;
    return lan;
}
