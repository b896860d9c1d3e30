#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Heights in pixels; empty when `Bottom > Top`.
struct CoveredRun {
    float Bottom = 1;
    float Top = 0;

    bool IsEmpty() const { return Bottom > Top; }
};

/// What opaque triangles paint over, as a few runs of heights in each column of pixels. Triangles that touch join one
/// run; past the last run a column holds, the shortest is forgotten.
class OpaqueCover final {
public:
    explicit OpaqueCover(Vec2 pictureSize);

    void Add(std::span<const Vec2, 3> triangle);
    bool IsEmpty() const { return _isEmpty; }
    /// The heights around `height` that are covered in every column whose pixels lie between `left` and `right`.
    CoveredRun Across(float left, float right, float height) const;

private:
    struct Column {
        std::array<CoveredRun, 4> Runs;
        int Count = 0;
    };

    void Join(Column& column, CoveredRun added);

    float _height;
    bool _isEmpty = true;
    std::vector<Column> _columns;
};

} // namespace engine
