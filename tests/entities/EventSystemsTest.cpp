/*
 * Checks how changes to a player's components reach the listeners registered on that entity. The
 * fixture is itself the listener and writes each call down as a short text. Nothing is delivered
 * at the moment of a change: a tick runs the event systems, clears them and returns the calls made
 * since the tick before.
 */
#include "entities/EventSystems.h"

#include <functional>
#include <gtest/gtest.h>

namespace game {
namespace {

using Calls = std::vector<std::string>;

class EventSystemsTest : public testing::Test,
                         public IPlayerPositionListener,
                         public ISimulateRigidbodyListener,
                         public ISimulateRigidbodyRemovedListener {
protected:
    void OnPosition(PlayerEntity&, engine::Vec3 value) override { Note("x=" + std::to_string(int(value.x))); }
    void OnSimulateRigidbody(PlayerEntity&) override { Note("on"); }
    void OnSimulateRigidbodyRemoved(PlayerEntity&) override { Note("off"); }

    void Note(std::string call) {
        _calls.push_back(std::move(call));
        // Runs after the call is recorded, so a test can change the listeners from inside a
        // notification.
        _whenCalled();
    }

    Calls Tick() {
        _events.Execute();
        _events.Clear();
        // Takes the recorded calls and leaves the list empty, so each tick reports only its own.
        return std::exchange(_calls, {});
    }

    Contexts _contexts;
    PlayerEventSystems _events{_contexts};
    PlayerEntity& _player = _contexts.Player().CreateEntity();
    Calls _calls;
    std::function<void()> _whenCalled = [] {};
};

TEST_F(EventSystemsTest, ListenersHearOnlyTheLastStateOfATick) {
    _player.ReplacePosition({1, 0, 0});
    _player.ReplacePosition({2, 0, 0});
    _player.SetSimulateRigidbody(true);
    _player.SetSimulateRigidbody(false);
    // The listeners are added after the changes and still hear of them, since delivery waits for
    // the tick. It reports the state found then: the last position and "off", with no trace of 1
    // or "on".
    _player.AddPlayerPositionListener(*this);
    _player.AddSimulateRigidbodyListener(*this);
    _player.AddSimulateRigidbodyRemovedListener(*this);
    EXPECT_EQ(Tick(), (Calls{"x=2", "off"}));
    EXPECT_EQ(Tick(), Calls{});

    _player.SetSimulateRigidbody(true);
    EXPECT_EQ(Tick(), Calls{"on"});
}

TEST_F(EventSystemsTest, AListenerMayLeaveWhileItIsCalled) {
    _player.AddPlayerPositionListener(*this);
    // Registering twice means being called twice. The first call already removes a registration,
    // yet the second must still arrive, so a hand-out can't depend on the list that is being
    // changed.
    _player.AddPlayerPositionListener(*this);
    _whenCalled = [this] { _player.RemovePlayerPositionListener(*this); };
    _player.ReplacePosition({1, 0, 0});
    EXPECT_EQ(Tick(), (Calls{"x=1", "x=1"}));
    EXPECT_FALSE(_player.HasPlayerPositionListener());
}

TEST_F(EventSystemsTest, ListenersEndWithTheirEntity) {
    _player.AddPlayerPositionListener(*this);
    _player.ReplacePosition({1, 0, 0});
    // The change is already waiting to be delivered when the entity goes, and it must be dropped
    // with it.
    _player.Destroy();
    EXPECT_EQ(Tick(), Calls{});

    PlayerEntity& reused = _contexts.Player().CreateEntity();
    reused.AddPlayerPositionListener(*this);
    reused.ReplacePosition({2, 0, 0});
    // A single call shows that the earlier registration didn't pass to the new entity, even if it
    // is the same object used again.
    EXPECT_EQ(Tick(), Calls{"x=2"});
}

} // namespace
} // namespace game
