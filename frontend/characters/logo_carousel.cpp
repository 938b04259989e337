/*
 * Each fixed step spreads the logos evenly over the range 0 to 1, pulls the scrollbar to the
 * nearest logo once the pointer is released, and eases the logo scales up or down. Select then
 * reads those scales and hands a newly grown logo to the subclass's Choose, which turns its index
 * into calls on the CharacterCreatePanel. The last choice is a static of each subclass, so Awake
 * resets it to -1 to let a fresh scene choose again.
 */
#include "frontend/characters/logo_carousel.h"

#include "engine/input/input.h"
#include "engine/render/render_settings.h"
#include "engine/ui/image.h"
#include "frontend/characters/char_creation_cam_zoom.h"
#include "frontend/characters/character_create_panel.h"

namespace frontend {

namespace {

constexpr float Step = 0.1f;

// Covers a tenth of the remaining distance per call: from 0.5 towards 0.85 the first step gives
// 0.535, and later steps get smaller.
float Toward(float value, float target) {
    return value + (target - value) * Step;
}

bool PointerHeld() {
    return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
}

}  // namespace

void LogoCarousel::FixedUpdate() {
    engine::GameObject& row = gameObject();
    const std::size_t n = row.childCount();
    if (n == 0)
        return;
    // One logo covers the whole bar.
    const float spacing = n > 1 ? 1.0f / static_cast<float>(n - 1) : 1.0f;
    // Four logos sit at 0, 1/3, 2/3 and 1, and each owns 1/6 to either side.
    const float half = n > 1 ? spacing / 2 : 1.0f;
    pos.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        pos[i] = n > 1 ? static_cast<float>(i) * spacing : 0.0f;
    auto* bar = scrollbar.get();
    const Sizes s = sizes();
    // Read only while the pointer is held, so after release scroll_pos keeps the spot where the
    // player let go, and the same logo stays near while the bar glides to it.
    if (bar && PointerHeld())
        scroll_pos = bar->value();
    for (std::size_t i = 0; i < n; ++i) {
        const bool near = pos[i] - half < scroll_pos && scroll_pos < pos[i] + half;
        if (near && bar && !PointerHeld())
            bar->SetValue(Toward(bar->value(), pos[i]));
        auto& t = row.GetChild(i)->transform();
        const engine::Vector3 scale = t.localScale();
        const float target = near ? s.chosen : s.small;
        t.SetLocalScale({Toward(scale.x, target), Toward(scale.y, target), 0});
    }
    // Runs after the scaling so that it sees this step's sizes, and before the tinting so that a
    // new choice lights up at once.
    Select();
    for (std::size_t i = 0; i < n; ++i) {
        if (auto* image = row.GetChild(i)->GetComponent<engine::Image>())
            image->color = static_cast<int>(i) == lastIndex() ? engine::Color{1, 1, 1, 1}
                                                              : engine::Color{0.5f, 0.5f, 0.5f, 1};
    }
}

// The lowest index at or above the threshold wins. While that is still the last choice the method
// returns, so a logo further along waits until the old one has shrunk below the threshold. The
// threshold therefore has to lie between the small and chosen sizes.
void LogoCarousel::Select() {
    engine::GameObject& row = gameObject();
    for (std::size_t i = 0; i < row.childCount(); ++i) {
        if (row.GetChild(i)->transform().localScale().y < sizes().threshold)
            continue;
        const int index = static_cast<int>(i);
        if (index == lastIndex())
            return;
        Choose(index);
        lastIndex() = index;
        break;
    }
    // Reached after a new choice or when no logo is large enough; an unchanged choice returns
    // earlier and leaves a face zoom alone.
    if (auto* zoom = CharCreationCamZoom::instance.get(); zoom && zoom->isZoomedOnFace)
        zoom->DefaultZoom();
}

void ClassSwipe::Awake() {
    classLastIndex = -1;
    if (auto* o = panelObject.get())
        panel_ = engine::Ref<CharacterCreatePanel>(o->GetComponent<CharacterCreatePanel>());
}

void ClassSwipe::Choose(int index) {
    auto* panel = panel_.get();
    if (!panel)
        return;
    panel->OnClassButtonClick();
    // The gender follows from the class: 0 and 1 show the male preview, 2 and up the female one.
    if (index < 2)
        panel->OnMaleButtonClick();
    else
        panel->OnFemaleButtonClick();
    switch (index) {
        case 0:
            panel->OnBrawlerClick();
            break;
        case 1:
            panel->OnSwordsmanClick();
            break;
        case 2:
            panel->OnArcherClick();
            break;
        default:
            panel->OnShamanClick();
            break;
    }
    engine::GameObject& row = gameObject();
    for (std::size_t i = 0; i < row.childCount(); ++i) {
        auto* image = row.GetChild(i)->GetComponent<engine::Image>();
        const auto& pictures = static_cast<int>(i) == index ? chosenLogos : otherLogos;
        if (image && i < pictures.size())
            image->sprite = pictures[i];
    }
}

void SchoolSwipe::Awake() {
    schoolLastIndex = -1;
    if (auto* o = panelObject.get())
        panel_ = engine::Ref<CharacterCreatePanel>(o->GetComponent<CharacterCreatePanel>());
}

void SchoolSwipe::Choose(int index) {
    const auto k = static_cast<std::size_t>(index);
    // The scenery changes before the panel check, so it works without a panel; an index past the
    // list keeps the current skybox.
    if (k < skyboxes.size())
        engine::RenderSettings::SetSkybox(skyboxes[k]);
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        if (auto* background = backgrounds[i].get())
            background->SetActive(i == k);
    }
    auto* panel = panel_.get();
    if (!panel)
        return;
    panel->OnSchoolButtonClick();
    switch (index) {
        case 0:
            panel->OnSacredGateClick();
            break;
        case 1:
            panel->OnMysticPeakClick();
            break;
        default:
            panel->OnPhoenixClick();
            break;
    }
}

}  // namespace frontend
