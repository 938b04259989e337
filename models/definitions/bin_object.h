#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/data/json_property.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// Word lists of the name and chat filter.
struct BINObject {
    // Characters a text may not contain.
    std::vector<std::string> specialCharacters;
    // Words that chat masks and names may not contain.
    std::vector<std::string> characters;

    static auto JsonProperties() {
        using R = BINObject;
        return std::tuple{Json::Member("specialCharacters", &R::specialCharacters),
                          Json::Member("characters", &R::characters)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
