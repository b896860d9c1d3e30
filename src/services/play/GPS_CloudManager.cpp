/*
 * Moves an encrypted player record between the game and the platform's saved games when save, load
 * and erase signals arrive. A transfer runs through callbacks: Open starts it, OnCloudDataOpened
 * goes on to a read or a commit, and OnDataLoaded or SavedGameWritten ends it. _operation keeps
 * two transfers from overlapping. _cloudState holds back saving until a read has succeeded, even
 * if it found nothing. After an erase, no new transfer starts.
 */
#include "services/play/GPS_CloudManager.h"

#include <utility>

#include "core/signals/PlayServicesSignals.h"
#include "core/signals/SettingsSignals.h"
#include "engine/base/Log.h"
#include "engine/storage/SignedPreferences.h"
#include "progress/cloud/PlayerCloudData.h"

namespace game {

using platform::SavedGameStatus;

GPS_CloudManager::GPS_CloudManager(engine::SignalBus& signalBus, platform::SavedGames& savedGames,
                                   const engine::SignedPreferences& cipher, engine::Log& log)
    : _signalBus(signalBus), _savedGames(savedGames), _cipher(cipher), _log(log) {
    _subscriptions.Add<SignalCoreSaveToPlayServicesCloud>(signalBus,
                                                          [this](const auto& signal) { OnSave(*signal.CloudData); });
    _subscriptions.Add<SignalCoreLoadFromPlayServicesCloud>(signalBus,
                                                            [this](const auto& signal) { OnLoad(signal.DataType); });
    _subscriptions.Add<SignalCoreEraseProgress>(signalBus, [this] { OnErase(); });
}

void GPS_CloudManager::OnErase() {
    // Set before the deletion, so that an open or read still under way stops in its callback and
    // does not bring the old progress back.
    _isErased = true;
    _saveObjectString.reset();
    _savedGames.DeleteAll();
}

// A record from before the read is never written. Whatever it holds is saved again once the read has been merged.
void GPS_CloudManager::OnSave(const IPlayServicesCloudData& cloudData) {
    if (_isErased || !_savedGames.IsAuthenticated())
        return;
    // No branch writes in the Unreadable state, so a saved game that could not be decoded is not
    // overwritten.
    if (_operation == Operation::Loading) {
        _log.Error("GPS_CloudManager->OnSave. Error: already opening clouad data. type: {}", cloudData.CloudDataType());
    } else if (_cloudState == CloudState::Unread) {
        OnLoad(cloudData.CloudDataType());
    } else if (_cloudState == CloudState::Read) {
        _cloudDataType = cloudData.CloudDataType();
        // The record is turned into text at once, so nothing refers to the signal's data later. A
        // newer record replaces a waiting one: if B and then C arrive while A is being committed,
        // only C is written next.
        _saveObjectString = _cipher.Encrypt(cloudData.ToJson());
        // During a save the record just waits, and SavedGameWritten starts the next transfer.
        if (_operation == Operation::None)
            StartSaving();
    }
}

void GPS_CloudManager::OnLoad(CloudDataType dataType) {
    if (_isErased || !_savedGames.IsAuthenticated())
        return;
    if (_operation != Operation::None) {
        _log.Error("GPS_CloudManager->OnLoad. Error: already opening clouad data. type: {}", dataType);
        return;
    }
    _cloudDataType = dataType;
    // Going back to Unread means that if this load fails, the next save request leads to another
    // load and not to a write.
    _cloudState = CloudState::Unread;
    _log.Info("GPS_CloudManager->Loading game progress from the cloud.");
    Open(Operation::Loading);
}

void GPS_CloudManager::StartSaving() {
    _log.Info("GPS_CloudManager->Saving progress to the cloud... filename: {}", _cloudDataType);
    Open(Operation::Saving);
}

void GPS_CloudManager::Open(Operation operation) {
    // Set before the call, because OnCloudDataOpened decides by it whether to read or commit.
    _operation = operation;
    _savedGames.Open(fmt::format("{}", _cloudDataType), std::bind_front(&GPS_CloudManager::OnCloudDataOpened, this));
}

void GPS_CloudManager::OnCloudDataOpened(SavedGameStatus status, const platform::SavedGameMetadata& game) {
    // Taken out before the commit, so that anything found in the field afterwards is a newer
    // record. One that was replaced while the game was being opened goes out in this commit.
    const std::optional<std::string> record = std::exchange(_saveObjectString, std::nullopt);
    if (status != SavedGameStatus::Success || _isErased) {
        if (!_isErased)
            _log.Warning("GPS_CloudManager->Error opening game: {}", status);
        _operation = Operation::None;
    } else if (_operation == Operation::Saving) {
        // The record is present here: a save starts only with one stored, and OnErase, which
        // clears it, leads to the branch above.
        _savedGames.Commit(game, *record, std::bind_front(&GPS_CloudManager::SavedGameWritten, this));
    } else {
        _savedGames.Read(game, std::bind_front(&GPS_CloudManager::OnDataLoaded, this));
    }
}

void GPS_CloudManager::SavedGameWritten(SavedGameStatus status, const platform::SavedGameMetadata& game) {
    _operation = Operation::None;
    if (status == SavedGameStatus::Success)
        _log.Info("GPS_CloudManager->Game {} written", game.Description);
    else
        _log.Warning("GPS_CloudManager->Error saving game: {}", status);
    // Checked after failed commits too, so a record that arrived meanwhile gets its own attempt.
    if (_saveObjectString)
        StartSaving();
}

void GPS_CloudManager::OnDataLoaded(SavedGameStatus status, const std::string& bytes) {
    _operation = Operation::None;
    if (_isErased)
        return;
    if (status != SavedGameStatus::Success) {
        _log.Warning("GPS_CloudManager->Error reading game: {}", status);
        return;
    }
    _log.Info("SaveGameLoaded, success={}", status);
    if (bytes.empty()) {
        _log.Info("GPS_CloudManager->No data saved to the cloud yet...");
        // Null tells subscribers that the cloud holds nothing yet. It counts as a successful read,
        // so saving is allowed from here on.
        HandOver(nullptr);
    } else {
        Decode(bytes);
    }
}

void GPS_CloudManager::Decode(const std::string& bytes) {
    _log.Info("GPS_CloudManager->Decoding cloud data from bytes.");
    const std::optional<std::string> json = _cipher.Decrypt(bytes);
    // A failed decryption and text that is not a valid record end the same way, in the Unreadable
    // state.
    if (const auto record = json ? PlayerCloudData::FromJson(*json) : std::nullopt) {
        // The pointer leads to a local variable, so it must not be used after this call returns.
        HandOver(&*record);
    } else {
        _cloudState = CloudState::Unreadable;
        _log.Warning("GPS_CloudManager->Error reading game: it is damaged or under another key, and is left as it is");
    }
}

void GPS_CloudManager::HandOver(const IPlayServicesCloudData* cloudData) {
    // Set before publishing, so that a save made in answer to the signal is written and does not
    // start another load.
    _cloudState = CloudState::Read;
    _signalBus.Publish(SignalCoreLoadedCloudData{_cloudDataType, cloudData});
}

} // namespace game
