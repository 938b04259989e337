#pragma once

#include <set>
#include <string>

#include "engine/core/component.h"
#include "ui/chat/i_character_emoticon.h"

namespace doubles {

// Gestures 1 to 5 exist; each plays the trigger "emote<id>".
class RecordingEmoticons : public engine::Component, public ui::ICharacterEmoticon {
public:
    bool IsValid(std::uint16_t id) const override { return id >= 1 && id <= 5; }
    std::string AnimatorTrigger(std::uint16_t id) const override {
        return IsValid(id) ? "emote" + std::to_string(id) : std::string();
    }
};

}  // namespace doubles
