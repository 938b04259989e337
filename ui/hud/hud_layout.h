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

}  // namespace ui
