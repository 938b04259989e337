/*
 * Offers a move to another map while the own player stands in a gate's trigger. Awake finds the
 * GateList above this object, whose gates are matched to the trigger by object name. OnTriggerStay
 * looks the target map up in Maplist and gives the dialog a callback that ends in
 * GateList::MoveToMap.
 */
#include "world/maps/point_collider.h"

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "world/actors/i_local_player.h"
#include "world/maps/gate_list_component.h"
#include "world/maps/maplist.h"

namespace world {

namespace {

bool IsPointOf(const EditGate& gate, const engine::GameObject& trigger) {
    const engine::GameObject* point = gate.point.object.get();
    // Names are compared, not objects, so every trigger with the same name matches the gate.
    return point && point->name() == trigger.name();
}

}  // namespace

void PointCollider::Awake() {
    gateList = engine::Ref<GateList>(GetComponentInParent<GateList>());
    GateList* list = gateList.get();
    if (!list)
        return;
    for (const EditGate& gate : list->editGate) {
        // A gate with both flags keeps its collider, since it can also be left through.
        if (gate.gateIn && !gate.gateOut && IsPointOf(gate, gameObject())) {
            if (auto* box = GetComponent<engine::BoxCollider>())
                box->SetEnabled(false);
        }
    }
}

void PointCollider::OnTriggerStay(engine::Collider& other) {
    if (!other.GetComponent<ILocalPlayer>())
        return;
    GateList* list = gateList.get();
    IGateDialog* dialog = GateList::GetServices().dialog;
    Maplist* maps = Maplist::instance.get();
    if (!list || !dialog || !maps || dialog->RebirthPromptShown())
        return;
    for (const EditGate& gate : list->editGate) {
        if (!gate.gateOut || !IsPointOf(gate, gameObject()))
            continue;
        const std::int32_t mapId = gate.toMapId.MainId;
        const auto* map = maps->FindMap(mapId);
        if (!map) {
            // Asked every step while the player stands here: said once.
            if (!notFoundLogged_)
                engine::Log::Error("Map with ID {0} not found.", mapId);
            // One flag serves the whole trigger, so a second unknown map stays silent too.
            notFoundLogged_ = true;
            continue;
        }
        const std::int32_t gateId = gate.gateIdName ? gate.gateIdName->gateID : 0;
        // The callback carries the reference and tests it again, because the dialog may be
        // answered long after this step.
        dialog->ShowMoveDialog(map->mapName, [target = gateList, mapId, gateId] {
            if (GateList* l = target.get())
                l->MoveToMap(mapId, gateId);
        });
    }
}

void PointCollider::OnTriggerExit(engine::Collider&) {
    if (IGateDialog* dialog = GateList::GetServices().dialog)
        dialog->HideMoveDialog();
}

}  // namespace world
