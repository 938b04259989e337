/*
 * Fills and shows the item popup that other code reaches through Instance. ShowItemInfo binds the
 * buttons and sets the texts before it activates the object, and Hide only deactivates it.
 */
#include "items/panels/generic_item_info_view.h"

#include <utility>

#include "items/panels/panel_widgets.h"

namespace items {

void GenericItemInfoView::Awake() {
    Instance = this;
    Hide();
}

void GenericItemInfoView::ShowItemInfo(bool hideAction, const std::string& upper,
                                       const std::string& lower, const std::string& descriptionText,
                                       const std::string& icon, Action action, Action exitAction) {
    // The button handlers outlive this call, so they get a Ref to the view.
    engine::Ref<GenericItemInfoView> self(this);
    BindThenHide(equipButton, std::move(action), self);
    BindThenHide(exitButton, std::move(exitAction), self);
    if (engine::Image* image = itemIcon.get())
        image->sprite = icon;
    SetLabel(information, upper);
    SetLabel(lowerInformation, lower);
    SetLabel(description, descriptionText);
    gameObject().SetActive(true);
    // Set on each call, since an earlier one may have hidden the button.
    if (engine::Button* button = equipButton.get())
        button->gameObject().SetActive(!hideAction);
}

void GenericItemInfoView::Hide() {
    gameObject().SetActive(false);
}

bool GenericItemInfoView::IsShown() const {
    return gameObject().activeSelf();
}

}  // namespace items
