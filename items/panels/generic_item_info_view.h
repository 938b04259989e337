#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace items {

// The popup that describes an item, with an action button and an exit button.
class GenericItemInfoView : public engine::Component {
public:
    using Action = std::function<void()>;

    static inline engine::Ref<GenericItemInfoView> Instance;

    engine::Ref<engine::Label> information;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Label> lowerInformation;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Button> exitButton;

    void Awake() override;

    // Each button runs its action (when given), then hides the view; the action button is
    // shown unless `hideAction` is set.
    void ShowItemInfo(bool hideAction, const std::string& upper, const std::string& lower,
                      const std::string& descriptionText, const std::string& icon, Action action,
                      Action exitAction);
    void Hide();
    bool IsShown() const;
};

}  // namespace items
