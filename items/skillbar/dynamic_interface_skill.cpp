/*
 * Pairs the slots of the skill container with views, each parented to a tab chosen by its skill's
 * group and placed by its slot number. The class list is loaded before the slots are walked, so
 * the views are built from what that load left in the container. Each new view then goes to
 * RegisterView together with its slot.
 */
#include "items/skillbar/dynamic_interface_skill.h"

#include <algorithm>

#include "engine/core/object.h"
#include "frontend/data/game_data_manager.h"

namespace items {

void DynamicInterfaceSkill::CreateSkillSlots() {
    if (!skillWindow)
        return;
    const frontend::GameDataManager* data = frontend::GameDataManager::instance.get();
    const auto list = data ? SkillWindowObject::ClassListName(data->SelectData().m_charClass)
                           : std::string_view();
    // Without game data the list is empty and the container keeps what it held; the steps below
    // still run on that.
    if (!list.empty())
        skillWindow->Load(list);
    // Enabled again: the views are there already.
    if (!slotsOnInterface.empty() || !slotPrefab)
        return;
    const auto& slots = skillWindow->GetSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        engine::Transform* tab = slot && slot->skill ? TabParent(slot->skill->mainId) : nullptr;
        if (!tab)
            continue;
        engine::GameObject* view = engine::Object::Instantiate(*slotPrefab, tab);
        // The cell follows the container index, not a count of views, so a skipped slot or one
        // under another tab leaves a gap.
        view->transform().SetLocalPosition(GetPosition(i));
        RegisterView(*view, slot);
    }
}

engine::Vector3 DynamicInterfaceSkill::GetPosition(std::size_t i) const {
    // A layout without columns counts as one column.
    const auto columns = static_cast<std::size_t>(std::max(NUMBER_OF_COLUMN, 1));
    const auto column = static_cast<float>(i % columns);
    // With 4 columns, slot 6 lands in column 2, row 1; later rows have a lower y.
    const auto row = static_cast<float>(i / columns);
    return {static_cast<float>(X_START) + static_cast<float>(X_SPACE_BETWEEN_ITEM) * column,
            static_cast<float>(Y_START) - static_cast<float>(Y_SPACE_BETWEEN_ITEMS) * row, 0};
}

engine::Transform* DynamicInterfaceSkill::TabParent(std::uint16_t mainId) const {
    if (mainId > LastTabGroup)
        return nullptr;
    switch (mainId) {
        case 0:
        case 4:
        case 8:
        case 12:
            return dexParent.get();
        case 1:
        case 6:
        case 9:
        case 14:
            return powParent.get();
        case 2:
        case 5:
        case 10:
        case 13:
            return intParent.get();
        default:
            return etcParent.get();
    }
}

}  // namespace items
