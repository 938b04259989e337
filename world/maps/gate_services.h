#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "models/shared/s_native_id.h"

namespace world {

// What the gate logic asks of the player's state: the level on the HUD and the containers.
class IGatePlayerState {
public:
    virtual ~IGatePlayerState() = default;
    virtual std::int32_t GetLevel() const = 0;
    virtual bool InventoryHolds(const ZOR::Mobile::GameModels::SNativeID& item) const = 0;
    virtual bool SkillWindowHolds(const ZOR::Mobile::GameModels::SNativeID& skill) const = 0;
    // Display names from the item and skill tables; none when there is no definition.
    virtual std::optional<std::string> ItemName(
        const ZOR::Mobile::GameModels::SNativeID& item) const = 0;
    virtual std::optional<std::string> SkillName(
        const ZOR::Mobile::GameModels::SNativeID& skill) const = 0;
};

// The HUD side of a refusal: message texts and the feedback line in the DISABLE colour.
class IGateHud {
public:
    virtual ~IGateHud() = default;
    virtual std::string PrintMsgTextNum(std::string_view key, std::int32_t value) = 0;
    virtual std::string PrintMsgText(std::string_view key, std::string_view value) = 0;
    virtual void MessageFeedbackDisable(const std::string& text) = 0;
};

// The move dialog of a gate: the shared one-button dialog with the map's name; its button moves.
class IGateDialog {
public:
    virtual ~IGateDialog() = default;
    virtual void ShowMoveDialog(const std::string& mapName, std::function<void()> onMove) = 0;
    virtual void HideMoveDialog() = 0;
    // The rebirth prompt is up: no gate dialog replaces it.
    virtual bool RebirthPromptShown() const = 0;
};

// The request to the game server once the checks pass.
class IGateRequests {
public:
    virtual ~IGateRequests() = default;
    virtual void SendMoveToMapRequest(std::uint16_t gateId) = 0;
};

}  // namespace world
