/*
 * Checks the easing curves as plain functions, then tweens running on game objects. The fixture
 * advances time by a tenth of a second per frame, so ten frames make one second and expected
 * positions can be worked out by hand. Tweens are started through static calls and advance while
 * the stepper runs; the handle returned sets delay, easing, looping and the completion callback.
 * Cancelling and destroying targets are checked through the callback count and the list of running
 * tweens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/testing/stepper.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/expect_near.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Vector3;
using engine::testing::ExpectNear;
using engine::testing::Stepper;

TEST(EaseCurves, ValuesAtChosenTimes) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // The InOut curves mirror around the middle, so values at t and 1 - t add up to 1. InOutCubic
    // gives 4 * 0.4^3 = 0.256 at 0.4 and 0.744 at 0.6. The elastic curve leaves the range 0 to 1
    // on the way, so results must not be clamped.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Linear, 0.9f, 0.9f},
        {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::InQuad, 0.75f, 0.5625f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutQuad, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InOutQuad, 0.6f, 0.68f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.4f, 0.256f},
        {Ease::InOutCubic, 0.6f, 0.744f},
        {Ease::InOutCubic, 0.9f, 0.996f},
        {Ease::InOutElastic, 0.1f, 0.0003392f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InOutElastic, 0.4f, -0.1174616f},
        {Ease::InOutElastic, 0.6f, 1.1174616f},
        {Ease::InOutElastic, 0.75f, 0.9880306f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.value, 2e-5f)
            << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtOneAndClampsTime) {
    // The loop relies on the enum values running without gaps from 0 to OutBounce. A curve placed
    // after OutBounce would not be reached.
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-5f) << e;
        EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-5f) << e;
        EXPECT_NEAR(engine::Evaluate(ease, -3), 0, 1e-5f) << e;
        EXPECT_NEAR(engine::Evaluate(ease, 7), 1, 1e-5f) << e;
    }
}

class TweenTest : public ::testing::Test {
protected:
    static Stepper::Options Tenths() {
        Stepper::Options o;
        o.frameSeconds = 0.1;
        return o;
    }
    Stepper stepper{Tenths()};
    GameObject* go = GameObject::Create("panel");
    Vector3 pos() const { return go->transform().localPosition(); }
};

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnce) {
    int completed = 0;
    Tween::MoveLocal(*go, {10, 0, 0}, 1.0f).SetOnComplete([&] { ++completed; });
    stepper.Step();
    // With no ease set the motion is linear: 0.1 s of 1 s covers a tenth of the way to 10.
    ExpectNear(pos(), {1, 0, 0});
    stepper.StepFrames(4);
    ExpectNear(pos(), {5, 0, 0});
    stepper.StepFrames(5);
    ExpectNear(pos(), {10, 0, 0});
    EXPECT_EQ(completed, 1);
    // Extra frames after the end show that the callback does not run again.
    stepper.StepFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::IsTweening(*go));
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItStarts) {
    auto h = Tween::MoveLocalY(*go, 4, 1.0f).SetDelay(0.5f);
    stepper.StepFrames(3);
    go->transform().SetLocalPosition({0, 2, 0});  // moved while waiting
    stepper.StepFrames(2);                        // 0.5 s: starts now
    // The delay has just run out, so the tween takes the current y of 2 as its start and has not
    // moved yet.
    EXPECT_NEAR(pos().y, 2, 1e-4f);
    stepper.StepFrames(5);
    // Half way from 2 to 4 is 3. A start value read at creation would have been 0 and given 2
    // here.
    EXPECT_NEAR(pos().y, 3, 1e-4f);
    EXPECT_TRUE(h.isRunning());
    stepper.StepFrames(5);
    EXPECT_NEAR(pos().y, 4, 1e-4f);
    EXPECT_FALSE(h.isRunning());
}

TEST_F(TweenTest, PingPongGoesBackAndForthWithoutEnd) {
    int completed = 0;
    Tween::MoveLocalY(*go, -1, 1.0f).SetLoopPingPong().SetOnComplete([&] { ++completed; });
    stepper.StepFrames(10);
    EXPECT_NEAR(pos().y, -1, 1e-4f);
    stepper.StepFrames(5);
    EXPECT_NEAR(pos().y, -0.5f, 1e-4f);
    stepper.StepFrames(5);
    EXPECT_NEAR(pos().y, 0, 1e-4f);
    // There and back takes 20 frames, so 100 frames are five full rounds and end at the start
    // again.
    stepper.StepFrames(100);
    EXPECT_NEAR(pos().y, 0, 1e-4f);
    EXPECT_TRUE(Tween::IsTweening(*go));
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, RepeatCountTurnsThatManyTimesThenStops) {
    int completed = 0;
    Tween::RotateAround(*go, {0, 0, 1}, -360, 1.0f).SetRepeat(3).SetOnComplete([&] {
        ++completed;
    });
    stepper.StepFrames(25);  // half way through the third turn
    // Two and a half turns of -360 are -900 degrees, which reads as 180 in the range 0 to 360.
    EXPECT_NEAR(go->transform().localEulerAngles().z, 180, 1e-2f);
    stepper.StepFrames(3);  // a quarter turn clockwise: 270 degrees left to go
    // At frame 28 the third turn is 0.8 done: 0.8 * -360 = -288, which reads as 72.
    EXPECT_NEAR(go->transform().localEulerAngles().z, 72, 1e-2f);
    stepper.StepFrames(2);
    // The callback runs once after all three turns, not once per turn.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::IsTweening(*go));
}

TEST_F(TweenTest, CancelPerObjectAndCancelAll) {
    auto* other = GameObject::Create("other");
    int completed = 0;
    Tween::Scale(*go, {0, 0, 0}, 1.0f).SetOnComplete([&] { ++completed; });
    Tween::MoveLocal(*go, {5, 5, 5}, 1.0f);
    Tween::Scale(*other, {2, 2, 2}, 1.0f);
    stepper.Step();
    Tween::Cancel(*go);
    EXPECT_FALSE(Tween::IsTweening(*go));
    EXPECT_TRUE(Tween::IsTweening(*other));
    // Cancelling leaves the scale where the last frame put it, neither restoring the start nor
    // jumping to the end, and the callback stays silent.
    Vector3 frozen = go->transform().localScale();
    stepper.StepFrames(20);
    ExpectNear(go->transform().localScale(), frozen);
    EXPECT_EQ(completed, 0);
    ExpectNear(other->transform().localScale(), {2, 2, 2});

    Tween::MoveLocal(*go, {9, 0, 0}, 1.0f);
    Tween::MoveLocal(*other, {9, 0, 0}, 1.0f);
    Tween::CancelAll();
    // The count is already zero without another step, so cancelling takes effect at once.
    EXPECT_EQ(Tween::runningCount(), 0);
}

TEST_F(TweenTest, CompletionMayCancelAllAndStartNewTweens) {
    auto* other = GameObject::Create("other");
    Tween::MoveLocal(*other, {100, 0, 0}, 10.0f);
    // This callback runs inside a step, so tweens are removed and added while that step is still
    // under way. The new one must survive the CancelAll that precedes it.
    Tween::Scale(*go, {0, 0, 0}, 0.2f).SetOnComplete([&] {
        Tween::CancelAll();
        Tween::MoveLocalX(*go, 3, 0.1f);
    });
    stepper.StepFrames(2);
    EXPECT_FALSE(Tween::IsTweening(*other));
    // The new tween lasts 0.1 s, so a single frame finishes it.
    stepper.StepFrames(1);
    EXPECT_NEAR(pos().x, 3, 1e-4f);
}

TEST_F(TweenTest, GameTimeTweensPauseWithTheTimeScaleRealTimeOnesDoNot) {
    auto* real = GameObject::Create("real");
    Tween::MoveLocalX(*go, 10, 1.0f);
    Tween::MoveLocalX(*real, 10, 1.0f).SetUseRealTime();
    engine::Time::SetTimeScale(0);
    stepper.StepFrames(5);
    EXPECT_NEAR(pos().x, 0, 1e-4f);
    // Five frames of 0.1 s are half of the real-time tween's second, although game time stood
    // still.
    EXPECT_NEAR(real->transform().localPosition().x, 5, 1e-4f);
}

TEST_F(TweenTest, DestroyedTargetDropsItsTweenWithoutCompletion) {
    int completed = 0;
    Tween::MoveLocalX(*go, 10, 1.0f).SetOnComplete([&] { ++completed; });
    stepper.Step();
    // The pointer must not be used once the object is gone, so the checks below look at counters
    // instead of the transform.
    engine::Object::Destroy(go);
    stepper.StepFrames(20);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tween::runningCount(), 0);
}

TEST_F(TweenTest, AlphaAndEasedScale) {
    auto* group = go->AddComponent<engine::CanvasGroup>();
    Tween::Alpha(*group, 0, 1.0f);
    Tween::Scale(*go, {1, 1, 1}, 1.0f).SetEase(Ease::InOutCubic);
    // Set after the tween was made but before its first frame, and still taken as the start: at
    // 0.4 s the scale is 0 + 0.256. The alpha runs from 1 to 0 in a straight line and has reached
    // 0.6.
    go->transform().SetLocalScale({0, 0, 0});
    stepper.StepFrames(4);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-4f);
    EXPECT_NEAR(go->transform().localScale().x, 0.256f, 1e-4f);
}

}  // namespace
