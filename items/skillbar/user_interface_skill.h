#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/event_data.h"
#include "items/skillbar/skill_window_object.h"

namespace world {
class PlayerFollowToAttack;
}

namespace items {

class UserInterfaceSkill;

// The skill drag state shared by the skill panels.
struct SkillMouseData {
    static inline engine::Ref<UserInterfaceSkill> interfaceMouseIsOverSkill;
    static inline engine::Ref<engine::GameObject> slotHoveredOver;
    static inline engine::Ref<engine::GameObject> tempSkillBeingDragged;
};

// A skill slot panel: the views of one skill container, their drag and drop, their repaint.
// Slot views: child 0 the icon, child 2 the cool-down fill (hot-key views), child 3 the name
// and child 4 the requirement (skill-window views); the first label under the view is its
// "empty" caption.
class UserInterfaceSkill : public engine::Component {
public:
    static constexpr float DragImageSize = 100;
    static constexpr int DragImageAncestor = 5;
    static constexpr const char* RankText = "]Rank. 1";
    static constexpr const char* PointNeededText = "Point Needed.";

    std::shared_ptr<SkillWindowObject> skillWindow;
    std::weak_ptr<SkillWindowObject> _previousSkillWindow;
    // View to slot, in the order the views were registered.
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::shared_ptr<SkillSlot>>>
        slotsOnInterface;
    engine::Vector3 initialClickPosition{};
    float maxDragDistance = 0;
    engine::Ref<engine::GameObject> skillIndicator;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    virtual void CreateSkillSlots() = 0;

    // Adds the callback to the view's pointer-event trigger; a view without one gets nothing.
    void AddEvent(engine::GameObject& view, engine::EventTriggerType type,
                  std::function<void(engine::BaseEventData&)> callback);
    // The slot a view of this panel shows; null when none.
    SkillSlot* SlotOf(const engine::GameObject* view) const;
    // Maps the n-th registered view to the container's slot n.
    void UpdateSkillWindowLinks();

    void OnEnter(engine::GameObject& view);
    void OnExit();
    void OnDragStart(engine::GameObject& view);
    void OnDrag(engine::BaseEventData& data);
    void OnDragEnd(engine::GameObject& view);
    void OnSlotUpdate(SkillSlot& slot);
    void OnEnterInterface();
    void OnExitInterface();

protected:
    // Maps the view to the slot and binds its drag and drop.
    void RegisterView(engine::GameObject& view, const std::shared_ptr<SkillSlot>& slot);
    // Binds a callback taking the view through weak handles.
    void Bind(engine::GameObject& view, engine::EventTriggerType type,
              void (UserInterfaceSkill::*op)(engine::GameObject&));

private:
    void CreateTempSkill(const SkillSlot::SkillObject& definition);
    void Unsubscribe();

    std::vector<std::pair<std::weak_ptr<SkillSlot>, std::uint64_t>> subscriptions_;
    bool interfaceBound_ = false;
};

}  // namespace items
