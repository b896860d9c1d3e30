#pragma once

#include <vector>

#include "world/items/ItemView.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game {

/// Medicine or a box of it. The healing is done elsewhere, at the contact; the view bursts, sends its crosses to the
/// health display and makes that jump.
class HealingItemView : public ItemView {
public:
    void Construct(engine::Container& container) override;
    /// Every part gets the pose that it has in the template back, and is opaque again.
    void OnEnable() override;
    void Impact(engine::Vec2 collisionPoint) final;

protected:
    /// The idle animation, which is then looped back and forth.
    virtual engine::Tween MakeIdle() = 0;
    /// Adds the burst to the pickup's sequence, at whose end the view despawns.
    virtual void AddBurst(engine::Tween& sequence, engine::Vec2 collisionPoint) = 0;

    void SendCross(engine::Tween& sequence, engine::SpriteRenderer& cross, float delay);
    engine::Tween FadeOut(engine::SpriteRenderer& part);
    engine::Tween Burst(engine::Transform& part, float strength, float duration);

private:
    struct RestPose {
        engine::SceneObject* Part;
        engine::SceneObject* Parent;
        engine::Vec3 Position;
    };

    std::vector<RestPose> _restPoses;
    engine::Tween _idleSequence;
};

} // namespace game
