/*
 * Talks to the CUPS scheduler over IPP: lists printers and jobs, reads the state of queues, and
 * submits files. A TCupsConnection holds one HTTP connection with its time limit, and the
 * functions taking one call startStep() just before their request. Once a connection has timed out
 * it stays so, and the Ask functions given it return nothing without sending. Failures are not
 * thrown: they come back as empty optionals, a zero job id or a problem text. The state of a queue
 * that waits on a remote scheduler is completed by asking that scheduler too.
 */
#include "service/engines/CupsLookup.h"

#include "service/engines/CupsLibrary.h"

#include <QHash>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSilenceCheckSec = 0.25;
// A remote scheduler is asked within at most this long, and its answer kept this long, so that a
// follower looking every tenth of a second neither waits long on it nor floods it.
constexpr int kRemoteTimeoutMs = 2000;
constexpr int kRemoteFreshMs = 1000;
}   // namespace

// A failed connection does not throw; it leaves http() null and the reason in m_connectProblem, so
// callers test http() or read problem().
TCupsConnection::TCupsConnection(int timeoutMs) : m_server(CupsServerName()), m_timeoutMs(timeoutMs)
{
    const TCupsLibrary* library = Cups();
    if (!library) {
        m_connectProblem = QStringLiteral("CUPS cannot be reached: %1").arg(CupsLibraryProblem());
        return;
    }
    connectTo(m_server.toUtf8(), library->ippPort(), library->cupsEncryption());
}

TCupsConnection::TCupsConnection(const QString& host, int port, bool encrypted, int timeoutMs)
    : m_server(QStringLiteral("%1:%2").arg(host).arg(port))
    , m_timeoutMs(timeoutMs)
{
    if (!Cups()) {
        m_connectProblem = QStringLiteral("CUPS cannot be reached: %1").arg(CupsLibraryProblem());
        return;
    }
    // An ipps queue must be encrypted from the start; otherwise TLS is used when the server asks
    // for it.
    connectTo(host.toUtf8(), port, encrypted ? HTTP_ENCRYPTION_ALWAYS : HTTP_ENCRYPTION_IF_REQUESTED);
}

// Needs a loaded library: both constructors return before this call when Cups() is null.
void TCupsConnection::connectTo(const QByteArray& host, int port, int encryption)
{
    const TCupsLibrary& cups = *Cups();
    // The 1 asks for a blocking connection. m_timeoutMs limits the connecting here; silences after
    // that are judged by keepWaiting.
    m_http = cups.httpConnect2(host.constData(), port, nullptr, AF_UNSPEC, http_encryption_t(encryption), 1,
                               m_timeoutMs, nullptr);
    if (!m_http) {
        m_connectProblem = QStringLiteral("CUPS at %1 cannot be reached: %2")
                               .arg(m_server, QString::fromUtf8(cups.cupsLastErrorString()));
        return;
    }
    // CUPS asks the callback after each quarter second of silence whether to wait on.
    cups.httpSetTimeout(m_http, kSilenceCheckSec, &TCupsConnection::keepWaiting, this);
}

TCupsConnection::~TCupsConnection()
{
    // m_http is set only after Cups() was found to be there, so it needs no second test.
    if (m_http)
        Cups()->httpClose(m_http);
}

// Returns 1 to wait on and 0 to give up. self is the object connectTo registered, so a connection
// must stay at its address while it is open.
int TCupsConnection::keepWaiting(http_t* http, void* self)
{
    const auto* connection = static_cast<const TCupsConnection*>(self);
    if (!connection->m_timedOut && !connection->m_deadline.hasExpired())
        return 1;
    // The first expiry shuts the socket down, once. From then on m_timedOut makes each later
    // silence give up at once, whatever the deadline says.
    if (!connection->m_timedOut)
        Cups()->httpShutdown(http);
    connection->m_timedOut = true;
    return 0;
}

// The causes are tested from the earliest on: never connected, then timed out, then the last error
// of libcups. That last one belongs to the thread's most recent CUPS call, so ask for it right
// after the request that failed.
QString TCupsConnection::problem() const
{
    if (!m_http)
        return m_connectProblem;
    if (m_timedOut)
        return QStringLiteral("CUPS at %1 did not answer within %2 s").arg(m_server).arg(m_timeoutMs / 1000.0);
    // Means something only after a failed request, since a connection in good order also ends up
    // here.
    return QStringLiteral("CUPS at %1: %2").arg(m_server, QString::fromUtf8(Cups()->cupsLastErrorString()));
}

