#include "service/core/OriginRules.h"

#include <QUrl>

#include <algorithm>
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

QString NormalizedOrigin(const QString& text)
{
    QString trimmed = text.trimmed();
    while (trimmed.endsWith(u'/'))
        trimmed.chop(1);
    // QUrl would refuse "*" in a host: stand it in by a label and put it back.
    const bool wildcard = trimmed.contains(QLatin1String("://*."));
    if (wildcard)
        trimmed.replace(QLatin1String("://*."), QLatin1String("://qvwildcard."));
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery() ||
        url.hasFragment() || !url.userInfo().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.contains(u':'))
        host = u'[' + host + u']';
    if (wildcard)
        host.replace(0, int(sizeof("qvwildcard") - 1), QStringLiteral("*"));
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

TOriginVerdict TOriginRules::verdictFor(const QString& origin, int servicePort) const
{
    if (origin.isEmpty())
        return TOriginVerdict::Allowed;
    const QString normalized = NormalizedOrigin(origin);
    for (const char* host : kOwnHosts) {
        if (normalized == QStringLiteral("http://%1:%2").arg(QLatin1String(host)).arg(servicePort))
            return TOriginVerdict::Allowed;
    }
    const auto matches = [&origin](const QString& pattern) { return OriginMatches(pattern, origin); };
    if (std::any_of(denied.cbegin(), denied.cend(), matches))
        return TOriginVerdict::Denied;
    if (std::any_of(allowed.cbegin(), allowed.cend(), matches))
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
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QString origin = part.trimmed();
        if (!origin.isEmpty() && !origins.contains(origin))
            origins << origin;
    }
    return origins;
}

QString JoinOriginList(const QStringList& origins)
{
    return origins.join(u',');
}
