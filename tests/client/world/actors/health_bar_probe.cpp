/*
 * Adds a slider under a plate and reads its range, value and visibility back as plain numbers.
 */
#include "tests/client/world/actors/health_bar_probe.h"

#include "engine/ui/slider.h"

namespace fixtures {

void AddHealthBar(engine::GameObject& plate) {
    engine::GameObject::Create("bar", &plate.transform())->AddComponent<engine::Slider>();
}

HealthBarReading ReadHealthBar(engine::GameObject& monster) {
    // Inactive children are searched too, so a bar hidden at full health is still read.
    auto* bar = monster.GetComponentInChildren<engine::Slider>(true);
    if (!bar)
        return {};
    return {bar->maxValue(), bar->value(), bar->gameObject().activeSelf()};
}

}  // namespace fixtures
