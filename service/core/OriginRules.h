#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the service does with a job from a web page whose origin is not listed.
enum class TUnknownOrigins { Allow, Ask, Deny };

// "allow", "ask" or "deny" in any letter case; nothing for another text.
std::optional<TUnknownOrigins> ParseUnknownOrigins(const QString& text);
QString UnknownOriginsText(TUnknownOrigins choice);

// What the service does with the jobs of one connection.
enum class TOriginVerdict { Allowed, Denied, Ask };

// The origin as the browser sends it: "scheme://host" plus ":port" when the port is not the
// scheme's default, lower case, no path. An empty text for a string that is no such origin.
QString NormalizedOrigin(const QString& text);

// pattern is an origin whose host may start with "*." (any one or more labels in front of the
// rest, not the bare rest itself). Scheme and port must match exactly; letter case does not count.
bool OriginMatches(const QString& pattern, const QString& origin);

// [Security] of config.ini: which web sites may print.
struct TOriginRules
{
    QStringList allowed;   // AllowedOrigins
    QStringList denied;    // DeniedOrigins: sites a person refused when asked
    TUnknownOrigins unknown = TUnknownOrigins::Allow;

    // An empty origin (a local program, not a browser) and the built-in page's own origins on
    // servicePort are always allowed; then the lists decide, the denied one first; then
    // UnknownOrigins.
    TOriginVerdict verdictFor(const QString& origin, int servicePort) const;
    bool operator==(const TOriginRules&) const = default;
};

// AllowedOrigins and DeniedOrigins are stored as one line, origins separated by commas.
QStringList SplitOriginList(const QString& text);
QString JoinOriginList(const QStringList& origins);
