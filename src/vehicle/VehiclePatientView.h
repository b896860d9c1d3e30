#pragma once

#include "engine/container/Injected.h"
#include "vehicle/BodyGroup.h"
#include "world/View.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ImpactReporter;

/// The patient who rides in the open: a rag-doll whose contacts count as the vehicle's.
class VehiclePatientView final : public View {
public:
    /// The patient appears with a puff, growing to full size.
    void SetActive(bool isActive);

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    /// Damps the bones that spin fast.
    void FixedUpdate() override;

    void OnRendererCollisionEnter(ViewCollisionDetect&, const engine::Collision& collision, View& other) override;
    void OnRendererTriggerEnter(ViewTriggerDetect&, engine::Collider& otherCollider, View& other) override;

private:
    engine::ParticleSystem* _fxPatientActivate = nullptr; ///< May be absent.
    BodyGroup _bones;
    engine::Tween _growTween;
    engine::Injected<ImpactReporter> _impactReporter;
};

} // namespace game
