#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/math/color.h"
#include "engine/ui/event_data.h"
#include "items/containers/inventory_object.h"

namespace ZOR::Mobile::GameModels {
class CharLogic;
}

namespace items {

class UserInterface;

// Where the pointer is and what it drags, shared by every item panel.
struct MouseData {
    static inline engine::Ref<UserInterface> interfaceMouseIsOver;
    static inline engine::Ref<engine::GameObject> slotHoveredOver;
    static inline engine::Ref<engine::GameObject> tempItemBeingDragged;
};

// The three texts that describe an item.
struct ItemTexts {
    std::string upper;
    std::string lower;
    std::string description;
};

// An item panel: shows one container as slot views and turns touches on them into requests
// (the potion bar alone is changed locally). The kinds differ in how the views are made and
// which pointer events they take.
class UserInterface : public engine::Component {
public:
    using ItemObject = ZOR::Mobile::GameEntitiesDTM::ItemObject;

    static constexpr double HoldSeconds = 1.0;
    static constexpr float DragImageSize = 100;
    static inline const engine::Color SelectedColor{1.0f, 0.9107231f, 0.0f, 1.0f};

    std::shared_ptr<InventoryObject> inventory;
    std::shared_ptr<InventoryObject> _previousInventory;
    // Which slot position each view shows, in the order the views were made.
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::size_t>> slotsOnInterface;
    bool isPressed = false;
    bool hasHeld = false;
    engine::Ref<engine::GameObject> selectedSlot;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    virtual void CreateSlots() = 0;

    // The slot a view of this panel shows, or none.
    InventorySlot* SlotOf(const engine::GameObject* view) const;

    void OnEnter(engine::GameObject& view);
    void OnExit(engine::GameObject& view);
    void OnEnterInterface();
    void OnExitInterface();
    void OnClickItem(engine::GameObject& view);
    void OnHoldDown(engine::GameObject& view);
    void OnHoldUp(engine::GameObject& view);
    void OnDragStart(engine::GameObject& view);
    void OnDrag(engine::GameObject& view, const engine::PointerEventData& pointer);
    void OnDragEnd(engine::GameObject& view);
    void OnClickEtc(engine::GameObject& view);
    void OnClickRemove(engine::GameObject& view);
    void OnDragEndEtc(engine::GameObject& view);
    void OnClickNPC(engine::GameObject& view);
    void OnSlotUpdate(InventorySlot& slot);

    // Item texts.
    static std::string TextColor(std::string_view color, std::string_view text);
    static ItemTexts GetItemTexts(const InventorySlot& slot);
    static std::string GetItemInformation(const InventorySlot& slot);
    static std::string GetItemLevelRequirements(const ItemObject& definition);
    static std::string GetItemClassRequirements(const ItemObject& definition);
    static std::string GetItemStatsRequirements(const ItemObject& definition);
    // The own player's summed stat by its name ("Pow" .. "Sta"), 0 for another name.
    static std::int32_t GetPlayerStat(const ZOR::Mobile::GameModels::CharLogic& player,
                                      std::string_view stat);

protected:
    // Records the view of a slot and attaches the kind's pointer events to it.
    void Link(engine::GameObject& view, std::size_t position);
    void LinkOuter(engine::GameObject& view, std::size_t position);
    // The listeners of one view; a view without a pointer-event trigger gets none.
    virtual void AttachEvents(engine::GameObject& view) = 0;
    // Adds a listener for one pointer event of a view that calls `op` on this panel.
    void On(engine::GameObject& view, engine::EventTriggerType type,
            void (UserInterface::*op)(engine::GameObject&));
    // Tap, hover and drag: the events of the dynamic and static panels' views.
    void AttachSlotEvents(engine::GameObject& view);
    // The drag listener, which also needs the pointer.
    void AttachDrag(engine::GameObject& view);

private:
    void Subscribe();
    void Unsubscribe();
    void StopHold();
    engine::Task HoldTask(std::size_t position);
    void ShowSplitDialog(std::size_t position, std::int32_t amount);
    void Highlight(engine::GameObject& view);
    void ShowInformation(InventorySlot& slot, engine::GameObject& view, const ItemTexts& texts);
    void DestroyDragImage();
    void RouteDrop(InventorySlot& source, InventorySlot* target);
    void Confirm(const std::string& message, InventorySlot& source, void (InventorySlot::*yes)());

    engine::TaskHandle hold_;
    std::shared_ptr<InventoryObject> subscribed_;
    std::vector<std::uint64_t> subscriptions_;
    bool interfaceEvents_ = false;
};

// Views made from a template when the panel is enabled, one per slot, laid out in a grid.
class DynamicInterface : public UserInterface {
public:
    const engine::ObjectTemplate* inventoryPrefab = nullptr;
    std::int32_t X_START = 0;
    std::int32_t Y_START = 0;
    std::int32_t X_SPACE_BETWEEN_ITEM = 0;
    std::int32_t NUMBER_OF_COLUMN = 1;
    std::int32_t Y_SPACE_BETWEEN_ITEMS = 0;

    void CreateSlots() override;

protected:
    void AttachEvents(engine::GameObject& view) override;

private:
    std::vector<engine::Ref<engine::GameObject>> made_;
};

// Views placed in the scene, one per slot in slot order.
class StaticInterface : public UserInterface {
public:
    std::vector<engine::Ref<engine::GameObject>> slots;

    void CreateSlots() override;

protected:
    void AttachEvents(engine::GameObject& view) override;
};

// The potion bar: an inner view (tap removes) and an outer view (tap uses) per slot.
class StaticInterfaceEtcSlot : public StaticInterface {
public:
    std::vector<engine::Ref<engine::GameObject>> outerSlots;

    void CreateSlots() override;

protected:
    void AttachEvents(engine::GameObject& view) override;
};

// The NPC shop: a tap opens the purchase modal.
class StaticInterfaceNpc : public StaticInterface {
protected:
    void AttachEvents(engine::GameObject& view) override;
};

}  // namespace items
