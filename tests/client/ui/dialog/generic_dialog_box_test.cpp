/*
 * Drives the one shared dialog box through its notice, question, number input and revive forms by
 * tapping its buttons. Callbacks made by Note write their label into one list, so a test can check
 * which ran and in what order. Countdowns run on the time the tests advance through the stepper.
 * Several tests show a second request while the first is still open, which is where waiting
 * callbacks and running countdowns could get mixed up. The last test checks the colour table and
 * its lookups, without a dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/dialog/dialog_layout.h"
#include "ui/dialog/generic_dialog_box.h"
#include "ui/dialog/ui_text_control.h"

namespace {

using ui::GenericDialogBox;

class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        auto& canvas = engine::RectTransform::Create("Canvas");
        canvas.gameObject().AddComponent<engine::Canvas>();
        dialog = &ui::BuildDialog(canvas);
    }
    // The returned action refers to this fixture, so it must not run after the test object is
    // gone.
    GenericDialogBox::Action Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    std::string Message() { return dialog->_dialogMessage->text(); }
    // False both for a path that is not found and for an object hidden through one of its parents.
    bool Shown(const char* path) {
        auto* o = driver.Find(path);
        return o && o->activeInHierarchy();
    }

    // Declared before the driver, which is built from it; members are initialised in this order,
    // and both exist before the constructor creates the canvas.
    engine::testing::Stepper stepper;
    engine::testing::UiDriver driver{stepper};
    GenericDialogBox* dialog = nullptr;
    std::vector<std::string> calls;
};

TEST_F(DialogTest, HiddenAfterWaking) {
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(GenericDialogBox::Instance.get(), dialog);
}

TEST_F(DialogTest, TwoButtonsRunTheirActionThenHide) {
    dialog->ShowDialog("Sell?", "Yes", "No", false, Note("yes"), Note("no"), Note("ended"));
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(Message(), "Sell?");
    EXPECT_EQ(dialog->_dialogButtonNo->text(), "No");
    EXPECT_TRUE(Shown("Canvas/Dialog/Close"));
    EXPECT_FALSE(Shown("Canvas/Dialog/TextField"));
    EXPECT_EQ(
        engine::RectTransform::Of(dialog->_dialogButtonContinue->gameObject()).anchoredPosition(),
        GenericDialogBox::TwoButtonContinuePosition);
    driver.Tap("Canvas/Dialog/Close");
    // The chosen button's action runs first, then the one passed last, which waits for the end of
    // the request.
    EXPECT_EQ(calls, (std::vector<std::string>{"no", "ended"}));
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(DialogTest, TheTwoButtonFormLeavesTheBlockerAsTheNoticeSetIt) {
    // In this one-button form the first flag shows the input field and the second turns on the
    // blocker.
    dialog->ShowDialog("Notice", "OK", false, true, Note("ok"));
    EXPECT_TRUE(dialog->panelBlocker->activeSelf());
    EXPECT_FALSE(Shown("Canvas/Dialog/Close"));
    EXPECT_EQ(
        engine::RectTransform::Of(dialog->_dialogButtonContinue->gameObject()).anchoredPosition(),
        GenericDialogBox::OneButtonContinuePosition);
    // This form takes no blocker argument, so the blocker stays on from the notice. The notice's
    // own action is dropped: only "yes" is recorded below.
    dialog->ShowDialog("Sure?", "Yes", "No", false, Note("yes"), Note("no"));
    EXPECT_TRUE(dialog->panelBlocker->activeSelf());
    driver.Tap("Canvas/Dialog/Continue");
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
}

// One typed sequence and what the field must hold after its last character.
struct Typed {
    const char* name;
    const char* text;
    const char* shown;
};

// Takes the dialog setup from one base and the table row from the other.
class DialogInputTest : public DialogTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(DialogInputTest, TheNumberIsRegroupedOrTheFieldEmptied) {
    dialog->ShowDialog("How many?", "OK", true, false, Note("ok"));
    ASSERT_TRUE(Shown("Canvas/Dialog/TextField"));
    driver.Tap("Canvas/Dialog/TextField");
    // Typed one character at a time because the field is rewritten after each change. In "12a5"
    // the letter empties the field, and the 5 then starts a new number.
    for (char c : std::string(GetParam().text))
        driver.Type(std::string(1, c));
    EXPECT_EQ(dialog->_dialogTextField->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, DialogInputTest,
                         ::testing::Values(Typed{"Digits", "1234567", "1,234,567"},
                                           Typed{"LetterEmpties", "12a", ""},
                                           Typed{"LetterThenDigits", "12a5", "5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, HideClearsAndHidesTheInputField) {
    dialog->ShowDialog("How many?", "OK", true, false, Note("ok"));
    // Left in place, this text would still be there when the next number is asked for.
    dialog->_dialogTextField->SetText("77");
    dialog->Hide();
    EXPECT_EQ(dialog->_dialogTextField->text(), "");
    EXPECT_FALSE(dialog->_dialogTextField->gameObject().activeSelf());
}

TEST_F(DialogTest, TheReviveCountdownShowsFiveFirstAndActsAfterSixSeconds) {
    dialog->ShowReviveDialog("You died", "Rebirth", false, Note("revive"));
    driver.Tap("Canvas/Dialog/Continue");
    EXPECT_FALSE(Shown("Canvas/Dialog/Continue"));
    EXPECT_EQ(Message(), "\nPlease wait....\n\n5");
    // The display starts at 5, yet the action is due six seconds after the tap: nothing may happen
    // by 5.8, and 6.1 is past the end.
    stepper.StepSeconds(5.8);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(dialog->IsShown());
    stepper.StepSeconds(0.3);
    EXPECT_EQ(calls, std::vector<std::string>{"revive"});
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(DialogTest, ARequestReplacingACountdownStopsItAndTellsItsWaiterWhenItEnds) {
    dialog->ShowReviveDialog("You died", "Rebirth", false, Note("revive"), Note("revive ended"));
    driver.Tap("Canvas/Dialog/Continue");
    stepper.StepSeconds(2);
    dialog->ShowDialog("Trade?", "Yes", "No", false, Note("yes"), Note("no"));
    EXPECT_EQ(Message(), "Trade?");
    EXPECT_TRUE(Shown("Canvas/Dialog/Continue"));
    // Eight seconds since the countdown began, enough for it to have fired if the new request had
    // not stopped it.
    stepper.StepSeconds(6);
    EXPECT_TRUE(calls.empty());
    driver.Tap("Canvas/Dialog/Continue");
    // The replaced request's own action never runs, but its end callback is kept and called once
    // the replacing request ends.
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "revive ended"}));
}

TEST_F(DialogTest, ShowingTheShownRequestAgainChangesNothing) {
    dialog->ShowReviveDialog("You died", "Rebirth", false, Note("first"));
    driver.Tap("Canvas/Dialog/Continue");
    stepper.StepSeconds(1);
    dialog->ShowReviveDialog("You died", "Rebirth", false, Note("second"));
    EXPECT_FALSE(Shown("Canvas/Dialog/Continue"));
    // Makes 6.5 seconds since the first tap. Had the repeated request restarted the countdown,
    // only 5.5 would have passed and nothing would be recorded; the second action is ignored.
    stepper.StepSeconds(5.5);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(DialogTest, AnActionThatOpensANewRequestKeepsItShown) {
    dialog->ShowDialog(
        "Buy?", "Yes", "No", false,
        [this] { dialog->ShowDialog("Bought.", "OK", false, false, Note("ok")); }, Note("no"));
    driver.Tap("Canvas/Dialog/Continue");
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(Message(), "Bought.");
    driver.Tap("Canvas/Dialog/Continue");
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_FALSE(dialog->IsShown());
}

TEST(UITextControl, CopiesEqualTheirSourceAndComponentsAreWholeNumbersOver255) {
    using C = ui::UITextControl;
    // These names stand for the same red, so changing one of them alone breaks the test.
    const engine::Color red{1, 0, 0, 1};
    for (const auto& c : {C::RED, C::DISABLE, C::SYS_ERROR, C::NEGATIVE, C::ADMIN_COLOR})
        EXPECT_EQ(c, red);
    EXPECT_EQ(C::PARTYNAME, C::PALEGOLDENROD);
    EXPECT_EQ(C::DEFAULT_COLOR, C::LIGHTGREY);
    EXPECT_EQ(C::PURPLE, (engine::Color{127 / 255.0f, 0, 110 / 255.0f, 1}));
    EXPECT_EQ(C::HairColor(0), C::REDHAIR);
    EXPECT_EQ(C::HairColor(8), C::WHITEHAIR);
    // An index past the last hair colour gives the last one instead of reading beyond the table.
    EXPECT_EQ(C::HairColor(9), C::WHITEHAIR);
    EXPECT_EQ(C::UpgradeGlow(4), C::PLUSONETOFOUR);
    // Level 6 shares the glow of level 5, and 7 starts the next one. Level 0 has no glow.
    EXPECT_EQ(C::UpgradeGlow(6), C::PLUSFIVE);
    EXPECT_EQ(C::UpgradeGlow(7), C::PLUSSEVEN);
    EXPECT_EQ(C::UpgradeGlow(0), C::EMPTY);
}

}  // namespace
