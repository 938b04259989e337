#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "models/data/json_property.h"
#include "ui/chat/i_character_emoticon.h"

namespace ui {

// One gesture: the animation trigger, its command word and the words that trigger it inside a
// plain line. Its number is its index in the list.
struct Emoticons {
    std::string trigger;
    std::string motion;
    std::vector<std::string> termList;

    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("trigger", &Emoticons::trigger),
                          Member("motion", &Emoticons::motion),
                          Member("termList", &Emoticons::termList)};
    }
};

// The gesture list as the data folder ships it.
class EmoticonObject : public engine::DataAsset {
public:
    static constexpr const char* Path = "_ZORClient/Data/UI/Emoticons";
    std::vector<Emoticons> emoticons;

    static auto JsonProperties() {
        return std::tuple{ZOR::Mobile::Json::Member("emoticons", &EmoticonObject::emoticons)};
    }
};

// The gesture list of the scene; also what the avatars and the gesture handler ask of it.
class CharacterEmoticon : public engine::Component, public ICharacterEmoticon {
public:
    static inline engine::Ref<CharacterEmoticon> instance;

    std::shared_ptr<EmoticonObject> emote;

    void Awake() override {
        instance = this;
        ICharacterEmoticon::Instance.Set(this);
    }

    bool IsValid(std::uint16_t index) const override {
        return emote && index < emote->emoticons.size();
    }
    std::string AnimatorTrigger(std::uint16_t index) const override {
        return IsValid(index) ? emote->emoticons[index].trigger : std::string();
    }
};

}  // namespace ui
