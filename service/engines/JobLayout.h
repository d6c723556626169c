#pragma once

#include "service/engines/EngineTypes.h"
#include "service/engines/TPage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

struct TCommandLine;
class TKqLanguage;

// QvPrint --render DOCUMENT JOBFILE OUTFILE [--dpi N]: runs one job through its engine and
// writes the page to a PDF or PNG file instead of printing, within budget ([Limits] of
// config.ini, read by the caller). Returns the process exit code.
int RunRenderCommand(const TCommandLine& commandLine, const PageBudget& budget = {});

// One job laid out as --render lays it out, the page kept in memory as the PNG --render writes.
struct TRenderedJob
{
    QString result;         // "1", "-1", "-2" or "-3"; empty for a document that is no print document
    QStringList logLines;   // the job's log lines, in the language asked for
    QByteArray png;         // empty unless the result is "1"
};
// Safe on any thread: the engines are its own. Downloads of pictures are bounded by the engines.
// lng: the language of the log lines, the service's own for its preview; localPictures: the
// picture files of this computer the job may read (any, unless a web page asks). The page stays
// within budget; once cancel (when given) is set, the layout, the painting and the picture
// downloads stop soon and the job ends with "-1".
TRenderedJob RenderJobToPng(const QString& document, const QString& jobText, int dotsPerInch, const TKqLanguage& lng,
                            const TLocalPictureRule& localPictures = {}, const PageBudget& budget = {},
                            const std::atomic<bool>* cancel = nullptr);

// One job laid out as --render lays it out, without painting: the page for a caller that
// paints it itself at its own scale (the designer's page view). No page unless the result is "1".
struct TLaidOutJob
{
    QString result;
    QStringList logLines;
    std::optional<TPage> page;
};
TLaidOutJob LayOutJob(const QString& document, const QString& jobText);
