/*
 * Decides whether a job from a web origin is allowed, denied or left to a question. Matching runs
 * on the text NormalizedOrigin gives: verdictFor normalizes the incoming origin once and
 * TOriginIndex normalizes each pattern as it is built, so a match is plain equality or a hash
 * look-up. TOriginRules holds one index per list, and each index remembers the list it came from.
 * A list edited after buildIndex is therefore still judged correctly, but through a temporary
 * index built on each call until buildIndex runs again.
 */
#include "service/core/OriginRules.h"

#include <QUrl>

#include <array>

namespace {
struct TChoiceName
{
    TUnknownOrigins choice;
    const char* name;
};

constexpr std::array kChoiceNames{
    TChoiceName{TUnknownOrigins::Allow, "allow"},
    TChoiceName{TUnknownOrigins::Ask, "ask"},
    TChoiceName{TUnknownOrigins::Deny, "deny"},
};

// The hosts the built-in page is opened from on this machine.
constexpr std::array kOwnHosts{"127.0.0.1", "localhost", "[::1]"};
}   // namespace

// Reads through the same table that UnknownOriginsText writes from, so a keyword has one spelling
// for both. Blanks around the text are ignored.
std::optional<TUnknownOrigins> ParseUnknownOrigins(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const TChoiceName& row : kChoiceNames) {
        if (trimmed.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.choice;
    }
    return std::nullopt;
}

QString UnknownOriginsText(TUnknownOrigins choice)
{
    for (const TChoiceName& row : kChoiceNames) {
        if (row.choice == choice)
            return QLatin1String(row.name);
    }
    return {};
}

namespace {
bool isLowerLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whether text is plainly an origin in the form NormalizedOrigin gives: lower-case scheme
// http or https, host labels of lower-case letters, digits and single hyphens inside, the
// last one starting with a letter, and a port only when it is not the scheme's own. Long
// lists are mostly such origins; anything else goes through QUrl.
bool isPlainNormalized(QStringView text)
{
    qsizetype at = 0;
    int defaultPort = 0;
    if (text.startsWith(QLatin1String("https://"))) {
        at = 8;
        defaultPort = 443;
    } else if (text.startsWith(QLatin1String("http://"))) {
        at = 7;
        defaultPort = 80;
    } else {
        return false;
    }
    if (text.mid(at).startsWith(QLatin1String("*.")))
        at += 2;
    const qsizetype hostStart = at;
    qsizetype labelStart = at;
    // The loop goes one position past the last character, so that the end of the text closes the
    // last label just as a dot or colon does.
    for (;; ++at) {
        const bool end = at == text.size() || text.at(at) == u'.' || text.at(at) == u':';
        if (!end) {
            const QChar c = text.at(at);
            if (!isLowerLetter(c) && !isDigit(c) && c != u'-')
                return false;
            continue;
        }
        const QStringView label = text.mid(labelStart, at - labelStart);
        // Labels with a double hyphen, punycode "xn--" names among them, are left to QUrl.
        if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-') ||
            label.contains(QLatin1String("--")))
            return false;
        if (at == text.size() || text.at(at) == u':') {
            // A last label that starts with a digit may belong to an IPv4 address, so QUrl decides
            // how that host is written.
            if (!isLowerLetter(label.front()) || at - hostStart > 253)
                return false;
            break;
        }
        labelStart = at + 1;
    }
    if (at == text.size())
        return true;
    const QStringView port = text.mid(at + 1);
    // At most five digits keeps toInt far from overflow. A leading zero goes the slow way, where
    // the port is written anew as a number.
    if (port.isEmpty() || port.size() > 5 || port.startsWith(u'0'))
        return false;
    for (const QChar c : port)
        if (!isDigit(c))
            return false;
    const int number = port.toInt();
    return number <= 65535 && number != defaultPort;
}
}   // namespace

// Tries the cheap check first and parses with QUrl only when that fails. The result is the form in
// which two texts for the same origin are equal, which the sets of TOriginIndex depend on.
QString NormalizedOrigin(const QString& text)
{
    if (isPlainNormalized(text))
        return text;
    QString trimmed = text.trimmed();
    while (trimmed.endsWith(u'/'))
        trimmed.chop(1);
    // QUrl would refuse "*" in a host: stand it in by a label and put it back.
    const bool wildcard = trimmed.contains(QLatin1String("://*."));
    if (wildcard)
        trimmed.replace(QLatin1String("://*."), QLatin1String("://qvwildcard."));
    const QUrl url(trimmed, QUrl::StrictMode);
    // An origin is only scheme, host and port; anything more, or a missing scheme or host, gives
    // an empty text. The word "null", which browsers send for a page without an origin of its own,
    // ends here too because it has no scheme.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery() ||
        url.hasFragment() || !url.userInfo().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    QString host = url.host(QUrl::FullyEncoded).toLower();
    // QUrl gives an IPv6 host without its brackets, and without them its colons would run into the
    // port: "::1" becomes "[::1]" again.
    if (host.contains(u':'))
        host = u'[' + host + u']';
    if (wildcard)
        host.replace(0, int(sizeof("qvwildcard") - 1), QStringLiteral("*"));
    // Schemes other than http and https get -1, which is also what port() then answers when the
    // text names no port, so none is added.
    const int defaultPort = scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1;
    const int port = url.port(defaultPort);
    QString origin = scheme + QLatin1String("://") + host;
    if (port != defaultPort)
        origin += u':' + QString::number(port);
    return origin;
}

