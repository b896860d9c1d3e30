#pragma once

#include <map>
#include <string>

#include "engine/data/Fields.h"

namespace engine {
class Sprite;
} // namespace engine

namespace platform {

/// A product that the local store knows.
struct CatalogueEntry {
    std::string TitleKey;
    const engine::Sprite* Picture = nullptr;
    int PriceInCents = 0;

    void Load(engine::Fields& fields);
};

/// The tuning of the local stand-ins, from assets/settings/desktop.json.
struct DesktopSettings {
    engine::Template Panels;

    float VideoSeconds = 5;
    /// From the end of one video until the next is ready.
    float VideoWaitSeconds = 30;
    /// A video seems ready but never shows, as when the network drops at the last moment.
    bool IsVideoRefused = false;

    std::string CurrencyCode;
    /// By product identifier.
    std::map<std::string, CatalogueEntry> Products;

    const engine::Sprite* AccountPicture = nullptr;
    const engine::Sprite* AlertPicture = nullptr;
    /// The scores that a leaderboard keeps.
    int LeaderboardSize = 6;
    /// No analytics file grows beyond this; its oldest lines give way.
    int AnalyticsFileBytes = 1 << 20;

    void Load(engine::Fields& fields);
};

} // namespace platform
