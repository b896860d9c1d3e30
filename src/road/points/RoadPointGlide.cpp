/*
 * Lets a flung point run on by moving it a share of the remaining distance at each tween update,
 * so it slows down smoothly. The tween serves only as a timer; its value is ignored. Stop resets
 * both the tween and the index, where 0 means that nothing glides.
 */
#include "road/points/RoadPointGlide.h"

#include "engine/base/ClampMagnitude.h"
#include "engine/base/Clock.h"
#include "engine/tween/Tweens.h"
#include "road/points/RoadPointsListData.h"

namespace game {

namespace {

constexpr float ShortestFling = 5;  ///< screen units
constexpr float LongestFling = 120; ///< screen units
constexpr float GlideSeconds = 0.4f;

} // namespace

void RoadPointGlide::SmoothStopPoint(int pointIndex, engine::Vec2 deltaMove) {
    if (glm::length(deltaMove) < ShortestFling)
        return;
    Stop();
    if (pointIndex == 0)
        return;
    _smoothRoadPointMoveIndex = pointIndex;
    _deltaMove = engine::ClampMagnitude(deltaMove, LongestFling);
    _smoothRoadPointMoveTween = _tweens.FromTo(0.0f, 1, GlideSeconds, [this](float) { Advance(); });
}

bool RoadPointGlide::TryStopPointSmoothMove(int pointIndex) {
    // Point 0 cannot glide itself; asking for it stops whichever point does.
    if (pointIndex != 0 && pointIndex != _smoothRoadPointMoveIndex)
        return false;
    Stop();
    return true;
}

void RoadPointGlide::Stop() {
    _smoothRoadPointMoveTween.Kill();
    _smoothRoadPointMoveIndex = 0;
}

void RoadPointGlide::OnSwitchRoadForward() {
    _smoothRoadPointMoveIndex -= RoadPointsListData::ROAD_PART_POINTS_COUNT;
    if (_smoothRoadPointMoveIndex <= 0)
        Stop();
}

// Frames go on in slow motion and in a pause, so each counts by the game time that it covers.
void RoadPointGlide::Advance() {
    const float frames = _clock.DeltaTime() / engine::Clock::FixedDeltaTime;
    // The clamp keeps a long frame from overshooting: with 100 left, a rate of 0.02 and 2 frames,
    // 4 is moved and 96 remains.
    const engine::Vec2 offset = _deltaMove * engine::Clamp01(_rate * frames);
    _deltaMove -= offset;
    _movePoint(_smoothRoadPointMoveIndex, offset);
}

} // namespace game
