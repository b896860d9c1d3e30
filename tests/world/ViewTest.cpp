/*
 * Checks what reaches a view through a trigger relay, and which callbacks of its scale-down tweens
 * run. A recording view keeps the name of each other view reported to it, and the tween test
 * appends a word per callback, so duplicates and unwanted calls show up in the comparison.
 */
#include "world/View.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"
#include "world/relays/ViewTriggerDetect.h"

using namespace game;

namespace {

struct RecordingView final : View {
    void OnRendererTriggerEnter(ViewTriggerDetect&, engine::Collider&, View& other) override {
        Touched.push_back(other.Object().Name());
    }

    std::vector<std::string> Touched;
};

class ViewTest : public testing::Test, public TestEngine {
protected:
    ViewTest() { Engine.Components().Add<RecordingView, ViewTriggerDetect>(); }
};

TEST_F(ViewTest, ARelayPassesOnEachOtherViewOnceAndDropsTheRest) {
    // Twin has two colliders but must be recorded once. Ignored lies in the masked layer and
    // Viewless has no view, so neither may appear.
    auto& scene = Make(R"({"layer": "Item", "children": {
        "Car": {"layer": "Vehicle", "RecordingView": {}, "children": {
            "Hull": {"BoxCollider": {"IsTrigger": true}, "ViewTriggerDetect": {"ignoredMasks": ["Bonus"]}}}},
        "Twin": {"RecordingView": {}, "children": {"Art": {"BoxCollider": {}, "CircleCollider": {}}}},
        "Ignored": {"layer": "Bonus", "RecordingView": {}, "BoxCollider": {}},
        "Viewless": {"BoxCollider": {}}}})");
    Make(R"({"layer": "Item", "RecordingView": {}, "BoxCollider": {}})");
    RunFrames(3);
    EXPECT_EQ(scene.Find("Car")->RequireComponent<RecordingView>().Touched, std::vector<std::string>{"Twin"});
}

TEST_F(ViewTest, AScaleDownIgnoresASecondRequestAndDiesWithTheView) {
    auto& view = Make(R"({"RecordingView": {}})").RequireComponent<RecordingView>();
    std::string finished;
    view.StartScaleDownViewTween([&] { finished += "first "; }, 9);
    // The first tween is still running here, so this request and its callback must be dropped.
    view.StartScaleDownTween([&] { finished += "second "; }, 0.1f);
    RunSeconds(0.6f);
    EXPECT_EQ(view.Transform().LocalScale(), engine::Vec3(0));

    view.StartScaleDownTween([&] { finished += "third "; }, 0.1f);
    // Deactivated before the 0.1 seconds are over, so the third callback must not come, even after
    // 0.2 seconds.
    view.Object().SetActive(false);
    RunSeconds(0.2f);
    EXPECT_EQ(finished, "first ");
}

} // namespace
