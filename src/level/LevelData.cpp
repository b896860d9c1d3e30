/*
 * Reads one level's row from named fields and reports a level that ends up without a stage.
 */
#include "level/LevelData.h"

#include "engine/data/Fields.h"

namespace game {

void LevelData::Load(engine::Fields& fields) {
    fields.Read("name", name);
    fields.Read("DiseaseType", DiseaseType);
    fields.Read("DiseaseThemeColor", DiseaseThemeColor);
    fields.Read("LevelCompleteTabletsCount", LevelCompleteTabletsCount);
    fields.Read("LevelCompletePanaceaCount", LevelCompletePanaceaCount);
    fields.Read("CompleteDiseaseEradicateCount", CompleteDiseaseEradicateCount);
    fields.Read("ComplexityDatasList", ComplexityDatasList);
    // The list starts out empty, so this can be judged only after the read above.
    if (ComplexityDatasList.empty())
        fields.Node().Fail("a level needs a stage in ComplexityDatasList");
}

} // namespace game
