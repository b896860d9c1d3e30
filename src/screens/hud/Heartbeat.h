#pragma once

#include "screens/PulseLine.h"

namespace engine {
class Random;
}

namespace game {

class PlayerData;

/// The pulse on the health display: once a second, and faster and wilder as the health turns critical.
class Heartbeat final {
public:
    Heartbeat(engine::LineRenderer& line, const PlayerData& playerData, engine::Tweens& tweens, engine::Random& random);

    /// Beats on scaled time until `Stop`.
    void Start();
    /// The line goes flat.
    void Stop();

private:
    PulseLine::Shape RandomPeak();

    PulseLine _line;
    const PlayerData& _playerData;
    engine::Tweens& _tweens;
    engine::Random& _random;
    engine::Tween _beat;
};

} // namespace game
