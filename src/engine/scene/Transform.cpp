/*
 * Stores the local pose and works out the world matrix only when it is asked for. A changed value
 * marks the transform and its descendants dirty; the next `Matrix` call brings the parents up to
 * date first and keeps the result. `Angle` and `WorldScale` do not use the matrix but combine the
 * local values up the chain.
 */
#include "engine/scene/Transform.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Mat4 Compose(Vec3 position, Vec3 eulers, Vec3 scale) {
    const Vec2 right = eulers.z == 0 ? Vec2(1, 0) : Rotated({1, 0}, eulers.z);
    Mat4 matrix(1);
    matrix[0] = glm::vec4(right * scale.x, 0, 0);
    // The y axis is the x axis turned by a quarter: at 90 degrees, right is (0, 1) and this is
    // (-1, 0).
    matrix[1] = glm::vec4(Vec2(-right.y, right.x) * scale.y, 0, 0);
    matrix[2].z = scale.z;
    // Skipped for objects that turn only about z, which saves building and multiplying two
    // rotations.
    if (eulers.x != 0 || eulers.y != 0) {
        const Mat4 yaw = glm::rotate(Mat4(1), eulers.y * DegreesToRadians, {0, 1, 0});
        matrix = glm::rotate(yaw, eulers.x * DegreesToRadians, {1, 0, 0}) * matrix;
    }
    // Set last, since the rotations above would turn the position too.
    matrix[3] = glm::vec4(position, 1);
    return matrix;
}

} // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = _object.Parent();
    return parent ? &parent->Transform() : nullptr;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

float Transform::Angle() const {
    const Transform* parent = Parent();
    return _eulers.z + (parent ? parent->Angle() : 0);
}

void Transform::SetAngle(float angle) {
    const Transform* parent = Parent();
    // A world angle of 90 under a parent at 30 becomes a local 60.
    SetLocalAngle(angle - (parent ? parent->Angle() : 0));
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * _scale : _scale;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    glm::mat3 basis(Matrix());
    // A z scale of 0 leaves this column empty and the basis without an inverse, although x and y
    // can still be worked out.
    if (basis[2] == Vec3(0))
        basis[2].z = 1; // Flat things are often given no depth.
    // A uniform scale of 1e-6 has the determinant 1e-18 and is still inverted; 1e-7 has 1e-21 and
    // gives zero.
    return std::abs(glm::determinant(basis)) < 1e-20f ? Vec3(0) : glm::inverse(basis) * (world - Position());
}

void Transform::Set(Vec3& field, Vec3 value) {
    // An equal value keeps the cached matrix and the revision.
    if (field == value)
        return;
    field = value;
    Invalidate();
}

void Transform::Invalidate() {
    // The descendants of a dirty transform are dirty already, so repeated changes cost nothing
    // further.
    if (_isDirty)
        return;
    _isDirty = true;
    for (SceneObject* child : _object.Children())
        child->Transform().Invalidate();
}

void Transform::Refresh() const {
    const Transform* parent = Parent();
    const Mat4 local = Compose(_position, _eulers, _scale);
    // Asking for the parent's matrix cleans the parent first, so a clean transform never has a
    // dirty ancestor.
    _matrix = parent ? parent->Matrix() * local : local;
    _isDirty = false;
    ++_revision;
}

} // namespace engine
