/*
 * Gathers a frame's triangles in pixels, clips them on the CPU and joins neighbours of the same
 * fill mode into batches. Reset starts a frame, polygons and covers follow in drawing order, and
 * DropCovered walks back from the last triangle to find what is painted over, then rebuilds the
 * list in its old order. `_clipped` is scratch space shared by several methods and holds nothing
 * between calls. Clip planes outlive both Reset and Clear.
 */
#include "engine/render/gl/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/OpaqueCover.h"

namespace engine {
namespace {

constexpr std::size_t PlanesPerClip = 4;
constexpr float SmallestPlainShare = 0.02f; ///< of the picture
constexpr std::size_t MaxBatches = 20;
/// Pixels left between a cut and the ends of what covers it, so that no rounding in the rasteriser shows.
constexpr float CoverMargin = 1;
/// Pixels of height; a smaller cut would cost more in triangles than it saves.
constexpr float SmallestCut = 4;

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
    const auto channel = [&](std::uint8_t Pixel::*member) {
        // The cast cuts off the fraction, so adding 0.5 rounds to the nearest: halfway between 10
        // and 13 gives 12.
        return static_cast<std::uint8_t>(glm::mix<float>(from.Color.*member, to.Color.*member, t) + 0.5f);
    };
    return {glm::mix(from.Position, to.Position, t),
            glm::mix(from.Uv, to.Uv, t),
            {channel(&Pixel::R), channel(&Pixel::G), channel(&Pixel::B), channel(&Pixel::A)}};
}

/// Keeps the part of a convex polygon where `depth` is at least 0. With `fromGoneCorner` each new corner is found from
/// the corner cut away, so that two triangles cut their shared edge at the very same point.
template <typename Depth>
void KeepWhere(std::vector<DrawVertex>& polygon, const Depth& depth, bool fromGoneCorner) {
    // New corners are appended behind the old ones, which are erased at the end. `from` and `to`
    // are copies because push_back may move the storage.
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const DrawVertex from = polygon[i];
        const DrawVertex to = polygon[(i + 1) % count];
        const bool isKept = depth(from) >= 0;
        if (isKept)
            polygon.push_back(from);
        if (isKept == (depth(to) >= 0))
            continue;
        const bool isTurned = fromGoneCorner && isKept;
        const DrawVertex& start = isTurned ? to : from;
        const DrawVertex& end = isTurned ? from : to;
        // One depth is negative and the other is not, so the divisor is never 0. Depths of -1 and
        // 3 put the new corner a quarter of the way from `start`.
        polygon.push_back(Between(start, end, depth(start) / (depth(start) - depth(end))));
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

/// Keeps what lies above `y`, or below it.
void CutAt(std::vector<DrawVertex>& polygon, float y, bool keepsAbove) {
    KeepWhere(
        polygon, [&](const DrawVertex& vertex) { return keepsAbove ? vertex.Position.y - y : y - vertex.Position.y; },
        true);
}

} // namespace

// Colour is multiplied by alpha up front: red 1 at alpha 0.5 becomes 128. An additive pixel gets
// alpha 0, so that blending keeps all of what lies below and adds the colour to it.
Pixel PremultipliedPixel(Color color, bool additive) {
    const float alpha = std::clamp(color.A, 0.0f, 1.0f);
    const auto channel = [alpha](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    return {channel(color.R), channel(color.G), channel(color.B), channel(additive ? 0.0f : 1.0f)};
}

void ClipPolygon(std::vector<DrawVertex>& polygon, const HalfPlane& plane, Vec2 DrawVertex::*member) {
    const auto depth = [&](const DrawVertex& vertex) { return glm::dot(vertex.*member, plane.Normal) - plane.Offset; };
    // Most of the cost is spared for a polygon that lies wholly inside, which stays untouched.
    if (std::ranges::all_of(polygon, [&](const DrawVertex& vertex) { return depth(vertex) >= 0; }))
        return;
    KeepWhere(polygon, depth, false);
}

void DrawList::Reset(Vec2 size) {
    _size = size;
    Clear({0, 0, 0, 1});
}

void DrawList::Clear(Color color) {
    _clearColor = color;
    _vertices.clear();
    _batches.clear();
    _covers.clear();
}

void DrawList::PushClip(Vec2 corner, Vec2 sideA, Vec2 sideB) {
    // Each turn adds the two planes parallel to `along`. For a corner at (10, 20) with sides (100,
    // 0) and (0, 50), the first turn gives normal (0, 100) with offset 2000, which is y >= 20, and
    // its opposite with offset -7000, which is y <= 70. Normals need no unit length, as only signs
    // and ratios of depths count.
    for (const auto& [along, across] : {std::pair(sideA, sideB), std::pair(sideB, sideA)}) {
        Vec2 normal(-along.y, along.x);
        if (glm::dot(normal, across) < 0)
            normal = -normal;
        // A parallelogram without area gets a plane that no point satisfies, since 0 is never at
        // least 1, so everything is clipped away.
        const bool hasArea = glm::dot(normal, across) > 0;
        _clipPlanes.push_back(hasArea ? HalfPlane{normal, glm::dot(normal, corner)} : HalfPlane{Vec2(0), 1});
        _clipPlanes.push_back({-normal, -glm::dot(normal, corner + across)});
    }
}

void DrawList::PopClip() {
    // Takes off the planes of the latest PushClip, so every call needs a push that is still in
    // force.
    _clipPlanes.resize(_clipPlanes.size() - PlanesPerClip);
}

bool DrawList::IsVisible(std::span<const Vec2> corners) const {
    // One plane with all corners on or beyond it proves the polygon hidden. A polygon that passes
    // each plane on its own may still miss the picture near a corner, so true is no promise.
    const auto reaches = [&](const HalfPlane& plane) {
        return std::ranges::any_of(corners, [&](Vec2 corner) { return glm::dot(corner, plane.Normal) > plane.Offset; });
    };
    const HalfPlane edges[] = {{{1, 0}, 0}, {{-1, 0}, -_size.x}, {{0, 1}, 0}, {{0, -1}, -_size.y}};
    return std::ranges::all_of(edges, reaches) && std::ranges::all_of(_clipPlanes, reaches);
}

FillMode DrawList::PlainModeFor(float area, bool opaque) const {
    // In a picture of 800 by 600, areas under 9600 pixels stay textured. So does everything once
    // the list has 20 batches, which bounds the draw calls spent on plain fills.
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

void DrawList::AddCover(std::span<const Vec2> convex) {
    _clipped.clear();
    for (const Vec2 corner : convex)
        _clipped.push_back({corner, {}, {}});
    for (const HalfPlane& plane : _clipPlanes)
        ClipPolygon(_clipped, plane, &DrawVertex::Position);
    for (std::size_t i = 2; i < _clipped.size(); ++i) {
        // The current vertex count marks the cover's place in the drawing order: it hides only
        // triangles that start before it.
        _covers.push_back({static_cast<int>(_vertices.size()),
                           {_clipped[0].Position, _clipped[i - 1].Position, _clipped[i].Position}});
    }
}

void DrawList::AddFan(std::span<const DrawVertex> convex, FillMode mode) {
    // Clipping may leave nothing, and then no batch is opened, so that each batch holds at least
    // one triangle.
    if (convex.size() < 3)
        return;
    // Only the last batch can grow, as joining an earlier one would change the drawing order.
    if (_batches.empty() || _batches.back().Mode != mode)
        _batches.push_back({mode, static_cast<int>(_vertices.size()), 0});
    for (std::size_t i = 2; i < convex.size(); ++i) {
        _vertices.insert(_vertices.end(), {convex[0], convex[i - 1], convex[i]});
        _batches.back().Count += 3;
    }
}

void DrawList::DropCovered() {
    OpaqueCover covered(_size);
    const auto triangleAt = [&](int first) {
        return std::span<const DrawVertex, 3>(&_vertices[static_cast<std::size_t>(first)], 3);
    };
    // One entry per triangle, found by its first vertex divided by 3. This works because AddFan
    // adds vertices in threes.
    _cuts.assign(_vertices.size() / 3, {});
    auto cover = _covers.rbegin();
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        for (int first = batch->First + batch->Count - 3; first >= batch->First; first -= 3) {
            // Covers were added with rising `End`, so one backward pass serves them all. A cover
            // with `End` 6 comes into force at the triangle starting at 3, not at the one starting
            // at 6.
            for (; cover != _covers.rend() && cover->End > first; ++cover)
                covered.Add(cover->Corners);
            const auto triangle = triangleAt(first);
            _cuts[static_cast<std::size_t>(first / 3)] = CutFor(triangle, covered);
            // The triangle joins the cover only after its own test, or it would hide itself. One
            // that is wholly covered has nothing to add.
            if (batch->Mode == FillMode::PlainOpaque &&
                _cuts[static_cast<std::size_t>(first / 3)].Part != TriangleCut::Whole) {
                const Vec2 corners[] = {triangle[0].Position, triangle[1].Position, triangle[2].Position};
                covered.Add(corners);
            }
        }
    }

    _kept.clear();
    _keptBatches.clear();
    for (const DrawBatch& batch : _batches) {
        const int start = static_cast<int>(_kept.size());
        for (int first = batch.First; first < batch.First + batch.Count; first += 3) {
            const auto triangle = triangleAt(first);
            const TriangleCut cut = _cuts[static_cast<std::size_t>(first / 3)];
            if (cut.Part == TriangleCut::Nothing) {
                _kept.insert(_kept.end(), triangle.begin(), triangle.end());
                continue;
            }
            if (cut.Part == TriangleCut::Whole)
                continue;
            _clipped.assign(triangle.begin(), triangle.end());
            // `Part` names what goes, so cutting `Below` keeps what lies above.
            CutAt(_clipped, cut.Y, cut.Part == TriangleCut::Below);
            for (std::size_t i = 2; i < _clipped.size(); ++i)
                _kept.insert(_kept.end(), {_clipped[0], _clipped[i - 1], _clipped[i]});
        }
        const int count = static_cast<int>(_kept.size()) - start;
        // A batch that lost all its triangles vanishes, and its neighbours join if their modes
        // match.
        if (count > 0 && !_keptBatches.empty() && _keptBatches.back().Mode == batch.Mode)
            _keptBatches.back().Count += count;
        else if (count > 0)
            _keptBatches.push_back({batch.Mode, start, count});
    }
    // Swapping keeps the memory of both buffers for the next frame. `_covers` still counts in the
    // old vertices, so this must not run twice on one list.
    std::swap(_vertices, _kept);
    std::swap(_batches, _keptBatches);
}

DrawList::TriangleCut DrawList::CutFor(std::span<const DrawVertex, 3> triangle, const OpaqueCover& cover) const {
    if (cover.IsEmpty())
        return {};
    const auto [left, right] =
        std::ranges::minmax({triangle[0].Position.x, triangle[1].Position.x, triangle[2].Position.x});
    const auto [bottom, top] =
        std::ranges::minmax({triangle[0].Position.y, triangle[1].Position.y, triangle[2].Position.y});
    // The search starts just outside the triangle. For one from y 10 to 50 it asks at 9: a run up
    // to 51 hides it whole, while a run up to 30 allows a cut at 29.
    const CoveredRun under = cover.Across(left, right, bottom - CoverMargin);
    if (!under.IsEmpty() && top <= under.Top - CoverMargin)
        return {TriangleCut::Whole};
    const CoveredRun over = cover.Across(left, right, top + CoverMargin);
    // A new corner of a triangle of several colours would round its colour, and shift the shades inside.
    const auto isLike = [&](const DrawVertex& vertex) {
        const Pixel& a = vertex.Color;
        const Pixel& b = triangle[0].Color;
        return a.R == b.R && a.G == b.G && a.B == b.B && a.A == b.A;
    };
    // Checked after the test for `Whole`, since dropping a triangle makes no new corners.
    if (!std::ranges::all_of(triangle, isLike))
        return {};
    // Only rows inside the picture count as saved, hence the limits at 0 and at the picture's
    // height.
    if (!under.IsEmpty() && under.Top - CoverMargin - std::max(bottom, 0.0f) >= SmallestCut)
        return {TriangleCut::Below, under.Top - CoverMargin};
    if (!over.IsEmpty() && std::min(top, _size.y) - over.Bottom - CoverMargin >= SmallestCut)
        return {TriangleCut::Above, over.Bottom + CoverMargin};
    return {};
}

} // namespace engine
