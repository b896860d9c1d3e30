/*
 * Checks how diseases move, react to the approaching vehicle, take hits and return to their pools.
 * The fixture drives a vehicle and spawns each disease through the PoolController at a chosen
 * distance ahead. The tests then let time pass and read the body's position, the impact flags and
 * the number of effects still out of their pools.
 */
#include "core/signals/RunSignals.h"
#include "engine/physics/RigidBody.h"
#include "level/camera/CameraFraming.h"
#include "level/pools/PoolController.h"
#include "vehicle/TestDrive.h"
#include "world/diseases/DanglingLimb.h"
#include "world/diseases/DiseaseKinds.h"

namespace game {
namespace {

using enum SpawnEntityType;
using engine::Vec2;

class DiseaseViewTest : public testing::Test {
protected:
    // The cast is unchecked, so the kind must be one for which the pool hands out a DiseaseView.
    DiseaseView& Place(SpawnEntityType kind, Vec2 position) {
        return static_cast<DiseaseView&>(*_drive.Get<PoolController>().SpawnView(kind, {position, 0}));
    }

    // The distance is given in screen widths: with a screen 20 units wide, 0.25 places the disease
    // 5 units ahead of the vehicle, at height 0.
    DiseaseView& PlaceAhead(SpawnEntityType kind, float screens) {
        return Place(kind, {_drive.VehiclePosition().x + screens * _drive.Get<CameraFraming>().ScreenSize().x, 0});
    }

    TestDrive _drive;
};

TEST_F(DiseaseViewTest, EachKindWandersInItsOwnWayWhileTheVehicleIsFar) {
    struct Case {
        SpawnEntityType Kind;
        bool MovesInX;
        bool MovesInY;
    };
    const Case cases[] = {
        {DiseaseFlu, false, false},        {DiseaseLungCancer, false, true},   {DiseaseHIV, false, true},
        {DiseaseCaries, true, false},      {DiseaseUlcer, true, true},         {DiseaseDiabetes, false, true},
        {DiseaseHepatitiesA, false, true}, {DiseaseHepatitiesB, true, true},   {DiseaseStroke, true, true},
        {DiseasePneumonia, false, false},  {DiseaseTuberculosis, true, false}, {DiseaseCirrhosis, true, true}};
    for (const auto& [kind, movesInX, movesInY] : cases) {
        SCOPED_TRACE(engine::EnumName(kind));
        DiseaseView& disease = PlaceAhead(kind, 4);
        // The disease type has to equal the kind's distance from DiseaseFlu, so both enums must
        // keep the same order.
        EXPECT_EQ(static_cast<int>(disease.Type()), static_cast<int>(kind) - static_cast<int>(DiseaseFlu));
        const Vec2 start = disease.BodyRB().Position();
        const auto& limb = disease.Object().GetComponentsInChildren<DanglingLimb>().front()->Transform();
        Vec2 reach(0);
        float swing = 0;
        // The condition returns false each time, so the wait lasts its full 4.2 seconds and serves
        // to sample the motion.
        _drive.WaitUntil(4.2f, [&] {
            // Keeps the greatest distance from the start on each axis, not the length of the path.
            reach = glm::max(reach, glm::abs(disease.BodyRB().Position() - start));
            swing = std::max(swing, std::abs(limb.LocalAngle()));
            return false;
        });
        // A kind that moves in x must get between 3.9 and 5.1 away, and one that does not may
        // drift by 0.6 at most.
        EXPECT_NEAR(reach.x, movesInX ? 4.5f : 0, 0.6f);
        EXPECT_NEAR(reach.y, movesInY ? 3.7f : 0, 1.2f);
        EXPECT_EQ(swing > 3, movesInX || movesInY) << "its limbs trail behind it";
        disease.Impact(disease.BodyRB().Position() + Vec2(0, 1));
    }
}

TEST_F(DiseaseViewTest, SomeKindsFleeAndSomeFreezeBeforeTheVehicle) {
    DiseaseView& fleeing = PlaceAhead(DiseasePneumonia, 0.95f);
    const float startX = fleeing.BodyRB().Position().x;
    _drive.Wait(0.9f);
    // It holds still for the first 0.9 seconds, then must gain more than one unit within the next
    // 0.4.
    EXPECT_FLOAT_EQ(fleeing.BodyRB().Position().x, startX);
    _drive.Wait(0.4f);
    EXPECT_GT(fleeing.BodyRB().Position().x, startX + 1);
    EXPECT_EQ(_drive.Get<DiseaseActionEffectView::Pool>().SpawnedCount(), 1);

    DiseaseView& freezing = PlaceAhead(DiseaseHepatitiesB, 0.28f);
    _drive.Wait(0.1f);
    const Vec2 frozenAt = freezing.BodyRB().Position();
    _drive.Wait(0.2f);
    EXPECT_EQ(freezing.BodyRB().Position(), frozenAt);
}

TEST_F(DiseaseViewTest, TakesTwoHitsAndComesBackWhole) {
    for (int life = 0; life < 2; ++life) {
        _drive.LevelRoad();
        DiseaseView& disease = Place(DiseaseFlu, _drive.VehiclePosition() + Vec2(2, 0.2f));
        // The second life may reuse the pooled object of the first, so the scale must be whole
        // again.
        EXPECT_EQ(disease.BodyRB().Transform().LocalScale(), engine::Vec3(1));
        ASSERT_TRUE(_drive.WaitUntil(1, [&] { return !disease.IsFirstImpactFlag(); }));
        EXPECT_FALSE(disease.IsImpactDone());

        _drive.Wait(0.6f);
        // The body is put back in front of the vehicle and stopped, so that the second hit does
        // not depend on where the first one threw it.
        disease.BodyRB().SetPosition(_drive.VehiclePosition() + Vec2(1.8f, 0.2f));
        disease.BodyRB().Stop();
        ASSERT_TRUE(_drive.WaitUntil(1, [&] { return disease.IsImpactDone(); }));
        ASSERT_TRUE(_drive.WaitUntil(6, [&] { return !disease.IsActive(); }));
    }
    EXPECT_EQ(_drive.Get<DiseaseImpactEffectView::Pool>().SpawnedCount(), 0);
}

TEST_F(DiseaseViewTest, NoneOutlivesAReviveNorDoesItsPuff) {
    DiseaseView& disease = PlaceAhead(DiseaseHIV, 0.25f);
    _drive.Wait(0.1f);
    ASSERT_EQ(_drive.Get<DiseaseActionEffectView::Pool>().SpawnedCount(), 1);
    _drive.Publish<SignalCoreReanimate>();
    _drive.Wait(0.1f);
    EXPECT_FALSE(disease.IsActive());
    EXPECT_EQ(_drive.Get<DiseaseActionEffectView::Pool>().SpawnedCount(), 0);
}

} // namespace
} // namespace game
