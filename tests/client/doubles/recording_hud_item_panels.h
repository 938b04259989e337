/*
 * Answers panel queries from plain fields and logs window calls by name. Opening or closing the
 * trade window is logged and no more: tradeOpen keeps the value the test gave it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/hud/i_hud_item_panels.h"

namespace doubles {

class RecordingHudItemPanels : public engine::Component, public ui::IHudItemPanels {
public:
    bool tradeOpen = false;
    bool lootIcon = false;
    std::vector<std::string> calls;
    ZOR::Mobile::GameModels::RuleEvent<> pickUp;

    bool IsTradeOpen() const override { return tradeOpen; }
    void OnAttackIdle() override { calls.push_back("OnAttackIdle"); }
    void OpenTradeWindow() override { calls.push_back("OpenTradeWindow"); }
    void CloseTradeWindow() override { calls.push_back("CloseTradeWindow"); }
    void HideTradeAndInventory() override { calls.push_back("HideTradeAndInventory"); }
    // Keeps the latest state and adds nothing to calls.
    void ShowLootIcon(bool shown) override { lootIcon = shown; }
    // Handed out by reference, so a test raising pickUp reaches the subscribers.
    ZOR::Mobile::GameModels::RuleEvent<>& OnPickUpItemButtonClick() override { return pickUp; }
};

}  // namespace doubles
