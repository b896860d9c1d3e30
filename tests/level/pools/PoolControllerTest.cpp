/*
 * Checks that a level fills the pools of its own pathogens as it starts and leaves the others
 * empty. The bot then plays for a while to show that the prepared number is enough.
 */
#include "support/TestRun.h"
#include "world/diseases/DiseaseKinds.h"

namespace game {
namespace {

// A pathogen kind missing from this sum would go unnoticed, so a new kind has to be added here.
int PathogensMadeBesidesFlu(TestRun& run) {
    return run.Get<DiseaseLungCancerView::Pool>().TotalCount() + run.Get<DiseaseHIVView::Pool>().TotalCount() +
           run.Get<DiseaseCariesView::Pool>().TotalCount() + run.Get<DiseaseUlcerView::Pool>().TotalCount() +
           run.Get<DiseaseDiabetesView::Pool>().TotalCount() + run.Get<DiseaseHepatitiesAView::Pool>().TotalCount() +
           run.Get<DiseaseHepatitiesBView::Pool>().TotalCount() + run.Get<DiseaseStrokeView::Pool>().TotalCount() +
           run.Get<DiseasePneumoniaView::Pool>().TotalCount() + run.Get<DiseaseTuberculosisView::Pool>().TotalCount() +
           run.Get<DiseaseCirrhosisView::Pool>().TotalCount();
}

// The first level is the flu's.
TEST(PoolControllerTest, ALevelMakesItsOwnPathogensReadyAsItStartsAndNoOthers) {
    TestRun run;
    const auto& flu = run.Get<DiseaseFluView::Pool>();
    // Counts cannot be negative, so a sum of 0 means that each pool is empty.
    EXPECT_EQ(flu.TotalCount() + PathogensMadeBesidesFlu(run), 0) << "none before a level";

    run.Start(GameType::Level);
    EXPECT_GT(flu.TotalCount(), 0);
    ASSERT_TRUE(run.Run("bot 60"));
    // Without a spawned pathogen, the check below that the pool never grew would prove nothing.
    EXPECT_GT(flu.PeakSpawnedCount(), 0);
    EXPECT_FALSE(flu.HasGrown()) << "it grew to " << flu.TotalCount();
    EXPECT_EQ(PathogensMadeBesidesFlu(run), 0);
}

} // namespace
} // namespace game
