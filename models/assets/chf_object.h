#pragma once

#include <string>

#include "engine/core/data_asset.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// Look of a monster: animation controller, skeleton avatar and body template, by resource path.
class CHFObject : public engine::DataAsset {
public:
    std::string AnimatorController;
    std::string AnimatorAvatar;
    std::string skin;

    static auto JsonProperties() {
        using Json::Member;
        return std::tuple{Member("AnimatorController", &CHFObject::AnimatorController),
                          Member("AnimatorAvatar", &CHFObject::AnimatorAvatar),
                          Member("skin", &CHFObject::skin)};
    }
};

}  // namespace ZOR::Mobile::GameModels
