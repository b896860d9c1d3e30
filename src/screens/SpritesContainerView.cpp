/*
 * Loads the icons that screens share and checks the icon maps while loading, so a gap in the data
 * shows up then and not when a screen first asks for the icon.
 */
#include "screens/SpritesContainerView.h"

#include "engine/base/Format.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

namespace game {
namespace {

// The check walks the values of the enum, not the entries of the map, so a value newly added to
// the enum needs an icon in the data too.
template <class Type>
void RequireIcons(engine::Fields& fields, std::string_view name, std::map<Type, SpritesContainerView::Icon>& icons) {
    fields.Require(name, icons);
    for (const Type type : engine::EnumValues<Type>()) {
        if (!icons.contains(type))
            fields.Node().Fail(fmt::format("{} has no icon for {}", name, type));
    }
}

} // namespace

void SpritesContainerView::Load(engine::Fields& fields) {
    fields.Require("IconGenderMale", IconGenderMale);
    fields.Require("IconGenderFemale", IconGenderFemale);
    fields.Require("IconTablet", IconTablet);
    fields.Require("IconPanacea", IconPanacea);
    fields.Require("IconAchievementDefault", IconAchievementDefault);
    RequireIcons(fields, "VehiclesMiniIconsList", _vehiclesMiniIcons);
    RequireIcons(fields, "MissionIconsList", _missionIcons);
    RequireIcons(fields, "AchievementsIconsList", _achievementsIcons);
    RequireIcons(fields, "DiseaseIconsList", _diseaseIcons);
}

SpritesContainerView::Icon SpritesContainerView::GetResourceIcon(ResourceType type) const {
    if (type == ResourceType::Tablet)
        return IconTablet;
    // A type other than these two has no icon here, so callers have to expect null.
    return type == ResourceType::Panacea ? IconPanacea : nullptr;
}

} // namespace game
