#include "world/maps/point_collider.h"

#include "world/maps/gate_list.h"

void PointCollider::Awake() {
    gateList = engine::Ref<GateList>(GetComponentInParent<GateList>());
}
