#pragma once

#include <string>
#include <utility>

#include "models/data/json_property.h"
#include "models/definitions/skill_definition.h"

namespace ZOR::Mobile::GameModels {

// The plain twin of SkillBase, whose name field is `name`; nothing in the client creates one.
struct SkillBaseDummy : SkillDefinition {
    std::string name;

    const std::string& Name() const { return name; }
    void Name(std::string value) { name = std::move(value); }

    static auto JsonProperties() {
        return JsonPropertiesWith(Json::Member("name", &SkillBaseDummy::name));
    }
};

}  // namespace ZOR::Mobile::GameModels
