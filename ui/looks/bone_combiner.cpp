/*
 * Attaches look pieces to the skeleton a character already has. The constructor indexes the tagged
 * bones by name once, so bones added or renamed later are not found. AddLimb resolves a piece's
 * bone names against that index, takes mesh and materials from a throwaway build of the template
 * and creates a new renderer under the root. Its checks come before the creation, so a rejected
 * piece leaves no object behind.
 */
#include "ui/looks/bone_combiner.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace ui {

namespace {

struct SkinSource {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<std::shared_ptr<engine::Material>> materials;
    // Tells a template without a skinned renderer from one whose renderer merely has no mesh or
    // materials.
    bool found = false;
};

// Reads the first skinned mesh of a template from a build that never wakes and is dropped.
SkinSource ReadSkin(const engine::ObjectTemplate& bonedObj) {
    SkinSource source;
    engine::GameObject* holder = engine::GameObject::Create("BoneCombinerProbe");
    // Must come before Instantiate: under an inactive parent the built components do not wake.
    holder->SetActive(false);
    engine::GameObject* built = engine::Object::Instantiate(bonedObj, &holder->transform());
    if (auto* skin = built->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
        source.mesh = skin->sharedMesh();
        source.materials = skin->sharedMaterials();
        source.found = true;
    }
    // The shared pointers in source keep the mesh and the materials alive after the probe is gone.
    engine::Object::Destroy(holder);
    return source;
}

}  // namespace

BoneCombiner::BoneCombiner(engine::Transform& root) : _transform(&root) {
    root.gameObject().ForEachDescendant([this](engine::GameObject& g) {
        if (g.CompareTag(ArmatureString))
            _rootBoneDictionary.try_emplace(g.name(), &g.transform());
    });
}

engine::GameObject* BoneCombiner::AddLimb(const engine::ObjectTemplate& bonedObj,
                                          const std::vector<std::string>& boneNames) {
    engine::Transform* root = _transform.get();
    if (!root)
        return nullptr;
    // Guards the fixed array filled below: 67 names fit, 68 would write past its end.
    if (boneNames.size() > BoneSlots) {
        engine::Log::Warning("Look piece '{}' names {} bones; a piece has at most {}. Skipped.",
                             bonedObj.name(), boneNames.size(), BoneSlots);
        return nullptr;
    }
    for (std::size_t i = 0; i < boneNames.size(); ++i) {
        const auto found = _rootBoneDictionary.find(boneNames[i]);
        // The reference is tested too, since a bone can be in the index and yet no longer exist.
        if (found == _rootBoneDictionary.end() || !found->second) {
            engine::Log::Warning("Look piece '{}' needs the bone '{}', which '{}' lacks. Skipped.",
                                 bonedObj.name(), boneNames[i], root->gameObject().name());
            return nullptr;
        }
        // The array is scratch space reused by each call. Entries left from an earlier or failed
        // call do no harm, because only the first boneNames.size() slots are passed on.
        _boneTransforms[i] = found->second;
    }
    SkinSource source = ReadSkin(bonedObj);
    if (!source.found) {
        engine::Log::Warning("Look piece '{}' has no skinned mesh. Skipped.", bonedObj.name());
        return nullptr;
    }
    engine::GameObject* piece = engine::GameObject::Create(bonedObj.name(), root);
    auto* renderer = piece->AddComponent<engine::SkinnedMeshRenderer>();
    // The bones keep the order of boneNames, as a skinned mesh refers to its bones by position.
    renderer->SetBones({_boneTransforms.begin(), _boneTransforms.begin() + boneNames.size()});
    renderer->SetSharedMesh(std::move(source.mesh));
    renderer->SetSharedMaterials(std::move(source.materials));
    return piece;
}

}  // namespace ui
