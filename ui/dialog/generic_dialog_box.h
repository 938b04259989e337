#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/math/vector.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace ui {

// The one modal dialog of a scene. At most one request is shown; a new one replaces the texts
// and actions of the one before, and stops its countdown.
class GenericDialogBox : public engine::Component {
public:
    using Action = std::function<void()>;

    static inline engine::Ref<GenericDialogBox> Instance;

    static constexpr double ReviveSeconds = 6.0;
    static inline const engine::Vector2 TwoButtonContinuePosition{-219, -100};
    static inline const engine::Vector2 OneButtonContinuePosition{0, -100};

    engine::Ref<engine::Label> _dialogMessage;
    engine::Ref<engine::Label> _dialogButtonYes;
    engine::Ref<engine::Label> _dialogButtonNo;
    engine::Ref<engine::InputField> _dialogTextField;
    engine::Ref<engine::Button> _dialogButtonContinue;
    engine::Ref<engine::Button> _dialogButtonClose;
    engine::Ref<engine::GameObject> panelBlocker;

    void Awake() override;

    // `whenEnded` runs once the request is over: after its button's action, or, when another
    // request replaced it, when that one is over.
    void ShowDialog(const std::string& messageText, const std::string& yesText,
                    const std::string& noText, bool withInputField, Action callBackYes,
                    Action callBackNo, Action whenEnded = {});
    // A literal caption would otherwise pick the one-button form through pointer-to-bool.
    void ShowDialog(const std::string& messageText, const std::string& yesText, const char* noText,
                    bool withInputField, Action callBackYes, Action callBackNo,
                    Action whenEnded = {}) {
        ShowDialog(messageText, yesText, std::string(noText), withInputField,
                   std::move(callBackYes), std::move(callBackNo), std::move(whenEnded));
    }
    void ShowDialog(const std::string& messageText, const std::string& yesText, bool withInputField,
                    bool withPanelBlocker, Action callBackYes, Action whenEnded = {});
    // The revive form: the continue button starts a 6-second countdown, then runs the action.
    void ShowReviveDialog(const std::string& messageText, const std::string& yesText,
                          bool withInputField, Action callBackYes, Action whenEnded = {});
    // Clears and hides the input field, hides the dialog and tells whoever waits.
    void Hide();

    bool IsShown() const;

private:
    enum class Form { TwoButtons, OneButton, Revive };
    struct Request {
        Form form;
        std::string message;
        std::string yes;
        std::string no;
        bool withInputField;
        bool withPanelBlocker;
        bool operator==(const Request&) const = default;
    };

    // False when the same request is already shown: nothing changes then.
    bool Replace(const Request& request, Action whenEnded);
    void Present(const Request& request);
    // Runs a button's action, then hides unless the action showed a new request.
    void RunThenHide(const Action& action);
    void OnInputChanged(const std::string& text);
    engine::Task ReviveCountdown(Action callBackYes);

    Request shown_{};
    bool hasRequest_ = false;
    unsigned serial_ = 0;
    std::vector<Action> waiting_;
    engine::TaskHandle countdown_;
};

}  // namespace ui
