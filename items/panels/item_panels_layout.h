#pragma once

#include "engine/ui/rect_transform.h"

namespace items {

// The slot view template the dynamic panels are made from: a frame image with a pointer-event
// trigger, its "Icon" image (first child) and its "Amount" label.
inline constexpr const char* ItemSlotPath = "UI/ItemSlot";
// The NPC talk's answer button: "Frame" holding "Icon" and "Caption".
inline constexpr const char* NpcTalkButtonPath = "UI/NpcTalkButton";

// The item panels in the gameplay interface, in the HUD's panels under `canvas`:
//   "Inventory": "InventoryPanel" (24 views "Slot0".."Slot23") and "PotionBar" ("Potion0".."2");
//   "MainView": "QuickPotions" ("Quick0".."2", the potion bar's outer views);
//   "Equipment": "EquipmentPanel" ("Equip0".."6");
//   "NPC": "ShopPanel" ("Shop0".."47") and the tab buttons "Tab0".."Tab3";
//   "Trade": "TradeBox" and "PartnerBox" ("Offer0".."11"); "UpgradeItem": "UpgradeSlots";
//   "Locker" (a canvas of its own, off): "LockerPanel";
//   "NpcTalk" with "DialogBox" ("Name", "Message", "Answers"); and on top "ItemInfo"
//   ("Information", "Icon", "Description", "LowerInformation", "Equip", "Exit") and "NpcModal"
//   ("Message", "Amount", "Proceed", "Cancel", "Icon", "Price", "Tax", "Information",
//   "Description", "LowerInformation").
// The panels show the containers of the container holder present when they are built.
void BuildItemPanels(engine::RectTransform& canvas);

}  // namespace items
