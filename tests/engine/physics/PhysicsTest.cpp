/*
 * A small physics world is built from JSON and stepped by running engine frames, then read through
 * bodies, queries and a component that writes down its contact callbacks. The fixture is itself a
 * test engine and always holds a ground object, which has no outline until a test sets one. Apart
 * from contacts, the tests cover degenerate shapes, rays, the position shown between steps, and
 * hinges.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/PathCollider.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

struct ContactRecorder final : Component, ContactListener {
    void OnCollisionEnter(const Collision& collision) override {
        Heard += "enter ";
        Normal = collision.Normal;
    }
    void OnCollisionExit(const Collision&) override { Heard += "exit "; }
    void OnTriggerEnter(Collider& other) override {
        Heard += "trigger ";
        // Switching the other object off inside the callback changes the world while contacts are
        // being reported, and must still lead to an exit.
        other.Object().SetActive(false);
    }
    void OnTriggerExit(Collider&) override { Heard += "untrigger "; }

    std::string Heard;
    Vec2 Normal{0};
};

class PhysicsTest : public testing::Test, public TestEngine {
protected:
    // The component has to be registered before any JSON names it.
    PhysicsTest() { Engine.Components().Add<ContactRecorder>(); }

    /// Clockwise, and with a point repeated.
    void SetGround(float height) {
        Ground.SetPoints(std::vector<Vec2>{{9, -9}, {-9, -9}, {-9, height}, {0, height}, {9, height}, {9, height}});
    }

    RigidBody& MakeBall() {
        auto& ball = Make(R"({"layer": "Vehicle", "position": [1, 0.5], "RigidBody": {}, "CircleCollider": {},
                              "ContactRecorder": {}, "LiftGuard": {"Ground": ["Road"]}})");
        return ball.RequireComponent<RigidBody>();
    }

    // Made before the constructor's body runs, so its JSON cannot use ContactRecorder.
    OutlineCollider& Ground = Make(R"({"layer": "Road", "OutlineCollider": {}})").RequireComponent<OutlineCollider>();
    LayerMask Road = Engine.Layers().MaskOf("Road");
};

TEST_F(PhysicsTest, GroundThatIsReplacedInEveryFrameIsOneContactAndCarriesTheRigUp) {
    RigidBody& ball = MakeBall();
    auto& recorder = ball.Object().RequireComponent<ContactRecorder>();
    for (int frame = 0; frame <= 10; ++frame) {
        // Each rise of 0.7 is more than the ball's radius of 0.5, so the surface passes its centre
        // every time. The last height is 7, which puts the ball at 7.5.
        SetGround(0.7f * frame);
        RunFrames(1);
    }
    EXPECT_NEAR(ball.Position().y, 7.5f, 0.05f);
    EXPECT_TRUE(ball.IsTouchingLayers(Road));
    EXPECT_NEAR(recorder.Normal.y, 1, 1e-4f);

    SetGround(0);
    // Touching ends at once, but the exit is held back for a number of steps. One frame short of
    // it, nothing is reported yet; this delay is also what makes replaced ground count as one
    // contact.
    RunFrames(ContactTracker::StepsApartForExit - 1);
    EXPECT_FALSE(ball.IsTouchingLayers(Road));
    EXPECT_EQ(recorder.Heard, "enter ");
    RunFrames(1);
    EXPECT_EQ(recorder.Heard, "enter exit ");
}

TEST_F(PhysicsTest, TriggersWithoutBodiesFollowTheirTransformsAndTheLayerMatrix) {
    auto& recorder =
        Make(R"({"layer": "Vehicle", "BoxCollider": {}, "ContactRecorder": {}})").RequireComponent<ContactRecorder>();
    Make(R"({"layer": "Debris", "CircleCollider": {"IsTrigger": true}})");
    auto& item = Make(R"({"layer": "Item", "position": [2, 0], "CircleCollider": {"IsTrigger": true}})");
    RunFrames(2);
    // The debris lies right on the box, but its layer does not meet the vehicle's. The item ends
    // at x = 1.5, clear of the box at 0.5.
    EXPECT_EQ(recorder.Heard, "");

    // The radius grows from 0.5 to 2, which reaches x = 0 and so overlaps the box.
    item.Transform().SetLocalScale(4);
    RunFrames(2);
    EXPECT_EQ(recorder.Heard, "trigger untrigger ");
}

TEST_F(PhysicsTest, ShapesThatTheSolverWouldAbortOnAreAbsent) {
    for (const char* collider :
         {R"("PolygonCollider": {"Points": [[0, 0], [1, 0], [2, 0], [1, 0.0001]]})",
          R"("OutlineCollider": {"Points": [[0, 0], [0, 0]]})", R"("EdgeCollider": {"Points": [[0, 0], [0.001, 0]]})",
          R"("BoxCollider": {}, "scale": [1, 0])", R"("CircleCollider": {}, "scale": 0)"}) {
        // Without gravity the bodies stay at the origin, so an empty result below cannot come from
        // their having fallen out of reach.
        for (const char* type : {"Dynamic", "Kinematic"})
            Make(fmt::format(R"({{"RigidBody": {{"Type": "{}", "GravityScale": 0}}, {}}})", type, collider));
    }
    RunFrames(2);
    EXPECT_TRUE(Engine.Physics().OverlapCircle({0, 0}, 5, LayerMask::All()).empty());
}

TEST_F(PhysicsTest, RaysHitTheNearestColliderOrTheOneThatTheyStartIn) {
    SetGround(-1);
    RigidBody& ball = MakeBall();
    Physics& physics = Engine.Physics();
    EXPECT_EQ(physics.Raycast({1, 5}, {0, -1}, 9, LayerMask::All())->Collider.Body(), &ball);
    // The mask skips the ball, and from y = 5 to the ground at -1 is 6. The ray of length 5
    // further down therefore finds nothing.
    EXPECT_NEAR(physics.Raycast({1, 5}, {0, -1}, 9, Road)->Distance, 6, 1e-4f);
    // The ray starts inside the ground, which counts as a hit at distance 0.
    EXPECT_EQ(physics.Raycast({1, -3}, {0, -1}, 1, Road)->Distance, 0);
    EXPECT_FALSE(physics.Raycast({1, 5}, {0, -1}, 5, Road));
    EXPECT_EQ(physics.OverlapPoint({3, -4}), &Ground);
}

TEST_F(PhysicsTest, ABodyIsShownAheadOfItsLastStepAndTakesOverWhatTheGameSets) {
    auto& object = Make(R"({"RigidBody": {"GravityScale": 0, "AngularDrag": 0},
                            "children": {"Lamp": {"position": [0, 1], "RigidBody": {"Type": "Kinematic"}}}})");
    RigidBody& body = object.RequireComponent<RigidBody>();
    body.SetVelocity({60, 0});
    for (int quarter = 1; quarter <= 10; ++quarter) {
        Engine.RunFrame(Clock::FixedDeltaTime / 4);
        if (quarter >= 4) {
            // One step moves the body by 1, so each quarter adds 0.25 to what is shown. After ten
            // quarters the object stands at 2.5 while the body has made two steps and is at 2.
            EXPECT_NEAR(object.Transform().Position().x, quarter / 4.0f, 1e-3f);
        }
    }
    EXPECT_NEAR(body.Position().x, 2, 1e-3f);

    body.Stop();
    object.Transform().SetPosition(Vec2(10, 10));
    body.SetAngularVelocity(450);
    RunSeconds(1);
    // The angle is not wrapped to 90. A quarter turn beyond the full one carries the lamp from
    // above the body to its left, at x = 9.
    EXPECT_NEAR(body.Rotation(), 450, 0.1f);
    EXPECT_NEAR(object.Find("Lamp")->RequireComponent<RigidBody>().Position().x, 9, 0.1f);

    body.MovePosition({12, 10});
    // One frame more than needed would show if the body kept the speed of the move and ran past
    // 12.
    RunFrames(3);
    EXPECT_NEAR(body.Position().x, 12, 1e-3f);
}

TEST_F(PhysicsTest, AHingeHoldsItsLimitsAfterBeingSwitchedOffAndTurnedRound) {
    auto& post = Make(R"({"RigidBody": {"Type": "Kinematic"}, "children": {"Arm": {"position": [1, 0], "RigidBody": {},
        "CircleCollider": {}, "HingeJoint": {"ConnectedBody": "..", "Anchor": [-1, 0], "Limits": [-30, 30]}}}})");
    RigidBody& arm = post.Find("Arm")->RequireComponent<RigidBody>();
    RunSeconds(0.2f);
    // Switching off and on happens while the arm has already begun to fall, so the limits must not
    // be measured afresh from that pose.
    post.SetActive(false);
    post.SetActive(true);
    RunFrames(1);
    arm.SetRotation(arm.Rotation() + 720);
    RunSeconds(1);
    // The arm hangs at its lower limit of -30, and two whole turns make that 690. At that angle
    // its centre, 1 from the hinge, is 0.5 below it.
    EXPECT_NEAR(arm.Rotation(), 690, 3);
    EXPECT_NEAR(arm.Position().y, -0.5f, 0.05f);
}

} // namespace
