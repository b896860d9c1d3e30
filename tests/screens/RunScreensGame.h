/*
 * Brings a TestGame to the start of a run by publishing the play signal, and adds shortcuts for
 * signals, screens and health.
 */
#pragma once

#include "core/signals/MenuSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/signals/SignalBus.h"
#include "progress/PlayerData.h"
#include "support/TestGame.h"

/// The real game, just after the play button.
class RunScreensGame final : public TestGame {
public:
    explicit RunScreensGame(game::GameType gameType, playtest::SessionOptions options = {})
        : TestGame(std::move(options)) {
        // The menu gets half a second to come up before the signal; the second after it lets the
        // run begin.
        Wait(0.5f);
        Publish(game::SignalMenuClickPlay{.GameType = gameType});
        Wait(1);
    }

    template <class Signal>
    void Publish(const Signal& signal) {
        Get<engine::SignalBus>().Publish(signal);
    }

    bool WaitForScreen(game::BaseUIContextType screen, float seconds) {
        return WaitUntil(seconds, [&] { return Get<game::CoreStateData>().CurrentUIContext == screen; });
    }

    void SetHp(float hp) { Get<game::PlayerData>().SetHp(hp); }
};
