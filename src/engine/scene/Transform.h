#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class SceneObject;

/// The pose of a scene object. Angles are degrees, counter-clockwise about z, and are never wrapped.
/// Euler angles turn about z first, then x, then y. Setters that take a `Vec2` leave z as it is.
class Transform final : public Tracked {
public:
    explicit Transform(SceneObject& object) : _object(object) {}

    SceneObject& Object() const { return _object; }
    /// Null at the top of the scene.
    Transform* Parent() const;

    Vec3 LocalPosition() const { return _position; }
    Vec3 LocalEulers() const { return _eulers; }
    float LocalAngle() const { return _eulers.z; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position) { Set(_position, position); }
    void SetLocalPosition(Vec2 position) { Set(_position, Vec3(position, _position.z)); }
    void SetLocalEulers(Vec3 eulers) { Set(_eulers, eulers); }
    void SetLocalAngle(float angle) { Set(_eulers, Vec3(_eulers.x, _eulers.y, angle)); }
    void SetLocalScale(Vec3 scale) { Set(_scale, scale); }
    void SetLocalScale(float scale) { Set(_scale, Vec3(scale)); }

    Vec3 Position() const { return Matrix()[3]; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    /// The turn about z in the world: the sum of its own and its ancestors'.
    float Angle() const;
    void SetAngle(float angle);
    /// The product of its own and its ancestors' scales.
    Vec3 WorldScale() const;

    /// From local to world space.
    const Mat4& Matrix() const {
        if (_isDirty)
            Refresh();
        return _matrix;
    }
    Vec3 TransformPoint(Vec3 local) const { return Matrix() * glm::vec4(local, 1); }
    Vec2 TransformPoint(Vec2 local) const { return TransformPoint(Vec3(local, 0)); }
    /// Gives zero while the object is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 InverseTransformPoint(Vec2 world) const { return InverseTransformPoint(Vec3(world, Position().z)); }

    /// Differs from any earlier answer once the pose in the world has changed.
    std::uint32_t Revision() const {
        Matrix();
        return _revision;
    }

private:
    friend class SceneObject;

    void Set(Vec3& field, Vec3 value);
    void Invalidate();
    void Refresh() const;

    SceneObject& _object;
    Vec3 _position{0};
    Vec3 _eulers{0};
    Vec3 _scale{1};
    mutable Mat4 _matrix{1};
    mutable std::uint32_t _revision = 0;
    mutable bool _isDirty = true; ///< When set, it is also set in every descendant.
};

} // namespace engine
