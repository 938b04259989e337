/*
 * Checks whether the player may move through a gate, and lays authored gates out on scene
 * triggers. MoveToMap goes through services, number ranges, catalogue, level, item and skill, and
 * stops at the first failure; after that it turns the trigger off, starts the Reenable timer and
 * sends the request. The services are shared by all GateList objects, so SetServices has to run
 * before a move can succeed. LayOutGates writes the editGate records that MoveToMap searches.
 */
#include "world/maps/gate_list_component.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "world/maps/game_map_handler.h"
#include "world/maps/point_collider.h"

namespace world {

using ZOR::Mobile::GameModels::LevelRequirement;
using ZOR::Mobile::GameModels::SNativeID;

engine::Ref<GateList> GateList::instance;

namespace {
// Plain pointers that own nothing: whoever installs them must clear them before the objects go
// away.
GateList::Services g_services;
}  // namespace

void GateList::SetServices(Services services) {
    g_services = services;
}
const GateList::Services& GateList::GetServices() {
    return g_services;
}

void GateList::Awake() {
    OnValidate();
}

void GateList::OnValidate() {
    // The latest list to wake replaces the earlier one, so the gates of a newly loaded scene take
    // over.
    instance = engine::Ref<GateList>(this);
}

void GateList::MoveToMap(std::int32_t mapId, std::int32_t gateId) {
    const Services& s = g_services;
    if (!s.player || !s.hud || !s.requests) {
        engine::Log::Error("MoveToMap: the gate services are not set.");
        return;
    }
    // Both numbers are cast to 16 bits below. Without this test 65536 would wrap to 0 and stand
    // for another map or gate.
    if (mapId < 0 || mapId > std::numeric_limits<std::uint16_t>::max() || gateId < 0 ||
        gateId > std::numeric_limits<std::uint16_t>::max()) {
        engine::Log::Error("MoveToMap: map {} or gate {} is out of range.", mapId, gateId);
        return;
    }
    // A destination without a catalogue entry, a level or entry conditions cannot be checked:
    // the move is refused rather than let through unchecked.
    GameMapHandler* handler = GameMapHandler::Instance.get();
    const SNativeID destination(static_cast<std::uint16_t>(mapId), 0);
    const auto* map = handler ? handler->GetMap(destination) : nullptr;
    if (!map) {
        engine::Log::Error("MoveToMap: map {} is not in the catalogue.", destination.ToString());
        return;
    }
    if (!map->MapInfo || !map->MapInfo->MapCondition) {
        engine::Log::Error("MoveToMap: map {} has no entry conditions.", map->ToString());
        return;
    }
    const auto& condition = *map->MapInfo->MapCondition;
    if (!IsLevelRequirementMet(condition.ReqLevel))
        return;
    // An identifier that is not valid means the map asks for no item, so the check is skipped; the
    // skill below works alike.
    if (condition.ReqItem.IsValidNativeID() && !IsItemRequirementMet(condition.ReqItem))
        return;
    if (condition.ReqSkill.IsValidNativeID() && !IsSkillRequirementMet(condition.ReqSkill))
        return;

    // The trigger of the gate being used, so its dialog stops coming back.
    for (const EditGate& gate : editGate) {
        // A record counts only with a matching number and a live trigger that carries a
        // PointCollider. When none fits, no trigger is turned off but the request is still sent.
        engine::GameObject* point = gate.point.object.get();
        if (!gate.gateIdName || gate.gateIdName->gateID != gateId || !point ||
            !point->GetComponent<PointCollider>())
            continue;
        point->SetActive(false);
        // One handle serves the whole list, so the old timer is stopped before the handle is
        // overwritten.
        StopTask(reenable_);
        reenable_ = StartTask(Reenable(engine::Ref<engine::GameObject>(point)));
        break;
    }
    // Only the gate number is sent; the map number served the checks above.
    s.requests->SendMoveToMapRequest(static_cast<std::uint16_t>(gateId));
}

engine::Task GateList::Reenable(engine::Ref<engine::GameObject> trigger) {
    co_await engine::WaitForSeconds(ReenableSeconds);
    // The scene may have changed during the wait, so the reference is resolved again instead of
    // keeping a raw pointer across it.
    if (engine::GameObject* object = trigger.get())
        object->SetActive(true);
}

void GateList::MoveAnswered() {
    StopTask(reenable_);
}

bool GateList::IsLevelRequirementMet(const LevelRequirement& req) {
    if (!g_services.player || !g_services.hud)
        return false;
    if (req.IsMet(g_services.player->GetLevel()))
        return true;
    // The refusal text is filled with the minimum level.
    g_services.hud->MessageFeedbackDisable(
        g_services.hud->PrintMsgTextNum("EMREQUIRE_LEVEL", req.LevelMin));
    return false;
}

bool GateList::IsItemRequirementMet(const SNativeID& item) {
    const IGatePlayerState* p = g_services.player;
    // The null test comes first because both arguments call through p. The name is looked up even
    // when the item is held.
    return p && IsHeld(p->InventoryHolds(item), "EMREQUIRE_ITEM", p->ItemName(item), item);
}

bool GateList::IsSkillRequirementMet(const SNativeID& skill) {
    const IGatePlayerState* p = g_services.player;
    return p && IsHeld(p->SkillWindowHolds(skill), "EMREQUIRE_SKILL", p->SkillName(skill), skill);
}

bool GateList::IsHeld(bool held, std::string_view textKey, const std::optional<std::string>& name,
                      const SNativeID& id) {
    // Without a HUD the answer is false even for something held.
    if (!g_services.hud)
        return false;
    if (held)
        return true;
    // Without a definition the identifier stands in for the name.
    g_services.hud->MessageFeedbackDisable(
        g_services.hud->PrintMsgText(textKey, name.value_or(id.ToString())));
    return false;
}

bool GateList::LayOutGates(const std::vector<ZOR::Mobile::GameModels::Gate>& gates,
                           const std::vector<PointCollider*>& triggers) {
    // Tested before editGate is touched, so a failed call keeps the old records.
    if (triggers.size() < gates.size()) {
        engine::Log::Error("The level has {} gates but the scene only {} gate triggers.",
                           gates.size(), triggers.size());
        return false;
    }
    // Sized by triggers, not gates: with 3 gates and 5 triggers, records 3 and 4 stay empty.
    editGate.assign(triggers.size(), EditGate{});
    for (size_t k = 0; k < gates.size(); ++k) {
        const auto& g = gates[k];
        EditGate& e = editGate[k];
        e.gateIdName = GateInfo{g.GateIdName.GateID, g.GateIdName.GateName};
        e.gateIn = g.GateIn;
        e.gateOut = g.GateOut;
        e.toMapId = SNativeID(g.ToMapId.MainId, g.ToMapId.SubId);
        e.toGateId = g.ToGateId;
        e.genInterval = GateGenInterval{g.GenInterval.Min, g.GenInterval.Max};
        e.gatePoint = g.GatePoint;
        engine::GameObject& trigger = triggers[k]->gameObject();
        trigger.transform().SetLocalScale(
            {static_cast<float>(g.GenInterval.Max), 20.0f, static_cast<float>(g.GenInterval.Min)});
        trigger.SetName(g.GateIdName.GateName);
        trigger.transform().SetPosition(g.GatePoint);
        // This link is what lets MoveToMap find and turn off the trigger later.
        e.point.object = engine::Ref<engine::GameObject>(&trigger);
    }
    return true;
}

}  // namespace world
