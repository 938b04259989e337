#include "frontend/account/session_prompt_handler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/markup.h"
#include "frontend/startup/multi_scene_helper.h"

namespace frontend {

void SessionPromptHandler::PromptWarning(const std::string& message) {
    if (auto* label = description.get())
        label->SetText(engine::EscapeMarkup(message));
    if (!countdown_.isRunning())
        countdown_ = StartTask(Countdown());
}

engine::Task SessionPromptHandler::Countdown() {
    // Each number is due a whole second after the prompt, so frame lengths do not add up.
    const double start = engine::Time::unscaledTime();
    for (int n = CountdownFrom; n >= 1; --n) {
        const double due = start + (CountdownFrom - n + 1);
        co_await engine::WaitForSecondsRealtime(due - engine::Time::unscaledTime());
        if (auto* label = countdownTxt.get())
            label->SetText(std::to_string(n));
        if (n == 1) {
            engine::Log::Info("Exit Game!");
            ReturnToLogin();
        }
    }
}

void SessionPromptHandler::ReturnToLogin() {
    if (auto* helper = MultiSceneHelper::Instance.get())
        helper->ReinitializeAllScene();
}

}  // namespace frontend
