#include "world/maps/point_collider.h"

#include "world/maps/gate_list_component.h"

namespace world {

void PointCollider::Awake() {
    gateList = engine::Ref<GateList>(GetComponentInParent<GateList>());
}

}  // namespace world
