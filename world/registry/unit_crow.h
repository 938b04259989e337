#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "models/shared/s_native_id.h"
#include "world/actors/i_crow_actor.h"
#include "world/registry/cached_component.h"
#include "world/registry/registry_list.h"

namespace world {

// The identity of a monster or NPC object.
class UnitCrow : public engine::Component {
public:
    std::int32_t crowID = 0;
    ZOR::Mobile::GameModels::SNativeID crowDataId{};
    std::optional<RegistryList<UnitCrow>::Node> node;

    // The object's controller; null when it has none.
    ICrowActor* Actor() const { return actor_.Get(*this); }

private:
    CachedComponent<ICrowActor> actor_;
};

}  // namespace world
