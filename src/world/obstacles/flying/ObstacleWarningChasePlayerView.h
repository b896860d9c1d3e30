#pragma once

#include "world/obstacles/ObstacleView.h"

namespace game {

class UICameraView;
struct PlayerPositionData;

/// An obstacle that flies in from the right. It rides along half a screen beyond the right edge, while a sign at that
/// edge, drawn by the UI camera, follows the vehicle's height; then it is launched from where the sign has stopped.
class ObstacleWarningChasePlayerView : public ObstacleView {
public:
    /// Seconds of game time since its warning began.
    float WarningAge() const;
    /// The height in the world that the sign points at.
    float LaunchHeight() const;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void LateUpdate() override;

protected:
    /// Seconds from the spawn until the sign has left again.
    static constexpr float WarningDuration = 6.2f;

    /// Readies it for a new life, and adds its flight to `flight`: a sequence that holds the warning so far.
    virtual void PrepareFlight(const engine::Tween& flight) = 0;
    void StopFlight();
    /// Puts a part at the sign's height, or that far above it.
    void PlaceAtLaunchPoint(engine::Transform& part, float raise = 0) const;
    /// Moves a part across the screen and far beyond its left edge.
    engine::Tween FlyAcross(engine::Transform& part, float duration) const;

private:
    static void ResetPart(engine::Transform& part);
    engine::Tween MakeChaseSequence();
    void FollowVehicle() const;
    void OnGameOverPrepare();

    engine::Injected<UICameraView> _uiCamera;
    engine::Injected<PlayerPositionData> _playerPosition;
    engine::Transform* _warningContainer = nullptr;
    engine::Transform* _warningBackground = nullptr;
    engine::Transform* _arrowContainer = nullptr;
    engine::Tween _flightSequence;
    float _warningTimestamp = 0;
};

} // namespace game
