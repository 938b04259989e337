#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/core/game_object.h"
#include "engine/testing/ui_driver.h"
#include "frontend/account/select_server.h"

namespace fixtures {

constexpr const char* ServerButtonsPath = "ClientLoginTemp/ServerSelect/Servers";

// The login screen's server button at `index`, or nullptr.
inline frontend::SelectServer* ServerButton(engine::testing::UiDriver& ui, std::size_t index) {
    auto* servers = ui.Find(ServerButtonsPath);
    auto* button = servers ? servers->GetChild(index) : nullptr;
    return button ? button->GetComponent<frontend::SelectServer>() : nullptr;
}

// Picks a server on the login screen's chooser as a player does: its button, the first
// channel of its panel, then the panel's connect button, which leads to the login form.
inline ::testing::AssertionResult ChooseServer(engine::testing::UiDriver& ui,
                                               std::size_t index = 0) {
    auto* server = ServerButton(ui, index);
    if (!server)
        return ::testing::AssertionFailure() << "no server button " << index;
    if (!ui.IsShown(ServerButtonsPath))
        return ::testing::AssertionFailure() << "the server chooser is not shown";
    ui.TapAt(ui.CenterOf(server->gameObject()));
    auto* panel = server->serverPanel.get();
    if (!panel || !panel->activeInHierarchy())
        return ::testing::AssertionFailure() << "server " << index << " shows no panel";
    auto channels = panel->GetComponentsInChildren<frontend::SelectChannel>();
    if (channels.empty() || !channels.front()->connectBtn)
        return ::testing::AssertionFailure() << "server " << index << " has no channel";
    ui.TapAt(ui.CenterOf(channels.front()->gameObject()));
    auto* connect = channels.front()->connectBtn.get();
    if (!connect->activeInHierarchy())
        return ::testing::AssertionFailure() << "the chosen channel shows no connect button";
    ui.TapAt(ui.CenterOf(*connect));
    if (!ui.IsShown("ClientLoginTemp/LoginPanel"))
        return ::testing::AssertionFailure() << "connecting did not show the login form";
    return ::testing::AssertionSuccess();
}

}  // namespace fixtures
