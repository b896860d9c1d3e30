#pragma once

#include <array>

#include "engine/base/Random.h"

namespace playtest {

class Session;

/// Plays without any sense: random fingers, whatever buttons it can reach, and the back key.
class Monkey final {
public:
    explicit Monkey(Session& session);

    /// Ends with every finger lifted.
    void Play(float seconds);

private:
    struct Finger {
        bool IsDown = false;
        engine::Vec2 Place{0};
        engine::Vec2 Velocity{0}; ///< Windows per frame.
        int FramesLeft = 0;
    };

    void Act();
    void Press(engine::Vec2 place, engine::Vec2 velocity, int frames);
    void PressButton();
    void MoveFingers();
    engine::Vec2 AnyPlace();

    Session& _session;
    engine::Random _random;
    std::array<Finger, 3> _fingers;
    int _framesToNextAct = 0;
};

} // namespace playtest