QString CupsServerName()
{
    const TCupsLibrary* cups = Cups();
    return cups ? QString::fromUtf8(cups->cupsServer()) : QString();
}

TCupsPrinters AskCupsForPrinters(int timeoutMs)
{
    TCupsPrinters printers;
    const TCupsConnection connection(timeoutMs);
    if (!connection.http()) {
        printers.problem = connection.problem();
        return printers;
    }
    const TCupsLibrary& cups = *Cups();
    cups_dest_t* dests = nullptr;
    connection.startStep();
    // cupsGetDests2 allocates the array, which has to go back through cupsFreeDests with the same
    // count.
    const int count = cups.cupsGetDests2(connection.http(), &dests);
    // No destinations is an answer only when CUPS said so; a failed request is not.
    if (count == 0 && cups.cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE &&
        cups.cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        printers.problem = connection.problem();
        printers.timedOut = connection.timedOut();
        return printers;
    }
    for (int i = 0; i < count; ++i) {
        QString name = QString::fromLocal8Bit(dests[i].name);
        // An instance is listed as "queue/instance", so queue Zebra with instance draft gives
        // "Zebra/draft". CupsPrinterPath cuts the instance off again.
        if (dests[i].instance)
            name += QLatin1Char('/') + QString::fromLocal8Bit(dests[i].instance);
        printers.names << name;
        if (dests[i].is_default)
            printers.defaultName = name;
    }
    cups.cupsFreeDests(count, dests);
    return printers;
}

// Takes the part before the first slash as the queue, then escapes its UTF-8 bytes: "Büro 1/draft"
// becomes "/printers/B%C3%BCro%201".
QByteArray CupsPrinterPath(const QString& printerName)
{
    // Every byte but the unreserved ones is escaped: the scheduler refuses a request whose
    // path holds "<" (or a raw "%" that does not start an escape) with "Forbidden".
    return QByteArrayLiteral("/printers/") + printerName.section(QLatin1Char('/'), 0, 0).toUtf8().toPercentEncoding();
}

namespace {
// The queue's address on the scheduler; an instance prints on its queue.
QByteArray printerUri(const QString& printerName)
{
    // The host is localhost whichever server the connection leads to; the path is what names the
    // queue.
    return QByteArrayLiteral("ipp://localhost") + CupsPrinterPath(printerName);
}
}   // namespace

// Returns the job's id, or 0 when none was given, and then sets error. The connection must be open
// and the library loaded, as neither is tested here.
int PrintFileOnCups(const TCupsConnection& connection, const QString& printerName, const QString& path,
                    const QString& title, int optionCount, cups_option_t* options, QString* error,
                    const char* documentFormat, bool* unanswered)
{
    const TCupsLibrary& cups = *Cups();
    ipp_t* request = cups.ippNewRequest(IPP_OP_PRINT_JOB);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      printerUri(printerName).constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.toUtf8().constData());
    // By default the scheduler finds the file's type itself, as for any file handed to lp.
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, documentFormat);
    // The same options are encoded twice because IPP keeps operation and job attributes in
    // separate groups; each call adds those that belong to its group.
    cups.cupsEncodeOptions2(request, optionCount, options, IPP_TAG_OPERATION);
    cups.cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);
    connection.startStep();
    const QByteArray resource = CupsPrinterPath(printerName);
    // cupsDoFileRequest frees the request itself, so only the response is deleted below.
    ipp_t* response =
        cups.cupsDoFileRequest(connection.http(), request, resource.constData(), path.toUtf8().constData());
    int jobId = 0;
    // libcups gives every HTTP failure but a few answers (not found, forbidden, too large, ...)
    // as service-unavailable, a broken connection included.
    const ipp_status_t status = cups.cupsLastError();
    // Set when the scheduler gave no verdict, as opposed to refusing the job. An internal error
    // counts only without a response; with one, it is the scheduler's own answer.
    if (unanswered)
        *unanswered =
            status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || (!response && status == IPP_STATUS_ERROR_INTERNAL);
    // IPP's success codes are the lowest values, and this is the last of those accepted here as
    // success.
    if (status <= IPP_STATUS_OK_CONFLICTING)
        if (ipp_attribute_t* attribute = cups.ippFindAttribute(response, "job-id", IPP_TAG_INTEGER))
            jobId = cups.ippGetInteger(attribute, 0);
    cups.ippDelete(response);
    // A success without a usable job-id is treated as a failure too.
    if (jobId <= 0 && error)
        *error = QString::fromUtf8(cups.cupsLastErrorString());
    return jobId;
}

