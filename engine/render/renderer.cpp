/*
 * Keeps a renderer's material slots beside one flag per slot that says whether the material there
 * is the renderer's own. The shared setters clear the flags and the own-material setters raise
 * them. The own-material getters go through Own, which copies a slot that is still shared. Both
 * vectors must have the same length, so whatever replaces the array also resizes the flags.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        SetSharedMaterials({std::move(material)});
        return;
    }
    materials_[0] = std::move(material);
    own_[0] = false;
}

// Swaps a private copy into the slot, leaving the shared material untouched for its other users.
// From then on sharedMaterial() returns the copy too, since there is one slot list. The index must
// be in range.
void Renderer::Own(std::size_t index) {
    if (own_[index] || !materials_[index])
        return;
    auto copy = std::make_shared<Material>(*materials_[index]);
    copy->name += " (Instance)";
    materials_[index] = std::move(copy);
    own_[index] = true;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty())
        return nullptr;
    Own(0);
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i)
        Own(i);
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), true);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        SetMaterials({std::move(material)});
        return;
    }
    materials_[0] = std::move(material);
    own_[0] = true;
}

// Empty or destroyed slots give a null pointer and are passed over.
Transform* SkinnedMeshRenderer::FindBone(std::string_view name) const {
    for (const auto& b : bones_) {
        if (Transform* t = b.get(); t && t->name() == name)
            return t;
    }
    return nullptr;
}

std::vector<std::string> SkinnedMeshRenderer::boneNames() const {
    std::vector<std::string> out;
    out.reserve(bones_.size());
    for (const auto& b : bones_)
        out.push_back(b ? b->name() : std::string());
    return out;
}

}  // namespace engine
