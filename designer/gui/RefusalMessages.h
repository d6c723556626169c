#pragma once

// What the designer says when a typed text holds a character the job text cannot carry.

#include "designer/core/RefusedCharacters.h"

class QWidget;

// Names the character and, when it has a look-alike, offers it: true when the person takes the
// look-alikes. Without one it only explains, and gives false.
bool OfferLookAlikes(QWidget* parent, const RefusedCharacter& refused);
