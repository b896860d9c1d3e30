/*
 * Plays runs with simulated disease impacts and checks when a level counts as complete, how the
 * vehicle then gets to the hospital, and that no entity is left over. The fixture subscribes to
 * the completion signal before a run starts and counts it, while its tests feed impact entities
 * into the game and let time pass before they look. A separate parameterised test completes the
 * level through the controller and compares vehicle and building at three window widths.
 */
#include "core/signals/RunSignals.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Subscriptions.h"
#include "level/progression/GameLevelController.h"
#include "support/TestRun.h"
#include "vehicle/VehicleView.h"
#include "world/hospital/HospitaView.h"

namespace game {
namespace {

class LevelCompleteSystemsTest : public testing::Test, public TestRun {
protected:
    LevelCompleteSystemsTest() {
        _subscriptions.Add<SignalCoreLevelComplete>(Get<engine::SignalBus>(), [this] { ++Completions; });
    }

    int Target() { return Entities().Game().LevelPathogensEradicate().Value; }

    /// One a frame.
    void HitDiseases(int count, bool isFirstImpact = true) {
        for (int hit = 0; hit < count; ++hit) {
            GameEntity& impact = Entities().Game().CreateEntity();
            impact.SetDiseaseImpact(true);
            impact.SetFirstImpact(isFirstImpact);
            RunFrame();
        }
    }

    int Completions = 0;

private:
    // Destroyed before the TestRun base from which the bus was taken.
    engine::Subscriptions _subscriptions;
};

TEST_F(LevelCompleteSystemsTest, FirstHitsCompleteALevelOnceAndLeaveNoEntityBehind) {
    const int entities = Entities().Game().Count();
    Start(GameType::Level);
    // One first hit short of the target. If the three repeated hits below counted too, the sum
    // would be Target() + 2 and the level would complete.
    HitDiseases(Target() - 1);
    HitDiseases(3, false);
    Wait(0.6f);
    EXPECT_EQ(Completions, 0);

    HitDiseases(3);
    Wait(0.6f);
    HitDiseases(1);
    Wait(0.6f);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(Entities().Game().Count(), entities);
}

TEST_F(LevelCompleteSystemsTest, AnEndlessRunOrARunThatWasLeftCompletesNothing) {
    Start(GameType::Endless);
    HitDiseases(Target());
    Wait(0.6f);
    Publish(SignalMenuClickMainMenu{});
    RunFrame();

    Start(GameType::Level);
    HitDiseases(Target());
    // Published with no frame in between, so a completion still pending from the last hit must be
    // dropped by the restart.
    Publish(SignalMenuClickRestart{});
    Wait(1);
    EXPECT_EQ(Completions, 0);
}

TEST_F(LevelCompleteSystemsTest, TheVehicleIsCarriedUprightToTheHospitalAndHandedBackToThePhysics) {
    Start(GameType::Level);
    PlayerEntity& player = Get<PlayerEntity>();
    HitDiseases(Target());
    Wait(0.45f);
    // Tilted before the carrying starts, so that the final angle near 0 proves the vehicle was
    // turned upright.
    player.VehicleView().Instance->BodyRB().SetRotation(-40);
    ASSERT_TRUE(WaitUntil(1, [&] { return player.HasMove(); }));
    // Copied, because the move component is gone by the time the distance is checked.
    const engine::Vec3 target = player.Move().Target;
    EXPECT_FALSE(player.IsSimulateRigidbody());

    Wait(1.35f);
    EXPECT_FALSE(player.HasMove() || player.HasRotate());
    EXPECT_TRUE(player.IsSimulateRigidbody());
    EXPECT_LT(glm::distance(VehiclePosition(), target), 0.2f);
    EXPECT_NEAR(player.SyncRotation().Value, 0, 2);
}

struct HospitalDoorTest : testing::TestWithParam<int> {};

TEST_P(HospitalDoorTest, AWonLevelEndsWithTheVehicleAtTheHospitalDoor) {
    TestRun game(playtest::SessionOptions{.Size = {GetParam(), 720}});
    game.Start(GameType::Level);
    game.Get<GameLevelController>().CompleteLevel();
    game.Wait(3);
    // The building is drawn about its door.
    EXPECT_NEAR(game.VehiclePosition().x, game.Get<HospitaView>().Transform().Position().x, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(, HospitalDoorTest, testing::Values(960, 1280, 1680));

} // namespace
} // namespace game
