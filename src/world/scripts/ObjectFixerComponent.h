#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

/// Keeps its object's angle in the world, or its offset from its parent, however the parent turns.
class ObjectFixerComponent final : public engine::Component {
public:
    bool IsFixRotation = false;
    bool IsFixPosition = false;
    /// Each of these two makes the next physics step remember the pose anew, and is then cleared.
    bool UpdateInitRotationFlag = false;
    bool UpdateInitPositionFlag = false;

    void Load(engine::Fields& fields) override;
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Vec3 ParentPosition() const;

    float _angle = 0;
    engine::Vec3 _offset{0};
};

} // namespace game
