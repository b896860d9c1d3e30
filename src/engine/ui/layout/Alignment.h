#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

class DataNode;

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
/// In data it is [x, y] or a name: "TopLeft", "Top", "TopRight", "Left", "Center", and so on.
struct Alignment {
    Vec2 Point{0.5f};
};

/// Distances from the edges of a rectangle. In data: one number, [sides, top and bottom] or [left, top, right, bottom].
struct Insets {
    Vec2 Min{0}; ///< Left and bottom.
    Vec2 Max{0}; ///< Right and top.

    Vec2 Total() const { return Min + Max; }
};

/// The axes along which an element takes the size of its content.
ENGINE_ENUM(ContentFit, None, Width, Height, Both);

/// Its number indexes a `Vec2`.
ENGINE_ENUM(Direction, Horizontal, Vertical);

inline glm::bvec2 AxesOf(ContentFit fit) {
    return {fit == ContentFit::Width || fit == ContentFit::Both, fit == ContentFit::Height || fit == ContentFit::Both};
}

void ReadValue(const DataNode& node, Alignment& alignment);
void ReadValue(const DataNode& node, Insets& insets);

} // namespace engine
