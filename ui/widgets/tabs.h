#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace ui {

// A tab strip over pages: the chosen button shows the selected picture and its page.
class UIMultibleTabsGO final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> tabsButtons;
    std::vector<engine::Ref<engine::GameObject>> tabsObjects;
    std::string selectedSprite;
    std::string unselectedSprite;

    void Start() override;
    void SelectTab(std::size_t index);
};

// A tab strip over canvases, with optional labels coloured by the choice.
class UIMultipleTabs final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> tabsButtons;
    std::vector<engine::Ref<engine::Label>> textArray;
    std::vector<engine::Ref<engine::Canvas>> tabsCanvases;
    std::string selectedSprite;
    std::string unselectedSprite;
    engine::Color selectedTextColor = engine::Color::white();
    engine::Color unselectedTextColor = engine::Color::white();

    void Start() override;
    void SelectTab(std::size_t index);
};

}  // namespace ui
