#pragma once

#include "engine/core/component.h"
#include "world/maps/gate_services.h"

namespace world {

// What the gates ask of the rest of the client, served by the HUD, the item containers, the
// shared dialog, the rebirth prompt and the game connection. Installs itself while enabled.
class GateServices final : public engine::Component,
                           public IGatePlayerState,
                           public IGateHud,
                           public IGateDialog,
                           public IGateRequests {
public:
    // The first copy stays through the scene loads; a later one goes.
    static inline engine::Ref<GateServices> instance;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::int32_t GetLevel() const override;
    bool InventoryHolds(const ZOR::Mobile::GameModels::SNativeID& item) const override;
    // The skill window is not built yet: no skill counts as held.
    bool SkillWindowHolds(const ZOR::Mobile::GameModels::SNativeID& skill) const override;
    std::optional<std::string> ItemName(
        const ZOR::Mobile::GameModels::SNativeID& item) const override;
    std::optional<std::string> SkillName(
        const ZOR::Mobile::GameModels::SNativeID& skill) const override;

    std::string PrintMsgTextNum(std::string_view key, std::int32_t value) override;
    std::string PrintMsgText(std::string_view key, std::string_view value) override;
    void MessageFeedbackDisable(const std::string& text) override;

    void ShowMoveDialog(const std::string& mapName, std::function<void()> onMove) override;
    void HideMoveDialog() override;
    bool RebirthPromptShown() const override;

    void SendMoveToMapRequest(std::uint16_t gateId) override;
};

}  // namespace world
