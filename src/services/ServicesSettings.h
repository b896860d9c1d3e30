#pragma once

#include <string>

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// The names under which the outside services know the game, from assets/settings/services.json.
struct ServicesSettings {
    /// As the player reads it.
    std::string ApplicationName;
    std::string AdvertisingGameId;
    std::string LeaderboardId;
    // Pages that the game opens. The game offers none that is empty: no button leads to it and, for the store page,
    // the player is never asked to rate the game.
    std::string VKGroupUrl;
    std::string FacebookGroupUrl;
    std::string StorePageUrl;

    void Load(engine::Fields& fields);
};

} // namespace game
