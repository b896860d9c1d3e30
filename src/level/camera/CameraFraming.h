#pragma once

#include "engine/base/Math.h"

namespace game {

class Contexts;
class PlayerEntity;
struct GameControllerSettings;
struct RoadPointsListData;

/// Where the main camera may stand, in world units, given the screen, the road and the vehicle.
class CameraFraming final {
public:
    CameraFraming(Contexts& contexts, const GameControllerSettings& settings, const RoadPointsListData& roadPoints,
                  const PlayerEntity& player);

    /// The visible world while the camera is not zoomed out.
    engine::Vec2 ScreenSize() const { return _screenSize; }
    /// How far the camera runs ahead of the vehicle.
    float CameraToPlayerPositionOffset() const { return _cameraToPlayerPositionOffset; }
    /// Its greatest height, and the most that it adds to its size.
    float MaxOffsetY() const { return _maxOffsetY; }
    /// Any further left, it would see the road's first point.
    float LeftLimitX() const;
    /// Where a revive puts it.
    float ReanimationX() const;

private:
    const RoadPointsListData& _roadPoints;
    const PlayerEntity& _player;
    engine::Vec2 _screenSize;
    float _cameraToPlayerPositionOffset;
    float _firstWorldPointLimitViewOffset;
    float _maxOffsetY;
};

} // namespace game
