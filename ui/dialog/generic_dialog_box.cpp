/*
 * Shows one request at a time in a shared dialog and runs the action of the button that was
 * pressed. Each Show method passes its request through Replace, which drops the old actions and
 * countdown, then attaches new listeners and calls Present to fill and show the widgets. A
 * button's action runs before Hide, so it can still read the input field. Hide then tells everyone
 * who waited, including the callers whose requests were replaced.
 */
#include "ui/dialog/generic_dialog_box.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/ui/number_field.h"
#include "engine/ui/rect_transform.h"

namespace ui {

namespace {

void ShowObjectOf(const engine::Component* component, bool shown) {
    if (component)
        component->gameObject().SetActive(shown);
}

}  // namespace

void GenericDialogBox::Awake() {
    Instance = this;
    if (auto* field = _dialogTextField.get())
        field->onValueChanged.AddListener([this](const std::string& t) { OnInputChanged(t); });
    Hide();
}

bool GenericDialogBox::IsShown() const {
    return gameObject().activeSelf();
}

void GenericDialogBox::OnInputChanged(const std::string& text) {
    // Setting the text without a notification keeps this handler from triggering itself again.
    if (auto* field = _dialogTextField.get())
        field->SetTextWithoutNotify(engine::RegroupNumberField(text));
}

bool GenericDialogBox::Replace(const Request& request, Action whenEnded) {
    // The callback is queued before the check for a repeat, so a caller that asks for the dialog
    // already on screen is still told when it ends.
    if (whenEnded)
        waiting_.push_back(std::move(whenEnded));
    // The comparison covers form, texts and flags but not the actions, so a repeat keeps the
    // actions of the first caller. The revive countdown overwrites only the label, not the stored
    // request, so a repeat during it is recognised and does not restart it.
    if (hasRequest_ && IsShown() && shown_ == request)
        return false;
    // The replaced request's countdown must not run its action later.
    if (countdown_.isRunning())
        StopTask(countdown_);
    countdown_ = {};
    ++serial_;
    if (auto* yes = _dialogButtonContinue.get())
        yes->onClick.RemoveAllListeners();
    // The other forms hide the close button, so its listeners can wait until the next two-button
    // request.
    if (request.form == Form::TwoButtons) {
        if (auto* no = _dialogButtonClose.get())
            no->onClick.RemoveAllListeners();
    }
    return true;
}

void GenericDialogBox::Present(const Request& request) {
    shown_ = request;
    hasRequest_ = true;
    if (auto* m = _dialogMessage.get())
        m->SetText(request.message);
    if (auto* y = _dialogButtonYes.get())
        y->SetText(request.yes);
    const bool twoButtons = request.form == Form::TwoButtons;
    if (twoButtons) {
        if (auto* n = _dialogButtonNo.get())
            n->SetText(request.no);
    }
    ShowObjectOf(_dialogButtonContinue.get(), true);
    ShowObjectOf(_dialogButtonClose.get(), twoButtons);
    if (auto* yes = _dialogButtonContinue.get()) {
        engine::RectTransform::Of(yes->gameObject())
            .SetAnchoredPosition(twoButtons ? TwoButtonContinuePosition
                                            : OneButtonContinuePosition);
    }
    if (request.withInputField)
        ShowObjectOf(_dialogTextField.get(), true);
    gameObject().SetActive(true);
    if (request.form == Form::OneButton) {
        if (auto* blocker = panelBlocker.get())
            blocker->SetActive(request.withPanelBlocker);
    }
}

void GenericDialogBox::RunThenHide(const Action& action) {
    // Replace raises the serial for each new request. If it was 4 before the action and the action
    // opens another dialog, it is 5 afterwards and that dialog stays.
    const auto serial = serial_;
    if (action)
        action();
    // An action that opened a new request keeps it on screen.
    if (serial == serial_)
        Hide();
}

void GenericDialogBox::ShowDialog(const std::string& messageText, const std::string& yesText,
                                  const std::string& noText, bool withInputField,
                                  Action callBackYes, Action callBackNo, Action whenEnded) {
    Request request{Form::TwoButtons, messageText, yesText, noText, withInputField, false};
    if (!Replace(request, std::move(whenEnded)))
        return;
    if (auto* yes = _dialogButtonContinue.get())
        yes->onClick.AddListener([this, callBackYes] { RunThenHide(callBackYes); });
    if (auto* no = _dialogButtonClose.get())
        no->onClick.AddListener([this, callBackNo] { RunThenHide(callBackNo); });
    Present(request);
}

void GenericDialogBox::ShowDialog(const std::string& messageText, const std::string& yesText,
                                  bool withInputField, bool withPanelBlocker, Action callBackYes,
                                  Action whenEnded) {
    Request request{Form::OneButton, messageText, yesText, {}, withInputField, withPanelBlocker};
    if (!Replace(request, std::move(whenEnded)))
        return;
    if (auto* yes = _dialogButtonContinue.get())
        yes->onClick.AddListener([this, callBackYes] { RunThenHide(callBackYes); });
    Present(request);
}

void GenericDialogBox::ShowReviveDialog(const std::string& messageText, const std::string& yesText,
                                        bool withInputField, Action callBackYes, Action whenEnded) {
    Request request{Form::Revive, messageText, yesText, {}, withInputField, false};
    if (!Replace(request, std::move(whenEnded)))
        return;
    if (auto* yes = _dialogButtonContinue.get()) {
        yes->onClick.AddListener([this, callBackYes] {
            // A click while the countdown runs must not start a second one, which would run the
            // action twice.
            if (!countdown_.isRunning())
                countdown_ = StartTask(ReviveCountdown(callBackYes));
        });
    }
    Present(request);
}

// The action is taken by value because the task outlives the click that started it and needs its
// own copy across frames.
engine::Task GenericDialogBox::ReviveCountdown(Action callBackYes) {
    ShowObjectOf(_dialogButtonContinue.get(), false);
    double remaining = ReviveSeconds;
    while (remaining > 0) {
        remaining -= engine::Time::deltaTime();
        if (auto* m = _dialogMessage.get()) {
            // Whole seconds are cut off, not rounded: 6.0 less a frame of 0.02 is 5.98 and shows
            // 5. The clamp keeps a long last frame from showing a negative number.
            const auto whole = static_cast<long long>(std::trunc(std::max(remaining, 0.0)));
            m->SetText("\nPlease wait....\n\n" + std::to_string(whole));
        }
        if (remaining > 0)
            co_await engine::NextFrame();
    }
    RunThenHide(callBackYes);
}

void GenericDialogBox::Hide() {
    if (auto* field = _dialogTextField.get()) {
        field->SetTextWithoutNotify("");
        field->gameObject().SetActive(false);
    }
    gameObject().SetActive(false);
    hasRequest_ = false;
    // The list is moved out and the dialog is already hidden before the callbacks run, so a
    // callback may open a new dialog: its own callback goes into the emptied list and nothing here
    // hides it again.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& tell : waiting)
        tell();
}

}  // namespace ui
