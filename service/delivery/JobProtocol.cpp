/*
 * Turns one text frame from a page into a checked request, and a job's record back into the JSON
 * the page is sent. parseJobRequest checks field by field and stops at the first fault, so a
 * caller gets either a complete request or one error. That error can go through failedRequestEvent
 * to become an event like those eventOf builds from a journal row, and eventJson and eventText
 * write them all in the same form. Nothing here keeps state between calls.
 */
#include "service/delivery/JobProtocol.h"

#include "service/engines/ResultCode.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace {
JobRequestError fieldError(std::optional<QString> id, const QString& message)
{
    return JobRequestError{std::move(id), message};
}

ParsedJobRequest refused(std::optional<QString> id, const QString& message)
{
    return ParsedJobRequest{std::nullopt, fieldError(std::move(id), message)};
}

// The job's kind as the page names it, and the print-job document it runs as.
struct KindRow
{
    QStringView kind;
    QStringView document;
};
// The only kinds a page can ask for. The refusal text in parseJobRequest spells both names out, so
// a new row needs that message changed too.
constexpr KindRow kKinds[] = {{u"receipt", u"PrintReceipt"}, {u"ticket", u"PrintTicket"}};
}   // namespace

bool isValidClientId(const QString& id)
{
    // The size counts UTF-16 units, which equals characters for an id that passes the check below.
    // An id of 128 characters passes, one of 129 does not.
    if (id.isEmpty() || id.size() > kMaxClientIdLength)
        return false;
    return std::all_of(id.cbegin(), id.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; });
}

ParsedJobRequest parseJobRequest(const QString& frame)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(frame.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refused(std::nullopt, QStringLiteral("the message is no JSON object: %1").arg(parseError.errorString()));
    if (!document.isObject())
        return refused(std::nullopt, QStringLiteral("the message is no JSON object"));
    const QJsonObject object = document.object();

    // The id first: every later error can then name the job it is about.
    std::optional<QString> id;
    // An unusable id is not refused here but stays unset, so a fault in "op" is reported first,
    // with a null id.
    const QJsonValue idValue = object.value(QLatin1String("id"));
    if (idValue.isString() && isValidClientId(idValue.toString()))
        id = idValue.toString();
    const QJsonValue op = object.value(QLatin1String("op"));
    if (!op.isString())
        return refused(id, QStringLiteral("\"op\" is missing or not a string"));
    JobRequest request;
    if (op.toString() == QLatin1String("print"))
        request.op = JobOp::Print;
    else if (op.toString() == QLatin1String("status"))
        request.op = JobOp::Status;
    else if (op.toString() == QLatin1String("cancel"))
        request.op = JobOp::Cancel;
    else
        return refused(
            id, QStringLiteral("\"op\" must be \"print\", \"status\" or \"cancel\", not \"%1\"").arg(op.toString()));
    // From here on an id is required for every op. A missing one and a malformed one, such as the
    // number 5, get different messages.
    if (!id)
        return refused(std::nullopt, idValue.isUndefined()
                                         ? QStringLiteral("\"id\" is missing")
                                         : QStringLiteral("\"id\" must be a string of 1 to 128 printable ASCII "
                                                          "characters"));
    request.id = *id;
    // Status and cancel need nothing but the id; any other fields in their frame are ignored
    // unchecked.
    if (request.op != JobOp::Print)
        return ParsedJobRequest{request, {}};

    const QJsonValue kind = object.value(QLatin1String("kind"));
    // A kind that is absent or not a string matches no row and is refused like an unknown name.
    // The comparison is case-sensitive, so "Receipt" is refused.
    const auto row = std::find_if(std::begin(kKinds), std::end(kKinds),
                                  [&kind](const KindRow& k) { return kind.isString() && kind.toString() == k.kind; });
    if (row == std::end(kKinds))
        return refused(id, QStringLiteral("\"kind\" must be \"receipt\" or \"ticket\""));
    request.document = row->document.toString();

    const QJsonValue text = object.value(QLatin1String("text"));
    if (!text.isString() || text.toString().isEmpty())
        return refused(id, QStringLiteral("\"text\" is missing or not a string"));
    if (text.toString().contains(u'`'))
        return refused(id, QStringLiteral("\"text\" must not contain the grave accent (`)"));
    request.text = text.toString();

    const QJsonValue copies = object.value(QLatin1String("copies"));
    if (!copies.isUndefined()) {
        // JSON numbers arrive as doubles, so wholeness is tested by hand: 2.0 passes as 2, while
        // 1.5 differs from its floor 1 and is refused. The range is checked before the cast to
        // int, which would be undefined for a value too large for an int. Without the field, the
        // default of 1 copy stays.
        const double value = copies.toDouble(-1);
        if (!copies.isDouble() || value != std::floor(value) || value < 1 || value > kMaxCopies)
            return refused(id, QStringLiteral("\"copies\" must be a whole number from 1 to %1").arg(kMaxCopies));
        request.copies = int(value);
    }
    const QJsonValue confirm = object.value(QLatin1String("confirm"));
    if (!confirm.isUndefined()) {
        if (confirm == QJsonValue(QLatin1String("spooled")))
            request.confirm = JobConfirm::Spooled;
        else if (confirm == QJsonValue(QLatin1String("printed")))
            request.confirm = JobConfirm::Printed;
        else
            return refused(id, QStringLiteral("\"confirm\" must be \"spooled\" or \"printed\""));
    }
    return ParsedJobRequest{request, {}};
}

JobEvent eventOf(const JobRecord& job)
{
    JobEvent event;
    event.id = job.clientId;
    // An interrupted job is a failure as far as its page can tell.
    event.state = job.state == JobState::Interrupted ? JobState::Failed : job.state;
    // These tests read event.state, not job.state, so an interrupted job, by now turned into
    // Failed, passes on its result and message too. For the other states the fields stay empty and
    // eventJson leaves them out.
    if (event.state == JobState::Spooled || event.state == JobState::Printed || event.state == JobState::Failed)
        event.result = job.result;
    if (event.state == JobState::Held || event.state == JobState::Failed)
        event.message = job.message;
    event.printer = job.printer;
    return event;
}

JobEvent unknownEvent(const QString& id)
{
    JobEvent event;
    event.id = id;
    event.state = JobState::Unknown;
    return event;
}

// Gives a refused request the same shape as a failed job, with the result for nothing printed. The
// id may be unset.
JobEvent failedRequestEvent(const JobRequestError& error)
{
    JobEvent event;
    event.id = error.id;
    event.state = JobState::Failed;
    event.result = resultText(ResultCode::NothingPrinted);
    event.message = error.message;
    return event;
}

QJsonObject eventJson(const JobEvent& event)
{
    QJsonObject object;
    // The id is always written, as null when unset, while empty texts and a false duplicate are
    // left out altogether.
    object.insert(QLatin1String("id"), event.id ? QJsonValue(*event.id) : QJsonValue(QJsonValue::Null));
    object.insert(QLatin1String("state"), jobStateName(event.state));
    if (!event.result.isEmpty())
        object.insert(QLatin1String("result"), event.result);
    if (!event.message.isEmpty())
        object.insert(QLatin1String("message"), event.message);
    if (!event.printer.isEmpty())
        object.insert(QLatin1String("printer"), event.printer);
    if (event.duplicate)
        object.insert(QLatin1String("duplicate"), true);
    return object;
}

QByteArray eventText(const JobEvent& event)
{
    return QJsonDocument(eventJson(event)).toJson(QJsonDocument::Compact);
}
