#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace items {

// The skill window and the skill hot-key bar on the gameplay HUD, bound to the container
// holder's two skill containers:
//   "Skills" (a button) shows and hides "SkillWindow" (a canvas), which holds "SkillList" (the
//     window: tabs "Dex", "Pow", "Int", "Etc" and their buttons "DexTab" .. "EtcTab"),
//     "SkillBar" (the bar's views "Slot0" .. "Slot23") and "Close";
//   "SkillHotkeys" holds the HUD's hot-key buttons "Hotkey0" .. "Hotkey23" (the hub's
//     skillHotkey, given back in hotkeyButtons).
// A hot-key view: child 0 "Icon", child 1 "Caption", child 2 "CoolDown" (filled image). A
// window view adds child 2 "Frame", child 3 "Name" and child 4 "Requirement".
void BuildSkillPanels(engine::RectTransform& hud,
                      std::vector<engine::Ref<engine::GameObject>>& hotkeyButtons);

}  // namespace items
