#pragma once

#include "world/obstacles/ObstacleView.h"

namespace engine {
class BoxCollider;
class SpriteMask;
class SpriteRenderer;
} // namespace engine

namespace game {

class ObstacleLaserScopeBaseView;

/// A beam of random length and angle between two end pieces, which are its first two drawn parts. Only the vehicle's
/// body sets it off.
class ObstacleLaserScopeAbstractView : public ObstacleView {
public:
    using ObstacleView::Impact;

    /// The body has hit the beam or an end piece, or the level is complete.
    bool IsBodyImpactDone() const { return _isBodyImpactDone; }
    /// The beam was touched.
    void Impact(PlayerPartType playerPartType) override;
    /// The body has hit an end piece.
    void ImpactBase();
    void SetupImpactFlagDone() override;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void Update() override;

protected:
    /// What tells the beams of the two kinds apart.
    struct BeamShape {
        float MinLength;
        float MaxLength;
        float ShortMaskScale;
    };

    explicit ObstacleLaserScopeAbstractView(BeamShape shape) : _shape(shape) {}

private:
    void SetBeamLength(float length);
    float MaskScale(float length) const;
    void CollapseBeam();

    BeamShape _shape;
    engine::SpriteMask* _middleLaserMaskRenderer = nullptr;
    engine::SpriteRenderer* _middleLaserRenderer = nullptr;
    engine::BoxCollider* _middleLaserCollider = nullptr;
    std::vector<ObstacleLaserScopeBaseView*> _endPieces;
    bool _isBodyImpactDone = false;
};

} // namespace game
