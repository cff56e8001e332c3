#pragma once

#include "clock/core/settings/ctrlssection.h"

class QWidget;

namespace hv {

class LanguageLoader;

// Captions a dialog from section "ctrls" of the language file. Each dialog calls it while it is
// shown, so a changed language file shows the next time the dialog opens:
//
//     applyControlCaptions(*this, CaptionForm::Options, loader, screens.displayScale());
//
// Controls are found by objectName among the dialog's descendants: labels, buttons, check and
// radio boxes, group boxes, tab pages (their tab's text), menus and their actions, and list
// views (QTreeWidget or a QTreeView with a model: column captions and widths). A control without
// a key keeps its form caption.
void applyControlCaptions(QWidget &dialog, const ControlCaptions &captions);

// Resolves the language file (writing the fallback back into the settings), reads the dialog's
// keys and applies them.
void applyControlCaptions(QWidget &dialog, CaptionForm form, LanguageLoader &language, double displayScale);

} // namespace hv
