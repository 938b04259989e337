/*
 * Walks the hair variants below the male root, or the female one if that is absent, and returns
 * one colour per material, hidden variants included; without a hair group the result is empty.
 */
#include "tests/client/frontend/characters/preview_colours.h"

#include "engine/render/renderer.h"

namespace fixtures {

std::vector<engine::Color> HairColours(engine::GameObject* preview) {
    std::vector<engine::Color> out;
    engine::GameObject* g = preview->FindChild("m_player/Hairs");
    if (!g)
        g = preview->FindChild("w_player/Hairs");
    for (std::size_t i = 0; g && i < g->childCount(); ++i) {
        for (const auto& m : g->GetChild(i)->GetComponent<engine::Renderer>()->materials())
            out.push_back(m->color());
    }
    return out;
}

}  // namespace fixtures