// Nothing comes back both when CUPS could not be asked and when the queue reports no usable
// resolution, so callers need a fallback for either.
std::optional<int> AskCupsForResolutionDpi(const TCupsConnection& connection, const QString& printerName)
{
    if (!connection.http() || connection.timedOut())
        return std::nullopt;
    const TCupsLibrary& cups = *Cups();
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      printerUri(printerName).constData());
    static const char* const wanted[] = {"printer-resolution-default"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    connection.startStep();
    ipp_t* response = cups.cupsDoRequest(connection.http(), request, "/");
    std::optional<int> dpi;
    if (ipp_attribute_t* attribute =
            cups.ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        int yres = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int xres = cups.ippGetResolution(attribute, 0, &yres, &units);
        // Per centimetre is turned into per inch and rounded: 118 gives 299.72, so 300. Only the
        // horizontal value is used; yres is there because the call fills it in.
        const int perInch = units == IPP_RES_PER_CM ? int(std::lround(xres * 2.54)) : xres;
        if (perInch > 0)
            dpi = perInch;
    }
    cups.ippDelete(response);
    return dpi;
}

// An empty optional means either that the queue is not stopped or that its state could not be
// read; a value means it is stopped.
std::optional<QString> AskCupsWhyStopped(const TCupsConnection& connection, const QString& printerName)
{
    if (!connection.http() || connection.timedOut())
        return std::nullopt;
    const TCupsLibrary& cups = *Cups();
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      printerUri(printerName).constData());
    static const char* const wanted[] = {"printer-state", "printer-state-reasons"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    connection.startStep();
    ipp_t* response = cups.cupsDoRequest(connection.http(), request, "/");
    std::optional<QString> reasons;
    ipp_attribute_t* state = cups.ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    if (state && cups.ippGetInteger(state, 0) == IPP_PSTATE_STOPPED) {
        QStringList words;
        if (ipp_attribute_t* list = cups.ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD))
            for (int i = 0; i < cups.ippGetCount(list); ++i)
                words << QString::fromUtf8(cups.ippGetString(list, i, nullptr));
        // A stopped queue without any reasons still yields a value, "none", so that it differs
        // from one that is not stopped. Several reasons are joined, as in "media-empty,door-open".
        reasons = words.isEmpty() ? QStringLiteral("none") : words.join(QLatin1Char(','));
    }
    cups.ippDelete(response);
    return reasons;
}

std::optional<QList<TCupsJob>> AskCupsForJobs(const TCupsConnection& connection, bool activeOnly)
{
    if (!connection.http() || connection.timedOut())
        return std::nullopt;
    const TCupsLibrary& cups = *Cups();
    cups_job_t* jobs = nullptr;
    connection.startStep();
    // The null name asks for the jobs of all queues, and the 0 for those of all users.
    const int count = cups.cupsGetJobs2(connection.http(), &jobs, nullptr, 0,
                                        activeOnly ? CUPS_WHICHJOBS_ACTIVE : CUPS_WHICHJOBS_ALL);
    // A negative count is a failure. Zero is ambiguous, so the last status decides: an error other
    // than not-found means no answer, while success or not-found gives an empty list.
    if (count < 0 || (count == 0 && cups.cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE &&
                      cups.cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND))
        return std::nullopt;
    QList<TCupsJob> list;
    list.reserve(count);
    // The strings are copied into QStrings here, before cupsFreeJobs releases the array they live
    // in.
    for (int i = 0; i < count; ++i)
        list << TCupsJob{jobs[i].id, QString::fromUtf8(jobs[i].dest), QString::fromUtf8(jobs[i].title),
                         int(jobs[i].state)};
    cups.cupsFreeJobs(count, jobs);
    return list;
}

