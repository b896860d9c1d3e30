#pragma once

#include <vector>

#include "engine/container/Injected.h"
#include "road/line/RoadOutline.h"
#include "world/View.h"

namespace engine {
class LineRenderer;
class OutlineCollider;
} // namespace engine

namespace game {

class MainCameraView;
class PlayerEntity;
struct RoadControllerSettings;

/// A piece of road, solid or falling: a line to see and colliders to drive on, both in the piece's own space.
/// The line changes at once, the colliders after the frame.
///
/// Data: RoadLineRenderer, RoadCollider, DepthRoadColliders.
class RoadPartView : public View {
public:
    engine::LineRenderer* RoadLineRenderer = nullptr;
    engine::OutlineCollider* RoadCollider = nullptr;
    /// Lowered copies of the outline around the vehicle, which catch whatever has got through the surface.
    std::vector<engine::OutlineCollider*> DepthRoadColliders;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void LateUpdate() override;

protected:
    const RoadControllerSettings& RoadSettings() const { return *_roadSettings; }
    void SetRoadWidth(engine::LineRenderer& line) const;

    /// The outline being prepared.
    RoadOutline& ColliderPointsList() { return _colliderPointsList; }
    /// Cuts the outline to that many screen widths around the camera, and has the colliders take it after the frame.
    /// When nothing is left of it they are emptied.
    void SubmitOutline(float screenWidths);
    /// Empties the colliders and drops an outline that is waiting.
    void ResetCollider();
    virtual bool HasDepthColliders() const { return true; }

private:
    void ClampOutline(float centreX, float maxDistance);
    void UpdateDepthColliders();

    engine::Injected<const RoadControllerSettings> _roadSettings;
    engine::Injected<MainCameraView> _mainCameraView;
    engine::Injected<PlayerEntity> _playerEntity;
    float _screenWidth = 0;
    RoadOutline _colliderPointsList;
    bool _isUpdateColliderPoints = false;
};

} // namespace game
