#include "HeadlessMain.h"

#include "CommandLine.h"

#include <cstdio>

int RunHeadless(const TCommandLine&)
{
    std::fputs("QvPrint: headless mode is not available in this build\n", stderr);
    return 2;
}
