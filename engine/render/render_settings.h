/*
 * Static access to the skybox of the current run's RenderWorld; the class holds nothing itself, so
 * each run has its own.
 */
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/render_world.h"

namespace engine {

// The scene's drawing settings.
class RenderSettings {
public:
    static std::shared_ptr<Material> skybox() { return RenderWorld::Current().skybox; }
    static void SetSkybox(std::shared_ptr<Material> material) {
        RenderWorld::Current().skybox = std::move(material);
    }
};

}  // namespace engine
