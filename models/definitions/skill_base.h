#pragma once

#include <string>
#include <utility>

#include "models/data/json_property.h"
#include "models/definitions/skill_definition.h"

namespace ZOR::Mobile::GameModels {

// A skill definition with its per-level tables; the client's skill assets derive from it.
struct SkillBase : SkillDefinition {
    std::string Name;

    const std::string& SkillName() const { return Name; }
    void SkillName(std::string value) { Name = std::move(value); }

    static auto JsonProperties() {
        return JsonPropertiesWith(Json::Member("Name", &SkillBase::Name));
    }
};

}  // namespace ZOR::Mobile::GameModels
