#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "models/character/char_data.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The body of the character-list reply.
struct CharactersSelectionDTM {
    std::int32_t CharacterRemain = 0;
    std::string UserId;
    // In slot order; an absent entry is null.
    std::vector<std::shared_ptr<GameModels::DTM::CharData>> Characters;

    static auto JsonProperties() {
        using R = CharactersSelectionDTM;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("CharacterRemain", &R::CharacterRemain),
                          Member("UserId", &R::UserId), Member("Characters", &R::Characters)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
