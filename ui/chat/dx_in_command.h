#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "ui/hud/game_connection.h"

namespace ui {

// The command and gesture check of a typed chat line, and the game-master panel's actions.
class DxInCommand : public engine::Component {
public:
    static inline engine::Ref<DxInCommand> instance;

    // The line that opens the game-master panel for an administrator account (a setting).
    std::string gameMasterCommand = "/gm";

    // The game-master panel's widgets that act.
    engine::Ref<engine::InputField> genItemMainID, genItemSubID, genItemQuantity;
    engine::Ref<engine::Button> executeGI;
    engine::Ref<engine::Toggle> kickAll;
    engine::Ref<engine::Button> executeKick;

    std::shared_ptr<IGameConnection> connection = IGameConnection::Client();

    void Awake() override;

    // True when the line is to be sent as chat.
    bool Command(engine::InputField& input);
    void GenItemCommand();
    void KickAllCommand();

    // Digits only, 0 to 65535: no sign, no blanks.
    static std::optional<std::uint16_t> ParseUInt16(std::string_view text);

private:
    static bool IsAdmin();
};

}  // namespace ui
