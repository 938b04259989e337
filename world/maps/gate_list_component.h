#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "models/data/json_property.h"
#include "models/maps/gate.h"
#include "models/maps/level_requirement.h"
#include "models/shared/s_native_id.h"
#include "world/maps/edit_gate.h"
#include "world/maps/gate_services.h"

namespace world {

class PointCollider;

// The gates of a map scene, and the entry checks of the map a gate leads to.
class GateList : public engine::Component {
public:
    static engine::Ref<GateList> instance;

    std::vector<EditGate> editGate;

    // Where the checks read the player and send their answers; set by the world.
    struct Services {
        IGatePlayerState* player = nullptr;
        IGateHud* hud = nullptr;
        IGateRequests* requests = nullptr;
        IGateDialog* dialog = nullptr;
    };

    // Seconds after which a gate trigger turned off by a move comes back when no answer came.
    static constexpr double ReenableSeconds = 10.0;
    static void SetServices(Services services);
    static const Services& GetServices();

    // The scene has no editor here: waking stands in for the edit-time publication.
    void Awake() override;
    void OnValidate();

    // Tests the entry requirements of the map (mapId, 0) and, when they pass, turns off the
    // trigger of gate gateId (back on after ReenableSeconds) and asks the server to move.
    void MoveToMap(std::int32_t mapId, std::int32_t gateId);
    // The server granted the move: the used trigger stays off.
    void MoveAnswered();

    bool IsLevelRequirementMet(const ZOR::Mobile::GameModels::LevelRequirement& req);
    bool IsItemRequirementMet(const ZOR::Mobile::GameModels::SNativeID& item);
    bool IsSkillRequirementMet(const ZOR::Mobile::GameModels::SNativeID& skill);

    // Authoring: one new gate record per file gate, each on the trigger of its place (scaled to
    // (max, 20, min), named after the gate and moved to it); places beyond the file's gates stay
    // empty. False, changing nothing, when there are fewer triggers than gates.
    bool LayOutGates(const std::vector<ZOR::Mobile::GameModels::Gate>& gates,
                     const std::vector<PointCollider*>& triggers);

private:
    engine::Task Reenable(engine::Ref<engine::GameObject> trigger);
    engine::TaskHandle reenable_;

    // Shows the refusal text of an item or skill that is not held.
    static bool IsHeld(bool held, std::string_view textKey, const std::optional<std::string>& name,
                       const ZOR::Mobile::GameModels::SNativeID& id);

public:
    static auto JsonProperties() {
        return std::tuple{ZOR::Mobile::Json::Member("editGate", &GateList::editGate)};
    }
};

}  // namespace world
