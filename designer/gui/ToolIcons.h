#pragma once

#include <QIcon>

// The icons of the tool bar and the menus, drawn here so that they need no image files and stay
// sharp at any scale. Keyed by the action's objectName; an unknown name gives a null icon.
QIcon ToolIcon(const QString& actionName);
