#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"
#include "world/dispatch/world_screens.h"

namespace ZORMobile::Authentication {
class Authentication;
class CharacterLoginManager;
}  // namespace ZORMobile::Authentication

namespace frontend {

class CharacterSelectionData;
class CharacterDeleteManager;

// The character scene's hub: its web caller, busy indicator and message line. It is also
// where the world's answer to the validation request shows its refusals.
class CharacterSelectionInstance : public engine::Component, public world::IWorldScreens {
public:
    static inline engine::Ref<CharacterSelectionInstance> instance;

    engine::Ref<ZORMobile::Authentication::Authentication> authentication;
    engine::Ref<CharacterSelectionData> characterSelectionData;
    engine::Ref<CharacterDeleteManager> characterDeleteManager;
    engine::Ref<ZORMobile::Authentication::CharacterLoginManager> characterLoginManager;
    engine::Ref<engine::GameObject> webLoader;
    // Its parent object is the message panel.
    engine::Ref<engine::Label> errorText;

    void Awake() override;

    void ShowBusy(bool shown);
    bool IsBusy() const;
    // Plain text: a server's words show as they are.
    void SetMessageText(const std::string& text);
    void ShowMessagePanel(bool shown);
    // Hides the panel and empties the label before a call.
    void ClearMessage();
    // The status message of the creation manager, with the panel shown.
    void ShowStatus(const std::string& text);

    void FetchResponseStatus(const std::string& text) override;
    void HideBusyIndicator() override;
    void ShowDisconnectDialog() override;
};

}  // namespace frontend
