#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/container/Injected.h"
#include "world/View.h"

namespace engine {
class LineRenderer;
class Log;
class SignalBus;
class SpriteRenderer;
class Tweens;
} // namespace engine

namespace game {

class MainCameraView;
class SoundManager;
struct CoreStateData;

/// The hospital at which every run starts and a won level ends. A heartbeat pulses on its display.
class HospitaView final : public View {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Awake() override;
    void Update() override;

    /// Stops the pulse in the shape that it has.
    void StopHpStation();
    /// Back at the origin, with its display shown and pulsing.
    void Reset();

    engine::SpriteRenderer* LifeStationDisplay = nullptr;
    /// Its points in the scene are the shape of a beat; the first lies on the baseline.
    engine::LineRenderer* LifeDisplayPulse = nullptr;

private:
    void StartPulse(bool isFirstStart);
    engine::Tween Beat(float pause, float hold);
    void TweenAmplitude(float amplitude, float duration);
    void UpdateDisplayPulseRenderer(float amplitude);
    engine::SceneObject& Display() const;

    engine::Injected<SoundManager> _soundManager;
    engine::Injected<engine::SignalBus> _signalBus;
    engine::Injected<CoreStateData> _coreStateData;
    engine::Injected<MainCameraView> _mainCameraView;
    engine::Injected<engine::Tweens> _tweens;
    engine::Injected<engine::Log> _log;
    float _halfScreenWidth = 0;
    bool _isCheckLifeStationVisible = true;
    float _amplitude = 0; ///< 0 is a flat line, 1 the full beat.
    std::vector<engine::Vec2> _beatShape;
    std::vector<engine::Vec2> _pulsePositions;
};

} // namespace game
