#pragma once

#include <string>

#include "engine/ui/label.h"

namespace ZORMobile::Authentication {

// A screen's response label: plain text only, so what a server wrote shows as it is.
void ShowPlainText(engine::Label* label, const std::string& text);
// The response panel is the label's parent object.
void ShowResponsePanelOf(engine::Label* label, bool shown);

}  // namespace ZORMobile::Authentication
