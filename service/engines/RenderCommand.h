#pragma once

struct TCommandLine;

// QvPrint --render DOCUMENT JOBFILE OUTFILE [--dpi N]: runs one job through its engine and
// writes the page to a PDF or PNG file instead of printing. Returns the process exit code.
int RunRenderCommand(const TCommandLine& commandLine);
