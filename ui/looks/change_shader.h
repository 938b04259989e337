#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/platform/texture.h"
#include "engine/render/shader.h"

namespace ui {

// The upgrade glow of a look piece: its skinned renderer gets a material of the glow shader
// and the glow values in a property block.
class ChangeShader final : public engine::Component {
public:
    static engine::Color GetGradeColor(std::uint8_t grade);

    void ApplyCustomShader(const std::shared_ptr<engine::Shader>& shader, float power,
                           std::shared_ptr<engine::Texture2D> mainTexture,
                           std::shared_ptr<engine::Texture2D> glowTexture, std::uint8_t grade);
};

}  // namespace ui
