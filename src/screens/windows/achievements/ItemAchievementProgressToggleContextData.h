#pragma once

#include "engine/binding/Property.h"

namespace game {

/// The star for one level of an achievement.
class ItemAchievementProgressToggleContextData final : public engine::DataContext {
public:
    engine::Property<bool> IsDone{*this, "IsDone"};
};

} // namespace game
