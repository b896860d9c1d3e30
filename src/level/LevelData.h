#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "level/stages/GameComplexityData.h"
#include "world/diseases/DiseaseType.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// One level: a patient's disease, the target, the reward and the road to it.
struct LevelData {
    /// A label for whoever edits the settings.
    std::string name{};
    game::DiseaseType DiseaseType{};
    engine::Color DiseaseThemeColor{};
    int LevelCompleteTabletsCount = 0;
    int LevelCompletePanaceaCount = 0;
    /// The pathogens to eradicate.
    int CompleteDiseaseEradicateCount = 0;
    /// Never empty.
    std::vector<GameComplexityData> ComplexityDatasList{};

    void Load(engine::Fields& fields);
};

} // namespace game
