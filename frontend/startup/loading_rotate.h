#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace frontend {

// Spinner of a loading screen: turns its object about the back axis, one turn per loopTime
// seconds of real time, so it keeps turning while the game's time scale is 0.
class LoadingRotate : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainObject;
    int loopTime = 2;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace frontend
