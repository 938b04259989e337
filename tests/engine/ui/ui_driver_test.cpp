/*
 * Exercises the driver that other UI tests use to find, read and operate widgets by path.
 * BuildSample makes one scene holding a widget for each kind of action, and the fixture loads it
 * anew for every test. Input goes through the driver and its effects are read back from labels:
 * the button counts in Counter, while both slots report to the shared Status label.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "tests/engine/ui_screen.h"

namespace {

using namespace engine;
using namespace engine::testing;

// A slot that tells a tap from a hold of one second or more, and takes drops.
class Slot : public UIBehaviour {
public:
    // Set by BuildSample, and needed before the first release or drop, since the handlers use it
    // without a check.
    Ref<Label> status;
    bool HandlesEvent(EventTriggerType t) const override {
        // BeginDrag and Drag are claimed without overriding their handlers: this makes a slot
        // draggable, so that the slot receiving the drop can name it through pointerDrag.
        return t == EventTriggerType::PointerDown || t == EventTriggerType::PointerUp ||
               t == EventTriggerType::BeginDrag || t == EventTriggerType::Drag ||
               t == EventTriggerType::Drop;
    }
    void OnPointerDown(PointerEventData&) override { downAt_ = Time::unscaledTime(); }
    void OnPointerUp(PointerEventData&) override {
        // Exactly one second already counts as a hold. Time is measured unscaled, so slowing or
        // pausing the game does not change the verdict.
        status->SetText(Time::unscaledTime() - downAt_ >= 1.0f ? "held" : "tapped");
    }
    void OnDrop(PointerEventData& e) override {
        // A release writes to the same label, so the drop text survives only if the drop arrives
        // after the pointer up.
        status->SetText(e.pointerDrag->name() + " onto " + name());
    }

private:
    float downAt_ = 0;
};

void BuildSample(Scene) {
    auto& canvas = MakeCanvas("Canvas");
    // The widgets in the panel do not overlap, so a tap in the middle of one cannot land on
    // another.
    auto& panel = MakeRect("Panel", canvas, 0, 0, 800, 600);
    auto& status = MakeRect("Status", panel, 0, 550, 800, 50);
    auto* label = status.gameObject().AddComponent<Label>();
    label->SetText("<b>ready</b>");
    auto& counter = MakeRect("Counter", panel, 0, 500, 800, 50);
    // The click listener runs std::stoi on this text, which throws if the label does not start
    // with a number.
    counter.gameObject().AddComponent<Label>()->SetText("0");
    auto& button = MakeImage("Button", panel, 0, 0, 100, 100);
    auto* icon = button.gameObject().GetComponent<Image>();
    icon->sprite = "Icons/attack";
    icon->type = Image::Type::Filled;
    // Deliberately out of range; the test expects it to read back as 1.
    icon->SetFillAmount(1.5f);
    auto* b = button.gameObject().AddComponent<Button>();
    auto* count = counter.gameObject().GetComponent<Label>();
    b->onClick.AddListener(
        [count] { count->SetText(std::to_string(std::stoi(count->text()) + 1)); });
    for (int i = 0; i < 2; ++i) {
        auto& s = MakeImage("Slot" + std::to_string(i), panel, 200.0f + 200 * i, 0, 100, 100);
        s.gameObject().AddComponent<Slot>()->status = label;
    }
    auto& field = MakeImage("Name", panel, 0, 200, 300, 50);
    auto* f = field.gameObject().AddComponent<InputField>();
    f->textComponent = MakeRect("Text", field, 0, 0, 300, 50).gameObject().AddComponent<Label>();
    auto& hidden = MakeCanvas("Hidden");
    MakeRect("Inside", hidden, 0, 0, 10, 10);
    // Only the Canvas component is switched off. The objects below it stay active, yet must be
    // reported as not shown.
    hidden.gameObject().GetComponent<Canvas>()->SetEnabled(false);
}

class UiDriverTest : public UiScreenTest {
protected:
    void SetUp() override {
        SceneManager::Register("Sample", BuildSample);
        SceneManager::LoadScene("Sample");
        // Runs a frame on the loaded scene before a test looks for its widgets.
        stepper.Step();
    }
};

TEST_F(UiDriverTest, FindsWidgetsByPathAndReadsThem) {
    EXPECT_NE(ui.Find("Canvas/Panel/Button"), nullptr);
    // Find answers a missing path with null, whereas Get throws, as do the readers when the widget
    // lacks the component they need: the button has an image but no label of its own.
    EXPECT_EQ(ui.Find("Canvas/Panel/Nothing"), nullptr);
    EXPECT_EQ(ui.Find("Nowhere"), nullptr);
    EXPECT_THROW(ui.Get("Canvas/Nothing"), std::runtime_error);
    // The label was set with bold tags; the driver returns the text as shown, without them.
    EXPECT_EQ(ui.LabelText("Canvas/Panel/Status"), "ready");
    EXPECT_TRUE(ui.IsShown("Canvas/Panel/Button"));
    EXPECT_FALSE(ui.IsShown("Hidden/Inside"));
    EXPECT_TRUE(ui.IsInteractable("Canvas/Panel/Button"));
    EXPECT_EQ(ui.ImageSprite("Canvas/Panel/Button"), "Icons/attack");
    EXPECT_FLOAT_EQ(ui.FillAmount("Canvas/Panel/Button"), 1);
    EXPECT_THROW(ui.LabelText("Canvas/Panel/Button"), std::runtime_error);
}

TEST_F(UiDriverTest, TapHoldDragAndType) {
    ui.Tap("Canvas/Panel/Button");
    ui.Tap("Canvas/Panel/Button");
    EXPECT_EQ(ui.LabelText("Canvas/Panel/Counter"), "2");

    ui.Tap("Canvas/Panel/Slot0");
    EXPECT_EQ(ui.LabelText("Canvas/Panel/Status"), "tapped");
    ui.Hold("Canvas/Panel/Slot0", 0.5);
    EXPECT_EQ(ui.LabelText("Canvas/Panel/Status"), "tapped");
    // The same slot gives both answers, with 0.5 falling below the threshold and 1.0 just on it.
    ui.Hold("Canvas/Panel/Slot0", 1.0);
    EXPECT_EQ(ui.LabelText("Canvas/Panel/Status"), "held");

    ui.Drag("Canvas/Panel/Slot0", "Canvas/Panel/Slot1");
    EXPECT_EQ(ui.LabelText("Canvas/Panel/Status"), "Slot0 onto Slot1");

    // The tap gives the field focus; typed text goes to the focused field, not to a path.
    ui.Tap("Canvas/Panel/Name");
    ui.Type("Ayla");
    EXPECT_EQ(ui.FieldText("Canvas/Panel/Name"), "Ayla");
    EXPECT_EQ(ui.LabelText("Canvas/Panel/Name/Text"), "Ayla");
}

}  // namespace
