#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace frontend {

// The character screen's status message line, shared by the screen's components.
class StatusMessage : public engine::Component {
public:
    static constexpr double ShownSeconds = 3.0;

    // The text in the message label, the busy indicator hidden, and the message panel hidden
    // again 3 seconds later. Every call starts its own timer.
    void FetchResponseStatus(const std::string& message);

private:
    engine::Task HidePanelLater();
};

// The settings and outside-link buttons of the character screen.
class StatusMessageWithLinks : public StatusMessage {
public:
    void OpenSettings();
    void OpenURL(const std::string& url);
};

// A second holder of the status message, for bindings made in the scene.
class DialogResponse : public StatusMessage {};

}  // namespace frontend
