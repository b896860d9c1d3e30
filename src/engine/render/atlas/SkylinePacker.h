#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Hands out rectangles of an atlas, each as near the top as it fits and then as far left: what is used forms a
/// skyline hanging from the top edge. Nothing is handed back one by one; a fresh packer lays out anew.
/// Taken tallest first, mixed pictures cover about four fifths of the rows that they need.
class SkylinePacker final {
public:
    explicit SkylinePacker(glm::ivec2 size);

    /// Where the rectangle's top left goes; nothing when no room is left.
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    /// Adds empty rows below the others.
    void Grow(int height) { _size.y = std::max(_size.y, height); }

private:
    /// Columns from `X` on, `Width` wide, are used from the top down to row `Bottom`.
    struct Segment {
        int X;
        int Width;
        int Bottom;
    };

    /// The lowest bottom under `width` columns from the segment `first` on, or nothing where they pass the edge.
    std::optional<int> BottomUnder(std::size_t first, int width) const;
    void Cover(glm::ivec2 position, glm::ivec2 size);

    glm::ivec2 _size;
    std::vector<Segment> _skyline; ///< left to right, covering every column
};

} // namespace engine
