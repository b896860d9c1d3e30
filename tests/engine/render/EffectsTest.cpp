/*
 * Runs particles, animation, camera shake and fracture and reads their state back between steps.
 * Apart from the fracture test, each test builds its own engine, makes an object from JSON and
 * then advances time by frames or seconds, so nothing moves unless the test asks for it.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/CameraShaker.h"
#include "engine/render/effects/Fracture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

TEST(ParticleSystemTest, SwitchesOffAfterItsChildrenAndLeavesTheGamesGeneratorAlone) {
    TestEngine game;
    // This copy is taken before the effect exists. One value is drawn from each generator at the
    // end, so a single draw by the effect would make them differ.
    Random untouched = game.Engine.Random();
    SceneObject& effect = game.Make(R"({
        "ParticleSystem": {"Sprites": ["effects/dot"], "PlayOnEnable": true, "DeactivateAtEnd": true,
                           "Duration": 0.1, "Burst": 5, "Lifetime": 0.2},
        "children": {"Smoke": {"ParticleSystem": {"Sprites": ["effects/dot"], "Duration": 0.5, "Rate": 20}}}})");
    for (int use = 0; use < 2; ++use) {
        effect.SetActive(true);
        game.RunFrames(1);
        EXPECT_EQ(effect.RequireComponent<ParticleSystem>().ParticleCount(), 5);
        game.RunSeconds(1.2f);
        // The parent's own burst is gone after about 0.3 s, so only the child, which emits for 0.5
        // s, can still hold the object active here.
        EXPECT_TRUE(effect.IsActive());
        game.RunSeconds(0.5f);
        EXPECT_FALSE(effect.IsActive());
    }
    EXPECT_EQ(game.Engine.Random().Value(), untouched.Value());
}

TEST(ParticleSystemTest, ReportsWhereParticlesHitAndEndsThem) {
    TestEngine game;
    // A step that ends below y = -1 hits there. From rest, gravity 10 takes a drop that far in
    // about 0.45 s, long before its lifetime of 9 runs out.
    game.Engine.Renderer().ParticleRays = [](Vec2 from, Vec2 to, LayerMask) {
        return to.y < -1 ? std::optional(ParticleCollision{{from.x, -1}, {0, 1}, nullptr}) : std::nullopt;
    };
    auto& drops = game.Make(R"({"ParticleSystem": {"Sprites": ["effects/drop"], "Burst": 3, "Lifetime": 9,
                                "Gravity": [0, -10], "CollidesWith": ["Road"]}})")
                      .RequireComponent<ParticleSystem>();
    std::vector<std::size_t> reports;
    const Connection listening = drops.Collided.Listen([&](const auto& hits) { reports.push_back(hits.size()); });
    drops.Play();
    game.RunSeconds(1);
    // Three hits of the same step arrive as one report, not as three.
    EXPECT_EQ(reports, std::vector<std::size_t>{3});
    EXPECT_EQ(drops.ParticleCount(), 0);
}

TEST(AnimatorTest, FollowsParametersAndTriggersAroundAMovableRest) {
    TestEngine game;
    SceneObject& hand = game.Make(R"({"position": [10, 0], "Animator": {"Clips": [
        {"Trigger": "Hit", "Duration": 0.5, "Tracks": [{"Position": 5}]},
        {"When": {"IsDrain": true, "Kind": 2}, "Tracks": [{"Position": 1}]}]}})");
    auto& animator = hand.RequireComponent<Animator>();
    // 0.4 s is shorter than the 0.5 s of Hit: the first reading after the trigger still shows 10 +
    // 5, the second, at 0.8 s, is back at 10 + 1.
    const auto xLater = [&] {
        game.RunSeconds(0.4f);
        return hand.Transform().LocalPosition().x;
    };
    animator.SetBool("IsDrain", true);
    // The second clip needs both parameters, and Kind is not 2 yet.
    EXPECT_EQ(xLater(), 10);
    animator.SetInteger("Kind", 2);
    EXPECT_EQ(xLater(), 11);
    animator.SetTrigger("Hit");
    EXPECT_EQ(xLater(), 15);
    EXPECT_EQ(xLater(), 11);
    hand.Transform().SetLocalPosition(Vec2(20, 0));
    EXPECT_EQ(xLater(), 21);
    animator.Rewind();
    EXPECT_EQ(hand.Transform().LocalPosition().x, 20);
}

TEST(CameraShakerTest, ComesBackToRestByItselfOrWhenStoppedInAPause) {
    TestEngine game;
    auto& shaker = game.Make(R"({"CameraShaker": {}})").RequireComponent<CameraShaker>();
    const ShakeSettings hit{1, 5, 0.5f, 1, {1, 1, 0}, {25, 0, 0}};
    shaker.ShakeOnce(hit);
    game.RunSeconds(0.5f);
    EXPECT_NE(shaker.Transform().LocalPosition(), Vec3(0));
    game.RunSeconds(1.1f);
    EXPECT_EQ(shaker.Transform().Matrix(), Mat4(1));

    const auto id = shaker.ShakeOnce(hit);
    game.RunSeconds(0.3f);
    // No game time passes from here on, so a fade of length 0 has to end the shake without any.
    game.Engine.Clock().SetTimeScale(0);
    shaker.StartFadeOut(id, 0);
    game.RunFrames(1);
    EXPECT_FALSE(shaker.IsShaking(id));
    EXPECT_EQ(shaker.Transform().Matrix(), Mat4(1));
}

TEST(FractureTest, PiecesAreSizeableAndCoverTheWhole) {
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        Random random(seed);
        const auto pieces = Fracture({{-1, 0}, {2, 1}}, 5, 0.5f, random);
        ASSERT_EQ(pieces.size(), 5u);
        float total = 0;
        for (const auto& piece : pieces) {
            float area = 0;
            for (std::size_t i = 0; i < piece.size(); ++i)
                area += Cross(piece[i], piece[(i + 1) % piece.size()]) / 2;
            // The sum is signed by the winding, so a piece wound the other way would fail here
            // too. Five pieces of a 2 by 1 rectangle average 0.4.
            EXPECT_GT(area, 0.05f);
            total += area;
        }
        EXPECT_NEAR(total, 2, 1e-4f);
    }
}

} // namespace
} // namespace engine
