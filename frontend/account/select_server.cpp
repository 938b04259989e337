/*
 * Keeps at most one server and one channel chosen, each through a reference shared by the buttons
 * of its class. Choosing a server first undoes the previous one, which also clears the channel,
 * then shows the new marker and panel, sliding the panel in if enabled. Choosing a channel reveals
 * its marker and the connect button.
 */
#include "frontend/account/select_server.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace frontend {

namespace {

void SetFirstLabelStyle(const engine::Component* button, engine::FontStyle style) {
    if (!button)
        return;
    if (auto* label = button->GetComponentInChildren<engine::Label>())
        label->fontStyle = style;
}

void SetShownObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get())
        o->SetActive(shown);
}

}  // namespace

void SelectServer::Awake() {
    instance = this;
    if (!selected)
        selected = GetComponent<engine::Button>();
}

void SelectServer::Start() {
    if (auto* button = selected.get())
        button->onClick.AddListener([this] { SelectServerButton(); });
}

void SelectServer::SelectServerButton() {
    // A second press on the chosen server must change nothing; otherwise its panel would slide in
    // again and its channel be lost.
    if (selectedButton.get() == this)
        return;
    if (auto* previous = selectedButton.get())
        previous->DeselectServerButton();
    selectedButton = this;
    SetShownObject(serverIndicator, true);
    StartTask(SlideIn());
    if (isSlide) {
        if (auto* panel = ssPanel.get()) {
            auto& rect = engine::RectTransform::Of(*panel);
            const auto at = rect.anchoredPosition();
            if (std::abs(at.x - newPosition.x) > 0.00001f ||
                std::abs(at.y - newPosition.y) > 0.00001f)
                rect.SetAnchoredPosition(newPosition);
        }
    }
}

void SelectServer::DeselectServerButton() {
    SetShownObject(serverIndicator, false);
    SetShownObject(serverPanel, false);
    SetFirstLabelStyle(selected.get(), engine::FontStyle::Normal);
    SelectChannel::DeselectChannelButton();
    // Cleared only by the current holder, so deselecting another server leaves the choice in
    // place.
    if (selectedButton.get() == this)
        selectedButton.reset();
}

engine::Task SelectServer::SlideIn() {
    SetShownObject(serverPanel, true);
    SetFirstLabelStyle(selected.get(), engine::FontStyle::Bold);
    auto* panel = serverPanel.get();
    if (!isSlide || !panel)
        co_return;
    auto& rect = engine::RectTransform::Of(*panel);
    const engine::Vector2 target = rect.anchoredPosition();
    // Starts one panel width to the right. With target 0, width 400 and 150 per frame, x runs 400,
    // 250, 100, -50.
    rect.SetAnchoredPosition({target.x + rect.rect().width, target.y});
    while (rect.anchoredPosition().x > target.x) {
        co_await engine::NextFrame();
        auto at = rect.anchoredPosition();
        rect.SetAnchoredPosition({at.x - slideSpeed * engine::Time::deltaTime(), at.y});
    }
    // The last step can overshoot, as -50 does above, so the panel is put exactly on its target.
    rect.SetAnchoredPosition(target);
}

void SelectChannel::Awake() {
    if (!selected)
        selected = GetComponent<engine::Button>();
}

void SelectChannel::Start() {
    if (auto* button = selected.get())
        button->onClick.AddListener([this] { SelectChannelButton(); });
}

void SelectChannel::SelectChannelButton() {
    // Must come first: channels of a panel share the connect button, and deselecting afterwards
    // would hide it again.
    DeselectChannelButton();
    selectedButton = this;
    SetShownObject(channelIndi, true);
    SetShownObject(connectBtn, true);
    SetFirstLabelStyle(selected.get(), engine::FontStyle::Bold);
}

void SelectChannel::DeselectChannelButton() {
    auto* previous = selectedButton.get();
    if (!previous)
        return;
    SetShownObject(previous->channelIndi, false);
    SetShownObject(previous->connectBtn, false);
    SetFirstLabelStyle(previous->selected.get(), engine::FontStyle::Normal);
    selectedButton.reset();
}

}  // namespace frontend
