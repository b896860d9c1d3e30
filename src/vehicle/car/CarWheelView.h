#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Layers.h"
#include "world/View.h"

namespace game {

class CarView;
struct CarWheelData;

/// A driven wheel. It feels the ground for the drive, and its contacts count as its car's.
class CarWheelView final : public View, public engine::ContactListener {
public:
    void SetupWheelData(CarWheelData& wheelData) { _wheelData = &wheelData; }

    void Load(engine::Fields& fields) override;
    void LateUpdate() override;
    void OnCollisionStay(const engine::Collision& collision) override;

    void OnRendererCollisionEnter(ViewCollisionDetect& relay, const engine::Collision& collision, View& other) override;
    void OnRendererTriggerEnter(ViewTriggerDetect& relay, engine::Collider& otherCollider, View& other) override;
    void OnRendererTriggerExit(ViewTriggerDetect& relay, engine::Collider& otherCollider, View& other) override;

private:
    CarView* _carView = nullptr;
    CarWheelData* _wheelData = nullptr; ///< Null when its car does not list it.
    engine::LayerMask _roadLayer;
};

} // namespace game
