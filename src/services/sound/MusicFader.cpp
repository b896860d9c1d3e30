/*
 * Drives a playlist's volume with tweens that share one id, so that StartFade can replace the
 * running fade. FadeIn and FadeOut add a handler that settles the playlist when their tween ends
 * or is killed.
 */
#include "services/sound/MusicFader.h"

#include "engine/audio/Playlist.h"
#include "engine/tween/Tweens.h"

namespace game {

MusicFader::MusicFader(engine::Playlist& playlist, engine::TweenId tweenId, engine::Tweens& tweens)
    : _playlist(playlist), _tweenId(std::move(tweenId)), _tweens(tweens), _prevVolume(playlist.Volume()) {}

void MusicFader::Play() {
    _playlist.Start();
}

void MusicFader::FadeIn(float seconds) {
    StartFade(1, seconds).OnKill([this] { _playlist.SetVolume(_prevVolume); });
    // This must follow StartFade: killing an earlier fade can put the full volume back, which
    // would undo a 0 set before it.
    _playlist.SetVolume(0);
}

void MusicFader::FadeTo(float share, float seconds) {
    StartFade(share, seconds);
}

void MusicFader::FadeOut(float seconds) {
    StartFade(0, seconds).OnKill([this] {
        // Stopping comes first, so that the restored volume is not heard.
        _playlist.Stop();
        _playlist.SetVolume(_prevVolume);
    });
}

void MusicFader::KillFade() {
    _tweens.Kill(_tweenId);
}

engine::Tween MusicFader::StartFade(float share, float seconds) {
    KillFade();
    const auto volume = engine::ValueOf(_playlist, &engine::Playlist::Volume, &engine::Playlist::SetVolume);
    // The share is taken of the full volume, not the present one: with a full volume of 0.8, a
    // share of 0.2 fades to 0.16.
    return _tweens.To<float>(volume, share * _prevVolume, seconds).SetUnscaled().SetId(_tweenId);
}

} // namespace game
