#pragma once

#include "designer/core/ItemKind.h"

class PropertySheet;
class QTabWidget;

// Builds the property sheet of one item kind as a tab of tabs: the name, a row bound to each
// field of the kind that the sheet edits, and the update button last. Fields that other parts
// of the window act on carry object names: chkImageOriginal, edtImageUrl, btnBCType, edtBCType
// and the size notes lblQRSize and lblBCSize.
PropertySheet* BuildPropertySheet(QTabWidget* tabs, TQvItemKind kind);
