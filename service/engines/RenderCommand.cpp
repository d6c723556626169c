/*
 * Prints a message to stderr and returns exit code 2.
 */
#include "RenderCommand.h"

#include "CommandLine.h"

#include <cstdio>

int RunRenderCommand(const TCommandLine&)
{
    std::fputs("QvPrint: rendering is not available in this build\n", stderr);
    return 2;
}
