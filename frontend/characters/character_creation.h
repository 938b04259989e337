#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace frontend {

// Switches the character scene between its list and its creation panel.
class CharacterCreation : public engine::Component {
public:
    engine::Ref<engine::GameObject> _characterSelection;
    engine::Ref<engine::GameObject> _characterCreation;
    engine::Ref<engine::GameObject> _characterSpawnArea;
    // 0 the list's platform, 1 the creation preview's.
    std::vector<engine::Ref<engine::GameObject>> _characterPlatform;

    void OnCreateButtonClick();
    // Reloads the whole character scene.
    void OnBackButtonClick();

private:
    void ShowCreation(bool creation);
};

}  // namespace frontend
