#include "screens/hud/Heartbeat.h"

#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "progress/PlayerData.h"

namespace game {
namespace {

// Seconds; the first two are times within a beat, and shrink with it.
constexpr float PeakTime = 0.7f;
constexpr float BeatDuration = 1;
constexpr float RiseDuration = 0.1f;
constexpr float FallDuration = 0.3f;

/// Beats a second at the critical line, and how many more for each unit of health below it.
constexpr float CriticalRate = 2;
constexpr float RatePerLostHp = 5;

/// The points at each end that keep their height.
constexpr std::size_t CalmPointsCount = 3;

} // namespace

Heartbeat::Heartbeat(engine::LineRenderer& line, const PlayerData& playerData, engine::Tweens& tweens,
                     engine::Random& random)
    : _line(line, tweens), _playerData(playerData), _tweens(tweens), _random(random) {
    _line.Set(_line.Scaled(0));
}

void Heartbeat::Start() {
    const float lostHp = PlayerData::CRITICAL_HP_VALUE - _playerData.Hp();
    _beat.Replace(_tweens.Sequence())
        .InsertCallback(PeakTime, [this] { _line.MoveTo(RandomPeak(), RiseDuration); })
        .InsertCallback(BeatDuration, [this] { _line.MoveTo(_line.Scaled(0), FallDuration); })
        .SetTimeScale(_playerData.IsCriticalHp() ? CriticalRate + lostHp * RatePerLostHp : 1)
        .OnComplete([this] { Start(); });
}

void Heartbeat::Stop() {
    _beat.Kill();
    _line.MoveTo(_line.Scaled(0), FallDuration);
}

PulseLine::Shape Heartbeat::RandomPeak() {
    const bool isCritical = _playerData.IsCriticalHp();
    PulseLine::Shape peak = _line.Authored();
    for (std::size_t i = CalmPointsCount; i + CalmPointsCount < peak.size(); ++i) {
        if (peak[i].y == 0)
            continue;
        const bool isDip = _random.Range(0, 2) == 1;
        peak[i].y += isDip ? -_random.Range(1.0f, 3.0f) * (isCritical ? 2.0f : 1.0f)
                           : _random.Range(3.0f, 5.0f) * (isCritical ? 4.0f : 1.0f);
    }
    return peak;
}

} // namespace game
