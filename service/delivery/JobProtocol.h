#pragma once

#include "service/delivery/JobRecord.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The JSON job protocol of /jobs: one object per WebSocket text frame.
//   page → service: {"op":"print","id":ID,"kind":"receipt"|"ticket","text":JOBTEXT,
//                    "copies":1..99,"confirm":"spooled"|"printed"}, {"op":"status","id":ID},
//                   {"op":"cancel","id":ID}
//   service → page: {"id":ID,"state":STATE,"result":...,"message":...,"printer":...}

enum class JobOp { Print, Status, Cancel };

inline constexpr int kMaxClientIdLength = 128;
inline constexpr int kMaxCopies = 99;

// One request a page sent, read and checked.
struct JobRequest
{
    JobOp op = JobOp::Status;
    QString id;
    QString document;   // print: "PrintReceipt" or "PrintTicket"
    QString text;       // print: the job text
    int copies = 1;
    JobConfirm confirm = JobConfirm::Spooled;
};

// A request that cannot be taken: the id when one could be read, and which field is wrong.
struct JobRequestError
{
    std::optional<QString> id;
    QString message;
};

// Reads one frame. Either the request or the error is set.
struct ParsedJobRequest
{
    std::optional<JobRequest> request;
    JobRequestError error;
};
ParsedJobRequest parseJobRequest(const QString& frame);

// 1 to 128 printable ASCII characters (space to tilde).
bool isValidClientId(const QString& id);

// What the page is told about a job. A job of the old endpoints has no id and is told nothing here.
struct JobEvent
{
    std::optional<QString> id;   // null for a frame without a usable id
    JobState state = JobState::Unknown;
    QString result;    // on spooled, printed and failed
    QString message;   // on held and failed
    QString printer;
    bool duplicate = false;
};

JobEvent eventOf(const JobRecord& job);
JobEvent unknownEvent(const QString& id);
JobEvent failedRequestEvent(const JobRequestError& error);
QJsonObject eventJson(const JobEvent& event);
// One line of compact JSON.
QByteArray eventText(const JobEvent& event);
