/*
 * Wires each tab button to its index and, on a click, restyles the whole strip. Both components
 * share the same two templates: BindTabs adds the listeners in Start, and SwitchTabs walks the
 * buttons for SelectTab. They differ in how a page is shown, by activating an object or enabling a
 * canvas. Start selects no tab, so the strip keeps its look until SelectTab is called.
 */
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
    // The index is captured by value, so each listener keeps its own; empty button slots are
    // skipped.
    for (std::size_t i = 0; i < tabs.tabsButtons.size(); ++i) {
        if (engine::Button* b = tabs.tabsButtons[i].get())
            b->onClick.AddListener([self = engine::Ref<Tabs>(&tabs), i] {
                if (Tabs* t = self.get())
                    t->SelectTab(i);
            });
    }
}

// Button i shows the selected picture and its page; the others the unselected one and hide.
template <class Page, class Show>
void SwitchTabs(const std::vector<engine::Ref<engine::Button>>& buttons,
                const std::vector<engine::Ref<Page>>& pages, std::size_t index,
                const std::string& selected, const std::string& unselected, Show show) {
    // Pages may be fewer than buttons: with three buttons and two pages, index 2 marks the third
    // button and hides both pages. An index past the end unselects everything.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool chosen = i == index;
        ShowSprite(buttons[i], chosen ? selected : unselected);
        if (Page* page = i < pages.size() ? pages[i].get() : nullptr)
            show(*page, chosen);
    }
}

}  // namespace

void UIMultibleTabsGO::Start() {
    BindTabs(*this);
}

void UIMultibleTabsGO::SelectTab(std::size_t index) {
    SwitchTabs(tabsButtons, tabsObjects, index, selectedSprite, unselectedSprite,
               [](engine::GameObject& page, bool shown) { page.SetActive(shown); });
}

void UIMultipleTabs::Start() {
    BindTabs(*this);
}

void UIMultipleTabs::SelectTab(std::size_t index) {
    SwitchTabs(tabsButtons, tabsCanvases, index, selectedSprite, unselectedSprite,
               [](engine::Canvas& page, bool shown) { page.SetEnabled(shown); });
    for (std::size_t i = 0; i < textArray.size(); ++i)
        if (engine::Label* label = textArray[i].get())
            label->color = i == index ? selectedTextColor : unselectedTextColor;
}

}  // namespace ui
