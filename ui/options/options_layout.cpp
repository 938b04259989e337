/*
 * Builds the options panel in code and hands its widgets to a GameOption component. The root
 * object stays inactive while the widgets are made and assigned, and is activated last. One
 * running y places the rows downwards, so the order of the statements decides the positions.
 * Object names matter beyond the layout, since GameOption::SaveVideo reads the chosen scale and
 * detail from them.
 */
#include "ui/options/options_layout.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "ui/hud/layout_kit.h"

namespace ui {

namespace {

using engine::RectTransform;

// Places the choices 120 apart from x = -200, so four of them sit at -200, -80, 40 and 160. The
// order of `choices` becomes the child order that GameOption uses as an index when loading, and
// the first one starts switched on.
GameOption::GroupRef Group(const char* name, RectTransform& parent, float y,
                           std::initializer_list<const char*> choices) {
    auto& rect = layout::Box(name, parent, {0, y}, {600, 60});
    auto* group = rect.gameObject().AddComponent<engine::ToggleGroup>();
    float x = -200;
    bool first = true;
    for (const char* choice : choices) {
        engine::Toggle* toggle = layout::Switch(choice, rect, {x, 0}, group);
        toggle->SetIsOnWithoutNotify(first);
        first = false;
        x += 120;
    }
    return engine::Ref<engine::ToggleGroup>(group);
}

}  // namespace

GameOption& BuildOptionsPanel(RectTransform& parent, bool shown) {
    auto& root = layout::Fill("Options", parent);
    engine::GameObject& object = root.gameObject();
    // The panel reads its widgets when it wakes and starts.
    object.SetActive(false);
    auto* canvas = object.AddComponent<engine::Canvas>();
    // `shown` affects the canvas alone. The object is activated either way, so a hidden panel
    // still loads and applies the stored options.
    canvas->SetEnabled(shown);
    auto* options = object.AddComponent<GameOption>();

    const std::pair<GameOption::SliderRef GameOption::*, GameOption::ToggleRef GameOption::*>
        audio[] = {{&GameOption::SFXSlider, &GameOption::SFXToggle},
                   {&GameOption::ENVSlider, &GameOption::ENVToggle},
                   {&GameOption::BGMSlider, &GameOption::BGMToggle}};
    const char* audioNames[] = {"SFX", "ENV", "BGM"};
    float y = 400;
    for (std::size_t i = 0; i < 3; ++i, y -= 70) {
        const std::string name = audioNames[i];
        options->*audio[i].first = layout::Bar(name + "Slider", root, {-100, y}, true);
        engine::Toggle* toggle = layout::Switch(name + "Toggle", root, {200, y});
        toggle->SetIsOnWithoutNotify(true);
        options->*audio[i].second = toggle;
    }
    // Three audio rows from 400 leave y at 190 here; the next groups take 120, 50 and -20.
    options->screenScaleGroup = Group("ScreenScale", root, y, {"1f", "0.75f", "0.5f", "0.35f"});
    options->shadowGroup = Group("Shadow", root, y -= 70, {"High", "Low", "Off"});
    options->detailGroup = Group("Detail", root, y -= 70, {"5", "2", "0"});
    options->fpsGroup = Group("Fps", root, y -= 70, {"60", "30"});

    const std::pair<const char*, GameOption::ToggleRef GameOption::*> switches[] = {
        {"RefuseDuel", &GameOption::refuseDuel},
        {"RefuseRevive", &GameOption::refuseRevive},
        {"HideDeadBody", &GameOption::hideDeadBody},
        {"RefuseTrade", &GameOption::refuseTrade},
        {"StatsPrivate", &GameOption::statsPrivate},
        {"HideCharacterSet", &GameOption::hideCharacterSet},
        {"RefuseParty", &GameOption::refuseParty},
        {"RefuseRide", &GameOption::refuseRide},
        {"HideSkillEffects", &GameOption::hideSkillEffects},
        {"RefuseFriend", &GameOption::refuseFriend},
        {"Transmission", &GameOption::transmission},
        {"HelpInfo", &GameOption::helpInfo},
        {"HPMiniGauge", &GameOption::hpMiniGuage},
        {"SetDefault", &GameOption::setDefault},
        {"AutoAttack", &GameOption::autoAttack},
        {"Targeting", &GameOption::targetingToggle},
    };
    y -= 70;
    float x = -450;
    for (const auto& [name, member] : switches) {
        options->*member = layout::Switch(name, root, {x, y});
        x += 150;
        // Columns run from -450 to 450, seven to a row, so the sixteen switches fill rows of 7, 7
        // and 2 at y = -90, -160 and -230.
        if (x > 450) {
            x = -450;
            y -= 70;
        }
    }
    // Lowers y to -300 as it goes; the label and the button below rely on the new value.
    options->sensitivitySlider = layout::Bar("TargetSensitivity", root, {-100, y -= 70}, true);
    options->sensitivityText = layout::Text("SensitivityText", root, {250, y});

    // The button keeps a Ref and tests it at each press, so a press that finds no component does
    // nothing.
    engine::Ref<GameOption> self(options);
    layout::PushButton("Apply", root, {0, y - 90}, {200, 60}, [self] {
        if (GameOption* o = self.get())
            o->SaveAppleOption();
    });
    object.SetActive(true);
    return *options;
}

}  // namespace ui
