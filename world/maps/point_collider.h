#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace world {

class GateList;

// The trigger of one gate of a map scene.
class PointCollider : public engine::Component {
public:
    engine::Ref<GateList> gateList;

    void Awake() override;
};

}  // namespace world
