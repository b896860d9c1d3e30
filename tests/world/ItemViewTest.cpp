/*
 * Checks the life of items from spawning to the counter: rewards count the right number of times,
 * formations borrow their tablets from a pool, medicine heals, and a run that is left keeps
 * nothing behind. The fixture places things relative to the vehicle and lets it drive into them,
 * or hits them directly. Results are read from GameCountersData, from the player's health and from
 * how many objects are still out of their pools.
 */
#include <set>

#include "core/signals/HealthSignals.h"
#include "core/signals/MenuSignals.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "level/GameCountersData.h"
#include "level/pools/PoolController.h"
#include "progress/PlayerData.h"
#include "vehicle/TestDrive.h"
#include "world/items/ItemMedicineBoxView.h"
#include "world/items/ItemMedicineView.h"
#include "world/items/ItemPanaceaView.h"
#include "world/items/ItemTabletView.h"
#include "world/items/ItemTabletsTemplateView.h"

namespace game {
namespace {

using enum SpawnEntityType;
using engine::Vec2;

class ItemViewTest : public testing::Test {
protected:
    engine::Vec3 FromVehicle(Vec2 offset) { return {_drive.VehiclePosition() + offset, 0}; }
    View& Place(SpawnEntityType type, Vec2 offset) { return *Pools().SpawnView(type, FromVehicle(offset)); }

    // Takes a formation from the pool, moves it into place and then calls ResetTablets, which
    // gives it its tablets.
    ItemTabletsTemplateView& PlaceFormation(Vec2 offset) {
        ItemTabletsTemplateView& formation = *Pools().PoolTabletsTemplate(0);
        formation.Transform().SetPosition(FromVehicle(offset));
        formation.ResetTablets();
        return formation;
    }

    /// Items and their effects that are out of their pools.
    int SpawnedCount() {
        return _drive.Get<ItemTabletView::Pool>().SpawnedCount() +
               _drive.Get<ItemTabletView::RoadPool>().SpawnedCount() +
               _drive.Get<ItemPanaceaView::Pool>().SpawnedCount() +
               _drive.Get<ItemMedicineView::Pool>().SpawnedCount() +
               _drive.Get<ItemMedicineBoxView::Pool>().SpawnedCount() +
               _drive.Get<ItemTabletImpactEffectView::Pool>().SpawnedCount();
    }

    PoolController& Pools() { return _drive.Get<PoolController>(); }
    GameCountersData& Counters() { return _drive.Get<GameCountersData>(); }

