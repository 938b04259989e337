#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "models/enums/crow_enums.h"

namespace world {

// Turns a tap in the world into a target (a monster, another player or an NPC) and keeps the
// target's health panel filled.
class PlayerEnemyClicker : public engine::Component {
public:
    using CrowType = ZOR::Mobile::Enumerators::CrowType;

    // How near an NPC must be for a tap to open its talk.
    static constexpr float NpcTalkRange = 40;
    // The physics layer the world puts NPC bodies on.
    static constexpr int NpcLayer = 10;

    float npcRange = NpcTalkRange;
    float sightRange = 0;
    float attackRange = 8;
    std::string enemyTag = "Enemy";
    int whatIsNPC = 0;
    bool npcInSightRange = false;
    bool hasTarget = false;
    engine::Ref<engine::GameObject> nonBlockingPanel;
    bool onTalkNpc = false;
    engine::Ref<engine::GameObject> target;
    CrowType targetCrowType = CrowType::CROWMOB;

    void Awake() override;
    void FixedUpdate() override;

    // The tap at the pointer position.
    void SelectTarget();
    void SelectTargetAt(engine::Vector2 screenPoint);
    void TargetHealthDisplay(CrowType crowType, engine::GameObject& object);
    // The hit-moment hook of the attack animations; nothing to do here.
    void InstantDamage() {}

private:
    bool PointerWentDown(engine::Vector2& position) const;
    bool TapBelongsToUi(engine::Vector2 position) const;
};

}  // namespace world