namespace {
// The state of the queue at printerUri on the connection's scheduler, and the queue's device URI.
std::optional<TCupsPrinterState> askPrinterState(const TCupsConnection& connection, const QByteArray& printerUri,
                                                 const QByteArray& resource, QString* deviceUri)
{
    const TCupsLibrary& cups = *Cups();
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri.constData());
    static const char* const wanted[] = {"printer-state", "printer-state-reasons", "printer-state-message",
                                         "printer-is-accepting-jobs", "device-uri"};
    // The 5 must stay equal to the number of names in wanted.
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 5, nullptr, wanted);
    connection.startStep();
    ipp_t* response = cups.cupsDoRequest(connection.http(), request, resource.constData());
    std::optional<TCupsPrinterState> answer;
    // printer-state is what makes an answer. The other attributes may be absent and then leave
    // their fields at the defaults of TCupsPrinterState.
    if (ipp_attribute_t* state = cups.ippFindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
        TCupsPrinterState printer;
        printer.stopped = cups.ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
        printer.processing = cups.ippGetInteger(state, 0) == IPP_PSTATE_PROCESSING;
        if (ipp_attribute_t* accepting = cups.ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            printer.accepting = cups.ippGetBoolean(accepting, 0) != 0;
        if (ipp_attribute_t* list = cups.ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD))
            for (int i = 0; i < cups.ippGetCount(list); ++i) {
                const QString word = QString::fromUtf8(cups.ippGetString(list, i, nullptr));
                // IPP says "none" for a queue without reasons; dropping it lets an empty list mean
                // just that.
                if (word != QLatin1String("none"))
                    printer.reasons << word;
            }
        // IPP_TAG_ZERO accepts the attribute whatever its value type.
        if (ipp_attribute_t* message = cups.ippFindAttribute(response, "printer-state-message", IPP_TAG_ZERO))
            printer.message = QString::fromUtf8(cups.ippGetString(message, 0, nullptr)).trimmed();
        // askRemoteQueue passes no deviceUri, so a remote queue's own device is not followed any
        // further.
        if (ipp_attribute_t* uri = cups.ippFindAttribute(response, "device-uri", IPP_TAG_URI); uri && deviceUri)
            *deviceUri = QString::fromUtf8(cups.ippGetString(uri, 0, nullptr));
        answer = printer;
    }
    cups.ippDelete(response);
    return answer;
}

// The state of the remote queue an IPP device URI names, asked on a connection of its own (its
// answer kept a moment per thread); nothing when the URI is not one or the remote cannot be asked.
std::optional<TCupsPrinterState> askRemoteQueue(const QString& deviceUri, int timeoutMs)
{
    // A failed attempt is kept as well, with an empty state, so an unreachable remote is not tried
    // again on every call.
    struct Kept
    {
        QDeadlineTimer fresh;
        std::optional<TCupsPrinterState> state;
    };
    // One cache per thread, so it needs no lock; two threads may each ask the same remote.
    thread_local QHash<QString, Kept> kept;
    const QUrl url(deviceUri);
    const QString scheme = url.scheme().toLower();
    // Devices such as usb: or socket: have no scheduler to ask.
    if ((scheme != QLatin1String("ipp") && scheme != QLatin1String("ipps")) || url.host().isEmpty())
        return std::nullopt;
    if (const auto it = kept.constFind(deviceUri); it != kept.cend() && !it->fresh.hasExpired())
        return it->state;
    // Its options (?waitjob=false ...) and any user name are the backend's, not the queue's address.
    const QUrl queue = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    const QByteArray resource =
        url.path(QUrl::FullyEncoded).isEmpty() ? QByteArrayLiteral("/") : url.path(QUrl::FullyEncoded).toUtf8();
    // 631 is the port used when the URI names none. The caller's limit can shorten the wait but
    // not lengthen it: 500 ms stays 500, 10000 becomes 2000.
    const TCupsConnection remote(url.host(), url.port(631), scheme == QLatin1String("ipps"),
                                 std::min(timeoutMs, kRemoteTimeoutMs));
    std::optional<TCupsPrinterState> state;
    if (remote.http())
        state = askPrinterState(remote, queue.toEncoded(), resource, nullptr);
    // Bounds the cache: with 65 entries it is emptied before the next goes in. At worst that costs
    // one extra question per queue.
    if (kept.size() > 64)
        kept.clear();
    // The time starts after the answer has come, so a slow remote does not use up its own
    // freshness.
    kept.insert(deviceUri, Kept{QDeadlineTimer(kRemoteFreshMs), state});
    return state;
}
}   // namespace

