#pragma once

#include <cstddef>

#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "items/skillbar/user_interface_skill.h"

namespace items {

// The skill window: one view per class skill of groups 0..15, under the tab of its group.
class DynamicInterfaceSkill : public UserInterfaceSkill {
public:
    static constexpr std::uint16_t LastTabGroup = 15;

    const engine::ObjectTemplate* slotPrefab = nullptr;
    engine::Ref<engine::Transform> dexParent, intParent, powParent, etcParent;
    int X_START = 0;
    int Y_START = 0;
    int X_SPACE_BETWEEN_ITEM = 0;
    int NUMBER_OF_COLUMN = 1;
    int Y_SPACE_BETWEEN_ITEMS = 0;

    // Loads the chosen character's class list; builds the views on the first run only.
    void CreateSkillSlots() override;
    // The local position of the view of container slot i.
    engine::Vector3 GetPosition(std::size_t i) const;
    // The tab a skill group's views go under; none above group 15.
    engine::Transform* TabParent(std::uint16_t mainId) const;
};

}  // namespace items
