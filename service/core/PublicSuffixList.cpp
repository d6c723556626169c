#include "service/core/PublicSuffixList.h"

#include <libpsl.h>

#include <QLibrary>

namespace {
struct TLoadedList
{
    decltype(&::psl_is_public_suffix2) isPublicSuffix = nullptr;
    const psl_ctx_t* list = nullptr;
    QString problem;
};

TLoadedList load()
{
    TLoadedList loaded;
    // Kept open for the life of the process, with the list it read.
    QLibrary library(QStringLiteral("psl"), 5);
    if (!library.load()) {
        loaded.problem = QStringLiteral("libpsl cannot be loaded: %1").arg(library.errorString());
        return loaded;
    }
    const auto latest = reinterpret_cast<decltype(&::psl_latest)>(library.resolve("psl_latest"));
    loaded.isPublicSuffix =
        reinterpret_cast<decltype(&::psl_is_public_suffix2)>(library.resolve("psl_is_public_suffix2"));
    if (!latest || !loaded.isPublicSuffix) {
        loaded.problem = QStringLiteral("libpsl %1 lacks psl_latest or psl_is_public_suffix2").arg(library.fileName());
        return loaded;
    }
    // The newer of the list libpsl was built with and the one of the publicsuffix package.
    loaded.list = latest(nullptr);
    if (!loaded.list)
        loaded.problem = QStringLiteral("libpsl has no public suffix list");
    return loaded;
}

const TLoadedList& loaded()
{
    static const TLoadedList once = load();
    return once;
}
}   // namespace

std::optional<bool> IsPublicSuffix(const QString& domain, QString* problem)
{
    const TLoadedList& psl = loaded();
    if (!psl.list) {
        if (problem)
            *problem = psl.problem;
        return std::nullopt;
    }
    return psl.isPublicSuffix(psl.list, domain.toUtf8().constData(), PSL_TYPE_ANY) != 0;
}
