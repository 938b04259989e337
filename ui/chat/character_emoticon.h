#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"

namespace ui {

// One gesture: the animation trigger, its command word and the words that trigger it inside a
// plain line. Its number is its index in the list.
struct Emoticons {
    std::string trigger;
    std::string motion;
    std::vector<std::string> termList;
};

class EmoticonObject : public engine::DataAsset {
public:
    std::vector<Emoticons> emoticons;
};

// The gesture list of the scene.
class CharacterEmoticon : public engine::Component {
public:
    static inline engine::Ref<CharacterEmoticon> instance;

    std::shared_ptr<EmoticonObject> emote;

    void Awake() override { instance = this; }

    bool IsValid(std::uint16_t index) const { return emote && index < emote->emoticons.size(); }
};

}  // namespace ui
