/*
 * Builds a single line of text from the loaded scenes and the first HUD found; without a HUD the
 * line ends after the scene names.
 */
#include "app/client/player_view.h"

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/label.h"
#include "ui/hud/player_statistics.h"

namespace app {
namespace {

std::string TextOf(const engine::Ref<engine::Label>& label) {
    const engine::Label* l = label.get();
    return l ? l->text() : std::string();
}

}  // namespace

std::string DescribePlayerView() {
    std::string line = "Scenes: ";
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        if (i > 0)
            line += ", ";
        line += engine::SceneManager::GetSceneAt(i).name();
    }
    auto gauges = engine::Object::FindObjectsOfType<ui::CharacterInformatics>();
    if (!gauges.empty()) {
        const ui::CharacterInformatics& hud = *gauges.front();
        // Labels of 5, 80, 20 and 10 add " | HUD: 5 HP 80 MP 20 SP 10"; a reference without a
        // label leaves its place blank.
        line += " | HUD: " + TextOf(hud.levelText) + " HP " + TextOf(hud.hpText) + " MP " +
                TextOf(hud.manaText) + " SP " + TextOf(hud.spText);
    }
    return line;
}

}  // namespace app
