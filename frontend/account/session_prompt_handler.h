#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/ui/label.h"

namespace frontend {

enum class SessionResponseType : std::int32_t { ExpiredToken = 0, InvalidToken = 1 };

// The warning scene: shows the server's message, counts ten seconds of real time down and
// restarts the front end.
class SessionPromptHandler : public engine::Component {
public:
    static constexpr int CountdownFrom = 10;

    engine::Ref<engine::Label> description;
    engine::Ref<engine::Label> countdownTxt;
    SessionResponseType responseType = SessionResponseType::ExpiredToken;

    // The message is shown as plain text; a second call restarts nothing twice.
    void PromptWarning(const std::string& message);
    void ReturnToLogin();

private:
    engine::Task Countdown();
    engine::TaskHandle countdown_;
};

}  // namespace frontend
