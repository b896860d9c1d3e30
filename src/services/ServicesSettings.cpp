#include "services/ServicesSettings.h"

#include "engine/data/Fields.h"

namespace game {

void ServicesSettings::Load(engine::Fields& fields) {
    fields.Require("ApplicationName", ApplicationName);
    fields.Require("ApplicationIdentifier", ApplicationIdentifier);
    fields.Require("AdvertisingGameId", AdvertisingGameId);
    fields.Require("LeaderboardId", LeaderboardId);
}

} // namespace game
