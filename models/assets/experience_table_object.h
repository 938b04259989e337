#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/data_asset.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// The experience-table data asset: entry n is the experience needed to rise from level n.
class ExperienceTableObject : public engine::DataAsset {
public:
    std::vector<std::int64_t> expTable;

    static auto JsonProperties() {
        return std::tuple{Json::Member("expTable", &ExperienceTableObject::expTable)};
    }
};

}  // namespace ZOR::Mobile::GameModels
