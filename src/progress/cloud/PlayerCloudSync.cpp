/*
 * Exchanges the games count, the owned vehicles and the best score with the cloud by signals. A
 * loaded record is merged into the local progress first, and the result goes back up when it
 * exceeds the record.
 */
#include "progress/cloud/PlayerCloudSync.h"

#include <algorithm>

#include "core/signals/PlayServicesSignals.h"
#include "engine/signals/SignalBus.h"
#include "progress/PlayerData.h"
#include "progress/cloud/PlayerCloudData.h"

namespace game {

namespace {

// Entries of `first` win: a vehicle type found in both lists keeps the data from `first`, which is
// the cloud's in `OnLoaded`.
VehiclesWallet Union(VehiclesWallet first, const VehiclesWallet& second) {
    for (const PlayerVehicleData& vehicle : second)
        if (!Holds(first, vehicle.VehicleType))
            first.push_back(vehicle);
    return first;
}

} // namespace

void PlayerCloudSync::RequestLoad() {
    _signalBus.Publish(SignalCoreLoadFromPlayServicesCloud{.DataType = CloudDataType::PlayerData});
}

void PlayerCloudSync::SavePlayerDataToCloud() {
    PlayerCloudData record;
    record.PlayedGamesCount = _playerData.PlayedGamesCount();
    record.VehiclesWalletList = _playerData.VehiclesWalletList();
    record.BestScore = _playerData.BestScore();
    // The signal points to a local variable, so a listener must not keep the pointer.
    _signalBus.Publish(SignalCoreSaveToPlayServicesCloud{.CloudData = &record});
}

void PlayerCloudSync::OnLoaded(const SignalCoreLoadedCloudData& signal) {
    // No record means there is nothing to merge, so the local progress is uploaded as it is.
    if (!signal.CloudData) {
        SavePlayerDataToCloud();
    } else if (const auto* record = dynamic_cast<const PlayerCloudData*>(signal.CloudData)) {
        _prefsManager.SavePlayerVehicleWalletList(Union(record->VehiclesWalletList, _playerData.VehiclesWalletList()));
        _playerData.SetBestScore(std::max(_playerData.BestScore(), record->BestScore));
        _playerData.SetPlayedGamesCount(std::max(_playerData.PlayedGamesCount(), record->PlayedGamesCount));
        // Compared after the merge. With 3 games and a best of 120 here against 5 and 100 in the
        // cloud, the merge gives 5 and 120, and 120 > 100 triggers a save.
        if (IsAheadOf(*record))
            SavePlayerDataToCloud();
    }
}

bool PlayerCloudSync::IsAheadOf(const PlayerCloudData& record) const {
    return _playerData.BestScore() > record.BestScore || _playerData.PlayedGamesCount() > record.PlayedGamesCount ||
           _playerData.VehiclesWalletList().size() > record.VehiclesWalletList.size();
}

} // namespace game
