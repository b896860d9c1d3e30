#pragma once

#include "engine/container/ObjectPool.h"
#include "world/View.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
} // namespace engine

namespace game {

/// One pathogen on the header's progress bar.
class HeaderProgressDiseaseItemView final : public View {
public:
    class Pool;

    void SetIcon(const engine::Sprite* icon);
    /// Shrinks the picture, never grows it, so that it keeps "Gap" from its neighbours in a share of that width.
    void FitShare(float width);
    /// Does nothing when it is crossed out already.
    void ActivateCross();
    bool IsCrossActivated() const;

    void Load(engine::Fields& fields) override;

private:
    engine::Image* _pathogenIconRenderer = nullptr;
    engine::SceneObject* _crossObject = nullptr;
    engine::ParticleSystem* _particlesImpactEffect = nullptr;
    float _gap = 0;
};

class HeaderProgressDiseaseItemView::Pool final : public engine::ObjectPool<HeaderProgressDiseaseItemView> {
public:
    using ObjectPool::ObjectPool;

    /// An icon that is not crossed out, as the last child of `parent`.
    HeaderProgressDiseaseItemView& Spawn(engine::SceneObject& parent);
};

} // namespace game
