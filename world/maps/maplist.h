#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "models/assets/maplist_object.h"

namespace world {

// The world's map list holder; the last copy to wake is published.
class Maplist : public engine::Component {
public:
    static engine::Ref<Maplist> instance;

    std::shared_ptr<ZOR::Mobile::GameModels::MaplistObject> mapList;

    void Awake() override;

    // The first entry whose main id equals mapId (the sub id is not compared), or none with an
    // error line.
    const ZOR::Mobile::GameModels::Maps* FindMapById(std::int32_t mapId) const;
};

}  // namespace world
