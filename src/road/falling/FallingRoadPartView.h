#pragma once

#include <vector>

#include "engine/container/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "road/falling/FallingRoadType.h"
#include "road/line/RoadPartView.h"

namespace engine {
class RigidBody;
class Tweens;
} // namespace engine

namespace game {

/// A piece of falling road. It follows the road and fills while something touches it; once full, it drops.
///
/// Data: FillRoadLineRenderer, SlabLength.
class FallingRoadPartView : public RoadPartView {
public:
    /// Only makes the pieces, which enter themselves in the container's list; none is ever taken or returned.
    class Pool : public engine::ObjectPool<FallingRoadPartView> {
    public:
        using ObjectPool::ObjectPool;
    };

    FallingRoadType RoadType = FallingRoadType::Normal;
    /// Drawn over the road line from its start.
    engine::LineRenderer* FillRoadLineRenderer = nullptr;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;

    /// A piece that is switched on follows the road again.
    void SetActive(bool isActive);
    /// Takes the shape of the line, unless the piece is off or has dropped.
    void UpdatePart(RoadLine line);
    /// Makes the piece empty and unfilled, and puts it back in its place.
    void Reset();

    void OnRendererCollisionEnter(ViewCollisionDetect&, const engine::Collision&, View&) override;
    void OnRendererCollisionExit(ViewCollisionDetect&, const engine::Collision&, View&) override;

protected:
    virtual FallingOutlineStyle OutlineStyle() const;

private:
    bool HasDepthColliders() const override { return _isCanUpdateWithRoad; }
    void UpdateRenderers();
    /// Stretches the line's picture so that a whole number of slabs covers the piece.
    void FitSlabs();
    void SetupCollider(float thicknessValue);
    void Fall();

    engine::Injected<engine::Tweens> _tweens;
    engine::RigidBody* _roadRB = nullptr;
    float _slabLength = 1;
    float _slabsCount = 0; ///< Fixed by the piece's first shape, so that slabs never pop in under a finger.
    std::vector<engine::Vec3> _partPointsArray;
    float _filledValue = 0; ///< From 0 to 1.
    engine::Tween _activateDelayTween;
    bool _isCanUpdateWithRoad = true;
};

} // namespace game
