#pragma once

namespace engine {
class SignalBus;
} // namespace engine

namespace game {

class PlayerData;

/// Whether the screens hear of a new balance now. A silent change is announced when its reward window closes.
enum class Notice { Silent, Notify };

/// The share of `PlayerDataController` that credits and debits. A negative count debits, down to 0.
class PlayerBalances final {
public:
    PlayerBalances(PlayerData& playerData, engine::SignalBus& signalBus)
        : _playerData(playerData), _signalBus(signalBus) {}

    /// A count of 0 does nothing at all.
    void ChangeTabletsCount(int count, Notice notice);
    /// A count of 0 does nothing at all.
    void ChangePanaceasCount(int count, Notice notice);
    /// Always announced.
    void ChangeFlashersCount(int count);

private:
    PlayerData& _playerData;
    engine::SignalBus& _signalBus;
};

} // namespace game
