#pragma once

#include "engine/data/DataNode.h"
#include "progress/vehicles/VehicleType.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// The switches of the start-up, from assets/settings/core.json.
struct CoreInstallerSettings {
    /// Off drops every log line after the first few of the start-up.
    bool IsLoggsEnabled = true;
    /// Shows the in-game log viewer.
    bool IsReportedEnabled = true;
    bool IsAdvertisementTestMode = true;
    /// The vehicle that a new player owns.
    VehicleType DefaultVehicleType = VehicleType::Ambulance;
    /// The in-game log viewer.
    engine::Template ReportedObject{};
    /// How long the button that erases the progress waits, once armed, for the tap that erases.
    float EraseConfirmSeconds = 4;

    void Load(engine::Fields& fields);
};

} // namespace game
