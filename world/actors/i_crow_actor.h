#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "models/enums/actor_enums.h"
#include "protocol/messages/responses/broadcast_responses.h"
#include "protocol/records/drop_mob_data.h"
#include "world/actors/i_actor.h"

namespace world {

// What the registry and the message handlers ask of a monster's or NPC's controller.
class ICrowActor : public IActor {
public:
    using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;

    virtual void FrameMove(float dt) = 0;
    virtual bool IsValidBody() const = 0;
    // NPCs have no monster definition and are never found by the detection queries.
    virtual bool HasCrowData() const = 0;
    virtual engine::Vector3 GetMin() const = 0;
    virtual engine::Vector3 GetMax() const = 0;
    virtual void TurnAction(ActionEnums action) = 0;
    // EM_ACT_RUN set or cleared.
    virtual void SetRun(bool run) = 0;
    virtual void MoveToPosition(engine::Vector3 target) = 0;
    // Id, position, gauges and action of the drop-in record.
    virtual void Initialize(const ZOR::Mobile::GameModels::DropMobData& data) = 0;
    virtual ActionEnums GetAction() const = 0;
    // A hit (0 for a miss): the pop-up and the HP loss.
    virtual void ReceiveDamage(std::int32_t damage) = 0;
    // The attack order: the entry of the definition's attack list and the attacked object.
    virtual void SetAttack(std::int32_t attackIndex, engine::Ref<engine::Transform> target) = 0;
    // Gauge changes of a skill, capped by the maxima; false for an actor without rule data.
    virtual bool VariationGauges(std::int32_t hp, std::int32_t mp, std::int32_t sp) = 0;
    virtual void ProcessPlayerSkillHoldBroadcastResponseMessage(
        const ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse&
            message) = 0;
};

}  // namespace world
