#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "ui/hud/game_connection.h"

namespace ZORMobile::Authentication {

// Enters the world with the chosen character over the game connection the login opened.
class CharacterLoginManager : public engine::Component {
public:
    static inline engine::Ref<CharacterLoginManager> instance;
    // Seconds the screen waits for the world's answer before it gives up waiting.
    static constexpr double AnswerSeconds = 10.0;

    std::string selectedCharacterID;
    // Where the request goes; the scene's Client when unset.
    ui::IGameConnection* gameConnection = nullptr;

    void Awake() override;

    // Bound to the start button.
    void StartGame();
    // Makes sure the character folder exists; false (logged) when the chosen id cannot name a
    // folder, in which case nothing is created.
    bool CreateParam();
    // The world's answer reached the screen: the start button may be pressed again.
    void OnValidationAnswered();
    bool IsPending() const { return pending_; }

private:
    engine::Task WaitForAnswer();
    void SetPending(bool pending);
    void Refuse(const std::string& text);

    bool pending_ = false;
    engine::TaskHandle answerWait_;
};

}  // namespace ZORMobile::Authentication
