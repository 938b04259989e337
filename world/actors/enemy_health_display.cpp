/*
 * Writes a monster's HP to its slider and hides the bar while the HP is full. ShowGauge does the
 * work for a given monster and also copes with a model that has a slider but no plate; the other
 * methods act on one plate's own references and skip those that are unset.
 */
#include "world/actors/enemy_health_display.h"

#include "engine/core/game_object.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace world {

void EnemyHealthDisplay::SetHealth(float value) {
    if (engine::Slider* bar = healthBar.get())
        bar->SetValue(value);
}

void EnemyHealthDisplay::SetMaxHealth(float value) {
    if (engine::Slider* bar = healthBar.get()) {
        // The maximum goes first so that the value is applied within the new range.
        bar->SetMaxValue(value);
        bar->SetValue(value);
    }
}

// The padding is added to what is there, so the flag keeps a second call from widening it again.
void EnemyHealthDisplay::SetNameDisPadding() {
    if (nameDisPaddingSet)
        return;
    nameDisPaddingSet = true;
    if (engine::HorizontalLayoutGroup* group = nameBg.get()) {
        group->padding.left += 50;
        group->padding.right += 50;
        group->padding.top += 5;
        group->padding.bottom += 5;
    }
}

void EnemyHealthDisplay::ShowGauge(engine::GameObject& monster, std::uint16_t now,
                                   std::uint16_t max) {
    auto* display = monster.GetComponentInChildren<EnemyHealthDisplay>(true);
    engine::Slider* bar =
        display ? display->healthBar.get() : monster.GetComponentInChildren<engine::Slider>(true);
    if (!bar)
        return;
    bar->SetMaxValue(max);
    bar->SetValue(now);
    // A gauge of 80 out of 100 shows the bar, 100 out of 100 hides it.
    const bool shown = now != max;
    bar->gameObject().SetActive(shown);
    if (display) {
        if (engine::Image* background = display->sliderBackground.get())
            background->gameObject().SetActive(shown);
    }
}

}  // namespace world
