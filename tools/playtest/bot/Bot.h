#pragma once

#include "engine/base/Random.h"
#include "playtest/bot/Eyes.h"
#include "playtest/bot/StrokePlanner.h"

namespace playtest {

class Session;

/// Plays as a decent player does: with one finger, a stroke at a time, a moment late and a little off its aim.
/// It spends nothing, so it takes no flasher but the one that the tutorial asks for.
class Bot final {
public:
    explicit Bot(Session& session);

    /// Ends early when the game leaves `Play`, and always with its finger lifted.
    void Play(float seconds);

private:
    void Act();
    void AnswerTheDoctor();
    bool IsStuck();
    void Flick(const Sight& sight);
    void Drag(const Sight& sight, const Stroke& stroke);
    void Wait(float seconds);
    void CountFrame();
    bool IsPlaying();

    Session& _session;
    Eyes _eyes;
    engine::Random _random;
    int _framesLeft = 0;
    float _secondsSinceTouch = 0;
    float _stuckSeconds = 0;
    float _hintSeconds = 0;
};

} // namespace playtest
