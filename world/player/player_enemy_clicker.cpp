/*
 * Reads a new press on each fixed step, drops it when it lands on blocking UI, and otherwise casts
 * a ray from the main camera and acts on the tag of what it hits. A monster or player becomes the
 * target here and the enemy in PlayerFollowToAttack, which later reads hasTarget before attacking;
 * an NPC opens the talk panel instead. The same step then refreshes the two conditions for NPC
 * taps and the target panel.
 */
#include "world/player/player_enemy_clicker.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/assets/default_charset.h"
#include "models/constants/game_define.h"
#include "world/player/player_follow_to_attack.h"
#include "world/player/player_links.h"
#include "world/registry/unit.h"
#include "world/registry/unit_crow.h"

namespace world {

// If no object has this tag the Ref stays empty, and a UI hit anywhere then blocks the tap.
void PlayerEnemyClicker::Awake() {
    nonBlockingPanel = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag("TouchPad"));
}

// Touch takes precedence: while a finger is down the mouse is not consulted, and only the first
// touch counts, in its Began phase. The position is written only when the result is true.
bool PlayerEnemyClicker::PointerWentDown(engine::Vector2& position) const {
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            position = touch.position;
            return true;
        }
        return false;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        position = engine::Input::mousePosition();
        return true;
    }
    return false;
}

// One hit other than the touch pad is enough. The pad alone lets the tap through to the world; the
// pad with a button over it does not.
bool PlayerEnemyClicker::TapBelongsToUi(engine::Vector2 position) const {
    for (const auto& hit : engine::EventSystem::current().RaycastAll(position)) {
        if (hit.gameObject.get() != nonBlockingPanel.get())
            return true;
    }
    return false;
}

void PlayerEnemyClicker::FixedUpdate() {
    engine::Vector2 position;
    // The order matters, because position holds a value only after PointerWentDown has returned
    // true.
    if (PointerWentDown(position) && !TapBelongsToUi(position))
        SelectTargetAt(position);
    IPlayerHudLink* hud = IPlayerHudLink::Instance.get();
    // Refreshed after the selection above, so an NPC tap is judged by the values of the previous
    // step. Without a HUD this is false.
    onTalkNpc = hud && hud->MainViewHidden();
    npcInSightRange = engine::Physics::CheckSphere(transform().position(), npcRange, whatIsNPC);
    if (engine::GameObject* shown = target.get())
        TargetHealthDisplay(targetCrowType, *shown);
    else if (hud)
        hud->HideTargetPanel();
}

// Uses the current pointer position without the press and UI tests of FixedUpdate.
void PlayerEnemyClicker::SelectTarget() {
    SelectTargetAt(engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                   : engine::Input::mousePosition());
}

// Without a camera or a hit it returns early and the current target is kept, so tapping empty
// space does not deselect.
void PlayerEnemyClicker::SelectTargetAt(engine::Vector2 screenPoint) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    const engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, ZOR::Mobile::Constants::GameDefine::MaxViewDistance,
                                  engine::Physics::DefaultRaycastLayers) ||
        !hit.collider)
        return;
    engine::GameObject& object = hit.collider->gameObject();
    auto* follow = GetComponent<PlayerFollowToAttack>();
    auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
    IPlayerHudLink* hud = IPlayerHudLink::Instance.get();
    const std::string& tag = object.tag();
    if (tag == enemyTag || tag == "EnvPlayer") {
        const CrowType type = tag == enemyTag ? CrowType::CROWMOB : CrowType::CROWPC;
        // Target and type are set together because TargetHealthDisplay chooses the panel's layout
        // by the type.
        target = engine::Ref<engine::GameObject>(&object);
        targetCrowType = type;
        if (follow)
            follow->SetEnemy(type, &object);
        hasTarget = true;
        if (charset)
            charset->OnUnitPointer(&object.transform());
        if (type == CrowType::CROWPC && hud) {
            if (const Unit* unit = object.GetComponent<Unit>())
                hud->SetWhisperAndTradePartner(unit->charName, unit->unitID);
        }
        return;
    }
    // Clearing hasTarget makes the attack button refuse, while SetEnemy with CROWNPC lets GetNpcId
    // find the NPC's id. A panel that is already open is left alone.
    if (tag == "NPC" && !onTalkNpc && npcInSightRange) {
        hasTarget = false;
        if (follow)
            follow->SetEnemy(CrowType::CROWNPC, &object);
        if (hud && !hud->NpcTalkOpen()) {
            if (charset)
                charset->OnUnitPointer(&object.transform());
            hud->OpenNpcTalk(object);
        }
    }
}

void PlayerEnemyClicker::TargetHealthDisplay(CrowType crowType, engine::GameObject& object) {
    IPlayerHudLink* hud = IPlayerHudLink::Instance.get();
    if (!hud)
        return;
    // An object without ITargetHealth is shown with 0 of 0.
    const ITargetHealth* health = object.GetComponent<ITargetHealth>();
    const std::uint16_t hp = health ? health->TargetHP() : 0;
    const std::uint16_t maxHp = health ? health->TargetMaxHP() : 0;
    if (crowType == CrowType::CROWMOB) {
        std::string name;
        auto* table = ZOR::Mobile::GameModels::CrowScrptTable::instance.get();
        // The monster's name comes from the script table by its main and sub id. If the component,
        // table or entry is missing, the panel still appears, with an empty name.
        if (const UnitCrow* crow = object.GetComponent<UnitCrow>(); crow && table) {
            if (const auto* definition =
                    table->GetMobNpcObject(crow->crowDataId.MainId, crow->crowDataId.SubId))
                name = definition->Name;
        }
        // The flag separates players from monsters, and the maximum goes before the current
        // health.
        hud->ShowTargetPanel(false, name, maxHp, hp);
    } else if (crowType == CrowType::CROWPC) {
        const Unit* unit = object.GetComponent<Unit>();
        hud->ShowTargetPanel(true, unit ? unit->charName : std::string(), maxHp, hp);
    }
}

}  // namespace world
