/*
 * Stores shader values by name in a separate map for each type. Setters overwrite, Find methods
 * report absence as an empty optional, and Get methods put a default in its place. The types do
 * not share names: SetInt("x", 3) leaves GetFloat("x") at 0, and one name can hold an int and a
 * colour at once.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/platform/texture.h"

namespace engine {

// Named shader values, kept apart from the material so renderers can differ without copies.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float v) {
        floats_.insert_or_assign(std::string(name), v);
    }
    void SetInt(std::string_view name, int v) { ints_.insert_or_assign(std::string(name), v); }
    void SetColor(std::string_view name, Color v) {
        colors_.insert_or_assign(std::string(name), v);
    }
    void SetVector(std::string_view name, Vector4 v) {
        vectors_.insert_or_assign(std::string(name), v);
    }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> v) {
        // A null texture is stored like any other, so HasProperty then reports true although
        // GetTexture returns null, just as for an absent name.
        textures_.insert_or_assign(std::string(name), std::move(v));
    }

    // Absent values read as nothing (and as the type's zero with the plain getters).
    std::optional<float> FindFloat(std::string_view name) const { return Find(floats_, name); }
    std::optional<int> FindInt(std::string_view name) const { return Find(ints_, name); }
    std::optional<Color> FindColor(std::string_view name) const { return Find(colors_, name); }
    std::optional<Vector4> FindVector(std::string_view name) const { return Find(vectors_, name); }
    float GetFloat(std::string_view name) const { return FindFloat(name).value_or(0.0f); }
    int GetInt(std::string_view name) const { return FindInt(name).value_or(0); }
    // An absent colour and a stored clear colour look the same here; FindColor tells them apart.
    Color GetColor(std::string_view name) const { return FindColor(name).value_or(Color::clear()); }
    Vector4 GetVector(std::string_view name) const { return FindVector(name).value_or(Vector4{}); }
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const {
        // The caller gets its own share of the texture, which stays alive even if the block is
        // cleared.
        return Find(textures_, name).value_or(nullptr);
    }
    bool HasProperty(std::string_view name) const {
        // The optionals test presence, not value, so a stored 0 counts as a property. Textures are
        // looked up directly, which avoids copying a shared pointer.
        return FindFloat(name) || FindInt(name) || FindColor(name) || FindVector(name) ||
               textures_.find(name) != textures_.end();
    }
    bool isEmpty() const {
        return floats_.empty() && ints_.empty() && colors_.empty() && vectors_.empty() &&
               textures_.empty();
    }
    // Assigning a fresh block empties every map at once, including any added later.
    void Clear() { *this = MaterialPropertyBlock(); }

private:
    // Returns a copy rather than a reference into the map, so a result stays valid after later
    // writes or Clear.
    template <typename Map>
    static std::optional<typename Map::mapped_type> Find(const Map& m, std::string_view name) {
        auto it = m.find(name);
        if (it == m.end())
            return std::nullopt;
        return it->second;
    }

    // The transparent comparator std::less<> is what lets Find search by string_view; with the
    // default one, those lookups would not compile.
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
};

}  // namespace engine
