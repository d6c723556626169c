#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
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

// One origin list in hashed sets, so that an origin costs a look-up per label of its host
// however long the list is: exact origins in one set, "*." patterns in another.
class TOriginIndex
{
public:
    explicit TOriginIndex(const QStringList& patterns);

    // origin as NormalizedOrigin gives it; OriginMatches with any one of the patterns.
    bool matches(const QString& normalizedOrigin) const;
    const QStringList& patterns() const { return m_patterns; }

private:
    QStringList m_patterns;      // as given: what the index was built from
    QSet<QString> m_exact;       // normalized origins
    QSet<QString> m_wildcards;   // normalized "scheme://*.rest[:port]" patterns
};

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
    // Builds the look-up sets for the lists as they are now; verdictFor uses them while the
    // lists stay as they were (a changed list is searched without them).
    void buildIndex();
    bool operator==(const TOriginRules& other) const
    {
        return allowed == other.allowed && denied == other.denied && unknown == other.unknown;
    }

private:
    std::shared_ptr<const TOriginIndex> m_allowedIndex;
    std::shared_ptr<const TOriginIndex> m_deniedIndex;
};

// AllowedOrigins and DeniedOrigins are stored as one line, origins separated by commas; blanks
// around each are dropped, and so are empty entries and repeats (the first one stays).
QStringList SplitOriginList(const QString& text);
QString JoinOriginList(const QStringList& origins);