    TestDrive _drive;
};

TEST_F(ItemViewTest, EachRewardCountsOnce) {
    // Five tablets are expected to count as 10 and the single panacea as 1. By the end of the wait
    // the items and their effects must be back in their pools too.
    Pools().SpawnTablets(FromVehicle({3, 1}), 5, 1);
    _drive.Get<ItemPanaceaView::Pool>().Spawn(FromVehicle({3, 1})).Impact({});
    _drive.Wait(3);
    EXPECT_EQ(Counters().CurrentTabletsCount, 10) << "each brings a duplicate";
    EXPECT_EQ(Counters().CurrentPanaceaCount(), 1);
    EXPECT_EQ(SpawnedCount(), 0);
}

TEST(ItemFlightTest, ReachesTheCounterAtAnySpeed) {
    for (const float speed : {5.0f, 20.0f}) {
        TestDrive drive({.Speed = speed});
        drive.Get<ItemTabletView::Pool>().SpawnCollected({drive.VehiclePosition(), 0}, false, {});
        // Any count above zero will do: this is about arriving in time, not about the amount.
        const auto isCounted = [&] { return drive.Get<GameCountersData>().CurrentTabletsCount > 0; };
        EXPECT_TRUE(drive.WaitUntil(0.9f, isCounted)) << "before it has shrunk away, at " << speed;
    }
}

TEST_F(ItemViewTest, TheMagnetGathersAWholeFormationEachTimeItIsPlaced) {
    int expected = 0;
    for (int round = 0; round < 4; ++round) {
        _drive.LevelRoad();
        // The magnet lies 1 unit ahead and the formation 4, so the vehicle meets the magnet first.
        Place(BonusItemsMagnet, {1, 0});
        const auto& formation = PlaceFormation({4, 1.2f});
        // Counted before the vehicle arrives, since a formation that has been driven past holds no
        // tablets. The total runs on over the rounds: with 10 tablets in the formation it would be
        // 20, 40, 60 and 80.
        expected += 2 * static_cast<int>(formation.Object().GetComponentsInChildren<ItemTabletView>().size());
        ASSERT_TRUE(_drive.WaitUntil(8, [&] { return !formation.IsActive(); }));
        _drive.Wait(1);
        EXPECT_EQ(Counters().CurrentTabletsCount, expected);
    }
}

TEST_F(ItemViewTest, AFormationHoldsItsTabletsOnlyWhileItIsOnTheRoad) {
    const auto tabletsOf = [](const ItemTabletsTemplateView& formation) {
        return formation.Object().GetComponentsInChildren<ItemTabletView>();
    };
    // Nothing has been placed yet, so no formation in the scene may hold a tablet.
    for (const auto* formation : _drive.Get<engine::Scene>().Root().GetComponentsInChildren<ItemTabletsTemplateView>())
        EXPECT_TRUE(tabletsOf(*formation).empty()) << formation->Object().Name();

    const auto& pool = _drive.Get<ItemTabletView::RoadPool>();
    // Compared again at the end: placing a formation must make do with tablets that the pool has
    // already made.
    const int made = pool.TotalCount();
    const auto& formation = PlaceFormation({4, 3});
    const auto tablets = tabletsOf(formation);
    ASSERT_FALSE(tablets.empty());
    EXPECT_EQ(pool.SpawnedCount(), std::ssize(tablets));
    // Sets drop duplicates, so they reach the number of tablets only if no two share an id or a
    // place.
    std::set<int> ids;
    std::set<std::pair<float, float>> places;
    for (const ItemTabletView* tablet : tablets) {
        EXPECT_TRUE(tablet->IsActive());
        ids.insert(tablet->Id());
        places.emplace(tablet->Transform().LocalPosition().x, tablet->Transform().LocalPosition().y);
    }
    EXPECT_EQ(ids.size(), tablets.size()) << "each tablet keeps an id of its own";
    EXPECT_EQ(places.size(), tablets.size()) << "each tablet lies in a place of its own";

    ASSERT_TRUE(_drive.WaitUntil(8, [&] { return !formation.IsActive(); }));
    EXPECT_TRUE(tabletsOf(formation).empty());
    EXPECT_EQ(pool.SpawnedCount(), 0);
    EXPECT_EQ(pool.TotalCount(), made);
}

TEST_F(ItemViewTest, ATabletSwitchedOffInFlightStillCounts) {
    auto& formation = PlaceFormation({4, 3});
    formation.Object().GetComponentsInChildren<ItemTabletView>().front()->Impact({});
    _drive.RunFrame();
    // The formation goes while its tablet is still flying. That tablet must count at once, giving
    // 1, and its duplicate arrives during the wait, giving 2.
    formation.Despawn();
    EXPECT_EQ(Counters().CurrentTabletsCount, 1);
    _drive.Wait(2);
    EXPECT_EQ(Counters().CurrentTabletsCount, 2);
}

TEST_F(ItemViewTest, MedicineHealsOnceAndGoesBack) {
    int jumps = 0;
    engine::Subscriptions subscriptions;
    subscriptions.Add<SignalGameMedicineCollideHpDisplay>(_drive.Get<engine::SignalBus>(), [&] { ++jumps; });
    // ItemMedicine comes a second time to show that it still heals after it has been back in its
    // pool.
    for (const auto& [type, gain] : {std::pair(ItemMedicine, 0.3f), {ItemMedicineBox, 0.7f}, {ItemMedicine, 0.3f}}) {
        // Health is set back on each pass, so the gains do not add up: 0.2 becomes 0.5 with the
        // medicine and 0.9 with the box.
        _drive.Get<PlayerData>().SetHp(0.2f);
        Place(type, {1.5f, 0});
        _drive.Wait(1.5f);
        EXPECT_NEAR(_drive.Get<PlayerData>().Hp(), 0.2f + gain, 0.01f);
        // Reads the number of signals and clears it for the next pass, so each pickup must send
        // exactly one.
        EXPECT_EQ(std::exchange(jumps, 0), 1);
        EXPECT_EQ(SpawnedCount(), 0);
    }
}

TEST_F(ItemViewTest, ARunThatIsLeftLeavesNoItemAndNoTween) {
    const auto leaveRun = [](TestDrive& drive) {
        drive.Publish<SignalMenuClickMainMenu>();
        drive.Wait(5);
        return drive.Get<engine::Tweens>().Count();
    };
    Place(ItemMedicine, {1, 0});
    Place(ItemMedicineBox, {9, 3});
    Place(DiseaseUlcer, {12, 0});
    const auto& formation = PlaceFormation({1, 0});
    Pools().SpawnTablets(FromVehicle({3, 1}), 20, 1);
    _drive.Wait(0.2f);

    TestDrive emptyDrive;
    // A drive in which nothing was placed is left in the same way and gives the number to match,
    // since some tweens may belong to the game itself and zero would be the wrong expectation.
    EXPECT_EQ(leaveRun(_drive), leaveRun(emptyDrive));
    EXPECT_EQ(SpawnedCount(), 0);
    EXPECT_FALSE(formation.IsActive());
}

} // namespace
} // namespace game
