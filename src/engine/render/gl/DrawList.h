#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/atlas/Raster.h"

namespace engine {

struct DrawVertex {
    Vec2 Position; ///< pixels from the bottom left of the picture
    Vec2 Uv;
    Pixel Color;
};

/// How a batch is filled. In software OpenGL a plain fill costs a quarter of a textured one, and a tenth when opaque.
enum class FillMode { Textured, Plain, PlainOpaque };

struct DrawBatch {
    FillMode Mode;
    int First;
    int Count;
};

/// The points whose projection on `Normal` is at least `Offset`.
struct HalfPlane {
    Vec2 Normal;
    float Offset;
};

Pixel PremultipliedPixel(Color color, bool additive);

/// Cuts a convex polygon to the half plane, which applies to the vertices' `member`.
void ClipPolygon(std::vector<DrawVertex>& polygon, const HalfPlane& plane, Vec2 DrawVertex::*member);

class OpaqueCover;

/// One frame's triangles in the order they are drawn. Clipping happens here, so that it never breaks a batch.
class DrawList final {
public:
    void Reset(Vec2 size);
    /// Drops all that was added so far, which the colour would cover.
    void Clear(Color color);

    /// Keeps what lies within the parallelogram at `corner` with these two sides.
    void PushClip(Vec2 corner, Vec2 sideA, Vec2 sideB);
    void PopClip();
    void ResetClip() { _clipPlanes.clear(); }
    /// False when the convex polygon is surely off the picture or clipped away.
    bool IsVisible(std::span<const Vec2> corners) const;

    /// The cheapest way to fill `area` pixels without a texture, where that is worth two more draw calls.
    FillMode PlainModeFor(float area, bool opaque) const;
    void AddPolygon(std::span<const DrawVertex> convex, FillMode mode = FillMode::Textured);
    /// Says that what comes next paints over the convex polygon, so that what came before may go there.
    void AddCover(std::span<const Vec2> convex);
    /// Drops the triangles that later covers and opaque plain fills paint over, and cuts off what they paint over
    /// below or above a triangle of one colour. Comes last in a frame: in software OpenGL every pixel shaded costs.
    void DropCovered();

    Vec2 Size() const { return _size; }
    Color ClearColor() const { return _clearColor; }
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const DrawBatch> Batches() const { return _batches; }

private:
    /// What goes of a triangle: all of it, or what lies below or above `Y`.
    struct TriangleCut {
        enum { Nothing, Whole, Below, Above } Part = Nothing;
        float Y = 0;
    };

    /// A triangle of a cover, over all the vertices before `End`.
    struct CoverPart {
        int End;
        std::array<Vec2, 3> Corners;
    };

    TriangleCut CutFor(std::span<const DrawVertex, 3> triangle, const OpaqueCover& cover) const;
    void AddFan(std::span<const DrawVertex> convex, FillMode mode);

    Vec2 _size{};
    Color _clearColor;
    std::vector<DrawVertex> _vertices;
    std::vector<DrawBatch> _batches;
    std::vector<HalfPlane> _clipPlanes;
    std::vector<DrawVertex> _clipped;
    std::vector<CoverPart> _covers;
    std::vector<DrawVertex> _kept;
    std::vector<DrawBatch> _keptBatches;
    std::vector<TriangleCut> _cuts;
};

} // namespace engine
