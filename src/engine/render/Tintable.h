#pragma once

#include "engine/base/Math.h"

namespace engine {

/// A component whose colour an `Animator` can drive.
class Tintable {
public:
    virtual engine::Color Color() const = 0;
    virtual void SetColor(engine::Color color) = 0;

protected:
    ~Tintable() = default;
};

} // namespace engine
