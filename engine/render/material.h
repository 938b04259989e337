#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/math/color.h"
#include "engine/platform/texture.h"
#include "engine/render/material_property_block.h"
#include "engine/render/shader.h"

namespace engine {

enum class MaterialRenderMode : std::uint8_t { Opaque, Transparent };

// A shader with its values: the main colour and texture, named properties, keywords, tags
// and a render queue. Copies are counted, so tests can tell a copy made once from copies
// made every frame.
class Material : public DataAsset {
public:
    static constexpr int kTransparentQueue = 2501;  // from here on materials blend

    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    // "_Color" and "_MainTex".
    Color color() const;
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

    void SetFloat(std::string_view name, float v) { properties_.SetFloat(name, v); }
    void SetInt(std::string_view name, int v) { properties_.SetInt(name, v); }
    void SetColor(std::string_view name, Color v) { properties_.SetColor(name, v); }
    void SetVector(std::string_view name, Vector4 v) { properties_.SetVector(name, v); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> v) {
        properties_.SetTexture(name, std::move(v));
    }
    float GetFloat(std::string_view name) const { return properties_.GetFloat(name); }
    int GetInt(std::string_view name) const { return properties_.GetInt(name); }
    Color GetColor(std::string_view name) const { return properties_.GetColor(name); }
    Vector4 GetVector(std::string_view name) const { return properties_.GetVector(name); }
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const {
        return properties_.GetTexture(name);
    }
    bool HasProperty(std::string_view name) const { return properties_.HasProperty(name); }

    // The material's own queue, or its shader's while none was set (-1).
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    // Transparent from the transparent queue on; its alpha is color().a.
    MaterialRenderMode renderMode() const {
        return renderQueue() >= kTransparentQueue ? MaterialRenderMode::Transparent
                                                  : MaterialRenderMode::Opaque;
    }

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const {
        return keywords_.find(keyword) != keywords_.end();
    }
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    // An override set on the material, else the shader's tag, else `defaultValue`. Shaders
    // have no fallbacks here, so `searchFallbacks` changes nothing.
    std::string GetTag(std::string_view tag, bool searchFallbacks,
                       std::string_view defaultValue = "") const;
    void SetOverrideTag(std::string_view tag, std::string_view value);

    // Copies made since the start of the process.
    static std::uint64_t copiesMade();

private:
    std::shared_ptr<Shader> shader_;
    MaterialPropertyBlock properties_;
    std::set<std::string, std::less<>> keywords_;
    std::map<std::string, std::string, std::less<>> overrideTags_;
    int renderQueue_ = -1;
};

}  // namespace engine
