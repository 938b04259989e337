#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "models/shared/s_native_id.h"
#include "world/registry/registry_list.h"

namespace world {

// The identity of a monster or NPC object.
class UnitCrow : public engine::Component {
public:
    std::int32_t crowID = 0;
    ZOR::Mobile::GameModels::SNativeID crowDataId{};
    std::optional<RegistryList<UnitCrow>::Node> node;
};

}  // namespace world
