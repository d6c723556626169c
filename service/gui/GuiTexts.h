#pragma once

#include "service/core/TKqLanguage.h"

#include <QString>

// The host's fixed texts: the same in every language. Name and version are the build's
// (format/BuildInfo.h), so the windows, About and the tray say what --version and the package say.
namespace GuiTexts {
QString AppTitle();      // "QvPrint": the application name, the autostart entry's
QString ProductName();   // "QvPrint"
QString Version();       // the build's version, "1.0.0"
// The system and the processor the program was built for, as About shows it: "Linux (x86_64)".
QString Platform();
QString Caption();   // window title and the first line of the tray's tool tip: "QvPrint 1.0.0"
// A menu caption as a tool tip: without its accelerator ("Start Print Service(&S)" → "Start Print Service").
QString WithoutAccelerator(const QString& caption);
}   // namespace GuiTexts

// The short-lived tables a dialog takes its captions from. A number outside 1..7 (a hand-edited
// Language value) gives the English tables, as the main window keeps them then, instead of
// empty captions.
inline TKqLanguage DialogLanguage(int language)
{
    TKqLanguage lng;
    if (!lng.ChangeTo(language))
        lng.ChangeToEnglish();
    return lng;
}
