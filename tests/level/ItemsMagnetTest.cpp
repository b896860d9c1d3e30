/*
 * Plays an endless run and checks the magnet bonus: what it pulls, how long it lasts and what it
 * leaves behind. Bonuses are placed relative to the vehicle, and the tests wait for them to be
 * pulled or taken. The state is then read from the magnet's entity, the aura's particles and the
 * pool of views.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "level/pools/PoolController.h"
#include "support/TestRun.h"
#include "world/bonuses/BonusItemsMagnetView.h"
#include "world/effects/ItemsMagnetAureEffectView.h"

namespace game {
namespace {

class ItemsMagnetTest : public testing::Test, public TestRun {
protected:
    ItemsMagnetTest() {
        Start(GameType::Endless);
        Wait(1);
    }

    BonusEntity& Magnet() { return *Entities().Bonus().ItemsMagnetEntity(); }

    bool IsAuraShown() {
        const auto& aura = Entities().Effect().BonusItemsMagnetEffectView().Instance->Object();
        return aura.RequireComponent<engine::ParticleSystem>().IsAlive();
    }

    BonusView& PlaceBonus(engine::Vec2 fromVehicle) {
        const engine::Vec3 point = VehiclePosition() + engine::Vec3(fromVehicle, 0);
        return static_cast<BonusView&>(*Get<PoolController>().SpawnView(SpawnEntityType::BonusItemsMagnet, point));
    }

    void TakeMagnet() {
        const BonusView& bonus = PlaceBonus({1, 0});
        // A failed assertion leaves only this helper, so the calling test goes on after it.
        ASSERT_TRUE(WaitUntil(1, [&] { return !bonus.IsActive(); }));
    }
};

TEST_F(ItemsMagnetTest, PullsWhatIsInReachEachTimeAViewIsReused) {
    TakeMagnet();
    const BonusView& far = PlaceBonus({2, 5});
    // The second round may get the view that the first gave back, so marks left on it from its
    // earlier use would show here.
    for (int round = 0; round < 2; ++round) {
        const BonusView& near = PlaceBonus({2, 3});
        ASSERT_TRUE(WaitUntil(0.5f, [&] { return near.IsImpactDone(); }));
        EXPECT_TRUE(near.IsItemsMagnetImpactDone());
        // The new elapsed time is read one frame after the impact, to give it time to start over.
        RunFrame();
        EXPECT_LT(Magnet().Elapsed().Value, 0.1f) << "another magnet starts the time over";
        EXPECT_FALSE(far.IsItemsMagnetImpactDone());
        ASSERT_TRUE(WaitUntil(0.5f, [&] { return !near.IsActive(); }));
    }
}

TEST_F(ItemsMagnetTest, EndsWithItsAuraWhenItsTimeIsUpOrTheRunEnds) {
    Magnet().ReplaceDuration(1);
    TakeMagnet();
    EXPECT_TRUE(Magnet().IsActive() && IsAuraShown());
    Wait(1);
    // Both must be over, the effect as well as its aura; either one left behind fails the check.
    EXPECT_FALSE(Magnet().IsActive() || IsAuraShown());

    TakeMagnet();
    // Too far away to be taken, so a view is still in play when the run ends.
    PlaceBonus({9, 3});
    Publish(SignalMenuClickMainMenu{});
    // Shorter than the duration of 1 set above, so it is leaving the run that ends the effect, not
    // its time.
    Wait(0.4f);
    EXPECT_FALSE(Magnet().IsActive() || IsAuraShown());
    EXPECT_EQ(Get<BonusItemsMagnetView::Pool>().SpawnedCount(), 0);
}

} // namespace
} // namespace game
