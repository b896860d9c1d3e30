/*
 * Keeps, for each pixel column, the intervals of height that opaque triangles cover, sampled at
 * the column's centre. Add cuts a triangle into one interval per column and hands each to Join,
 * which merges it with the runs it touches. Across then intersects the runs of neighbouring
 * columns around one height. Its answer reflects only the triangles added so far, and a run
 * forgotten for lack of room can only make that answer smaller.
 */
#include "engine/render/gl/OpaqueCover.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Heights closer than this are taken to meet: triangles of one mesh share their edges.
constexpr float Touch = 1e-3f;
constexpr float Endless = std::numeric_limits<float>::infinity();

/// A side of a triangle that is not upright.
struct Side {
    float Left;
    float Right;
    Vec2 From;
    float Slope;
};

float Length(const CoveredRun& run) {
    return run.Top - run.Bottom;
}

} // namespace

OpaqueCover::OpaqueCover(Vec2 pictureSize)
    : _height(pictureSize.y), _columns(static_cast<std::size_t>(std::ceil(pictureSize.x))) {}

void OpaqueCover::Add(std::span<const Vec2, 3> triangle) {
    std::array<Side, 3> sides;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec2 from = triangle[i];
        const Vec2 to = triangle[(i + 1) % 3];
        // An upright side has no slope, since the division would be by zero. Nothing is lost by
        // skipping it, because its two ends are also ends of the other sides.
        if (from.x == to.x)
            continue;
        const float slope = (to.y - from.y) / (to.x - from.x);
        sides[count++] = {std::min(from.x, to.x), std::max(from.x, to.x), from, slope};
    }
    if (count == 0)
        return;
    const auto [left, right] = std::ranges::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
    // Only the columns whose centres lie strictly inside: a centre on an outer edge may stay unpainted.
    const int first = std::max(static_cast<int>(std::floor(left - 0.5f)) + 1, 0);
    // With left 2.5 and right 5.5, first is 3 and last is 4: columns 2 and 5 have their centres
    // exactly on the outline and are left out. The clamps keep both indices inside the picture.
    const int last = std::min(static_cast<int>(std::ceil(right - 0.5f)) - 1, static_cast<int>(_columns.size()) - 1);
    for (int column = first; column <= last; ++column) {
        const float x = static_cast<float>(column) + 0.5f;
        // Starts inside out, so the first side that crosses x sets both ends and the next one
        // widens them.
        CoveredRun run{Endless, -Endless};
        for (const Side& side : std::span(sides).first(count)) {
            if (x < side.Left || x > side.Right)
                continue;
            const float y = side.From.y + (x - side.From.x) * side.Slope;
            run = {std::min(run.Bottom, y), std::max(run.Top, y)};
        }
        Join(_columns[static_cast<std::size_t>(column)], run);
    }
}

void OpaqueCover::Join(Column& column, CoveredRun added) {
    if (added.IsEmpty())
        return;
    _isEmpty = false;
    // Nothing is seen past the picture's edges.
    if (added.Bottom <= Touch)
        added.Bottom = -Endless;
    if (added.Top >= _height - Touch)
        added.Top = Endless;
    // Runs in a column stay more than Touch apart. A run that meets the new one is absorbed and
    // its slot refilled from the end, so i stays put to test the run moved there. Runs already
    // passed need no second look, since they touch neither the new run nor the absorbed one.
    // Adding 19 to 31 to runs 10 to 20 and 30 to 40 leaves one run, 10 to 40.
    for (int i = 0; i < column.Count;) {
        CoveredRun& run = column.Runs[static_cast<std::size_t>(i)];
        if (added.Bottom > run.Top + Touch || added.Top < run.Bottom - Touch) {
            ++i;
            continue;
        }
        added = {std::min(run.Bottom, added.Bottom), std::max(run.Top, added.Top)};
        run = column.Runs[static_cast<std::size_t>(--column.Count)];
    }
    if (column.Count < static_cast<int>(column.Runs.size())) {
        column.Runs[static_cast<std::size_t>(column.Count++)] = added;
        return;
    }
    // All slots are taken by separate runs here. One stretched to a picture edge has infinite
    // length, so it is never displaced.
    CoveredRun& shortest = *std::ranges::min_element(column.Runs, {}, Length);
    if (Length(added) > Length(shortest))
        shortest = added;
}

CoveredRun OpaqueCover::Across(float left, float right, float height) const {
    // Here a centre exactly on left or right counts, unlike in Add, so the span asked about is
    // taken at its widest. A span that holds no centre gives an empty run.
    const int first = std::max(static_cast<int>(std::ceil(left - 0.5f)), 0);
    const int last = std::min(static_cast<int>(std::floor(right - 0.5f)), static_cast<int>(_columns.size()) - 1);
    if (first > last)
        return {};
    CoveredRun common{-Endless, Endless};
    for (int column = first; column <= last; ++column) {
        const Column& runs = _columns[static_cast<std::size_t>(column)];
        const auto end = runs.Runs.begin() + runs.Count;
        const auto found = std::find_if(runs.Runs.begin(), end, [height](const CoveredRun& run) {
            return run.Bottom <= height && height <= run.Top;
        });
        // A single column uncovered at this height settles the answer for the whole span.
        if (found == end)
            return {};
        common = {std::max(common.Bottom, found->Bottom), std::min(common.Top, found->Top)};
    }
    return common;
}

} // namespace engine
