#include "engine/render/gl/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t PlanesPerClip = 4;
constexpr float SmallestPlainShare = 0.02f; ///< of the picture
constexpr std::size_t MaxBatches = 20;

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
    const auto channel = [&](std::uint8_t Pixel::*member) {
        return static_cast<std::uint8_t>(glm::mix<float>(from.Color.*member, to.Color.*member, t) + 0.5f);
    };
    return {glm::mix(from.Position, to.Position, t),
            glm::mix(from.Uv, to.Uv, t),
            {channel(&Pixel::R), channel(&Pixel::G), channel(&Pixel::B), channel(&Pixel::A)}};
}

} // namespace

Pixel PremultipliedPixel(Color color, bool additive) {
    const float alpha = std::clamp(color.A, 0.0f, 1.0f);
    const auto channel = [alpha](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    return {channel(color.R), channel(color.G), channel(color.B), channel(additive ? 0.0f : 1.0f)};
}

void ClipPolygon(std::vector<DrawVertex>& polygon, const HalfPlane& plane, Vec2 DrawVertex::*member) {
    const auto depth = [&](const DrawVertex& vertex) { return glm::dot(vertex.*member, plane.Normal) - plane.Offset; };
    if (std::ranges::all_of(polygon, [&](const DrawVertex& vertex) { return depth(vertex) >= 0; }))
        return;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const DrawVertex from = polygon[i];
        const DrawVertex to = polygon[(i + 1) % count];
        const bool isKept = depth(from) >= 0;
        if (isKept)
            polygon.push_back(from);
        if (isKept != (depth(to) >= 0))
            polygon.push_back(Between(from, to, depth(from) / (depth(from) - depth(to))));
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

void DrawList::Reset(Vec2 size) {
    _size = size;
    Clear({0, 0, 0, 1});
}

void DrawList::Clear(Color color) {
    _clearColor = color;
    _vertices.clear();
    _batches.clear();
}

void DrawList::PushClip(Vec2 corner, Vec2 sideA, Vec2 sideB) {
    for (const auto& [along, across] : {std::pair(sideA, sideB), std::pair(sideB, sideA)}) {
        Vec2 normal(-along.y, along.x);
        if (glm::dot(normal, across) < 0)
            normal = -normal;
        const bool hasArea = glm::dot(normal, across) > 0;
        _clipPlanes.push_back(hasArea ? HalfPlane{normal, glm::dot(normal, corner)} : HalfPlane{Vec2(0), 1});
        _clipPlanes.push_back({-normal, -glm::dot(normal, corner + across)});
    }
}

void DrawList::PopClip() {
    _clipPlanes.resize(_clipPlanes.size() - PlanesPerClip);
}

bool DrawList::IsVisible(std::span<const Vec2> corners) const {
    const auto reaches = [&](const HalfPlane& plane) {
        return std::ranges::any_of(corners, [&](Vec2 corner) { return glm::dot(corner, plane.Normal) > plane.Offset; });
    };
    const HalfPlane edges[] = {{{1, 0}, 0}, {{-1, 0}, -_size.x}, {{0, 1}, 0}, {{0, -1}, -_size.y}};
    return std::ranges::all_of(edges, reaches) && std::ranges::all_of(_clipPlanes, reaches);
}

FillMode DrawList::PlainModeFor(float area, bool opaque) const {
    if (area < _size.x * _size.y * SmallestPlainShare || _batches.size() >= MaxBatches)
        return FillMode::Textured;
    return opaque ? FillMode::PlainOpaque : FillMode::Plain;
}

void DrawList::AddPolygon(std::span<const DrawVertex> convex, FillMode mode) {
    if (_clipPlanes.empty())
        return AddFan(convex, mode);
    _clipped.assign(convex.begin(), convex.end());
    for (const HalfPlane& plane : _clipPlanes)
        ClipPolygon(_clipped, plane, &DrawVertex::Position);
    AddFan(_clipped, mode);
}

void DrawList::AddFan(std::span<const DrawVertex> convex, FillMode mode) {
    if (convex.size() < 3)
        return;
    if (_batches.empty() || _batches.back().Mode != mode)
        _batches.push_back({mode, static_cast<int>(_vertices.size()), 0});
    for (std::size_t i = 2; i < convex.size(); ++i) {
        _vertices.insert(_vertices.end(), {convex[0], convex[i - 1], convex[i]});
        _batches.back().Count += 3;
    }
}

} // namespace engine
