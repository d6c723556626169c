#pragma once

#include <QString>
#include <QStringView>

// What a WebSocket connection's document asks for. Peers on other hosts get Information
// answers only; for peers on this machine every message of a document that is no PrinterList
// is cut into jobs and queued, and the worker prints those of a PrintJob document and drops
// the others without a reply.
enum class EndpointKind {
    Information,   // a fixed text, answered to every message
    PrinterList,   // the printers' states as one JSON array, answered to every message
    PrintJob,      // each job is printed by the engine of its kind and answered with its result code
    JobStream,     // JSON requests (print, status, cancel) answered with job events, one per frame
    Unknown,       // no answer
};

enum class PrintJobKind { Receipt, Ticket };

// One row of the endpoint table.
struct Endpoint
{
    QStringView document;   // in lower case; see endpointFor
    EndpointKind kind = EndpointKind::Unknown;
    PrintJobKind job = PrintJobKind::Receipt;   // PrintJob rows only
    QString (*answer)() = nullptr;              // Information rows only
};

// The document of a connection: the request target (path and query) with every "/" removed.
// The query stays: "/PrintReceipt?copy=1" names no endpoint.
QString documentFromRequestTarget(const QString& target);

// The row whose document equals this document lower-cased (QString::toLower); the Unknown row
// when none does.
const Endpoint& endpointFor(const QString& document);

inline bool isPrintDocument(const QString& document)
{
    return endpointFor(document).kind == EndpointKind::PrintJob;
}

// The answers of the information documents. /software keeps the name pages have always read
// (it also names the WebSocket server); /version keeps its form, "v" and the version, with the
// build's version in it ("v1.0.0").
QString softwareName();     // "Quenvo云打印"
QString versionText();      // "v" + the build's version
QString contactAddress();   // the project's page
