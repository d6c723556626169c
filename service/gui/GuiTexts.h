#pragma once

#include "service/core/TKqLanguage.h"

#include <QString>

// The host's fixed texts: the same in every language.
namespace GuiTexts {
inline QString AppTitle()
{
    return QStringLiteral("QvPrint");
}
inline QString ProductName()
{
    return QStringLiteral("Quenvo云打印");
}
inline QString Version()
{
    return QStringLiteral("v3.2");
}
inline QString Platform()
{
    return QStringLiteral("(x86)");
}
inline QString Caption()
{
    return ProductName() + QLatin1Char(' ') + Version();
}
inline QString WarningCaption()
{
    return QStringLiteral("警告");
}
inline QString MessageCaption()
{
    return QStringLiteral("消息");
}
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
