/*
 * Builds the skill window and the hot-key grid under the HUD in one pass, as a tree of boxes with
 * components attached. Small helpers make pictures, captions, views and buttons, and the larger
 * builders place them and bind the window and bar components to the skill containers found in the
 * shared holder. The containers are looked up once, during the build, so the holder has to be
 * filled before it. The bar is built ahead of the HUD grid, because the grid's buttons are
 * registered with the bar as they are made.
 */
#include "items/skillbar/skill_panels_layout.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "items/containers/instance_container.h"
#include "items/skillbar/dynamic_interface_skill.h"
#include "items/skillbar/static_interface_skill.h"
#include "ui/hud/layout_kit.h"

namespace items {

namespace {

using engine::RectTransform;

// Used for the bar in the window and for the HUD grid, so view i of one pairs with button i of the
// other. The column counts turn it into two rows of twelve and four rows of six.
constexpr int BarSlots = 24;
constexpr int BarColumns = 12;
constexpr int HotkeyColumns = 6;

using ui::layout::Box;

// Takes no pointer events, so a press on the picture reaches the frame beneath, which carries the
// event trigger.
engine::Image* Picture(const std::string& name, RectTransform& parent, engine::Vector2 size) {
    auto* image = Box(name, parent, {0, 0}, size).gameObject().AddComponent<engine::Image>();
    image->raycastTarget = false;
    return image;
}

engine::Label* Text(const std::string& name, RectTransform& parent, engine::Vector2 position,
                    const std::string& text) {
    auto* label = Box(name, parent, position, {160, 30}).gameObject().AddComponent<engine::Label>();
    label->raycastTarget = false;
    label->fontSize = 18;
    label->SetText(text);
    return label;
}

// The parts every slot view has: a frame taking the pointer, the icon, the "empty" caption and
// the cool-down fill.
void BuildHotkeyView(RectTransform& rect, engine::Vector2 size) {
    rect.SetSizeDelta(size);
    rect.gameObject().AddComponent<engine::Image>();
    rect.gameObject().AddComponent<engine::EventTrigger>();
    // The creation order of the parts fixes their child indexes, so a new part belongs after the
    // existing ones.
    Picture("Icon", rect, size);
    Text("Caption", rect, {0, 0}, "Empty");
    auto* fill = Picture("CoolDown", rect, size);
    fill->type = engine::Image::Type::Filled;
    // Starts with no fill, so a fresh view shows no cool-down.
    fill->SetFillAmount(0);
}

engine::GameObject& HotkeyView(const std::string& name, RectTransform& parent,
                               engine::Vector2 position, engine::Vector2 size) {
    auto& rect = Box(name, parent, position, size);
    BuildHotkeyView(rect, size);
    return rect.gameObject();
}

// The function-local static is built on the first call and lives until the program ends, so the
// address kept in slotPrefab stays valid for every window.
const engine::ObjectTemplate& WindowViewTemplate() {
    static const engine::ObjectTemplate view("SkillView", [](engine::GameObject& go) {
        auto& rect = RectTransform::Of(go);
        rect.SetSizeDelta({80, 80});
        go.AddComponent<engine::Image>();
        go.AddComponent<engine::EventTrigger>();
        Picture("Icon", rect, {80, 80});
        Text("Caption", rect, {0, 0}, "Empty");
        Picture("Frame", rect, {80, 80});
        Text("Name", rect, {0, -50}, "");
        Text("Requirement", rect, {0, -75}, "");
    });
    return view;
}

template <class Handler>
engine::Button* MakeButton(const std::string& name, RectTransform& parent, engine::Vector2 position,
                           Handler handler) {
    auto& rect = Box(name, parent, position, {100, 50});
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    // Makes the button's own background the graphic it acts on.
    button->targetGraphic = image;
    button->onClick.AddListener(std::move(handler));
    return button;
}

// The member pointer picks which of the holder's stores to take. The holder keeps them by their
// base type, hence the cast; the result is null when there is no holder, the field is null or the
// store is of another type.
std::shared_ptr<SkillWindowObject> Container(
    std::shared_ptr<SkillWindowStore> InstanceContainer::*field) {
    const InstanceContainer* holder = InstanceContainer::instance.get();
    return holder ? std::dynamic_pointer_cast<SkillWindowObject>(holder->*field) : nullptr;
}

void BuildWindow(RectTransform& canvas) {
    auto& root = Box("SkillList", canvas, {0, 120}, {900, 560});
    root.gameObject().AddComponent<engine::Image>();
    root.gameObject().AddComponent<engine::EventTrigger>();
    auto* window = root.gameObject().AddComponent<DynamicInterfaceSkill>();
    window->skillWindow = Container(&InstanceContainer::skill);
    window->slotPrefab = &WindowViewTemplate();
    window->X_START = -350;
    window->Y_START = 150;
    window->X_SPACE_BETWEEN_ITEM = 100;
    window->NUMBER_OF_COLUMN = 8;
    window->Y_SPACE_BETWEEN_ITEMS = 110;
    // Pairs each tab's name with the window field that receives its parent, so one loop can create
    // the tabs and fill the fields. The button loop relies on the same order.
    const std::array<
        std::pair<const char*, engine::Ref<engine::Transform> DynamicInterfaceSkill::*>, 4>
        tabs = {{{"Dex", &DynamicInterfaceSkill::dexParent},
                 {"Pow", &DynamicInterfaceSkill::powParent},
                 {"Int", &DynamicInterfaceSkill::intParent},
                 {"Etc", &DynamicInterfaceSkill::etcParent}}};
    std::vector<engine::Ref<engine::GameObject>> parents;
    for (const auto& [name, member] : tabs) {
        auto& tab = Box(name, root, {0, -30}, {900, 500});
        window->*member = engine::Ref<engine::Transform>(&tab.transform());
        parents.emplace_back(&tab.gameObject());
    }
    // The four tab buttons stand 120 apart, at -300, -180, -60 and 60.
    float x = -300;
    for (std::size_t i = 0; i < parents.size(); ++i) {
        // Each handler holds its own copy of the tab list and its own index, as the locals are
        // gone by the time of a click. Activating tab i switches the other three off.
        MakeButton(std::string(tabs[i].first) + "Tab", root, {x, 250}, [parents, i] {
            for (std::size_t t = 0; t < parents.size(); ++t) {
                if (engine::GameObject* tab = parents[t].get())
                    tab->SetActive(t == i);
            }
        });
        x += 120;
    }
    // Leaves only the first tab, Dex, showing until a button is pressed.
    for (std::size_t t = 1; t < parents.size(); ++t)
        parents[t]->SetActive(false);
}

StaticInterfaceSkill& BuildBar(RectTransform& canvas) {
    auto& root = Box("SkillBar", canvas, {0, -280}, {900, 160});
    root.gameObject().AddComponent<engine::Image>();
    root.gameObject().AddComponent<engine::EventTrigger>();
    auto* bar = root.gameObject().AddComponent<StaticInterfaceSkill>();
    bar->skillWindow = Container(&InstanceContainer::skillHotkey);
    for (int i = 0; i < BarSlots; ++i) {
        // Centres the grid on the bar: slot 0 lies at (-385, 35), slot 11 at (385, 35), and slot
        // 12 starts the second row at (-385, -35).
        const float x = -385.0f + 70.0f * static_cast<float>(i % BarColumns);
        const float y = 35.0f - 70.0f * static_cast<float>(i / BarColumns);
        bar->slots.emplace_back(&HotkeyView("Slot" + std::to_string(i), root, {x, y}, {60, 60}));
    }
    return *bar;
}

}  // namespace

// Appends to hotkeyButtons without clearing it, so button i has index i only when the caller
// passes an empty list.
void BuildSkillPanels(RectTransform& hud,
                      std::vector<engine::Ref<engine::GameObject>>& hotkeyButtons) {
    auto& windowRect = Box("SkillWindow", hud, {0, 0}, {0, 0});
    windowRect.SetAnchors({0, 0}, {1, 1});
    auto* canvas = windowRect.gameObject().AddComponent<engine::Canvas>();
    // The window starts hidden. Showing and hiding switch just the canvas, so the objects below it
    // are not rebuilt.
    canvas->SetEnabled(false);
    // Above the HUD, so the window takes the pointer where it covers the HUD's buttons.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 10;
    BuildWindow(windowRect);
    StaticInterfaceSkill& bar = BuildBar(windowRect);
    const engine::Ref<engine::Canvas> window(canvas);
    MakeButton("Close", windowRect, {420, 330}, [window] {
        if (engine::Canvas* c = window.get())
            c->SetEnabled(false);
    });
    // Parented to the HUD, not to the window's canvas, so it stays usable while the window is
    // hidden.
    MakeButton("Skills", hud, {-800, -150}, [window] {
        if (engine::Canvas* c = window.get())
            c->SetEnabled(!c->enabled());
    });

    // Right of the centre, clear of the HUD's other buttons and the chat section.
    auto& hotkeys = Box("SkillHotkeys", hud, {490, -20}, {390, 260});
    for (int i = 0; i < BarSlots; ++i) {
        // Cells of 65 fill the 390 by 260 box exactly: button 0 lies at (-162.5, 97.5) and button
        // 23 at (162.5, -97.5).
        const float x = -162.5f + 65.0f * static_cast<float>(i % HotkeyColumns);
        const float y = 97.5f - 65.0f * static_cast<float>(i / HotkeyColumns);
        auto& button = HotkeyView("Hotkey" + std::to_string(i), hotkeys, {x, y}, {60, 60});
        // The bar and the caller get references to the same button, in the same order.
        bar.outerSlots.emplace_back(&button);
        hotkeyButtons.emplace_back(&button);
    }
}

}  // namespace items
