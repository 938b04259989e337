#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/math/vector.h"
#include "engine/ui/button.h"

namespace frontend {

// A server button of the login screen: one is chosen at a time, its panel slides in.
class SelectServer : public engine::Component {
public:
    static inline engine::Ref<SelectServer> instance;
    static inline engine::Ref<SelectServer> selectedButton;

    engine::Ref<engine::Button> selected;
    engine::Ref<engine::GameObject> serverIndicator;
    engine::Ref<engine::GameObject> serverPanel;
    bool isSlide = false;
    float slideSpeed = 500;
    engine::Ref<engine::GameObject> ssPanel;
    engine::Vector2 newPosition{100, 100};

    void Awake() override;
    void Start() override;

    void SelectServerButton();
    void DeselectServerButton();

private:
    engine::Task SlideIn();
};

// A channel button of a server panel: one is chosen at a time; the chosen one shows its
// indicator and its connect button.
class SelectChannel : public engine::Component {
public:
    static inline engine::Ref<SelectChannel> selectedButton;

    engine::Ref<engine::Button> selected;
    engine::Ref<engine::GameObject> channelIndi;
    engine::Ref<engine::GameObject> connectBtn;

    void Awake() override;
    void Start() override;

    void SelectChannelButton();
    // Clears the chosen channel, if any.
    static void DeselectChannelButton();
};

}  // namespace frontend