// Asks the local queue first, and the remote one only when the local reasons show it is waiting
// there. If the remote cannot be asked, the local answer stands alone.
std::optional<TCupsPrinterState> AskCupsPrinterState(const TCupsConnection& connection, const QString& printerName)
{
    if (!connection.http() || connection.timedOut())
        return std::nullopt;
    QString deviceUri;
    std::optional<TCupsPrinterState> answer = askPrinterState(connection, printerUri(printerName), "/", &deviceUri);
    const auto waitsOnRemote = [](const QString& reason) { return reason.startsWith(QLatin1String("cups-remote-")); };
    // A stopped local queue is returned as it is, since the remote's state would overwrite that
    // below.
    if (!answer || answer->stopped || std::none_of(answer->reasons.cbegin(), answer->reasons.cend(), waitsOnRemote))
        return answer;
    if (const std::optional<TCupsPrinterState> remote = askRemoteQueue(deviceUri, connection.timeoutMs())) {
        // The local queue is not stopped here, so the remote decides. Accepting needs both queues,
        // the reasons are merged without duplicates, and processing and message stay the local
        // queue's.
        answer->stopped = remote->stopped;
        answer->accepting = answer->accepting && remote->accepting;
        for (const QString& reason : remote->reasons)
            if (!answer->reasons.contains(reason))
                answer->reasons << reason;
    }
    return answer;
}

// asked tells the two empty results apart: true when CUPS answered, even with not-found, and false
// when the job's fate is unknown.
std::optional<TCupsJob> AskCupsForJob(const TCupsConnection& connection, int jobId, bool* asked)
{
    if (asked)
        *asked = false;
    if (!connection.http() || connection.timedOut())
        return std::nullopt;
    const TCupsLibrary& cups = *Cups();
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    static const char* const wanted[] = {"job-name", "job-state", "job-printer-uri"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    connection.startStep();
    ipp_t* response = cups.cupsDoRequest(connection.http(), request, "/");
    const ipp_status_t status = cups.cupsLastError();
    std::optional<TCupsJob> job;
    // Not-found counts as an answer: CUPS was reached and does not know the job.
    if (response && (status <= IPP_STATUS_OK_CONFLICTING || status == IPP_STATUS_ERROR_NOT_FOUND) && asked)
        *asked = true;
    if (status <= IPP_STATUS_OK_CONFLICTING) {
        TCupsJob found;
        found.id = jobId;
        if (ipp_attribute_t* name = cups.ippFindAttribute(response, "job-name", IPP_TAG_NAME))
            found.title = QString::fromUtf8(cups.ippGetString(name, 0, nullptr));
        if (ipp_attribute_t* state = cups.ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
            found.state = cups.ippGetInteger(state, 0);
        // The queue is the last path segment, cut off before decoding so that an escaped slash
        // cannot split it: ".../printers/B%C3%BCro" gives "Büro".
        if (ipp_attribute_t* uri = cups.ippFindAttribute(response, "job-printer-uri", IPP_TAG_URI))
            found.printer = QUrl::fromPercentEncoding(
                QString::fromUtf8(cups.ippGetString(uri, 0, nullptr)).section(u'/', -1).toUtf8());
        // Without a positive state the job is not returned, although asked may already be true.
        if (found.state > 0)
            job = found;
    }
    cups.ippDelete(response);
    return job;
}

// Splits a reference like "Queue-17" into queue and job id. The last dash is the separator because
// queue names may hold dashes: "Front-Desk-17" gives "Front-Desk" and 17.
std::optional<std::pair<QString, int>> ParseCupsJobRef(const QString& spoolRef)
{
    const qsizetype dash = spoolRef.lastIndexOf(u'-');
    // Rejects a reference with no dash or nothing before it, and PDF files, whose names may hold
    // dashes too.
    if (dash <= 0 || spoolRef.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return std::nullopt;
    bool ok = false;
    const int id = spoolRef.mid(dash + 1).toInt(&ok);
    // toInt fails on an empty or non-numeric tail and on a number too large for int; ids below 1
    // are refused as well.
    if (!ok || id <= 0)
        return std::nullopt;
    return std::make_pair(spoolRef.left(dash), id);
}
