#include "playtest/bot/Bot.h"

#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "level/camera/MainCameraView.h"
#include "level/tutorial/TutorialData.h"
#include "playtest/Session.h"
#include "vehicle/VehicleView.h"
#include "vehicle/records/PlayerViewData.h"
#include "vehicle/status/PlayerStatusesListData.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr int Finger = 0;
/// Where a finger may come down without meeting a button.
constexpr Vec2 FirstPlace(0.02f, 0.2f);
constexpr Vec2 LastPlace(0.98f, 0.8f);
constexpr Vec2 Middle(0.5f, 0.5f);
/// World units that a point follows a finger over the height of the window.
constexpr float WindowHeight = 10;
/// World units in a stroke's last frame: any more, and the point would glide on.
constexpr float LastStep = 0.04f;

constexpr Vec2 ReactionSeconds(0.1f, 0.25f);
/// Seconds of game time between two strokes' beginnings: any less, and they would be a double tap.
constexpr float StrokeInterval = 0.36f;
constexpr float AimError = 0.15f; ///< As a part of the stroke, either way.

/// Below this the game is waiting for an answer to the doctor.
constexpr float HintTimeScale = 0.01f;
constexpr float ReadingSeconds = 1;

constexpr float OverturnedTilt = 80; ///< Degrees.
constexpr float StallSpeed = 1;      ///< Units a second.
constexpr float PatienceSeconds = 0.5f;
constexpr float FlickRise = 2.5f;
constexpr float FlickSpeed = 16;
constexpr float LandingSeconds = 0.8f;

} // namespace

Bot::Bot(Session& session) : _session(session), _eyes(session), _random(session.PlayerSeed()) {}

void Bot::Play(float seconds) {
    _framesLeft = FramesIn(seconds);
    while (IsPlaying())
        Act();
}

void Bot::Act() {
    std::vector<Mark> noticed = _eyes.Look().Marks;
    Wait(std::max(_random.Range(ReactionSeconds.x, ReactionSeconds.y), StrokeInterval - _secondsSinceTouch));
    if (!IsPlaying())
        return;
    Sight sight = _eyes.Look();
    sight.Marks = std::move(noticed);

    if (_hintSeconds > ReadingSeconds) {
        AnswerTheDoctor();
    } else if (_stuckSeconds > PatienceSeconds) {
        Flick(sight);
    } else if (std::optional<Stroke> stroke = PlanStroke(sight)) {
        stroke->Rise *= 1 + _random.Range(-AimError, AimError);
        Drag(sight, *stroke);
    }
}

// Every hint ends at a touch of the road but the flasher's, which takes a double tap.
void Bot::AnswerTheDoctor() {
    _session.Tap(Middle);
    if (_session.Get<game::TutorialData>().CurrentStepType == game::TutorialStepType::FlasherActivation)
        _session.Tap(Middle);
    _hintSeconds = 0;
}

// The road goes down first where it has no room to go up.
void Bot::Flick(const Sight& sight) {
    const int point = NearestPoint(sight);
    if (sight.RoadPoints[point].y > 0)
        return Drag(sight, {point, -FlickRise, FlickSpeed / 2});
    Drag(sight, {point, FlickRise, FlickSpeed});
    Wait(LandingSeconds);
    _stuckSeconds = 0;
}

void Bot::Drag(const Sight& sight, const Stroke& stroke) {
    if (_secondsSinceTouch < StrokeInterval - engine::Clock::FixedDeltaTime)
        return;
    _secondsSinceTouch = 0;

    const bool isInverted =
        _session.Get<game::PlayerStatusesListData>().IsActiveStatus(game::PlayerStatusId::SyringeInverse);
    const float direction = ((stroke.Rise > 0) != isInverted ? -1 : 1) / WindowHeight;

    const engine::Camera& camera = _session.Get<game::MainCameraView>().Camera();
    const Vec2 point = _session.ToPlace(camera.WorldToScreen(sight.RoadPoints[stroke.Point]));
    Vec2 place = glm::clamp(point, FirstPlace, LastPlace);
    _session.Down(Finger, place);
    CountFrame();
    for (float left = std::abs(stroke.Rise); left > 0 && IsPlaying();) {
        const float step =
            left > LastStep ? std::min(stroke.Speed * engine::Clock::FixedDeltaTime, left - LastStep / 2) : left;
        left -= step;
        place.y = engine::Clamp01(place.y + step * direction);
        _session.Move(Finger, place);
        CountFrame();
    }
    _session.Up(Finger);
    CountFrame();
}

void Bot::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0 && IsPlaying(); --frames) {
        _session.RunFrame();
        CountFrame();
    }
}

void Bot::CountFrame() {
    const engine::Clock& clock = _session.Engine().Clock();
    --_framesLeft;
    _eyes.Watch();
    _secondsSinceTouch += clock.DeltaTime();
    _stuckSeconds = IsStuck() ? _stuckSeconds + clock.DeltaTime() : 0;
    _hintSeconds = clock.TimeScale() < HintTimeScale ? _hintSeconds + engine::Clock::FixedDeltaTime : 0;
}

bool Bot::IsStuck() {
    const game::VehicleView* vehicle = _session.Get<game::PlayerViewData>().Vehicle;
    if (!vehicle || !vehicle->BodyRB().IsSimulated())
        return false;
    const bool isOverturned = std::abs(engine::DeltaAngle(0, vehicle->BodyRB().Rotation())) > OverturnedTilt;
    return vehicle->BodyRB().Velocity().x < StallSpeed || (isOverturned && vehicle->IsPlayerCollideRoad());
}

bool Bot::IsPlaying() {
    return _framesLeft > 0 && _session.Get<game::CoreStateData>().StateType == game::CoreStateType::Play;
}

} // namespace playtest
