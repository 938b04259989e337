#include "world/maps/maplist.h"

#include "engine/core/log.h"

namespace world {

engine::Ref<Maplist> Maplist::instance;

void Maplist::Awake() {
    instance = engine::Ref<Maplist>(this);
}

const ZOR::Mobile::GameModels::Maps* Maplist::FindMapById(std::int32_t mapId) const {
    if (!mapList) {
        engine::Log::Error("Maplist or map array is null.");
        return nullptr;
    }
    for (const auto& entry : mapList->map) {
        if (entry.MapMidSid.MainId == mapId)
            return &entry;
    }
    engine::Log::Error("Map with ID {0} not found.", mapId);
    return nullptr;
}

}  // namespace world
