#pragma once

#include <cstdint>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/enums/item_enums.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// One value band of a random option.
struct NewOptionSection {
    float rate = 0.0f;
    float minValue = 0.0f;
    float maxValue = 0.0f;

    static auto JsonProperties() {
        using R = NewOptionSection;
        using Json::Member;
        return std::tuple{Member("rate", &R::rate), Member("minValue", &R::minValue),
                          Member("maxValue", &R::maxValue)};
    }
};

// One random option an item may carry.
struct NewOption {
    float rate = 0.0f;
    Enumerators::ItemRandomOptionsEnums randomType = Enumerators::ItemRandomOptionsEnums::None;
    std::int32_t quantity = 0;
    std::vector<NewOptionSection> newOptionSection;

    static auto JsonProperties() {
        using R = NewOption;
        using Json::Member;
        return std::tuple{Member("rate", &R::rate), Member("randomType", &R::randomType),
                          Member("quantity", &R::quantity),
                          Member("newOptionSection", &R::newOptionSection)};
    }
};

// The random-option set of an item; the server rolls the options, the client carries it.
struct ItemRandomValueObject {
    float rate = 0.0f;
    std::int32_t setNumber = 0;
    std::vector<NewOption> newOption;

    static auto JsonProperties() {
        using R = ItemRandomValueObject;
        using Json::Member;
        return std::tuple{Member("rate", &R::rate), Member("setNumber", &R::setNumber),
                          Member("newOption", &R::newOption)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
