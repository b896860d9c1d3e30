/*
 * Checks that an effect goes back under its pool's object when despawned beneath an inactive
 * carrier, and that one left alone returns after playing.
 */
#include "engine/scene/Scene.h"
#include "support/TestGame.h"
#include "world/effects/ObstacleSyringeImpactEffectView.h"

namespace game {
namespace {

TEST(EffectView, ReturnsToItsPoolWhenItHasPlayedOrItsCarrierIsSwitchedOff) {
    TestGame game;
    auto& pool = game.Get<ObstacleSyringeImpactEffectView::Pool>();
    engine::SceneObject& carrier = game.Engine().Scene().CreateObject("Carrier");
    pool.Spawn({1, 2, 0});
    EffectView& carried = pool.Spawn({});
    carried.Object().SetParent(&carrier);

    // The carrier is off before the despawn; a frame later only the first effect may still be out.
    carrier.SetActive(false);
    carried.Despawn();
    game.RunFrame();
    EXPECT_EQ(pool.SpawnedCount(), 1);
    EXPECT_EQ(carried.Object().Parent()->Name(), "FXObstacleSyringeImpactPool");

    game.Wait(1);
    EXPECT_EQ(pool.SpawnedCount(), 0);
}

} // namespace
} // namespace game
