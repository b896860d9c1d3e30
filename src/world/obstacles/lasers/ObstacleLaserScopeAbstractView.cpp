/*
 * Builds a laser of random length and angle from a masked beam, a collider and two end pieces, and
 * takes it apart when hit. The beam's sprite keeps widening behind a mask of fixed size, so the
 * mask alone sets the visible length. Both kinds of impact collapse the beam: one explodes the end
 * pieces, the other deactivates those whose own impact is not done yet. Enabling restores the
 * scale and size, so a collapsed laser can be used again.
 */
#include "world/obstacles/lasers/ObstacleLaserScopeAbstractView.h"

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/container/Container.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "world/obstacles/lasers/ObstacleLaserScopeBaseView.h"

namespace game {
namespace {

/// From an end of the beam to the middle of its end piece.
constexpr float EndPieceOffset = 0.5f;
/// Units a second by which the beam's sprite grows behind its mask, which makes it flow.
constexpr float BeamFlowSpeed = 8;
constexpr float CollapseDuration = 1;
constexpr int FullTurn = 360;

} // namespace

// A Flasher contact is accepted without effect; a part other than that or Body is logged as an
// error.
void ObstacleLaserScopeAbstractView::Impact(PlayerPartType playerPartType) {
    if (playerPartType == PlayerPartType::Body) {
        CollapseBeam();
        for (ObstacleLaserScopeBaseView* piece : _endPieces)
            piece->Explode();
    } else if (playerPartType != PlayerPartType::Flasher) {
        GetEngine().Log().Error("ObstacleLaserView->Impact. Error: no handler for playerPartType: {}", playerPartType);
    }
}

void ObstacleLaserScopeAbstractView::ImpactBase() {
    CollapseBeam();
    for (ObstacleLaserScopeBaseView* piece : _endPieces) {
        // A piece that has had its own impact is left to its own reaction.
        if (!piece->IsImpactDoneFlag())
            piece->Deactivate();
    }
}

void ObstacleLaserScopeAbstractView::SetupImpactFlagDone() {
    ObstacleView::SetupImpactFlagDone();
    _isBodyImpactDone = true;
}

void ObstacleLaserScopeAbstractView::Load(engine::Fields& fields) {
    ObstacleView::Load(fields);
    fields.Require("MiddleLaserMaskRenderer", _middleLaserMaskRenderer);
    fields.Require("MiddleLaserRenderer", _middleLaserRenderer);
    fields.Require("MiddleLaserCollider", _middleLaserCollider);
    _endPieces = Object().GetComponentsInChildren<ObstacleLaserScopeBaseView>();
}

void ObstacleLaserScopeAbstractView::Construct(engine::Container& container) {
    ObstacleView::Construct(container);
    // Each laser has a sorting order of its own, so that its mask cuts no other beam.
    auto& lasers = container.ListOf<ObstacleLaserScopeAbstractView>();
    lasers.push_back(this);
    // Counted after adding itself: the first laser gets beam -1 and mask -1 to 0, the second beam
    // -2 and mask -2 to -1.
    const int order = -static_cast<int>(lasers.size());
    _middleLaserRenderer->SetSortingOrder(order);
    _middleLaserMaskRenderer->SetBackSortingOrder(order);
    _middleLaserMaskRenderer->SetFrontSortingOrder(order + 1);
}

void ObstacleLaserScopeAbstractView::OnEnable() {
    ObstacleView::OnEnable();
    _isBodyImpactDone = false;
    _middleLaserRenderer->Transform().SetLocalScale(1);
    engine::Random& random = GetEngine().Random();
    SetBeamLength(random.Range(_shape.MinLength, _shape.MaxLength));
    Transform().SetLocalAngle(static_cast<float>(random.Range(0, FullTurn)));
}

void ObstacleLaserScopeAbstractView::Update() {
    ObstacleView::Update();
    // At 0.02 s a frame this adds 0.16 units. The width grows until OnEnable sets it again.
    const engine::Vec2 growth(BeamFlowSpeed * GetEngine().Clock().DeltaTime(), 0);
    _middleLaserRenderer->SetSize(_middleLaserRenderer->Size() + growth);
}

void ObstacleLaserScopeAbstractView::SetBeamLength(float length) {
    engine::Transform& mask = _middleLaserMaskRenderer->Transform();
    mask.SetLocalScale({MaskScale(length), mask.LocalScale().y, mask.LocalScale().z});
    _middleLaserRenderer->SetSize({length, _middleLaserRenderer->Size().y});
    _middleLaserCollider->SetSize({length, _middleLaserCollider->Size().y});
    // A length of 3 puts the end pieces at -2 and 2. Index 0 is the one on the negative side, and
    // both must exist.
    const engine::Vec3 end(length / 2 + EndPieceOffset, 0, 0);
    RenderersArray().at(0)->SetLocalPosition(-end);
    RenderersArray().at(1)->SetLocalPosition(end);
}

// The steps are coarse: the end pieces cover what the mask leaves over.
float ObstacleLaserScopeAbstractView::MaskScale(float length) const {
    // Limits are inclusive and must ascend, as the first match wins: 3 gives 1.4, 3.5 gives 1.5,
    // and 5 falls through to 1.8.
    const std::pair<float, float> scalesUpToLength[] = {{1, 0.4f}, {2.5f, _shape.ShortMaskScale}, {3, 1.4f}, {4, 1.5f}};
    constexpr float longestScale = 1.8f;
    for (const auto& [limit, scale] : scalesUpToLength) {
        if (length <= limit)
            return scale;
    }
    return longestScale;
}

void ObstacleLaserScopeAbstractView::CollapseBeam() {
    // Marks only the beam as hit; SetupImpactFlagDone marks the obstacle as well.
    _isBodyImpactDone = true;
    Tweens().Scale(_middleLaserRenderer->Transform(), engine::Axis::Y, 0, CollapseDuration).SetId(this);
}

} // namespace game
