/*
 * Translates job states to and from their text names and tells which of them are final. Both
 * directions read one table, so a name written by jobStateName is read back as the same state.
 */
#include "service/delivery/JobRecord.h"

#include <array>

namespace {
struct StateName
{
    JobState state;
    QStringView name;
};

constexpr std::array kStateNames{
    StateName{JobState::Queued, u"queued"},       StateName{JobState::Printing, u"printing"},
    StateName{JobState::Spooled, u"spooled"},     StateName{JobState::Printed, u"printed"},
    StateName{JobState::Held, u"held"},           StateName{JobState::Failed, u"failed"},
    StateName{JobState::Cancelled, u"cancelled"}, StateName{JobState::Interrupted, u"interrupted"},
    StateName{JobState::Unknown, u"unknown"},
};
}   // namespace

QString jobStateName(JobState state)
{
    for (const StateName& row : kStateNames)
        if (row.state == state)
            return row.name.toString();
    return QStringLiteral("unknown");
}

std::optional<JobState> jobStateFromName(QStringView name)
{
    for (const StateName& row : kStateNames)
        if (row.name == name)
            return row.state;
    // Nothing is not the same as JobState::Unknown, which has its own row: "unknown" gives that
    // state, "Queued" with a capital gives nothing.
    return std::nullopt;
}

bool isFinalState(JobState state)
{
    // Every state is listed and there is no default, so a compiler can warn when a new one is not
    // sorted in.
    switch (state) {
    case JobState::Spooled:
    case JobState::Printed:
    case JobState::Failed:
    case JobState::Cancelled:
    case JobState::Interrupted:
        return true;
    case JobState::Queued:
    case JobState::Printing:
    case JobState::Held:
    case JobState::Unknown:
        break;
    }
    return false;
}
