#pragma once

namespace engine {
class SignalBus;
} // namespace engine

namespace game {

class PlayerCloudData;
class PlayerData;
class PrefsManager;
struct SignalCoreLoadedCloudData;

/// The share of `PlayerDataController` that keeps the progress and its cloud copy in step.
class PlayerCloudSync final {
public:
    PlayerCloudSync(PlayerData& playerData, PrefsManager& prefsManager, engine::SignalBus& signalBus)
        : _playerData(playerData), _prefsManager(prefsManager), _signalBus(signalBus) {}

    void RequestLoad();
    void SavePlayerDataToCloud();

    /// Merges a loaded record so that nothing is lost on either side, and saves what the cloud still lacks.
    void OnLoaded(const SignalCoreLoadedCloudData& signal);

private:
    bool IsAheadOf(const PlayerCloudData& record) const;

    PlayerData& _playerData;
    PrefsManager& _prefsManager;
    engine::SignalBus& _signalBus;
};

} // namespace game
