/*
 * Remembers the world angle and the offset from the parent in Awake, and restores each of them in
 * every physics step while its flag is set. Without a parent the offset counts from the world
 * origin.
 */
#include "world/scripts/ObjectFixerComponent.h"

#include "engine/scene/SceneObject.h"

namespace game {

void ObjectFixerComponent::Load(engine::Fields& fields) {
    fields.Read("IsFixRotation", IsFixRotation);
    fields.Read("IsFixPosition", IsFixPosition);
    fields.Read("UpdateInitRotationFlag", UpdateInitRotationFlag);
    fields.Read("UpdateInitPositionFlag", UpdateInitPositionFlag);
}

void ObjectFixerComponent::Awake() {
    _angle = Transform().Angle();
    // The offset is in world axes: with the parent at (2, 0) and the object at (5, 1) it is (3,
    // 1), and a parent moved to (4, 0) puts the object at (7, 1), whatever its angle.
    _offset = Transform().Position() - ParentPosition();
}

void ObjectFixerComponent::FixedUpdate() {
    if (IsFixRotation)
        Transform().SetAngle(_angle);
    if (IsFixPosition)
        Transform().SetPosition(ParentPosition() + _offset);
    if (std::exchange(UpdateInitRotationFlag, false))
        _angle = Transform().Angle();
    if (std::exchange(UpdateInitPositionFlag, false))
        _offset = Transform().Position() - ParentPosition();
}

engine::Vec3 ObjectFixerComponent::ParentPosition() const {
    const engine::Transform* parent = Transform().Parent();
    return parent ? parent->Position() : engine::Vec3(0);
}

} // namespace game
