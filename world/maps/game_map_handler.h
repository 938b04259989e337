#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "models/helpers/operation_result.h"
#include "models/maps/map_root.h"
#include "models/shared/s_native_id.h"

namespace world {

// The world's map catalogue: "maplist.json" and the level file of every map.
class GameMapHandler : public engine::Component {
public:
    static engine::Ref<GameMapHandler> Instance;

    // Publishes itself unless a copy is already published, then reads the catalogue of the
    // game-data folder; the outcome is kept only in the log.
    void Awake() override;

    // Reads fullPath/"maplist.json" and then, for each map in catalogue order,
    // fullPath/levelFolder/LevelFile".json". A failed catalogue leaves no catalogue; a failed
    // level marks the result failed and the others are still read.
    ZOR::Mobile::Helper::OperationResult<ZOR::Mobile::GameModels::MapRoot> Load(
        const std::filesystem::path& fullPath, std::string_view levelFolder);

    // The first map whose identifier equals the asked one in both halves; none while no
    // catalogue is loaded.
    const ZOR::Mobile::GameModels::Map* GetMap(const ZOR::Mobile::GameModels::SNativeID& id) const;

    const std::vector<ZOR::Mobile::GameModels::Map>& Maps() const;
    int Count() const;
    bool HasCatalogue() const { return _maps.has_value(); }

private:
    std::optional<std::vector<ZOR::Mobile::GameModels::Map>> _maps;
};

}  // namespace world
