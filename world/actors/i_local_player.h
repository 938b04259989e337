#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "models/character/char_data.h"
#include "models/enums/actor_enums.h"
#include "models/rules/char_logic.h"
#include "models/shared/char_stats.h"
#include "models/shared/pa_data.h"
#include "protocol/messages/responses/broadcast_responses.h"
#include "world/actors/i_actor.h"

namespace world {

// What the registry and the message handlers ask of the own player's controller.
class ILocalPlayer : public IActor {
public:
    using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;
    using PAData = ZOR::Mobile::GameModels::PAData;

    virtual void FrameMove(float dt) = 0;
    virtual void SetPosition(engine::Vector3 position) = 0;
    // Reports the own position with `point` as the target to the server.
    virtual void SendMessagePosition(engine::Vector3 point) = 0;
    virtual void InitializeData(std::shared_ptr<ZOR::Mobile::GameModels::DTM::CharData> data) = 0;
    virtual void SetId(std::int32_t id) = 0;
    virtual void DoActWait() = 0;
    virtual ActionEnums GetAction() const = 0;
    virtual void TurnAction(ActionEnums action) = 0;
    // The own gauges from UpdateStateResponse; the regeneration accumulators restart at 0.
    virtual void UpdateGauges(const PAData& hp, const PAData& mp, const PAData& sp) = 0;
    // The local player's map move and rebirth tasks.
    virtual void MoveToMap(std::int32_t mapId, engine::Vector3 position) = 0;
    virtual void RebirthResponseMessage(std::uint16_t hp, std::uint16_t mp, std::uint16_t sp,
                                        engine::Vector3 position,
                                        const ZOR::Mobile::GameModels::SNativeID& mapId) = 0;
    // The character record the rule engine works on.
    virtual std::shared_ptr<ZOR::Mobile::GameModels::DTM::CharData> GetCharData() const = 0;
    virtual void LEVELUP(bool isInitNowExp) = 0;
    virtual void STATSUP(const ZOR::Mobile::GameModels::CharStats& stats) = 0;
    virtual void ProcessPlayerSkillHoldBroadcastResponseMessage(
        const ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse&
            message) = 0;
    // The attack-follow target's object (PlayerFollowToAttack.enemy), or none.
    virtual engine::GameObject* AttackEnemy() const = 0;
    // The skill being cast.
    virtual ZOR::Mobile::GameModels::SNativeID GetActiveSkill() const = 0;

    // What the HUD reads and asks of the own player.
    virtual ZOR::Mobile::GameModels::CharLogic& GetCharLogic() = 0;
    // None of waiting, dead or gate-out set, and the action below GLAT_FALLING.
    virtual bool IsValidBody() const = 0;
    // Walks the player to a point along the navigation mesh; false when it does not go.
    virtual bool OnManualMovement(engine::Vector3) { return false; }
    // Freshly dead: action GLAT_DIE with the EM_ACT_DIE bit still clear.
    virtual bool IsDie() const = 0;
    virtual void SetState(ZOR::Mobile::Enumerators::ActStateEnums bits) = 0;
    // Each sends its state request; both do nothing with an invalid body.
    virtual void ToggleRun() = 0;
    virtual void TogglePeaceMode() = 0;
};

}  // namespace world
