#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "models/data/json_property.h"
#include "models/shared/s_native_id.h"
#include "world/maps/requirement_records.h"

namespace world {

// Authored entry requirements of a map scene; written as the level file's "mapCondition".
class MapCondition : public engine::Component {
public:
    RequirementLevel reqLevel;
    ZOR::Mobile::GameModels::SNativeID reqItem;
    ZOR::Mobile::GameModels::SNativeID reqSkill;
    std::int32_t reqComQuest = 0;
    std::int32_t reqActQuest = 0;
    RequirementLifePoint reqLifePoint;
    RequirementBrightPoint reqBrightPoint;
    RequirementActivityPoint reqActPoint;
    RequirementContributionPoint reqConPoint;
    bool partyMember = false;

    // Whether the scene already holds a gameplay interface; installed by the interface layer.
    static void SetGameplayInterfaceProbe(std::function<bool()> probe);

    // In a running map scene without a gameplay interface, creates it from the template that
    // GameplayUiHolder holds.
    void Start() override;

    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        using R = MapCondition;
        return std::tuple{Member("reqLevel", &R::reqLevel),
                          Member("reqItem", &R::reqItem),
                          Member("reqSkill", &R::reqSkill),
                          Member("reqComQuest", &R::reqComQuest),
                          Member("reqActQuest", &R::reqActQuest),
                          Member("reqLifePoint", &R::reqLifePoint),
                          Member("reqBrightPoint", &R::reqBrightPoint),
                          Member("reqActPoint", &R::reqActPoint),
                          Member("reqConPoint", &R::reqConPoint),
                          Member("partyMember", &R::partyMember)};
    }
};

}  // namespace world
