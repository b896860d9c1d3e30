/*
 * Runs the screens' animated components on a test canvas, built from JSON, and checks their values
 * after a set time. The fixture registers the components first, because the JSON refers to them by
 * name. The tests then step frames or seconds and read transforms, alpha or a bound property, so
 * they depend on the timing of the animations.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/installers/components/GameComponents.h"
#include "engine/base/Clock.h"
#include "engine/binding/Property.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/RectTransform.h"
#include "support/TestCanvas.h"

namespace game {
namespace {

class ScreenComponents : public testing::Test, public TestCanvas {
protected:
    ScreenComponents() { RegisterScreenComponents(Engine.Components()); }
};

TEST_F(ScreenComponents, EntrancesPlayDuringAPauseExceptTheStamp) {
    // Slows game time almost to a stop: over the 1.1 s below it advances by about 0.000011 s. What
    // finishes anyway must run on unscaled time; the stamp follows scaled time and stays at its
    // starting 2.
    Engine.Clock().SetTimeScale(0.00001f);
    auto& card = Show(R"({"CanvasGroup": {}, "OnEnableInappView": {}})");
    auto& stamp = Show(R"({"OnEnableStampView": {"ScaleOnEnable": 2}})");
    auto& panel =
        Show(R"({"OnEnableRectTransformMoverView": {"PositionOnEnable": [0, 90], "TargetPosition": [0, 10]}})");
    auto& badge = Show(R"({"OnEnableScalerView": {}})");
    RunSeconds(1.1f);
    EXPECT_EQ(card.Transform().LocalEulers(), engine::Vec3(0));
    EXPECT_EQ(card.RequireComponent<engine::CanvasGroup>().Alpha(), 1);
    EXPECT_NEAR(stamp.Transform().LocalScale().x, 2, 0.01);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(panel).AnchoredPosition().y, 10);
    EXPECT_FLOAT_EQ(badge.Transform().LocalScale().x, 1);
    // Disabling puts the starting scale back, so the next enabling does not begin at full size.
    badge.SetActive(false);
    EXPECT_FLOAT_EQ(badge.Transform().LocalScale().x, 0.4f);
}

TEST_F(ScreenComponents, ACardTurningInNeverShowsItsFaceMirrored) {
    auto& card = Show(R"({"OnEnableInappView": {}})");
    for (int frame = 0; frame < 40; ++frame) {
        const float turn = std::abs(card.Transform().LocalEulers().y);
        // Past a quarter turn the card would be seen from behind, so it has to be invisible until
        // then.
        if (turn > 90) {
            EXPECT_EQ(engine::CanvasGroup::Of(card).Alpha(), 0) << "turned by " << turn;
        }
        RunFrames(1);
    }
    EXPECT_EQ(card.Transform().LocalEulers(), engine::Vec3(0));
    EXPECT_EQ(engine::CanvasGroup::Of(card).Alpha(), 1);
}

TEST_F(ScreenComponents, AFadeHoldsForTwiceItsShowTimeAndStartsOverWhenEnabledAgain) {
    auto& hint = Show(R"({"OnEnableCanvasGroupAlphaView": {"IsFadeOut": true}})");
    const auto& group = hint.RequireComponent<engine::CanvasGroup>();
    RunSeconds(1);
    hint.SetActive(false);
    hint.SetActive(true);
    EXPECT_EQ(group.Alpha(), 0);
    // Counted from the second enabling: the first second is forgotten, so full alpha still holds
    // at 2.25 s and is gone by 2.85 s.
    RunSeconds(2.25f);
    EXPECT_EQ(group.Alpha(), 1);
    RunSeconds(0.6f);
    EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(ScreenComponents, TheWorldRectangleFollowsItsElementAndSpreadsWithTheZoom) {
    engine::DataContext hud;
    engine::Property<engine::Rect> rect{hud, "Rect"};
    auto& counter =
        Show(R"({"position": [252, 144], "RectTransform": {"Size": 72}, "children": {"Main": {"Camera": {}}},
                             "RectTransformToWorldProvider": {"Property": "Rect", "Camera": "Main"}})",
             &hud);
    EXPECT_NEAR(glm::distance(rect.Get().Position, {4, 2}), 0, 1e-4);
    // 72 canvas units make one world unit here.
    EXPECT_NEAR(rect.Get().Size.x, 1, 1e-4);

    // Detached, the camera no longer moves with the counter, so each can be moved alone.
    engine::SceneObject& camera = *counter.Find("Main");
    camera.SetParent(nullptr);
    camera.Transform().SetPosition(engine::Vec2(1, 0));
    camera.RequireComponent<engine::Camera>().SetOrthographicSize(10);
    RunFrames(8);
    EXPECT_NEAR(rect.Get().Position.x, 4, 1e-4) << "the element has not moved";
    // Only the element's own move makes the rectangle take in the camera's new place and zoom.
    engine::RectTransform::Of(counter).SetAnchoredPosition({324, 144});
    RunFrames(4);
    EXPECT_NEAR(glm::distance(rect.Get().Position, {7, 3}), 0, 1e-4);
}

} // namespace
} // namespace game
