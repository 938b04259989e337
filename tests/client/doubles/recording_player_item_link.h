/*
 * Answers weapon and inventory queries from fields a test sets, and keeps what the player pushes
 * to the item side: the latest money, a log of calls and a count of trade steps.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "world/player/player_links.h"

namespace doubles {

// The item side: a weapon flag, the inventory's potion slots and the calls.
class RecordingPlayerItemLink : public engine::Component, public world::IPlayerItemLink {
public:
    std::vector<std::string> calls;
    bool haveWeapon = false;
    std::map<std::pair<int, int>, std::int32_t> inventory;  // item id halves -> slot index
    // Stays at -1 until SetMoney is called, which tells "not set" from a balance of 0.
    std::int64_t money = -1;

    bool CharacterHaveWeapon() const override { return haveWeapon; }
    std::optional<std::int32_t> FindItemOnInventory(const SNativeID& item) const override {
        // Both halves of the id must match: an entry for {5, 2} is not found by {5, 3}.
        auto it = inventory.find({item.MainId, item.SubId});
        return it == inventory.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
    }
    void SetMoney(std::int64_t m) override { money = m; }
    void UpdateEquippedTurnNum(std::int32_t slot, std::uint16_t count) override {
        calls.push_back("TurnNum " + std::to_string(slot) + " " + std::to_string(count));
    }
    void DisableSkillToMove() override { calls.push_back("DisableSkillToMove"); }
    // Counted rather than logged, which keeps calls readable when steps are many.
    void TradeFrameMove(float) override { ++tradeSteps; }

    int tradeSteps = 0;
};

}  // namespace doubles
