#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Playlist;
class Tweens;
} // namespace engine

namespace game {

/// Fades one playlist, on unscaled time. A new fade first kills the one that runs, which ends as if it had finished.
class MusicFader final {
public:
    /// The playlist's present volume is the full one, to which every fade-in returns.
    MusicFader(engine::Playlist& playlist, engine::TweenId tweenId, engine::Tweens& tweens);

    /// Starts the playlist unless it is playing.
    void Play();
    /// From silence to the full volume.
    void FadeIn(float seconds);
    /// To a share of the full volume, where it stays.
    void FadeTo(float share, float seconds);
    /// To silence; then the playlist stops and has its full volume again for the next time.
    void FadeOut(float seconds);
    void KillFade();

private:
    engine::Tween StartFade(float share, float seconds);

    engine::Playlist& _playlist;
    engine::TweenId _tweenId;
    engine::Tweens& _tweens;
    float _prevVolume;
};

} // namespace game
