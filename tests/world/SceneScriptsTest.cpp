/*
 * Builds small scenes from JSON and steps a test engine to see how script components act on their
 * objects. The fixture registers those components first, because the JSON refers to them by name.
 * Each test then runs frames or feeds finger input and reads back poses, joints or object counts.
 */
#include <gtest/gtest.h>

#include "core/installers/components/GameComponents.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/joints/HingeJoint.h"
#include "engine/render/Camera.h"
#include "support/TestEngine.h"

namespace game {
namespace {

using engine::Vec2;

class SceneScriptsTest : public testing::Test, public TestEngine {
protected:
    SceneScriptsTest() { RegisterScriptComponents(Engine.Components()); }
};

TEST_F(SceneScriptsTest, AFixedChildKeepsItsPoseUnderATurningParent) {
    auto& parent = Make(R"({"RotatorView": {"RotateDuration": 4}, "children": {
        "Child": {"position": [1, 0], "ObjectFixerComponent": {"IsFixRotation": true, "IsFixPosition": true}}}})");
    // A full turn takes 4 seconds, so one second gives 360 / 4 = 90 degrees.
    RunSeconds(1);
    EXPECT_NEAR(parent.Transform().Angle(), 90, 2);
    EXPECT_NEAR(parent.Find("Child")->Transform().Angle(), 0, 2);
    EXPECT_NEAR(parent.Find("Child")->Transform().Position().x, 1, 0.01f);
}

TEST_F(SceneScriptsTest, AJointBreaksOnlyWhenSpunCounterClockwiseAndItsBloodGoes) {
    auto& limb = Make(R"({"RigidBody": {}, "HingeJoint": {}, "BreakJoint": {"blood": "scene/empty"}})");
    // Counted with the limb but before any blood exists, so one object fewer at the end means that
    // the blood has gone as well.
    const int objects = Engine.Scene().ObjectCount();
    // The negative spin has to come first: the joint must survive it to be broken by the positive
    // one.
    for (const float spin : {-3000.0f, 3000.0f}) {
        limb.RequireComponent<engine::RigidBody>().SetAngularVelocity(spin);
        RunFrames(1);
        EXPECT_EQ(limb.RequireComponent<engine::HingeJoint>().IsEnabled(), spin < 0);
    }
    limb.Destroy();
    RunSeconds(1.1f);
    EXPECT_EQ(Engine.Scene().ObjectCount(), objects - 1);
}

TEST_F(SceneScriptsTest, AFingerDragsTheBodyThatItLandsOn) {
    auto& root = Make(R"({"Camera": {}, "Drag": {"dragger": "Hand"}, "children": {
        "Hand": {"RigidBody": {"Type": "Kinematic"}, "SpringJoint": {}},
        "Ball": {"RigidBody": {"GravityScale": 0}, "CircleCollider": {"Radius": 1}}}})");
    const auto& camera = root.RequireComponent<engine::Camera>();
    Engine.Input().FingerDown(0, camera.WorldToScreen({0, 0}));
    RunFrames(2);
    // The finger has to land on the ball, at the origin, before it moves.
    Engine.Input().FingerMove(0, camera.WorldToScreen({3, 0}));
    RunSeconds(2);
    EXPECT_NEAR(root.Find("Ball")->Transform().Position().x, 3, 0.3f);
}

TEST_F(SceneScriptsTest, AThirdFingerReloadsTheScene) {
    const engine::Ref<engine::SceneObject> object(&Make(R"({"Camera": {}, "Restart": {"Camera": "."}})"));
    for (int finger = 0; finger < 3; ++finger) {
        // Checked before each finger, so the first two must leave the scene alone.
        EXPECT_TRUE(object);
        Engine.Input().FingerDown(finger, Vec2(10));
        RunFrames(1);
    }
    EXPECT_FALSE(object);
}

} // namespace
} // namespace game
