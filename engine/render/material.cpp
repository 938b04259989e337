/*
 * Joins a shared shader with the material's own values. Queue and tag lookups try the material
 * first, then the shader, then a default.
 */
#include "engine/render/material.h"

namespace engine {
namespace {
std::uint64_t g_copies = 0;
}

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    if (shader_)
        name = shader_->name;
    // Stored explicitly, so HasProperty("_Color") holds from the start.
    SetColor(Color::white());
}

// The copy shares the shader and the textures, but its values, keywords and tags are its own.
Material::Material(const Material& other)
    : DataAsset(other),
      shader_(other.shader_),
      properties_(other.properties_),
      keywords_(other.keywords_),
      overrideTags_(other.overrideTags_),
      renderQueue_(other.renderQueue_) {
    ++g_copies;
}

std::uint64_t Material::copiesMade() {
    return g_copies;
}

Color Material::color() const {
    return properties_.FindColor("_Color").value_or(Color::white());
}

int Material::renderQueue() const {
    if (renderQueue_ >= 0)
        return renderQueue_;
    // Without a shader the queue is 2000, below kTransparentQueue, so the material counts as
    // opaque.
    return shader_ ? shader_->renderQueue() : 2000;
}

void Material::DisableKeyword(std::string_view keyword) {
    // The set can be searched with a string_view, so no temporary string is built for the key.
    if (auto it = keywords_.find(keyword); it != keywords_.end())
        keywords_.erase(it);
}

std::string Material::GetTag(std::string_view tag, bool /*searchFallbacks*/,
                             std::string_view defaultValue) const {
    if (auto it = overrideTags_.find(tag); it != overrideTags_.end())
        return it->second;
    if (shader_) {
        // An empty shader tag counts as absent and yields the default, while an empty override is
        // returned as it is.
        if (std::string v = shader_->GetTag(tag); !v.empty())
            return v;
    }
    return std::string(defaultValue);
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    overrideTags_.insert_or_assign(std::string(tag), std::string(value));
}

}  // namespace engine
