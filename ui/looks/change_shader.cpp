/*
 * Gives a look piece its upgrade glow. The grade becomes a colour, the glow values are gathered in
 * a property block, and the piece's skinned renderer receives a new material and then that block.
 */
#include "ui/looks/change_shader.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "ui/dialog/ui_text_control.h"

namespace ui {

engine::Color ChangeShader::GetGradeColor(std::uint8_t grade) {
    return UITextControl::UpgradeGlow(grade);
}

void ChangeShader::ApplyCustomShader(const std::shared_ptr<engine::Shader>& shader, float power,
                                     std::shared_ptr<engine::Texture2D> mainTexture,
                                     std::shared_ptr<engine::Texture2D> glowTexture,
                                     std::uint8_t grade) {
    // Inactive children are searched too, so a piece that is currently hidden can be given its
    // glow.
    auto* renderer = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!renderer)
        return;
    // Leaves before anything is changed, so without the shader the piece keeps the materials it
    // came with.
    if (!shader) {
        engine::Log::Warning("The armour glow shader is missing; '{}' does not glow.",
                             gameObject().name());
        return;
    }
    engine::MaterialPropertyBlock block;
    block.SetFloat("_GlowShineSpeed", power);
    block.SetTexture("_MainTex", std::move(mainTexture));
    block.SetTexture("_GlowTex", std::move(glowTexture));
    block.SetColor("_GlowShineColor", GetGradeColor(grade));
    // The piece's own material; it goes with the piece.
    renderer->SetMaterial(std::make_shared<engine::Material>(shader));
    renderer->SetPropertyBlock(block);
}

}  // namespace ui
