/*
 * Reads the settings assets, converts each to its own struct and binds the result as a value. This
 * runs before the other bindings, which resolve these structs by type.
 */
#include "core/installers/CoreSettingsInstaller.h"

#include "core/input/InputControllerSettings.h"
#include "core/installers/CoreInstallerSettings.h"
#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/data/Fields.h"
#include "level/GameControllerSettings.h"
#include "level/pools/PoolControllerSettings.h"
#include "road/RoadControllerSettings.h"
#include "services/ServicesSettings.h"
#include "services/achievements/AchievementsControllerSettings.h"
#include "services/purchases/PurchaserMobileControllerSettings.h"
#include "vehicle/PlayerControllerSettings.h"

namespace game {

// The definition can stay in the source file because it is used nowhere but in InstallBindings
// below, which also instantiates it for each type.
template <class Settings>
void CoreSettingsInstaller::Bind(const char* assetName) {
    _container.BindValue(_engine.Data(assetName).As<Settings>());
}

// The type and the asset name are paired by hand and the compiler can't check that they belong
// together. A new settings struct needs a line here before a class can ask for it.
void CoreSettingsInstaller::InstallBindings() {
    Bind<CoreInstallerSettings>("settings/core");
    Bind<InputControllerSettings>("settings/input");
    Bind<RoadControllerSettings>("settings/road");
    Bind<GameControllerSettings>("settings/game");
    Bind<PlayerControllerSettings>("settings/player");
    Bind<AchievementsControllerSettings>("settings/achievements");
    Bind<PurchaserMobileControllerSettings>("settings/purchases");
    Bind<PoolControllerSettings>("settings/pools");
    Bind<ServicesSettings>("settings/services");
}

} // namespace game
