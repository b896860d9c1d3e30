/*
 * Steps an engine through fixed stretches of time and checks where tweens have brought a number or
 * an object by then. Callbacks append letters to one shared string, so its content shows both
 * which of them ran and in what order. Linear easing is used wherever an intermediate value is
 * compared, which keeps the expected numbers easy to work out.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

class TweensTest : public testing::Test, public TestEngine {
protected:
    Tween::Callback Note(char letter) {
        return [this, letter] { _notes += letter; };
    }
    Tween Linear(float end, float duration) { return _tweens.To(_value, end, duration).SetEase(Ease::Linear); }

    Tweens& _tweens = Engine.Tweens();
    float _value = 0;
    std::string _notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        // A thousand small steps are compared in pairs, so a break in a curve shows up as a
        // difference above 0.05.
        for (float step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000), Eased(ease, (step + 1) / 1000), 0.05f) << EnumName(ease);
    }
    // OutQuad is 1 - (1 - t)², which gives 0.75 at one half. OutBack has to overshoot its end
    // before it settles.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweensTest, ReadsItsStartAfterTheDelayAndGoesStaleOnCompletion) {
    const Tween tween = Linear(20, 1).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c')).OnKill(Note('k'));
    RunSeconds(0.25f);
    // Set during the delay, so the tween must start from 10. After one second it is halfway
    // through its own second, at 15; a start read at creation would give 10.
    _value = 10;
    RunSeconds(0.75f);
    EXPECT_NEAR(_value, 15, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(_value, 20);
    EXPECT_FALSE(tween);
    // The handle no longer refers to a tween, so neither call may do anything: "sck" holds a
    // single 'k', from the completion.
    tween.Restart();
    tween.Kill();
    EXPECT_EQ(_notes, "sck");
    EXPECT_EQ(_tweens.Count(), 0);
}

TEST_F(TweensTest, OnlyTheUnscaledClockRunsWhileTimeStands) {
    _tweens.DelayedCall(0.5f, Note('s'));
    _tweens.DelayedCall(0.5f, Note('u')).SetUnscaled();
    _tweens.DelayedCall(0.5f, Note('l')).SetClock(TweenClock::Late);
    _tweens.DelayedCall(0.5f, Note('p')).SetClock(TweenClock::PhysicsStep);
    Engine.Clock().SetTimeScale(0);
    RunSeconds(1);
    Engine.Clock().SetTimeScale(1);
    RunSeconds(0.5f);
    // Only 'u' fires while the scale is 0. In the following half second the others fall due
    // together, and the order of their clocks decides: physics step, normal, late.
    EXPECT_EQ(_notes, "upsl");
}

TEST_F(TweensTest, NestedSequencesChainTheirValuesAndRepeatTheirCallbacks) {
    const Tween inner = _tweens.Sequence().AppendInterval(0.5f).Append(Linear(30, 1)).OnKill(Note('k'));
    const Tween outer = _tweens.Sequence().Append(Linear(10, 1)).Append(inner).AppendCallback(Note('e'));
    outer.InsertCallback(0, Note('b')).SetLoops(2);
    // One pass takes 1 + 0.5 + 1 = 2.5 seconds, and there are two. At 2 seconds the inner tween is
    // halfway from 10 to 30, so 20; at 3 seconds the second pass is halfway from 0 to 10, so 5.
    EXPECT_FLOAT_EQ(outer.Duration(), 5);
    RunSeconds(2);
    EXPECT_NEAR(_value, 20, 1e-3f);
    RunSeconds(1);
    EXPECT_NEAR(_value, 5, 1e-3f);
    RunSeconds(2);
    EXPECT_EQ(_value, 30);
    // The inner sequence plays twice but is killed once, with the outer one.
    EXPECT_EQ(_notes, "bebek");
}

TEST_F(TweensTest, AYoyoRunsBackAndARewindRestoresTheStart) {
    const Tween tween = _tweens.Sequence().Append(Linear(10, 1)).Append(Linear(0, 1).SetDelay(1));
    tween.SetLoops(Tween::Forever, LoopType::Yoyo);
    // A pass lasts 3 seconds, including the delay. At 5.75 the second pass has run back for 2.75
    // seconds, to position 0.25, where the first tween stands at 2.5.
    RunSeconds(5.75f);
    EXPECT_NEAR(_value, 2.5f, 1e-3f);
    tween.Rewind();
    // A rewound tween stays paused, so the value must not move until Play.
    RunSeconds(1);
    EXPECT_EQ(_value, 0);
    tween.Play();
    RunSeconds(0.5f);
    EXPECT_NEAR(_value, 5, 1e-3f);
}

TEST_F(TweensTest, CallbacksMayKillRestartAndReplace) {
    // The lambda must capture the handle by reference, because it is assigned only after the
    // sequence is built. Replacing it kills the sequence before its next callback, so 'k' is heard
    // and 'x' is not.
    Tween held = _tweens.Sequence().AppendCallback([&] { held.Replace(_tweens.DelayedCall(0.1f, Note('n'))); });
    held.AppendCallback(Note('x')).OnComplete(Note('x')).OnKill(Note('k'));
    int runs = 0;
    // Restarts itself at 0.2 and 0.4 seconds. At 0.6 it kills the tween whose id is this fixture,
    // before that one is due at 0.9, and leaves the one with the other id to finish.
    const Tween again = _tweens.DelayedCall(0.2f, [&] { ++runs < 3 ? again.Restart() : _tweens.Kill(this); });
    _tweens.DelayedCall(0.9f, Note('x')).SetId(this).OnKill(Note('i'));
    _tweens.DelayedCall(0.9f, Note('o')).SetId("other");
    RunSeconds(1);
    EXPECT_EQ(_notes, "knio");
    EXPECT_EQ(runs, 3);
}

TEST_F(TweensTest, PunchesReturnAndTweensDieSilentlyWithTheirTarget) {
    SceneObject& object = Make("{}");
    _tweens.PunchScale(object.Transform(), Vec3(1), 1, {1, 1});
    _tweens.ShakePosition(object.Transform(), 1, 1);
    RunSeconds(0.5f);
    // The punch adds its full strength of 1 to the scale of 1 halfway through, and must end on
    // exactly the scale it began with.
    EXPECT_NEAR(object.Transform().LocalScale().x, 2, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(object.Transform().LocalScale(), Vec3(1));
    EXPECT_EQ(object.Transform().LocalPosition(), Vec3(0));

    _tweens.Sequence().Append(_tweens.Move(object.Transform(), Axis::X, 5, 1)).OnKill(Note('x'));
    object.Destroy();
    RunSeconds(2);
    // Losing the target of a nested tween removes the whole sequence, without even its kill
    // callback.
    EXPECT_EQ(_notes, "");
    EXPECT_EQ(_tweens.Count(), 0);
}

} // namespace
} // namespace engine
