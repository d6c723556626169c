/*
 * Checks one origin given to --allow-site and returns either an empty text or the complete reason
 * for refusing it. The typed text goes through NormalizedOrigin first; then come the scheme, port
 * 0, the host's length, a numeric host and a wildcard's suffix, and the first check that fails
 * gives the message. The checks read the normalized origin, except the numeric one, which takes
 * the host as typed.
 */
#include "service/core/SiteOrigin.h"

#include "service/core/OriginRules.h"
#include "service/core/PublicSuffixList.h"

#include <QUrl>

namespace {
constexpr qsizetype kMaxHostLength = 253;   // RFC 1035 section 2.3.4, without the root's dot
constexpr qsizetype kShownLength = 80;

// The origin as the message quotes it: a very long one is cut.
QString shown(const QString& typed)
{
    if (typed.size() <= kShownLength)
        return typed;
    return typed.left(kShownLength) + QStringLiteral("… (%1 characters)").arg(typed.size());
}

// The host as typed: between "://" and the port, without a leading "*.".
QString typedHost(const QString& typed)
{
    QString text = typed.trimmed();
    const qsizetype start = text.indexOf(QLatin1String("://"));
    text = text.mid(start + 3);
    const qsizetype end = text.indexOf(u'/');
    if (end >= 0)
        text.truncate(end);
    // A bracketed IPv6 host is returned before the search for a port, because its own colons would
    // be taken for one: "[::1]:8080" gives "[::1]".
    if (text.startsWith(u'['))
        return text.left(text.indexOf(u']') + 1);
    const qsizetype port = text.lastIndexOf(u':');
    if (port >= 0)
        text.truncate(port);
    if (text.startsWith(QLatin1String("*.")))
        text.remove(0, 2);
    return text;
}

// True for an empty text, so a caller that needs at least one character tests for that itself;
// endsInNumber lets a bare "0x" count as a number.
bool allOf(QStringView text, bool (*test)(QChar))
{
    for (const QChar c : text)
        if (!test(c))
            return false;
    return true;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A browser takes a host whose last label is a number (decimal, or hexadecimal after "0x")
// for an IPv4 address, in any of the old forms (URL Standard, "ends in a number").
bool endsInNumber(const QString& host)
{
    QStringList labels = host.split(u'.');
    // A final dot leaves an empty last label, which must not hide the number before it: "127.1."
    // is judged by its "1".
    if (labels.size() > 1 && labels.constLast().isEmpty())
        labels.removeLast();
    const QString last = labels.constLast();
    if (!last.isEmpty() && allOf(last, isDigit))
        return true;
    return last.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && allOf(QStringView(last).mid(2), isHexDigit);
}

// Four decimal numbers from 0 to 255, without leading zeros.
bool isDottedIpv4(const QString& host)
{
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        // "0" passes but "010" does not, since the old forms read a leading zero as octal. At most
        // three digits also keep toInt far from overflow.
        if (part.isEmpty() || part.size() > 3 || !allOf(part, isDigit) || (part.size() > 1 && part.startsWith(u'0')) ||
            part.toInt() > 255)
            return false;
    }
    return true;
}
}   // namespace

QString AllowSiteProblem(const QString& typed)
{
    // Each arg call below applies to its own literal before it is joined to this prefix, so a "%1"
    // inside the typed text stays as it is.
    const QString prefix = QStringLiteral("--allow-site %1: ").arg(shown(typed));
    const QString origin = NormalizedOrigin(typed);
    if (origin.isEmpty() ||
        !(origin.startsWith(QLatin1String("https://")) || origin.startsWith(QLatin1String("http://"))))
        return QStringLiteral("--allow-site needs a web origin such as https://pos.example.com, not \"%1\"")
            .arg(shown(typed));
    const QString scheme = origin.left(origin.indexOf(u':'));

    if (origin.endsWith(QLatin1String(":0")))   // the only port NormalizedOrigin writes as 0
        return prefix + QStringLiteral("port 0 is no port a page can come from; leave the port out for the "
                                       "scheme's own (%1) or give the page's port")
                            .arg(scheme == u"https" ? 443 : 80);

    QString host = origin.mid(scheme.size() + 3);
    // In "[::1]:8080" the port starts at 5 and is cut off; in "[::1]" the position equals the
    // size, and in a name without a port it is -1, so both stay whole.
    const qsizetype port = host.startsWith(u'[') ? host.indexOf(u']') + 1 : host.indexOf(u':');
    if (port > 0 && port < host.size())
        host.truncate(port);
    const qsizetype hostLength = host.endsWith(u'.') ? host.size() - 1 : host.size();
    if (hostLength > kMaxHostLength)
        return prefix + QStringLiteral("the host has %1 characters; a host name has at most %2")
                            .arg(hostLength)
                            .arg(kMaxHostLength);

    const QString asTyped = typedHost(typed);
    if (!asTyped.startsWith(u'[') && endsInNumber(asTyped) && !isDottedIpv4(asTyped)) {
        QString readAs;
        const bool wildcard = origin.contains(QLatin1String("://*."));
        const QString urlHost = QUrl(scheme + QLatin1String("://") + asTyped).host();
        // The hint appears only if QUrl turns the host into four numbers, as it does "127.1" into
        // 127.0.0.1. With a wildcard there is no single address to show.
        if (!wildcard && isDottedIpv4(urlHost))
            readAs = QStringLiteral(" (a browser reads it as %1)").arg(urlHost);
        return prefix + QStringLiteral("%1 is a numeric host in a form other than dotted IPv4%2; write an IPv4 "
                                       "address as four numbers from 0 to 255 (%3://127.0.0.1) or an IPv6 address "
                                       "in brackets (%3://[::1])")
                            .arg(shown(asTyped), readAs, scheme);
    }

    if (host.startsWith(QLatin1String("*."))) {
        QString suffix = host.mid(2);
        if (suffix.endsWith(u'.'))
            suffix.chop(1);
        QString problem;
        // There are three outcomes: no value means the list could not be consulted, and the
        // wildcard is refused with the reason in problem; true is refused as well; only false lets
        // it through.
        const std::optional<bool> isPublic = IsPublicSuffix(suffix, &problem);
        if (!isPublic)
            return prefix + QStringLiteral("a wildcard is checked against the public suffix list, and %1; install "
                                           "libpsl5 and publicsuffix, or allow each site by name")
                                .arg(problem);
        if (*isPublic)
            return prefix + QStringLiteral("%1 is a public suffix, so *.%1 would let every site under it print; "
                                           "name one site (%2://pos.example.%1) or the sites of one domain "
                                           "(%2://*.example.%1)")
                                .arg(suffix, scheme);
    }
    return {};
}
