#pragma once

#include <cstdint>

#include <vector>

#include "engine/math/vector.h"
#include "models/enums/actor_enums.h"
#include "models/items/item_question_fact.h"
#include "models/shared/pa_data.h"
#include "models/shared/target_info.h"
#include "protocol/messages/responses/broadcast_responses.h"
#include "protocol/messages/responses/world_responses.h"
#include "world/actors/i_actor.h"

namespace world {

// What the registry and the message handlers ask of another player's avatar.
class IAvatar : public IActor {
public:
    using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;

    // What the movement pass reads of the avatar.
    struct Movement {
        engine::Vector3 target{};
        std::int32_t ActState = 0;
        float StateMove = 0;
        float SkillMove = 0;
        float ItemMoveR = 0;
        float ItemMove = 0;
        ActionEnums Action = ActionEnums::GLAT_IDLE;
        // The avatar's CharConst velocities.
        float WalkVelocity = 0;
        float RunVelocity = 0;
    };

    virtual void FrameMove(float dt) = 0;
    virtual Movement GetMovement() const = 0;
    virtual ActionEnums GetAction() const = 0;
    virtual void TurnAction(ActionEnums action) = 0;
    // The corners of the body's bounding box, for the crow detection queries.
    virtual engine::Vector3 GetMin() const = 0;
    virtual engine::Vector3 GetMax() const = 0;
    // The avatar's character data ClientId.
    virtual std::uint16_t GetClientId() const = 0;
    virtual void SetHP(const ZOR::Mobile::GameModels::PAData& hp) = 0;
    virtual void Initialize(
        const ZOR::Mobile::Server::Shared::Models::Responses::DropPlayerDataResponse& message) = 0;
    virtual void MsgGoToPositionResponse(
        const ZOR::Mobile::Server::Shared::Models::Responses::GoToPositionResponse& message) = 0;
    virtual void MsgPlayerMoveStateResponse(
        const ZOR::Mobile::Server::Shared::Models::Responses::PlayerMoveStateBroadcastResponse&
            message) = 0;
    // A hit (0 for a miss) while the avatar can act: the pop-up and the HP loss.
    virtual void ReceiveDamage(std::int32_t damage) = 0;
    // The record's HP changed by a skill, capped by its maximum.
    virtual void VariationHP(std::int32_t value) = 0;
    virtual std::int32_t GetActState() const = 0;
    // What the attack, skill and gesture broadcasts set before they turn the avatar.
    virtual void SetAttackTarget(ZOR::Mobile::Enumerators::CrowType crow, std::uint16_t id,
                                 std::uint16_t animSelect) = 0;
    virtual void SetSkill(const ZOR::Mobile::GameModels::SNativeID& skillId, std::uint16_t level,
                          engine::Vector3 targetPosition, std::uint16_t targetNum) = 0;
    virtual void SetSkillTargets(std::vector<ZOR::Mobile::GameModels::TargetInfoID> targets) = 0;
    virtual void SetGesture(std::uint16_t gesture) = 0;
    // The question-item state of the avatar's character data; none before it has data.
    virtual ZOR::Mobile::GameModels::Item::ItemQuestionFact* GetItemQuestionFact() = 0;
    virtual void ProcessPlayerSkillHoldBroadcastResponseMessage(
        const ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse&
            message) = 0;
};

}  // namespace world
