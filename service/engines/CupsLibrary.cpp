/*
 * Opens libcups at run time and fills a table with the addresses of the functions named in
 * QV_CUPS_FUNCTIONS. The first call to Cups() or CupsLibraryProblem() does the loading, and the
 * outcome is kept, so a failure is not tried again before a restart.
 */
#include "service/engines/CupsLibrary.h"

#include <QLibrary>

namespace {
struct TLoaded
{
    TCupsLibrary functions;
    QString problem;
};

TLoaded load()
{
    TLoaded loaded;
    // Kept open for the life of the process: connections and option lists outlive any caller.
    QLibrary library(QStringLiteral("cups"), 2);
    if (!library.load()) {
        loaded.problem = QStringLiteral("the CUPS library cannot be loaded: %1").arg(library.errorString());
        return loaded;
    }
    TCupsLibrary& functions = loaded.functions;
// Expanded once per listed function. The first missing one ends load() with the table partly
// filled; problem is then set, and that is what keeps Cups() from handing the table out.
#define QV_CUPS_RESOLVE(name)                                                                                          \
    functions.name = reinterpret_cast<decltype(functions.name)>(library.resolve(#name));                               \
    if (!functions.name) {                                                                                             \
        loaded.problem =                                                                                               \
            QStringLiteral("the CUPS library %1 lacks %2").arg(library.fileName(), QStringLiteral(#name));             \
        return loaded;                                                                                                 \
    }
    QV_CUPS_FUNCTIONS(QV_CUPS_RESOLVE)
#undef QV_CUPS_RESOLVE
    return loaded;
}

const TLoaded& loaded()
{
    static const TLoaded once = load();   // thread-safe: the worker and /printers may ask at once
    return once;
}
}   // namespace

const TCupsLibrary* Cups()
{
    // The pointer leads into a static, so callers may keep it.
    return loaded().problem.isEmpty() ? &loaded().functions : nullptr;
}

QString CupsLibraryProblem()
{
    return loaded().problem;
}
