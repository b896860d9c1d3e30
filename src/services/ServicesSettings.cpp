/*
 * Fills the six texts from fields whose keys are spelled like the members, so a renamed key must
 * change in the settings too.
 */
#include "services/ServicesSettings.h"

#include "engine/data/Fields.h"

namespace game {

void ServicesSettings::Load(engine::Fields& fields) {
    fields.Require("ApplicationName", ApplicationName);
    fields.Require("AdvertisingGameId", AdvertisingGameId);
    fields.Require("LeaderboardId", LeaderboardId);
    fields.Require("VKGroupUrl", VKGroupUrl);
    fields.Require("FacebookGroupUrl", FacebookGroupUrl);
    fields.Require("StorePageUrl", StorePageUrl);
}

} // namespace game
