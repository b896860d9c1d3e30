#pragma once

#include "engine/binding/Collection.h"
#include "engine/container/Injected.h"
#include "screens/windows/achievements/ItemAchievementProgressToggleContextData.h"
#include "services/achievements/AchievementEventType.h"

namespace engine {
class Container;
class Log;
class SignalBus;
} // namespace engine

namespace game {

class IAchievementEntity;
class SpritesContainerView;
class StringExtensions;

/// One row of the achievements window. It is in progress, can be claimed, or is done.
class ItemAchievementsContextData final : public engine::DataContext {
public:
    ItemAchievementsContextData();

    void Construct(engine::Container& container);
    /// Copies the achievement's present state.
    void Init(const IAchievementEntity& achievement);

    void OnClickAchievement();

    /// The medal of this achievement.
    engine::SpriteProperty SpriteEventIcon{*this, "SpriteEventIcon"};
    /// The medal that all achievements share.
    engine::SpriteProperty SpriteIcon{*this, "SpriteIcon"};
    engine::TextProperty TextTitle{*this, "TextTitle"};
    engine::TextProperty TextDesc{*this, "TextDesc"};
    // What the next level pays.
    engine::TextProperty TextTabletsAmount{*this, "TextTabletsAmount"};
    engine::TextProperty TextPanaceaAmount{*this, "TextPanaceaAmount"};
    engine::Property<bool> IsShowTablets{*this, "IsShowTablets"};
    engine::Property<bool> IsShowPanaceas{*this, "IsShowPanaceas"};
    // Empty and 0 unless it is in progress.
    engine::TextProperty TextProgress{*this, "TextProgress"};
    engine::Property<float> ValueSliderProgress{*this, "ValueSliderProgress"};
    engine::Property<bool> IsShowProgress{*this, "IsShowProgress"};
    engine::Property<bool> IsShowTakeReward{*this, "IsShowTakeReward"};
    engine::Property<bool> IsDone{*this, "IsDone"};
    /// The highest level's star comes first.
    engine::Collection<ItemAchievementProgressToggleContextData> ProgressTogglesItems{*this, "ProgressTogglesItems"};
    AchievementEventType AchievementEventId{};

private:
    void FillRewards(int tablets, int panaceas);
    void FillProgress(int progress, int target);
    void FillStars(int level, int levels);

    engine::Injected<engine::SignalBus> _signalBus;
    engine::Injected<SpritesContainerView> _sprites;
    engine::Injected<StringExtensions> _texts;
    engine::Injected<engine::Log> _log;
};

} // namespace game
