/*
 * Converts the screen size and the settings' factors into world distances once, at construction,
 * so the screen size must be known by then. The limits are worked out on each call, because they
 * follow the road's current first point.
 */
#include "level/camera/CameraFraming.h"

#include "entities/Contexts.h"
#include "level/GameControllerSettings.h"
#include "road/points/RoadPointsListData.h"

namespace game {

// The offsets are computed from _screenSize, so it must stay declared before them. A screen of 20
// by 10 with the default factors gives 6.8, 16 and 2.
CameraFraming::CameraFraming(Contexts& contexts, const GameControllerSettings& settings,
                             const RoadPointsListData& roadPoints, const PlayerEntity& player)
    : _roadPoints(roadPoints),
      _player(player),
      _screenSize(contexts.Game().Size().Value),
      _cameraToPlayerPositionOffset(_screenSize.x / 2 * settings.CameraToPlayerHalfScreenOffsetFactor),
      _firstWorldPointLimitViewOffset(_screenSize.x * settings.FirstWorldPointLimitViewOffsetScreenFactor),
      _maxOffsetY(_screenSize.y * settings.MaxUpCameraOffsetScreenFactor) {}

float CameraFraming::LeftLimitX() const {
    const auto& points = _roadPoints.RoadPointsDatasList;
    return points.empty() ? 0 : points.front().WorldPosition.x + _firstWorldPointLimitViewOffset;
}

float CameraFraming::ReanimationX() const {
    // Until the vehicle has a size, its width counts as 0.
    const float vehicleWidth = _player.HasSize() ? _player.Size().Value.x : 0;
    return LeftLimitX() + vehicleWidth + _cameraToPlayerPositionOffset;
}

} // namespace game
