#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Holds what a disease shows before its first hit, and what it shows after it.
class DiseaseGenericHelperView final : public engine::Component {
public:
    void Load(engine::Fields& fields) override;

    void ShowIdle();
    /// The idle particles that are in the air live out their time.
    void ShowImpact();

    engine::Transform* ImpactParticlesTransform = nullptr;
    engine::Transform* IdleParticlesTransform = nullptr;
};

} // namespace game
