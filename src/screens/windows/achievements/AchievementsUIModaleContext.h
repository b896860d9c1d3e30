#pragma once

#include "screens/windows/ModaleUIContext.h"
#include "screens/windows/achievements/ItemAchievementsContextData.h"

namespace game {

/// The list of achievements.
class AchievementsUIModaleContext final : public ModaleUIContext {
public:
    ModaleUIContextType ContextType() const override { return ModaleUIContextType::Achievements; }

    // The levels claimed, out of all the levels of all achievements.
    engine::TextProperty TextProgress{*this, "TextProgress"};
    engine::Property<float> ValueSliderProgress{*this, "ValueSliderProgress"};
    /// Those that can be claimed come first.
    engine::Collection<ItemAchievementsContextData> AchievementItems{*this, "AchievementItems"};
};

} // namespace game
