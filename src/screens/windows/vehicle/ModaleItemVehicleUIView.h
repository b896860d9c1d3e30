#pragma once

#include <vector>

#include "engine/tween/Ease.h"
#include "world/View.h"

namespace engine {
class RectTransform;
}

namespace game {

/// An ornament: over and over, a vehicle drives in from the left, waits, and drives off to the right.
class ModaleItemVehicleUIView final : public View {
public:
    void Load(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Leg {
        float FromX;
        float ToX;
        float WheelDegrees;
        engine::Ease Ease;
    };

    engine::Tween Drive(const Leg& leg);
    void Place(const Leg& leg, float progress);

    engine::RectTransform* _panelVehicle = nullptr;
    std::vector<engine::Transform*> _wheels;
    engine::Tween _sequence;
};

} // namespace game
