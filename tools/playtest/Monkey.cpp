/*
 * Feeds a session random input, frame by frame. Each frame first moves or lifts the fingers that
 * are down, then acts if the current gap has run out, then runs the game; each act draws the next
 * gap. One generator, seeded by the session, makes the choices, so adding or reordering draws
 * changes what a given seed plays.
 */
#include "playtest/Monkey.h"

#include <utility>

#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/UserInterface.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

/// Clear of the fingers that scripts use.
constexpr int FirstFinger = 100;

// These three chances share one random value, stacked in this order. The rest, 1 - 0.06 - 0.3 -
// 0.14 = 0.5, goes to drags.
constexpr float BackChance = 0.06f;
constexpr float ButtonChance = 0.3f;
constexpr float TapChance = 0.14f;
/// How often it sits back for a while, so that runs get somewhere and timers run out.
constexpr float RestChance = 0.05f;
constexpr int MaxRestFrames = 600;
constexpr int MaxGapFrames = 20;
constexpr int MaxDragFrames = 60;
constexpr float MaxDragSpeed = 0.03f;

} // namespace

Monkey::Monkey(Session& session) : _session(session), _random(session.PlayerSeed()) {}

void Monkey::Play(float seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame) {
        MoveFingers();
        // A gap of 0 makes it act again within the same frame.
        while (_framesToNextAct == 0)
            Act();
        --_framesToNextAct;
        _session.RunFrame();
    }
    _session.Engine().Input().CancelFingers();
    _session.RunFrame();
}

void Monkey::Act() {
    const float choice = _random.Value();
    if (choice < BackChance) {
        _session.Engine().Input().PressBack();
    } else if (choice < BackChance + ButtonChance) {
        PressButton();
    } else if (choice < BackChance + ButtonChance + TapChance) {
        Press(AnyPlace(), {0, 0}, 1);
    } else {
        // Drawn in separate statements because function arguments have no fixed order of
        // evaluation, and the order of draws must not vary.
        const engine::Vec2 place = AnyPlace();
        const engine::Vec2 velocity = _random.InsideUnitCircle() * MaxDragSpeed;
        Press(place, velocity, _random.Range(1, MaxDragFrames));
    }
    _framesToNextAct = _random.Range(0, _random.Value() < RestChance ? MaxRestFrames : MaxGapFrames);
}

void Monkey::Press(engine::Vec2 place, engine::Vec2 velocity, int frames) {
    // With all three fingers down the press is dropped.
    const auto finger = std::ranges::find(_fingers, false, &Finger::IsDown);
    if (finger == _fingers.end())
        return;
    *finger = {true, place, velocity, frames};
    const int id = FirstFinger + static_cast<int>(finger - _fingers.begin());
    _session.Engine().Input().FingerDown(id, _session.ToScreen(place));
}

void Monkey::PressButton() {
    const std::vector buttons = _session.Engine().UI().ReachableButtons();
    // Button positions are screen points, while Press takes fractions of the window.
    if (!buttons.empty())
        Press(_session.ToPlace(buttons[_random.Range(0, static_cast<int>(buttons.size()))].Position), {0, 0}, 1);
}

void Monkey::MoveFingers() {
    engine::Input& input = _session.Engine().Input();
    for (int id = FirstFinger; Finger & finger : _fingers) {
        // A press with 1 frame left moves once in the next frame and lifts in the one after. The
        // ids count up with the slots, matching those given in Press.
        if (finger.IsDown && finger.FramesLeft-- > 0)
            input.FingerMove(id, _session.ToScreen(finger.Place += finger.Velocity));
        else if (std::exchange(finger.IsDown, false))
            input.FingerUp(id);
        ++id;
    }
}

engine::Vec2 Monkey::AnyPlace() {
    return {_random.Value(), _random.Value()};
}

} // namespace playtest
