#include "service/engines/CupsLookup.h"

#include <cups/cups.h>

#include <cmath>

TCupsConnection::TCupsConnection(int timeoutMs) : m_server(CupsServerName()), m_timeoutMs(timeoutMs)
{
    const QByteArray host = m_server.toUtf8();
    m_http = httpConnect2(host.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr);
    if (!m_http) {
        m_connectProblem =
            QStringLiteral("CUPS at %1 cannot be reached: %2").arg(m_server, QString::fromUtf8(cupsLastErrorString()));
        return;
    }
    // A wait that sees nothing for the whole time-out ends in the callback, which gives up.
    httpSetTimeout(m_http, std::max(0.001, timeoutMs / 1000.0), &TCupsConnection::keepWaiting, this);
}

TCupsConnection::~TCupsConnection()
{
    if (m_http)
        httpClose(m_http);
}

int TCupsConnection::keepWaiting(http_t* /*http*/, void* self)
{
    static_cast<TCupsConnection*>(self)->m_timedOut = true;
    return 0;
}

QString TCupsConnection::problem() const
{
    if (!m_http)
        return m_connectProblem;
    if (m_timedOut)
        return QStringLiteral("CUPS at %1 did not answer within %2 s").arg(m_server).arg(m_timeoutMs / 1000.0);
    return QStringLiteral("CUPS at %1: %2").arg(m_server, QString::fromUtf8(cupsLastErrorString()));
}

QString CupsServerName()
{
    return QString::fromUtf8(cupsServer());
}

TCupsPrinters AskCupsForPrinters(int timeoutMs)
{
    TCupsPrinters printers;
    const TCupsConnection connection(timeoutMs);
    if (!connection.http()) {
        printers.problem = connection.problem();
        return printers;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(connection.http(), &dests);
    // No destinations is an answer only when CUPS said so; a failed request is not.
    if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE &&
        cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        printers.problem = connection.problem();
        printers.timedOut = connection.timedOut();
        return printers;
    }
    for (int i = 0; i < count; ++i) {
        QString name = QString::fromLocal8Bit(dests[i].name);
        if (dests[i].instance)
            name += QLatin1Char('/') + QString::fromLocal8Bit(dests[i].instance);
        printers.names << name;
        if (dests[i].is_default)
            printers.defaultName = name;
    }
    cupsFreeDests(count, dests);
    return printers;
}

std::optional<int> AskCupsForResolutionDpi(const TCupsConnection& connection, const QString& printerName)
{
    if (!connection.http() || connection.timedOut())
        return std::nullopt;
    // An instance shares its queue's resolution.
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-resolution-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    ipp_t* response = cupsDoRequest(connection.http(), request, "/");
    std::optional<int> dpi;
    if (ipp_attribute_t* attribute = ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        int yres = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int xres = ippGetResolution(attribute, 0, &yres, &units);
        const int perInch = units == IPP_RES_PER_CM ? int(std::lround(xres * 2.54)) : xres;
        if (perInch > 0)
            dpi = perInch;
    }
    ippDelete(response);
    return dpi;
}
