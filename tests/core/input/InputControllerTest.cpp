/*
 * Plays touch scripts against a whole game and checks the input signals that come out. The fixture
 * subscribes to the signal bus when it is built and gathers counts, press phases and the last
 * movement of an ended drag. These add up across the scripts of a test, so a test has to reset
 * them or expect the sum.
 */
#include "core/signals/InputSignals.h"
#include "engine/input/Input.h"
#include "engine/signals/Subscriptions.h"
#include "support/TestGame.h"

namespace {

using engine::GestureState;

struct InputControllerTest : testing::Test {
    InputControllerTest() {
        auto& bus = Game.Get<engine::SignalBus>();
        Listeners.Add<game::SignalCoreInputDoubleTap>(bus, [this] { ++DoubleTaps; });
        Listeners.Add<game::SignalCoreBackEvent>(bus, [this] { ++Backs; });
        Listeners.Add<game::SignalCoreInputLongPress>(bus, [this](auto& press) { Presses.push_back(press.Phase); });
        Listeners.Add<game::SignalCoreInputDrag>(bus, [this](auto& drag) {
            if (drag.GesturePhase == GestureState::Ended)
                Fling = drag.DeltaMove;
        });
    }

    TestGame Game;
    // Declared after the game, so the subscriptions are destroyed first, while the bus is still
    // there.
    engine::Subscriptions Listeners;
    int DoubleTaps = 0;
    int Backs = 0;
    std::vector<GestureState> Presses;
    engine::Vec2 Fling{0};
};

TEST_F(InputControllerTest, OnlyTwoQuickSeparateTapsAreADoubleTap) {
    // Two taps .15 seconds apart make one double tap, and a third tap does not pair with the
    // second to make another. A gap of .31 is too long, and two fingers down together are not two
    // taps.
    const std::pair<const char*, int> cases[] = {
        {"tap .3 .5\nwait .15\ntap .3 .5", 1},
        {"tap .3 .5\nwait .15\ntap .3 .5\nwait .15\ntap .3 .5", 1},
        {"tap .3 .5\nwait .31\ntap .3 .5", 0},
        {"down 0 .3 .5\ndown 1 .35 .5\nup 0\nup 1", 0},
    };
    for (const auto& [script, expected] : cases) {
        // The pause keeps the last tap of one case from pairing with the first tap of the next.
        Game.Wait(1);
        ASSERT_TRUE(Game.Run(script));
        EXPECT_EQ(std::exchange(DoubleTaps, 0), expected) << script;
    }
}

TEST_F(InputControllerTest, ADragEndsWithItsLastMovementUnlessTheFingerCameToRest) {
    ASSERT_TRUE(Game.Run("swipe .3 .6 .3 .5 .1"));
    EXPECT_NEAR(Fling.y, 12, 0.01);
    // The finger takes the same path but rests for .2 seconds before it lifts, which must leave no
    // movement.
    ASSERT_TRUE(Game.Run("down 0 .3 .6\nmove 0 .3 .5\nwait .2\nup 0"));
    EXPECT_EQ(Fling, engine::Vec2(0));
    // Neither stroke became a long press, and each of the two reported that with a single Failed.
    EXPECT_EQ(Presses, std::vector(2, GestureState::Failed));
}

TEST_F(InputControllerTest, AStillFingerBecomesALongPress) {
    ASSERT_TRUE(Game.Run("down 0 .3 .6\nwait .35"));
    // Nothing is reported after .35 seconds; the further .15 below, half a second in all, must be
    // enough.
    EXPECT_TRUE(Presses.empty());
    ASSERT_TRUE(Game.Run("wait .15\nup 0"));
    // With three or more entries, the first, second and last ones checked below are different
    // entries.
    ASSERT_GT(Presses.size(), 2u);
    EXPECT_EQ(Presses[0], GestureState::Began);
    EXPECT_EQ(Presses[1], GestureState::Executing);
    EXPECT_EQ(Presses.back(), GestureState::Ended);
}

TEST_F(InputControllerTest, EachPressOfTheBackKeyCountsOnce) {
    // From the garage, since on the main menu a back key asks whether to quit, and the question takes the next one.
    ASSERT_TRUE(Game.Run("wait 0.5\nclick OnClickVehicleMenu\nwait 0.5"));
    // Both presses come before the next frame runs, so they must be counted and not merged into
    // one.
    Game.Engine().Input().PressBack();
    Game.Engine().Input().PressBack();
    Game.Wait(1);
    EXPECT_EQ(Backs, 2);
}

} // namespace
