#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/scrollbar.h"

namespace engine {
class Material;
}

namespace frontend {

class CharacterCreatePanel;

// A swiped row of logos (the children of the component's object) that snaps to the logo
// nearest to where the player let go and chooses the logo that has grown large enough.
class LogoCarousel : public engine::Component {
public:
    engine::Ref<engine::Scrollbar> scrollbar;
    float scroll_pos = 0;
    std::vector<float> pos;

    void FixedUpdate() override;

protected:
    struct Sizes {
        float chosen;
        float small;
        float threshold;
    };
    virtual Sizes sizes() const = 0;
    virtual int& lastIndex() = 0;
    virtual void Choose(int index) = 0;

private:
    void Select();
};

// The class carousel: Brawler, Swordsman, Archer, Shaman.
class ClassSwipe : public LogoCarousel {
public:
    static inline int classLastIndex = -1;

    float chosenSize = 0.85f;
    // Carries the CharacterCreatePanel.
    engine::Ref<engine::GameObject> panelObject;
    // Each logo's picture when its class is chosen, and when another is.
    std::vector<std::string> chosenLogos;
    std::vector<std::string> otherLogos;

    void Awake() override;

protected:
    Sizes sizes() const override { return {chosenSize, 0.5f, 0.65f}; }
    int& lastIndex() override { return classLastIndex; }
    void Choose(int index) override;

private:
    engine::Ref<CharacterCreatePanel> panel_;
};

// The school carousel: Sacred Gate, Mystic Peak, Phoenix.
class SchoolSwipe : public LogoCarousel {
public:
    static inline int schoolLastIndex = -1;

    engine::Ref<engine::GameObject> panelObject;
    std::vector<engine::Ref<engine::GameObject>> backgrounds;
    std::vector<std::shared_ptr<engine::Material>> skyboxes;

    void Awake() override;

protected:
    Sizes sizes() const override { return {1.1f, 0.7f, 1.0f}; }
    int& lastIndex() override { return schoolLastIndex; }
    void Choose(int index) override;

private:
    engine::Ref<CharacterCreatePanel> panel_;
};

}  // namespace frontend
