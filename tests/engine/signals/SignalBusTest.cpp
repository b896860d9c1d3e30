/*
 * Checks that a bus hands a value to the handlers held by Subscriptions objects, copes with
 * changes to them in the middle of a hand-out, and logs or throws on misuse.
 */
#include <gtest/gtest.h>

#include "engine/signals/Subscriptions.h"
#include "support/LogCapture.h"

namespace {

struct Ping {
    char Letter = '?';
};

struct SignalBusTest : testing::Test, LogCapture {
    SignalBusTest() { Bus.Declare<Ping>(); }

    engine::Log Log{Sink()};
    engine::SignalBus Bus{Log};
    engine::Subscriptions First, Second, Third;
    std::string Heard;
};

TEST_F(SignalBusTest, HandlersMayComeAndGoDuringAHandOut) {
    First.Add<Ping>(Bus, [this](const Ping& ping) {
        // Publishing 'a' adds only "1a": Second is cleared before its turn and Third joins too
        // late, so Third first hears 'b' and the result is "1a3b".
        First.Clear();
        Second.Clear();
        Third.Add<Ping>(Bus, [this](const Ping& later) { Heard += {'3', later.Letter}; });
        Heard += {'1', ping.Letter};
    });
    Second.Add<Ping>(Bus, [this] { Heard += '2'; });

    Bus.Publish(Ping{'a'});
    Bus.Publish(Ping{'b'});
    EXPECT_EQ(Heard, "1a3b");
}

TEST_F(SignalBusTest, MisuseIsReported) {
    Bus.Publish<Ping>();
    EXPECT_EQ(Logged("Ping has no handler").size(), 1u);
    EXPECT_THROW(Bus.Publish<int>(), std::logic_error);

    const auto subscribe = [this] { First.Add<Ping>(Bus, [] {}); };
    subscribe();
    EXPECT_THROW(subscribe(), std::logic_error);
}

} // namespace
