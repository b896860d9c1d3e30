/*
 * Plays the panel's entrance, counter changes and exit as tweens on its bound properties. Entrance
 * and exit share `_initSequence`, so starting one replaces the other, while `_counterSequence`
 * runs independently of them.
 */
#include "screens/hud/TrickPanel.h"

#include "engine/tween/Tweens.h"

#include <fmt/format.h>

namespace game {

using engine::Vec3;

namespace {

/// Seconds of an entrance, an exit or a shake.
constexpr float MoveDuration = 0.5f;
constexpr float QuickSwellDuration = 0.2f;
constexpr float EntranceScale = 2;
constexpr float CounterSwell = 1.3f;
constexpr float ShakeDegrees = 45;

} // namespace

void TrickPanel::Show(std::string text, int pointsCount) {
    Text.Set(std::move(text));
    WritePoints(pointsCount);
    _initSequence.Replace(_tweens.Sequence())
        .Append(_tweens.To(Alpha, 1, MoveDuration))
        .Join(_tweens.FromTo(Vec3(EntranceScale), Vec3(1), MoveDuration, [this](Vec3 scale) { Scale.Set(scale); }))
        .Join(Shake());
    // A counter change that was cut short may have left another scale.
    CounterTextScale.Set(Vec3(1));
}

void TrickPanel::SetCounter(int pointsCount) {
    // Based on the current scale: 1.3 from rest, but 1.56 if an earlier change was caught at 1.2.
    const Vec3 swollen = CounterSwell * CounterTextScale.Get();
    const auto writePoints = [this, pointsCount] { WritePoints(pointsCount); };
    _counterSequence.Replace(_tweens.Sequence());
    if (_pace == Pace::Slow) {
        // Takes a second: the old number shrinks for 0.5, then the new one is written and shakes
        // for 0.5.
        _counterSequence.Append(ScaleCounter(swollen, Vec3(1), MoveDuration))
            .AppendCallback(writePoints)
            .Append(Shake());
        return;
    }
    // Takes 0.5 seconds: the number swells for 0.2, changes at its largest and shrinks for 0.3,
    // with the shake running alongside from the start.
    _counterSequence.Append(ScaleCounter(Vec3(1), swollen, QuickSwellDuration).SetEase(engine::Ease::InQuint))
        .AppendCallback(writePoints)
        .Append(ScaleCounter(swollen, Vec3(1), MoveDuration - QuickSwellDuration).SetEase(engine::Ease::Linear))
        .Insert(0, Shake());
}

void TrickPanel::Hide() {
    _initSequence.Replace(_tweens.To(Alpha, 0, MoveDuration));
}

engine::Tween TrickPanel::Shake() {
    // It swings about upright, however an interrupted shake has left the panel.
    engine::TweenValue<Vec3> fromUpright{[] { return Vec3(0); }, [this](Vec3 angles) { Rotation.Set(angles); }};
    return _tweens.Punch(std::move(fromUpright), {0, 0, ShakeDegrees}, MoveDuration);
}

engine::Tween TrickPanel::ScaleCounter(Vec3 from, Vec3 to, float duration) {
    return _tweens.FromTo(from, to, duration, [this](Vec3 scale) { CounterTextScale.Set(scale); });
}

void TrickPanel::WritePoints(int pointsCount) {
    CounterText.Set(fmt::format("+{}", pointsCount));
}

} // namespace game
