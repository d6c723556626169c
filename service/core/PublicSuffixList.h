#pragma once

#include <QString>

#include <optional>

// The public suffix list (publicsuffix.org) through libpsl, which is opened on first use: only
// --allow-site asks it, and the service's start should not pay for it and the libraries it
// brings.

// Whether domain (lower case, ASCII or IDNA "xn--" form, no trailing dot) is a public suffix
// (com, co.uk, github.io: the ICANN and the private sections, wildcard rules included); nothing
// when libpsl cannot be used, and problem (when given) says why.
std::optional<bool> IsPublicSuffix(const QString& domain, QString* problem = nullptr);
