/*
 * Cuts a line of road points into the stretches that falling pieces take, either as an evened row
 * of equal parts or as the two sides of an opening.
 */
#include "road/falling/FallingRoadCuts.h"

namespace game {

void EvenOutLine(RoadLine line, int partsCount, std::vector<engine::Vec3>& evened) {
    const int surplus = static_cast<int>(line.size()) % partsCount;
    const int count = static_cast<int>(line.size()) - surplus;
    // The surplus is dropped at regular steps: 10 points for 4 parts leave 8 and skip every 4, so
    // points 3 and 8 go.
    const int skipEvery = std::max(count / std::max(surplus, 1), 1);
    evened.resize(count);
    for (int index = 0; index < count; ++index)
        evened[index] = line[index + std::min((index + 1) / skipEvery, surplus)];
}

void CutPart(RoadLine evened, int partsCount, int partIndex, int gapLength, std::vector<engine::Vec3>& points) {
    const int count = static_cast<int>(evened.size()) / partsCount;
    // Capping the margin at half the part keeps clamp's lower bound from passing its upper one.
    const int margin = std::min(gapLength, count / 2);
    points.resize(count);
    for (int index = 0; index < count; ++index)
        points[index] = evened[partIndex * count + std::clamp(index, margin, count - margin)];
}

std::pair<RoadLine, RoadLine> CutOpening(RoadLine line, engine::Vec3 gapPosition, float gapSize) {
    const int centre = Utils::GetClosestRoadPointIndex(gapPosition, line);
    int half = 0;
    // The opening widens by one point on both sides and stops at either end of the line.
    while (centre - half > 0 && centre + half + 1 < std::ssize(line) &&
           glm::distance(line[centre - half], line[centre + half + 1]) < gapSize)
        ++half;
    return {line.first(centre - half), line.subspan(centre + half)};
}

} // namespace game
