#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace world {

// Persistent holder of the gameplay interface template (a resource path).
class GameplayUiHolder : public engine::Component {
public:
    static engine::Ref<GameplayUiHolder> instance;

    std::string UIGameplay;

    void Awake() override;
};

}  // namespace world
