#pragma once

#include <map>

namespace game {

/// Which finger holds which road point. Written only by `RoadInputController`.
struct RoadPointsFingersDictionaryData {
    /// From a touch's id to the index of the point that it holds.
    std::map<int, int> CurrentFingersDictionary;
};

} // namespace game
