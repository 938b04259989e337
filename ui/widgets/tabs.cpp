#include "ui/widgets/tabs.h"

#include "engine/ui/image.h"

namespace ui {

namespace {

void ShowSprite(const engine::Ref<engine::Button>& button, const std::string& sprite) {
    if (engine::Button* b = button.get())
        if (auto* image = b->gameObject().GetComponent<engine::Image>())
            image->sprite = sprite;
}

template <class Tabs>
void BindTabs(Tabs& tabs) {
    for (std::size_t i = 0; i < tabs.tabsButtons.size(); ++i) {
        if (engine::Button* b = tabs.tabsButtons[i].get())
            b->onClick.AddListener([self = engine::Ref<Tabs>(&tabs), i] {
                if (Tabs* t = self.get())
                    t->SelectTab(i);
            });
    }
}

}  // namespace

void UIMultibleTabsGO::Start() {
    BindTabs(*this);
}

void UIMultibleTabsGO::SelectTab(std::size_t index) {
    for (std::size_t i = 0; i < tabsButtons.size(); ++i) {
        const bool chosen = i == index;
        ShowSprite(tabsButtons[i], chosen ? selectedSprite : unselectedSprite);
        if (engine::GameObject* page = i < tabsObjects.size() ? tabsObjects[i].get() : nullptr)
            page->SetActive(chosen);
    }
}

void UIMultipleTabs::Start() {
    BindTabs(*this);
}

void UIMultipleTabs::SelectTab(std::size_t index) {
    for (std::size_t i = 0; i < tabsButtons.size(); ++i) {
        const bool chosen = i == index;
        ShowSprite(tabsButtons[i], chosen ? selectedSprite : unselectedSprite);
        if (engine::Canvas* c = i < tabsCanvases.size() ? tabsCanvases[i].get() : nullptr)
            c->SetEnabled(chosen);
    }
    for (std::size_t i = 0; i < textArray.size(); ++i)
        if (engine::Label* label = textArray[i].get())
            label->color = i == index ? selectedTextColor : unselectedTextColor;
}

}  // namespace ui
