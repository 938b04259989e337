#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace ui {

// Binds look pieces to a character's own bones: a piece is a new skinned renderer that shares
// the template's mesh and materials, so no bones or meshes are copied.
class BoneCombiner {
public:
    static constexpr const char* ArmatureString = "armature";
    static constexpr std::size_t BoneSlots = 67;

    // Maps every descendant of `root` tagged as a bone by its name (the first of a name wins).
    explicit BoneCombiner(engine::Transform& root);

    // The new piece under the root, or nullptr (logged) when the template has no skinned mesh,
    // the list is longer than the bone slots or a name is not a bone of this character.
    engine::GameObject* AddLimb(const engine::ObjectTemplate& bonedObj,
                                const std::vector<std::string>& boneNames);

    std::size_t boneCount() const { return _rootBoneDictionary.size(); }

private:
    std::unordered_map<std::string, engine::Ref<engine::Transform>> _rootBoneDictionary;
    std::array<engine::Ref<engine::Transform>, BoneSlots> _boneTransforms;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace ui
