/*
 * Works out how a collider's own points map to the axes of what carries it. The carrier's rotation
 * is taken out, while scale and any tilt between the two stay in. The result then maps points one
 * by one, or is compared with an earlier one to see whether shapes must be rebuilt.
 */
#include "engine/physics/shapes/Placement.h"

#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float Tolerance = 1e-3f;

Vec2 ToWorldAxes(const Transform& transform, Vec3 vector) {
    // A w of 0 leaves the matrix's translation out.
    return transform.Matrix() * glm::vec4(vector, 0);
}

} // namespace

// World positions are left out of it: far from the origin they are too coarse, and the shapes would seem to change.
Placement Placement::Of(const Transform& transform, Vec2 offset, const Transform& carrier) {
    Vec2 origin = ToWorldAxes(transform, Vec3(offset, 0));
    // Each local position lies in its parent's axes. When the transform is the carrier, no step is
    // taken and the offset alone remains.
    for (const Transform* link = &transform; link != &carrier && link->Parent(); link = link->Parent())
        origin += ToWorldAxes(*link->Parent(), link->LocalPosition());

    const Vec2 right = Rotated({1, 0}, carrier.Angle());
    const auto toCarrier = [right](Vec2 vector) {
        // Undoes the carrier's rotation: at 90 degrees, right is (0, 1) and the world vector (0,
        // 2) becomes (2, 0).
        return Vec2(glm::dot(vector, right), glm::dot(vector, Vec2(-right.y, right.x)));
    };
    const Vec3 scale = glm::abs(transform.WorldScale());
    return {.Origin = toCarrier(origin),
            .AxisX = toCarrier(transform.Matrix()[0]),
            .AxisY = toCarrier(transform.Matrix()[1]),
            .RadiusScale = std::max(scale.x, scale.y)};
}

std::vector<Vec2> Placement::Apply(std::span<const Vec2> points) const {
    std::vector<Vec2> placed;
    placed.reserve(points.size());
    for (const Vec2 point : points)
        placed.push_back(Origin + AxisX * point.x + AxisY * point.y);
    return placed;
}

bool Placement::IsCloseTo(const Placement& other) const {
    const auto isClose = [](Vec2 first, Vec2 second) { return glm::distance(first, second) < Tolerance; };
    return isClose(Origin, other.Origin) && isClose(AxisX, other.AxisX) && isClose(AxisY, other.AxisY) &&
           std::abs(RadiusScale - other.RadiusScale) < Tolerance;
}

} // namespace engine
