#pragma once

#include "engine/ui/rect_transform.h"
#include "ui/hud/ui_hud_functions.h"

namespace ui {

// The trade, locker and upgrade windows of the gameplay HUD, built before the hub wakes:
//   "Trade" (the hub's panel, with the trade manager): labels "MyName", "TargetName",
//     "MyMoney", "TargetMoney"; buttons "Money", "Accept", "Refuse", "Lock", and the partner's
//     state "TargetAccept", "TargetLock"; the invite button "TargetInfo/Trade";
//   "Locker" (a canvas of its own, with the locker manager, hidden): label "Money", buttons
//     "Tab1" .. "Tab5", "Withdraw", "Close"; the deposit button "Inventory/Deposit";
//   "UpgradeItem" (the hub's panel, with the upgrade manager): buttons "Grind", "Exit", the
//     toggle "SkipAnimation", the ritual "RitualEffect" (hidden) and the results "Success",
//     "Fail" (hidden).
void BuildTradeLockerUpgradeWindows(UIHUDFunctions& hub, engine::RectTransform& hudRoot);

}  // namespace ui
