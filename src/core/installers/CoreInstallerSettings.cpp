/*
 * Reads the start-up settings by field name. The keys must match the data letter by letter,
 * including the double g in IsLoggsEnabled.
 */
#include "core/installers/CoreInstallerSettings.h"

#include "engine/data/Fields.h"

namespace game {

void CoreInstallerSettings::Load(engine::Fields& fields) {
    fields.Read("IsLoggsEnabled", IsLoggsEnabled);
    fields.Read("IsReportedEnabled", IsReportedEnabled);
    fields.Read("IsAdvertisementTestMode", IsAdvertisementTestMode);
    fields.Read("DefaultVehicleType", DefaultVehicleType);
    fields.Read("ReportedObject", ReportedObject);
    fields.Read("EraseConfirmSeconds", EraseConfirmSeconds);
}

} // namespace game
