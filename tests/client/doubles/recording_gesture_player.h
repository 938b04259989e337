/*
 * A request is logged before the refusal is looked up, so a refused gesture still appears in the
 * list.
 */
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/chat/i_gesture_player.h"

namespace doubles {

// Records gesture requests; refuses the gestures listed in `refused`.
class RecordingGesturePlayer : public engine::Component, public ui::IGesturePlayer {
public:
    std::vector<std::string> requests;
    std::set<std::uint16_t> refused;
    bool RequireGesture(std::uint16_t emote, bool isCommand) override {
        // Gesture 3 is written as "3 typed" when it came as a command and as "3" otherwise.
        requests.push_back(std::to_string(emote) + (isCommand ? " typed" : ""));
        return refused.count(emote) == 0;
    }
};

}  // namespace doubles
