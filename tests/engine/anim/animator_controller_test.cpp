/*
 * Feeds controller descriptions in JSON to the parser and checks what comes out. The first test
 * goes through a table of faulty texts, built mostly with a small helper that wraps states in an
 * otherwise valid document, and expects the parser to throw with a message naming the fault. The
 * second goes through the resource registry instead, where a bad or absent text gives a null
 * pointer rather than an exception. A text must be registered before its path is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/core/resources.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"

namespace {

using engine::AnimatorControllerError;
using engine::Resources;
using engine::RuntimeAnimatorController;
using engine::testing::LogCapture;
using engine::testing::Stepper;

// Wraps the states in one layer, "Base", with a trigger, a bool and a float for conditions to
// refer to. The extra text lands after the closing bracket of the states, still inside the layer
// object, so it has to start with a comma: `, "defaultState": "B"` becomes a second member of the
// layer.
std::string Layer(const std::string& states, const std::string& extra = "") {
    return R"({"parameters": [{"name": "go", "type": "Trigger"}, {"name": "fast", "type": "Bool"},
                              {"name": "speed", "type": "Float"}],
               "layers": [{"name": "Base", "states": [)" +
           states + "]" + extra + "}]}";
}

TEST(AnimatorControllerTest, FaultyFilesAreRefusedWithTheirFault) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // Cases with bad parameters leave the layer list empty, so they also fix the order of checks:
    // a parameter's fault must be reported before "no layer". The length 1e400 is beyond the range
    // of a double and must be refused as not JSON instead of becoming infinity.
    const Case cases[] = {
        {"{", "not JSON"},
        {"[]", "not an object"},
        {R"({"layers": []})", "no layer"},
        {Layer(""), "has no state"},
        {Layer(R"({"name": "A"}, {"name": "A"})"), "defined twice"},
        {Layer(
             R"({"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "go"}]}]})"),
         "unknown state \"B\""},
        {Layer(R"({"name": "A", "transitions": [{"to": "A"}]})"), "has no condition"},
        {Layer(
             R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "fly"}]}]})"),
         "unknown parameter \"fly\""},
        {Layer(R"({"name": "A", "transitions": [{"to": "A", "conditions":
                  [{"parameter": "speed", "mode": "If"}]}]})"),
         "does not fit"},
        {Layer(R"({"name": "A", "transitions": [{"to": "A", "conditions":
                  [{"parameter": "go", "mode": "IfNot"}]}]})"),
         "does not fit"},
        {Layer(R"({"name": "A", "transitions": [{"to": "A", "conditions":
                  [{"parameter": "go", "mode": "Sometimes"}]}]})"),
         "unknown condition mode"},
        {Layer(R"({"name": "A", "clip": {"name": "a", "length": 0}})"), "has no length"},
        {Layer(R"({"name": "A", "clip": {"name": "a", "length": 1e400}})"), "not JSON"},
        {Layer(R"({"name": "A", "clip": {"name": "a", "length": 1,
                  "events": [{"time": 2, "function": "f"}]}})"),
         "outside the clip"},
        {Layer(R"({"name": "A", "speed": -1})"), "negative speed"},
        {Layer(R"({"name": "A", "speedParameter": "fast"})"), "no float parameter"},
        {Layer(R"({"name": "A"})", R"(, "defaultState": "B")"), "default state \"B\""},
        {Layer(R"({"name": "A"})", R"(, "anyStateTransitions": [{"to": "A", "hasExitTime": true,
                  "conditions": [{"parameter": "go"}]}])"),
         "cannot wait for an exit time"},
        {R"({"parameters": [{"name": "p", "type": "Vector"}], "layers": []})", "unknown type"},
        {R"({"parameters": [{"name": "p", "type": "Int", "default": 1.5}], "layers": []})",
         "not whole"},
        {R"({"parameters": [{"name": "p", "type": "Bool"}, {"name": "p", "type": "Bool"}],
             "layers": []})",
         "defined twice"},
        {R"({"layers": [{"name": 3}]})", "\"name\" is not a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // Reaching the line after this call means the text was accepted. ADD_FAILURE does not
            // end the loop, so the remaining cases still run and the trace names the failing text.
            RuntimeAnimatorController::FromJson(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const AnimatorControllerError& e) {
            // Matches a part of the message, which leaves the wording around the fault free to
            // change.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(AnimatorControllerTest, LoadsByResourcePathOnceAndLogsABadFile) {
    Stepper stepper;
    Resources::RegisterText("Animator/Walker", Layer(R"({"name": "Idle",
        "clip": {"name": "idle", "length": 2, "loop": true}})"));
    auto first = RuntimeAnimatorController::Load("Animator/Walker");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Walker");
    EXPECT_EQ(first->layers()[0].states[0].clip->name, "idle");
    // Comparing shared pointers compares addresses, so an equal but newly parsed controller would
    // fail here.
    EXPECT_EQ(RuntimeAnimatorController::Load("Animator/Walker"), first);
    EXPECT_EQ(first->animationClips().size(), 1u);

    EXPECT_EQ(RuntimeAnimatorController::Load("Animator/Nobody"), nullptr);
    // Valid JSON with a number where the layers belong: Load turns the parser's refusal into null
    // and an error naming the path.
    Resources::RegisterText("Animator/Broken", "{\"layers\": 1}");
    LogCapture log;
    EXPECT_EQ(RuntimeAnimatorController::Load("Animator/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Animator/Broken\""));
}

}  // namespace
