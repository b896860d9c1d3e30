/*
 * Checks that a new run swaps the vehicle for the chosen type and that the old one is removed
 * completely. A single session goes from ambulance to tank, to tank again and back to ambulance.
 * Weak references, the children of "Vehicles" and the scene's object count show what is left after
 * each swap.
 */
#include "vehicle/VehicleBuilder.h"

#include <gtest/gtest.h>

#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "progress/PlayerData.h"
#include "vehicle/TestDrive.h"
#include "vehicle/VehicleView.h"
#include "vehicle/records/PlayerViewData.h"

using namespace game;

namespace {

TEST(VehicleBuilder, BuildsOnlyTheVehicleOfTheRunAndLetsTheOneBeforeGo) {
    TestDrive drive;
    engine::Scene& scene = drive.Engine().Scene();
    const engine::SceneObject& vehicles = scene.Require("Vehicles");
    // Taken while the ambulance is in place, so it can be compared again once the ambulance is
    // back at the end.
    const int objects = scene.ObjectCount();
    // Order matters: the run ends first, the type is chosen next, and the click then starts a run
    // with it. The waits let each change finish.
    const auto runWith = [&](VehicleType type) {
        drive.Publish<SignalCoreGameOver>();
        drive.Wait(1);
        drive.Get<PlayerData>().SetCurrentVehicleType(type);
        drive.Publish(SignalMenuClickPlay{.GameType = GameType::Endless});
        drive.Wait(3);
        return engine::Ref<VehicleView>(drive.Get<PlayerViewData>().Vehicle);
    };
    ASSERT_EQ(vehicles.Children().size(), 1u);
    // A `Ref` turns false when its object is gone, so it can be tested after the swap, where a
    // plain pointer would dangle.
    const engine::Ref<VehicleView> ambulance = drive.Get<PlayerViewData>().Vehicle;

    const engine::Ref<VehicleView> tank = runWith(VehicleType::TankAmbulance);
    EXPECT_FALSE(ambulance) << "the ambulance is let go";
    ASSERT_TRUE(tank && tank->IsActive());
    EXPECT_EQ(tank->VehicleType(), VehicleType::TankAmbulance);
    EXPECT_EQ(vehicles.Children().size(), 1u);
    EXPECT_GT(drive.Body().Position().x, 0) << "the tank drives";

    // Choosing the same type must keep the very same object, so the two pointers are compared.
    EXPECT_EQ(runWith(VehicleType::TankAmbulance).Get(), tank.Get()) << "the same vehicle again is not built again";
    runWith(VehicleType::Ambulance);
    EXPECT_FALSE(tank);
    EXPECT_EQ(scene.ObjectCount(), objects) << "nothing of the tank stays behind";
}

} // namespace
