#pragma once

// libcups is opened on first use rather than linked: with the dozen libraries it brings (TLS,
// Kerberos, Avahi…) it costs a headless start more time and memory than the rest of the service
// together, and a service that only writes PDFs never needs it.

#include <cups/cups.h>

#include <QString>

// Every CUPS function the service calls, each typed by the CUPS header it comes from.
#define QV_CUPS_FUNCTIONS(X)                                                                                           \
    X(cupsAddOption)                                                                                                   \
    X(cupsDoFileRequest)                                                                                               \
    X(cupsDoRequest)                                                                                                   \
    X(cupsEncodeOptions2)                                                                                              \
    X(cupsEncryption)                                                                                                  \
    X(cupsFreeDests)                                                                                                   \
    X(cupsFreeJobs)                                                                                                    \
    X(cupsFreeOptions)                                                                                                 \
    X(cupsGetDests2)                                                                                                   \
    X(cupsGetJobs2)                                                                                                    \
    X(cupsGetOption)                                                                                                   \
    X(cupsLastError)                                                                                                   \
    X(cupsLastErrorString)                                                                                             \
    X(cupsServer)                                                                                                      \
    X(cupsUser)                                                                                                        \
    X(httpClose)                                                                                                       \
    X(httpConnect2)                                                                                                    \
    X(httpSetTimeout)                                                                                                  \
    X(httpShutdown)                                                                                                    \
    X(ippAddInteger)                                                                                                   \
    X(ippAddString)                                                                                                    \
    X(ippAddStrings)                                                                                                   \
    X(ippDelete)                                                                                                       \
    X(ippFindAttribute)                                                                                                \
    X(ippGetBoolean)                                                                                                   \
    X(ippGetCount)                                                                                                     \
    X(ippGetInteger)                                                                                                   \
    X(ippGetResolution)                                                                                                \
    X(ippGetString)                                                                                                    \
    X(ippNewRequest)                                                                                                   \
    X(ippPort)

struct TCupsLibrary
{
#define QV_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    QV_CUPS_FUNCTIONS(QV_CUPS_POINTER)
#undef QV_CUPS_POINTER
};

// The functions of the system's libcups, opened once for the whole process; null when it
// cannot be opened or lacks one of them.
const TCupsLibrary* Cups();
// Why Cups() is null, as messages name it; empty when it is not.
QString CupsLibraryProblem();
