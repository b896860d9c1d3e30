#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Light;
class Random;
} // namespace engine

namespace game {

/// A piece of a broken flasher. It flies off, blinks for some seconds and then destroys itself.
class FlasherPiece final : public engine::Component {
public:
    struct Blast {
        engine::Vec2 Point;    ///< In the world.
        engine::Vec2 Velocity; ///< The vehicle's.
        float Force;
    };

    /// Becomes this part of the flasher's sprite, given in its local units, and is thrown by the blast.
    void Launch(std::vector<engine::Vec2> outline, const Blast& blast);

    void Load(engine::Fields& fields) override;

private:
    engine::Vec2 DrawImpulse(engine::Vec2 direction, const Blast& blast);
    void StartBlinking();
    engine::Random& Random();

    engine::Light* _light = nullptr;
    /// It starts at this multiple of the vehicle's velocity, so that it is not off the screen at once.
    float _keptVelocity = 0;
};

} // namespace game
