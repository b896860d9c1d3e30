#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "level/MissionType.h"
#include "progress/ResourceType.h"
#include "progress/vehicles/VehicleType.h"
#include "services/achievements/AchievementEventType.h"
#include "world/diseases/DiseaseType.h"

namespace engine {
class Sprite;
}

namespace game {

/// The icons that the screens choose at run time. Each list names one icon for every value of its enumeration, or the
/// game does not start.
class SpritesContainerView final : public engine::Component {
public:
    using Icon = const engine::Sprite*;

    Icon GetVehicleMiniIcon(VehicleType type) const { return Find(_vehiclesMiniIcons, type); }
    Icon GetMissionIcon(MissionType type) const { return Find(_missionIcons, type); }
    Icon GetDiseaseIcon(DiseaseType type) const { return Find(_diseaseIcons, type); }
    /// Null for `None`.
    Icon GetResourceIcon(ResourceType type) const;
    Icon GetAchievementIcon(AchievementEventType type) const { return Find(_achievementsIcons, type); }
    /// The one icon for any achievement, done or not.
    Icon GetAchievementIcon(bool /*isDone*/) const { return IconAchievementDefault; }

    void Load(engine::Fields& fields) override;

    Icon IconGenderMale = nullptr;
    Icon IconGenderFemale = nullptr;
    Icon IconTablet = nullptr;
    Icon IconPanacea = nullptr;
    Icon IconAchievementDefault = nullptr;

private:
    template <class Type>
    static Icon Find(const std::map<Type, Icon>& icons, Type type) {
        const auto found = icons.find(type);
        return found == icons.end() ? nullptr : found->second;
    }

    std::map<VehicleType, Icon> _vehiclesMiniIcons;
    std::map<MissionType, Icon> _missionIcons;
    std::map<AchievementEventType, Icon> _achievementsIcons;
    std::map<DiseaseType, Icon> _diseaseIcons;
};

} // namespace game
