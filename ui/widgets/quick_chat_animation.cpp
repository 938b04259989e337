/*
 * Fills a slider from zero to its maximum, frame by frame, and activates the item whose slot the
 * value has reached. OnEnable measures the slots before it starts the fill, and OnDisable hides
 * the items so the next fill reveals them afresh.
 */
#include "ui/widgets/quick_chat_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace ui {

void QuickChatAnimation::TakeCircle() {
    circle = GetComponent<engine::Slider>();
    // A maximum of 100 with five items gives slots of 20.
    if (circle && !items.empty())
        itemSplitAmount = circle->maxValue() / static_cast<float>(items.size());
}

void QuickChatAnimation::Start() {
    TakeCircle();
}

void QuickChatAnimation::OnEnable() {
    TakeCircle();
    StartTask(Fill());
}

void QuickChatAnimation::OnDisable() {
    for (auto& item : items) {
        if (item)
            item->SetActive(false);
    }
}

engine::Task QuickChatAnimation::Fill() {
    if (!circle)
        co_return;
    circle->SetValue(0);
    while (circle && circle->value() < circle->maxValue()) {
        circle->SetValue(circle->value() + engine::Time::deltaTime() * 100);
        // A menu without entries has nothing to show.
        if (!items.empty() && itemSplitAmount > 0) {
            // With slots of 20, a value of 45 gives index 2. The full value of 100 would give 5,
            // so the clamp brings it back to 4.
            const float slot = std::floor(circle->value() / itemSplitAmount);
            const auto last = static_cast<float>(items.size() - 1);
            const auto index = static_cast<std::size_t>(std::clamp(slot, 0.f, last));
            if (items[index])
                items[index]->SetActive(true);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace ui
