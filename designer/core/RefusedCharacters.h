#pragma once

// Characters a job text cannot carry inside a field: "&" joins records when a page sends the
// design, "|" separates fields, the grave accent and the line breaks end a job. The service cuts
// a field at any of them, so the designer refuses them instead of printing half a text.

#include "designer/core/TemplateRecords.h"

#include <QChar>
#include <QString>

#include <optional>

struct RefusedCharacter
{
    QChar character;
    QString shownAs;     // how a message names it: the character itself, or "line break"
    QChar lookAlike;     // a full-width character that prints alike; null when there is none
    QString fieldText;   // the whole text that holds it
};

std::optional<RefusedCharacter> FindRefusedCharacter(const QString& text);
// The first refused character in any text the item's record carries (text, font name, picture
// address, symbol content).
std::optional<RefusedCharacter> FindRefusedCharacter(const TemplateItem& item);

// Every refused character that has a look-alike replaced by it; line breaks stay.
QString WithLookAlikes(QString text);
TemplateItem WithLookAlikes(TemplateItem item);
