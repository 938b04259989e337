#pragma once

#include "engine/ui/rect_transform.h"
#include "ui/hud/ui_hud_functions.h"

namespace ui {

// The gameplay HUD under a canvas, with its buttons bound: "HUD" holds the hub and
//   panels (each a canvas): "MainView", "TargetInfo", "NPC", "Inventory", "Equipment",
//     "UpgradeItem", "Trade", "AdminPanel", "Vend", "VendClient", "StartVend";
//   labels: "Clock", "Gold", "MapInfo", "MapCoordinates", "Fps", "Ping", "LeftHandQuantity",
//     "MessageFeedback";
//   buttons: "WalkRun", "AttackIdle", "Loot", "Duel", "Exit", "CharacterSelect", "ServerList",
//     "Whisper", "OpenChat", "Minimap";
//   "AttackButton" (the class attack icon), "Avatar0" .. "Avatar3" (portraits),
//   "ChatSection" (a canvas) with "ChatInput" and "Send";
//   "Gauges": sliders "HP", "MP", "SP", "EXP", labels "HPText", "MPText", "SPText", "Level",
//     "ExpText" and the filled image "XpFill";
//   "Stats": the statistics window, its labels named after their fields, "XpBar", "AtrBar"
//     and the buttons "AddPow", "AddDex", "AddInt", "AddVit", "AddStm";
//   "Quest" (the quest panel) with "QuestDetails" and "QuestDetailView".
UIHUDFunctions& BuildHud(engine::RectTransform& canvas);

// The gameplay interface template a map instantiates when the scenes hold none: a persistent
// canvas (UISceneGameplay) with the HUD and the shared dialog.
inline constexpr const char* GameplayInterfacePath = "UI/Gameplay";
// Registers the template at GameplayInterfacePath and tells the maps how to ask whether one
// is already up.
void RegisterGameplayInterface();

}  // namespace ui
