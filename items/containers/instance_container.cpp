/*
 * Keeps the run's containers reachable through one instance, saves and empties them on quit, and
 * resets the potion bar when the character changes.
 */
#include "items/containers/instance_container.h"

#include "engine/core/singleton.h"
#include "engine/platform/application.h"

namespace items {

void InstanceContainer::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

void InstanceContainer::Start() {
    // A surplus copy must not act; the same test guards quitting.
    if (instance.get() == this)
        engine::Application::SetTargetFrameRate(displayRefreshRate);
}

void InstanceContainer::OnApplicationQuit() {
    if (instance.get() != this)
        return;
    // Both saves come before the clearing below, which would otherwise empty the data first.
    if (skillHotkey)
        skillHotkey->Save();
    if (macroChatDataList)
        macroChatDataList->Save();
    if (skill)
        skill->Clear();
    if (inventory)
        inventory->Clear();
    if (quest)
        quest->Clear();
    if (equipment)
        equipment->Clear();
    if (skillHotkey)
        skillHotkey->Clear();
    if (macroChatDataList)
        macroChatDataList->Clear();
}

void InstanceContainer::KeepPotionBarFor(const std::string& charId) {
    if (charId == potionBarCharId_)
        return;
    // Remembered even without a bar, so a repeated call with this id returns early.
    potionBarCharId_ = charId;
    if (!inventoryHotkey)
        return;
    for (InventorySlot& slot : inventoryHotkey->GetSlots())
        slot.RemoveItem();
}

}  // namespace items
