/*
 * Turns the data forms of an alignment and of insets into vectors.
 */
#include "engine/ui/layout/Alignment.h"

#include "engine/data/DataNode.h"

namespace engine {
namespace {

/// Row by row from the bottom.
ENGINE_ENUM(NamedPoint, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);
constexpr int PointsPerRow = 3;

} // namespace

void ReadValue(const DataNode& node, Alignment& alignment) {
    if (!node.IsText())
        return ReadValue(node, alignment.Point);
    const auto index = static_cast<int>(node.As<NamedPoint>());
    // Right is number 5: 5 % 3 = 2 and 5 / 3 = 1, halved to (1, 0.5).
    alignment.Point = Vec2(index % PointsPerRow, index / PointsPerRow) * 0.5f;
}

void ReadValue(const DataNode& node, Insets& insets) {
    if (node.IsList() && node.Items().size() == 4) {
        const auto edges = node.As<std::vector<float>>();
        // The list runs left, top, right, bottom, so [1, 2, 3, 4] gives Min (1, 4) and Max (3, 2).
        insets = {{edges[0], edges[3]}, {edges[2], edges[1]}};
    } else {
        insets.Min = insets.Max = node.As<Vec2>();
    }
}

} // namespace engine
