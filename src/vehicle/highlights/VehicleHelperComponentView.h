#pragma once

#include <span>

#include "vehicle/highlights/VehicleHelperComponentType.h"
#include "world/View.h"

namespace engine {
class SpriteEffect;
}

namespace game {

/// A flash over the vehicle. Switching its object on plays the sprite effect there once, and then it switches itself
/// off.
class VehicleHelperComponentView : public View {
public:
    virtual VehicleHelperComponentType ComponentType() const = 0;

    void Load(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The effect's strength goes evenly to `Alpha`; the same value twice is a hold.
    struct Step {
        float Alpha;
        float Seconds;
    };

    virtual std::span<const Step> Flash() const = 0;

private:
    engine::SpriteEffect* _effect = nullptr;
    engine::Tween _sequence;
};

} // namespace game
