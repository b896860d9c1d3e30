/*
 * Makes an object with DontDestroy, loads another scene and makes a second object: the first must
 * survive and the second must be gone.
 */
#include <gtest/gtest.h>

#include "core/DontDestroy.h"
#include "support/TestEngine.h"

namespace game {

namespace {

TEST(DontDestroy, KeepsTheFirstObjectOfItsNameAcrossSceneLoads) {
    TestEngine test;
    test.Engine.Components().Add<DontDestroy>();
    // The Ref lets the test ask later whether its object still exists.
    const auto make = [&] { return engine::Ref<engine::SceneObject>(test.Make(R"({"DontDestroy": {}})")); };
    const auto first = make();
    test.Engine.RequestScene("scene/empty");
    test.RunFrames(1);
    const auto second = make();

    EXPECT_TRUE(first.Get());
    EXPECT_FALSE(second.Get());
}

} // namespace

} // namespace game
