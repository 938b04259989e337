#pragma once

#include "engine/ui/rect_transform.h"
#include "ui/dialog/generic_dialog_box.h"

namespace ui {

// The shared dialog's widgets under a canvas: "PanelBlocker" and "Dialog" with "Message",
// "TextField", "Continue" (caption "Text") and "Close" (caption "Text").
GenericDialogBox& BuildDialog(engine::RectTransform& canvas);

}  // namespace ui
