/*
 * Checks objects made from JSON: the order of their hooks, destruction during an update,
 * reparenting and the text of errors. The fixture registers Recorder with the engine first, so
 * that the JSON can name it as a component.
 */
#include <gtest/gtest.h>

#include "engine/data/AssetError.h"
#include "support/TestEngine.h"

namespace probe {

/// Writes a letter for each hook that it hears.
struct Recorder final : engine::Component {
    void Load(engine::Fields& fields) override { fields.Read("Friend", Friend); }
    void Awake() override { Calls += 'A'; }
    void OnEnable() override { Calls += '+'; }
    void Start() override { Calls += 'S'; }
    void OnDisable() override { Calls += '-'; }
    void Update() override {
        Calls += 'U';
        if (Friend)
            std::exchange(Friend, nullptr)->Object().Destroy();
    }

    std::string Calls;
    Recorder* Friend = nullptr;
};

} // namespace probe

namespace {

using probe::Recorder;

struct SceneTest : testing::Test, TestEngine {
    SceneTest() { Engine.Components().Add<Recorder>(); }
};

TEST_F(SceneTest, HooksFollowTheActivityOfAncestors) {
    auto& parent = Make(R"({"active": false, "children": {"Child": {"Recorder": {}}}})");
    const auto& recorder = *parent.GetComponentInChildren<Recorder>();
    for (const bool isActive : {false, true, false, true}) {
        parent.SetActive(isActive);
        RunFrames(1);
    }
    // The first round is silent, as the parent is inactive. The second gives A+SU, the third only
    // the minus, and the last +U, since Awake and Start are not repeated.
    EXPECT_EQ(recorder.Calls, "A+SU-+U");
}

TEST_F(SceneTest, AnObjectCanBeDestroyedFromAnotherOnesHook) {
    auto& root = Make(R"({"Recorder": {"Friend": "Victim"}, "children": {"Victim": {"Recorder": {}}}})");
    // A Ref can still be asked after its object is gone, where a plain reference would dangle.
    const engine::Ref<engine::SceneObject> victim = root.Find("Victim");
    RunFrames(2);
    EXPECT_TRUE(victim.IsStale());
    EXPECT_EQ(Engine.Scene().ObjectCount(), 1);
}

TEST_F(SceneTest, ReparentingKeepsThePoseInTheWorld) {
    auto& root = Make(R"({"position": [1, 2], "rotation": 90, "scale": 2, "children": {"Arm": {"position": [1, 0]}}})");
    auto& arm = *root.Find("Arm");
    arm.SetParent(nullptr);
    // The arm's (1, 0) is scaled to (2, 0), turned to (0, 2) and moved by (1, 2), which gives (1,
    // 4).
    EXPECT_NEAR(glm::distance(arm.Transform().LocalPosition(), engine::Vec3(1, 4, 0)), 0, 1e-5);
    EXPECT_EQ(arm.Transform().LocalAngle(), 90);
    EXPECT_EQ(arm.Transform().LocalScale().x, 2);
}

TEST_F(SceneTest, BrokenDataIsBlamedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Recoder": {}})", "test: /Recoder: unknown component"},
        {R"({"Recorder": {"Foe": 1}})", "test: /Recorder/Foe: unknown field"},
        {R"({"Recorder": {"Friend": "Nobody"}})", "test: /Recorder/Friend: \"Nobody\" leads to no object"},
        {R"({"children": {"A": {"extends": "nowhere"}}})", "test: /children/A/extends: there is no file nowhere.json"},
        {R"({"position": [1]})", "test: /position: expected [x, y]"},
        {R"({"position": )", "test: parse error at line 1"},
    };
    for (const auto& [json, message] : cases) {
        try {
            Make(json);
            ADD_FAILURE() << json;
        } catch (const engine::AssetError& error) {
            // Only the beginning is compared, which leaves the rest of a message, such as the
            // details of a parse error, free to differ.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

} // namespace
