#pragma once

#include <optional>
#include <string>

#include "progress/cloud/IPlayServicesCloudData.h"
#include "progress/vehicles/PlayerVehicleData.h"

namespace game {

/// The part of the progress that survives the loss of the device.
class PlayerCloudData final : public IPlayServicesCloudData {
public:
    /// Nothing when the text is no JSON object; of an object, whatever is readable.
    static std::optional<PlayerCloudData> FromJson(const std::string& text);

    game::CloudDataType CloudDataType() const override { return game::CloudDataType::PlayerData; }
    std::string ToJson() const override;

    int PlayedGamesCount = 0;
    VehiclesWallet VehiclesWalletList;
    int BestScore = 0;
};

} // namespace game
