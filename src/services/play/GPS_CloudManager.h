#pragma once

#include <optional>
#include <string>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "platform/SavedGames.h"
#include "progress/cloud/CloudDataType.h"

namespace engine {
class SignedPreferences;
} // namespace engine

namespace game {

class IPlayServicesCloudData;

/// Carries the player's cloud record to and from the saved games, enciphered, one operation at a time.
///
/// Nothing is written over a saved game that has not been read: it may hold more than this device knows of.
class GPS_CloudManager final : public engine::Disposable {
public:
    GPS_CloudManager(engine::SignalBus& signalBus, platform::SavedGames& savedGames,
                     const engine::SignedPreferences& cipher, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    enum class Operation { None, Loading, Saving };
    /// What is known of the saved game. `Unreadable` lasts until the next load request.
    enum class CloudState { Unread, Read, Unreadable };

    void OnSave(const IPlayServicesCloudData& cloudData);
    void OnErase();
    void OnLoad(CloudDataType dataType);
    void StartSaving();
    void Open(Operation operation);
    void OnCloudDataOpened(platform::SavedGameStatus status, const platform::SavedGameMetadata& game);
    void SavedGameWritten(platform::SavedGameStatus status, const platform::SavedGameMetadata& game);
    void OnDataLoaded(platform::SavedGameStatus status, const std::string& bytes);
    void Decode(const std::string& bytes);
    void HandOver(const IPlayServicesCloudData* cloudData);

    engine::SignalBus& _signalBus;
    platform::SavedGames& _savedGames;
    const engine::SignedPreferences& _cipher;
    engine::Log& _log;
    Operation _operation = Operation::None;
    CloudState _cloudState = CloudState::Unread;
    /// The progress is erased: nothing more is read or written until the game starts afresh.
    bool _isErased = false;
    CloudDataType _cloudDataType{};
    /// The newest record that has not been committed yet, enciphered.
    std::optional<std::string> _saveObjectString;
    engine::Subscriptions _subscriptions;
};

} // namespace game
