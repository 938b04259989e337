#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"

namespace engine {

// Draws its object with materials. Enabled and disabled like any component.
class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // The renderer's own materials: each shared one is copied on the first call and the same
    // copies are returned after that.
    std::shared_ptr<Material> material();
    const std::vector<std::shared_ptr<Material>>& materials();
    // Takes the array as the renderer's own; nothing is copied.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetMaterial(std::shared_ptr<Material> material);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

private:
    void Own(std::size_t index);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> own_;  // per slot: a copy this renderer made or was given as its own
    MaterialPropertyBlock block_;
};

// The mesh a mesh renderer on the same object draws.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

class MeshRenderer final : public Renderer {};

// A mesh bent by bones: transforms of the character's skeleton, in the mesh's bone order.
class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    Transform* rootBone() const { return rootBone_.get(); }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }
    // The first bone of that name, or nullptr.
    Transform* FindBone(std::string_view name) const;
    // The bones' object names in bone order; empty for an empty or destroyed slot.
    std::vector<std::string> boneNames() const;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
};

}  // namespace engine
