#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/ui/slider.h"

namespace ui {

// The radial quick-chat menu: its entries appear one after another as the circle fills.
class QuickChatAnimation final : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> items;
    engine::Ref<engine::Slider> circle;
    float itemSplitAmount = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeCircle();
    engine::Task Fill();
};

}  // namespace ui
