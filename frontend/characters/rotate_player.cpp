/*
 * Turns the first two children of CharCreationSpawn by the stored rotation, scaled by speed and
 * frame time, then sets the rotation from the button flags.
 */
#include "frontend/characters/rotate_player.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace frontend {

void RotatePlayer::Update() {
    if (auto* spawn = engine::GameObject::Find("CharCreationSpawn")) {
        const engine::Vector3 turn = rotation * speed * engine::Time::deltaTime();
        for (std::size_t i = 0; i < 2; ++i) {
            if (auto* preview = spawn->GetChild(i))
                preview->transform().Rotate(turn);
        }
    }
    // Both buttons held count as none; a change takes effect on the next update.
    if (rightIsPressed && !leftIsPressed)
        OnClickRight();
    else if (leftIsPressed && !rightIsPressed)
        OnClickLeft();
    else
        rotation = {};
}

}  // namespace frontend
