/*
 * Draws a repeating heartbeat on the hospital's display and reports once when the camera has left
 * the display behind. The pulse is a chain of tweens that carry this view as their id, so
 * StopHpStation can end them together. They drive one amplitude, from which the line's points are
 * computed anew. Awake has to store the shape of the beat before the first draw, and Reset arms
 * the report again.
 */
#include "world/hospital/HospitaView.h"

#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "engine/container/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "level/camera/CameraFraming.h"
#include "level/camera/MainCameraView.h"
#include "services/sound/SoundManager.h"

namespace game {
namespace {

constexpr float LineWidth = 0.02f;
constexpr int BeatsPerCycle = 14;

// Seconds.
constexpr float FirstMusicFade = 0.7f;
constexpr float OpeningPause = 0.7f;
constexpr float OpeningHold = 0.3f;
constexpr float BeatPause = 1.85f;
constexpr float BeatHold = 0.34f;
constexpr float RaiseDuration = 0.1f;
constexpr float FlattenDuration = 0.3f;

} // namespace

void HospitaView::Load(engine::Fields& fields) {
    fields.Require("LifeStationDisplay", LifeStationDisplay);
    fields.Require("LifeDisplayPulse", LifeDisplayPulse);
}

void HospitaView::Construct(engine::Container& container) {
    container.Inject(_soundManager, _signalBus, _coreStateData, _mainCameraView, _tweens, _log);
    _log->Info("HospitaView->Construct");
    _halfScreenWidth = container.Resolve<CameraFraming>().ScreenSize().x / 2;
}

void HospitaView::Awake() {
    LifeDisplayPulse->SetStartWidth(LineWidth);
    LifeDisplayPulse->SetEndWidth(LineWidth);
    // Copied before StartPulse, whose first draw overwrites the line's own points with a flat
    // line.
    _beatShape.assign(LifeDisplayPulse->Positions().begin(), LifeDisplayPulse->Positions().end());
    StartPulse(true);
}

void HospitaView::Update() {
    if (_coreStateData->StateType != CoreStateType::Play || !_isCheckLifeStationVisible)
        return;
    // A distance from the origin, where Reset puts the hospital. With half a screen of 10 and a
    // display 3 wide, the camera has to pass 16.
    const float outOfSightX = _halfScreenWidth + 2 * LifeStationDisplay->Bounds().Size.x;
    if (_mainCameraView->Transform().Position().x <= outOfSightX || !Display().IsActive())
        return;
    Display().SetActive(false);
    // Keeps the signal from being published again until Reset.
    _isCheckLifeStationVisible = false;
    _signalBus->Publish<SignalGameHpStationInvisible>();
}

void HospitaView::StopHpStation() {
    _tweens->Kill(this);
}

void HospitaView::Reset() {
    StartPulse(false);
    _isCheckLifeStationVisible = true;
    Display().SetActive(true);
    Transform().SetPosition(engine::Vec3(0));
}

// Plays one opening beat, then the cycle, and then calls itself, so the pulse goes on until its
// tweens are killed.
void HospitaView::StartPulse(bool isFirstStart) {
    _log->Info("StartPulse");
    UpdateDisplayPulseRenderer(0);
    // Runs when the opening beat starts, so each new cycle in the main menu asks for the playlist
    // again. Only the very first start passes a fade.
    const auto playMenuMusic = [this, isFirstStart] {
        if (_coreStateData->StateType == CoreStateType::MainMenu)
            _soundManager->PlayMainMenuPlaylist(isFirstStart ? FirstMusicFade : 0);
    };
    Beat(OpeningPause, OpeningHold).OnStart(playMenuMusic).OnComplete([this] {
        Beat(BeatPause, BeatHold).SetLoops(BeatsPerCycle).OnComplete([this] { StartPulse(false); });
    });
}

// The sequence only triggers the amplitude tweens, which run beside it. The flattening therefore
// takes up the first 0.3 seconds of whatever follows the beat.
engine::Tween HospitaView::Beat(float pause, float hold) {
    return _tweens->Sequence()
        .SetId(this)
        .AppendInterval(pause)
        .AppendCallback([this] { TweenAmplitude(1, RaiseDuration); })
        .AppendInterval(hold)
        .AppendCallback([this] { TweenAmplitude(0, FlattenDuration); });
}

void HospitaView::TweenAmplitude(float amplitude, float duration) {
    const auto draw = [this](float value) { UpdateDisplayPulseRenderer(value); };
    // Starts from the amplitude drawn last, so the line does not jump if the previous tween was
    // cut short.
    _tweens->FromTo(_amplitude, amplitude, duration, draw).SetId(this);
}

void HospitaView::UpdateDisplayPulseRenderer(float amplitude) {
    _amplitude = amplitude;
    // Starts from the stored shape each time, since scaling the already flattened points could not
    // bring the beat back.
    _pulsePositions = _beatShape;
    // Heights are blended from the first point's: with a baseline of 1 and a peak of 3, an
    // amplitude of 0.5 draws the peak at 2.
    for (engine::Vec2& point : _pulsePositions)
        point.y = engine::Lerp(_beatShape.front().y, point.y, amplitude);
    LifeDisplayPulse->SetPositions(_pulsePositions);
}

engine::SceneObject& HospitaView::Display() const {
    return *LifeStationDisplay->Object().Parent();
}

} // namespace game
