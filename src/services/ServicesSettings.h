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
    /// The package name, by which the store finds the game's page.
    std::string ApplicationIdentifier;
    std::string AdvertisingGameId;
    std::string LeaderboardId;
    // The community pages.
    std::string VKGroupUrl;
    std::string FacebookGroupUrl;

    void Load(engine::Fields& fields);
};

} // namespace game
