#pragma once

#include <QString>

// What QvPrint --allow-site ORIGIN refuses, before any policy file is touched; the message
// ("--allow-site ORIGIN: why; what to write instead"), empty when the origin may be allowed:
//   - anything but an http or https origin (scheme, host, port; no path);
//   - port 0;
//   - a host longer than 253 characters;
//   - a numeric host other than dotted IPv4 ("0x7f.1", "2130706433", "127.1", "0177.0.0.1"
//     all reach 127.0.0.1 in a browser) or IPv6 in brackets;
//   - a wildcard over a public suffix ("https://*.com", "https://*.co.uk",
//     "https://*.github.io"), which would let every site under it print.
// --disallow-site takes any origin, so that one allowed before these checks can still go.
QString AllowSiteProblem(const QString& typed);