bool OriginMatches(const QString& pattern, const QString& origin)
{
    const QString p = NormalizedOrigin(pattern);
    const QString o = NormalizedOrigin(origin);
    // Only a pattern may hold a "*"; an origin that carries one matches nothing.
    if (p.isEmpty() || o.isEmpty() || o.contains(u'*'))
        return false;
    const qsizetype star = p.indexOf(QLatin1String("://*."));
    if (star < 0)
        return p == o;
    // "https://*.example.com" -> prefix "https://", rest ".example.com" (with the port, if any).
    const QString prefix = p.left(star + 3);
    const QString rest = p.mid(star + 4);
    if (!o.startsWith(prefix) || !o.endsWith(rest))
        return false;
    const QString labels = o.mid(prefix.size(), o.size() - prefix.size() - rest.size());
    return !labels.isEmpty() && !labels.contains(u':') && !labels.contains(u'[');
}

TOriginIndex::TOriginIndex(const QStringList& patterns) : m_patterns(patterns)
{
    m_exact.reserve(patterns.size());
    for (const QString& pattern : patterns) {
        const QString normalized = NormalizedOrigin(pattern);
        if (normalized.isEmpty())
            continue;   // no origin can match it
        if (normalized.contains(QLatin1String("://*.")))
            m_wildcards.insert(normalized);
        else if (!normalized.contains(u'*'))
            m_exact.insert(normalized);
    }
}

// Expects a normalized origin and does not normalize it again; other spellings of the same origin
// are not found.
bool TOriginIndex::matches(const QString& origin) const
{
    if (origin.isEmpty() || origin.contains(u'*'))
        return false;
    if (m_exact.contains(origin))
        return true;
    if (m_wildcards.isEmpty())
        return false;
    // "https://a.b.example.com:8443" is matched by "https://*.b.example.com:8443" and
    // "https://*.example.com:8443" (and "https://*.com:8443"): one or more labels in front.
    const qsizetype hostStart = origin.indexOf(QLatin1String("://")) + 3;
    // Without "://" indexOf gives -1 and hostStart is 2. An IPv6 host has no labels for a "*" to
    // stand for, so only the exact set can match it.
    if (hostStart < 3 || hostStart >= origin.size() || origin.at(hostStart) == u'[')
        return false;
    qsizetype hostEnd = origin.indexOf(u':', hostStart);
    if (hostEnd < 0)
        hostEnd = origin.size();
    QString pattern;
    // Each dot in the host yields one candidate pattern, from the longest rest to the shortest.
    // The search starts one past the host's first character, so the "*" stands for at least one
    // character, and it stops at the port, which stays part of the rest.
    for (qsizetype dot = origin.indexOf(u'.', hostStart + 1); dot >= 0 && dot < hostEnd;
         dot = origin.indexOf(u'.', dot + 1)) {
        pattern.clear();
        pattern.append(QStringView(origin).left(hostStart)).append(u'*').append(QStringView(origin).mid(dot));
        if (m_wildcards.contains(pattern))
            return true;
    }
    return false;
}

// The indexes are const and shared, so copies of the rules use the same ones. Editing the list of
// one copy does no harm to another, since listMatches compares the list before it uses an index.
void TOriginRules::buildIndex()
{
    m_allowedIndex = std::make_shared<const TOriginIndex>(allowed);
    m_deniedIndex = std::make_shared<const TOriginIndex>(denied);
}

namespace {
// The index built for list, or a new one when the list changed since (or none was built).
bool listMatches(const std::shared_ptr<const TOriginIndex>& index, const QStringList& list, const QString& origin)
{
    // Equal lists that still share their data compare at once.
    if (index && index->patterns() == list)
        return index->matches(origin);
    return TOriginIndex(list).matches(origin);
}
}   // namespace

TOriginVerdict TOriginRules::verdictFor(const QString& origin, int servicePort) const
{
    // Tests the text as received, not the normalized one: a text that is present but is no origin
    // matches neither list and is settled by the unknown choice.
    if (origin.isEmpty())
        return TOriginVerdict::Allowed;
    const QString normalized = NormalizedOrigin(origin);
    for (const char* host : kOwnHosts) {
        if (normalized == QStringLiteral("http://%1:%2").arg(QLatin1String(host)).arg(servicePort))
            return TOriginVerdict::Allowed;
    }
    // The denied list comes first, so an origin on both lists is denied, even when its entry in
    // the allowed list is the more exact one.
    if (listMatches(m_deniedIndex, denied, normalized))
        return TOriginVerdict::Denied;
    if (listMatches(m_allowedIndex, allowed, normalized))
        return TOriginVerdict::Allowed;
    switch (unknown) {
    case TUnknownOrigins::Allow:
        return TOriginVerdict::Allowed;
    case TUnknownOrigins::Ask:
        return TOriginVerdict::Ask;
    case TUnknownOrigins::Deny:
        break;
    }
    return TOriginVerdict::Denied;
}

QStringList SplitOriginList(const QString& text)
{
    QStringList origins;
    // The set holds views into text, which outlives it here, so only the origins kept are copied.
    // Repeats are found by exact spelling: "a, b,,a" gives "a" and "b", while "A" and "a" would
    // both stay.
    QSet<QStringView> seen;
    const QList<QStringView> parts = QStringView(text).split(u',', Qt::SkipEmptyParts);
    seen.reserve(parts.size());
    for (const QStringView part : parts) {
        const QStringView origin = part.trimmed();
        if (!origin.isEmpty() && !seen.contains(origin)) {
            seen.insert(origin);
            origins << origin.toString();
        }
    }
    return origins;
}

QString JoinOriginList(const QStringList& origins)
{
    return origins.join(u',');
}
