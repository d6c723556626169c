#include "service/engines/Endpoints.h"

#include "format/BuildInfo.h"
#include "service/core/TKqLanguage.h"

#include <algorithm>
#include <array>

namespace {
// Every document a page may name. A new endpoint is one row here; the host answers the
// information and printer-list rows, the job runner picks the engine of a print-job row.
constexpr std::array kEndpoints{
    Endpoint{u"software", EndpointKind::Information, {}, softwareName},
    Endpoint{u"soft", EndpointKind::Information, {}, softwareName},
    Endpoint{u"version", EndpointKind::Information, {}, versionText},
    Endpoint{u"ver", EndpointKind::Information, {}, versionText},
    Endpoint{u"about", EndpointKind::Information, {}, contactAddress},
    Endpoint{u"author", EndpointKind::Information, {}, contactAddress},
    Endpoint{u"printers", EndpointKind::PrinterList},
    Endpoint{u"printreceipt", EndpointKind::PrintJob, PrintJobKind::Receipt},
    Endpoint{u"printticket", EndpointKind::PrintJob, PrintJobKind::Ticket},
    Endpoint{u"jobs", EndpointKind::JobStream},
};

constexpr Endpoint kUnknown{};
}   // namespace

QString documentFromRequestTarget(const QString& target)
{
    QString document = target;
    document.remove(u'/');
    return document;
}

const Endpoint& endpointFor(const QString& document)
{
    const QString lower = document.toLower();
    const auto row = std::find_if(kEndpoints.cbegin(), kEndpoints.cend(),
                                  [&lower](const Endpoint& endpoint) { return lower == endpoint.document; });
    return row == kEndpoints.cend() ? kUnknown : *row;
}

QString softwareName()
{
    return QStringLiteral("Quenvo云打印");
}

QString versionText()
{
    return QLatin1Char('v') + QString::fromUtf8(kQvPrintVersion);
}

QString contactAddress()
{
    return TKqLanguage::MakerWebsiteUrl();
}
