#pragma once

#include "engine/signals/Subscriptions.h"
#include "progress/PlayerData.h"
#include "support/TestGame.h"

/// The real game, run until the outside services have answered.
class ServicesGame final : public TestGame {
public:
    explicit ServicesGame(playtest::SessionOptions options = {}) : TestGame(std::move(options)) { Settle(); }

    /// Long enough for any chain of replies, and for a panel to pop in.
    void Settle() { Wait(0.5f); }
    game::PlayerData& Player() { return Get<game::PlayerData>(); }

    template <class Signal>
    void Publish(const Signal& signal) {
        Get<engine::SignalBus>().Publish(signal);
    }

    /// A list that receives a copy of every such signal from now on.
    template <class Signal>
    const std::vector<Signal>& Record() {
        const auto heard = std::make_shared<std::vector<Signal>>();
        _subscriptions.Add<Signal>(Get<engine::SignalBus>(),
                                   [heard](const Signal& signal) { heard->push_back(signal); });
        return *heard;
    }

    /// Taps a button of a panel that has just been asked for, and waits for what follows.
    [[nodiscard]] bool Answer(std::string_view button) {
        Settle();
        const bool isFound = Click(button);
        Settle();
        return isFound;
    }

private:
    engine::Subscriptions _subscriptions;
};
