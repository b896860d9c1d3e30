#pragma once

#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Random;
class Tweens;
} // namespace engine

namespace game {

class StringExtensions;
class TrickPanel;

/// Keeps a trick's panel up, under one random caption, for as long as that trick keeps coming.
class TrickAnnouncer final {
public:
    /// The captions are the texts `keyPrefix` + 0, 1, 2... The panel stays `showDuration` seconds of game time.
    TrickAnnouncer(TrickPanel& panel, std::string keyPrefix, float showDuration, const StringExtensions& texts,
                   engine::Tweens& tweens, engine::Random& random);

    void Announce(int points);
    void Hide();

private:
    std::string RandomCaption();

    TrickPanel& _panel;
    std::string _keyPrefix;
    float _showDuration;
    const StringExtensions& _texts;
    engine::Tweens& _tweens;
    engine::Random& _random;
    /// Alive while the panel shows.
    engine::Tween _hideTimer;
};

} // namespace game
