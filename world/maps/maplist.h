#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "models/assets/maplist_object.h"

namespace world {

class GateList;

// The world's map list holder; the last copy to wake is published.
class Maplist : public engine::Component {
public:
    static engine::Ref<Maplist> instance;

    std::shared_ptr<ZOR::Mobile::GameModels::MaplistObject> mapList;

    void Awake() override;

    // The first entry whose main id equals mapId (the sub id is not compared), or none with an
    // error line.
    const ZOR::Mobile::GameModels::Maps* FindMapById(std::int32_t mapId) const;
    // The same lookup without the log lines.
    const ZOR::Mobile::GameModels::Maps* FindMap(std::int32_t mapId) const;

    // Finds the map and loads its scene; an unknown id is logged.
    void CharactorMoveToMap(std::int32_t mapId, std::int32_t gateId, bool entering,
                            std::function<void()> callback);
    // Replaces every scene by the map's scene behind the loading screen.
    void LoadMap(const ZOR::Mobile::GameModels::Maps& map, bool entering, std::int32_t gateId,
                 std::function<void()> callback);

    // Puts the own player on the trigger of every gate with that id and reports the place.
    static void MovePlayerToGate(const GateList& gates, std::int32_t gateId);

    // A map scene asked for by LoadMap has not been loaded and made active yet.
    static bool IsLoading();

private:
    static engine::Task EnterAtGate(std::int32_t gateId, std::function<void()> callback);
    static inline std::string loadingLevel_;
};

}  // namespace world
