/*
 * Keeps the centre object on the player and lets a key press enable one of five cameras and
 * disable the others.
 */
#include "ui/camera/showcase_camera_handler.h"

#include <array>
#include "engine/core/transform.h"

#include "engine/input/input.h"

namespace ui {

void ShowcaseCameraHandler::Awake() {
    instance = engine::Ref<ShowcaseCameraHandler>(this);
    player = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag("Player"));
}

void ShowcaseCameraHandler::Update() {
    if (centerObject && player)
        centerObject->transform().SetPosition(player->transform().position());
    constexpr std::array<engine::KeyCode, 5> keys{engine::KeyCode::Y, engine::KeyCode::U,
                                                  engine::KeyCode::I, engine::KeyCode::O,
                                                  engine::KeyCode::P};
    const std::array<engine::VirtualCamera*, 5> cams{cam1.get(), cam2.get(), cam3.get(), cam4.get(),
                                                     cam5.get()};
    for (std::size_t chosen = 0; chosen < keys.size(); ++chosen) {
        if (!engine::Input::GetKeyDown(keys[chosen]))
            continue;
        for (std::size_t i = 0; i < cams.size(); ++i) {
            // Unassigned cameras are skipped, but choosing one still disables the rest.
            if (cams[i])
                cams[i]->SetEnabled(i == chosen);
        }
        // The first pressed key in array order wins: Y and P in the same frame give cam1.
        return;
    }
}

}  // namespace ui
