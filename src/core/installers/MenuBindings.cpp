#include "core/installers/MenuBindings.h"

#include "core/installers/FindInScene.h"
#include "engine/binding/ContextHolder.h"
#include "engine/container/Container.h"

#include "screens/MainUIContext.h"
#include "screens/MainUIContextController.h"
#include "screens/menu/MainMenuUIContext.h"
#include "screens/menu/MainMenuUIContextController.h"

#include "screens/header/HeaderUIContext.h"
#include "screens/header/HeaderUIContextController.h"

#include "screens/hud/InGameUIContext.h"
#include "screens/hud/InGameUIContextController.h"

#include "screens/patient/PatientTabletUIContext.h"
#include "screens/patient/PatientTabletUIContextController.h"
#include "screens/revive/ReanimationUIContext.h"
#include "screens/revive/ReanimationUIContextController.h"

#include "screens/pause/PauseUIContext.h"
#include "screens/pause/PauseUIContextController.h"
#include "screens/results/GameOverUIContext.h"
#include "screens/results/GameOverUIContextController.h"

#include "screens/tutorial/TutorialUIContext.h"
#include "screens/tutorial/TutorialUIContextController.h"

#include "screens/garage/VehicleMenuUIContext.h"
#include "screens/garage/VehicleMenuUIContextController.h"
#include "screens/store/StoreUIContext.h"

// pending includes: windows

namespace game {

namespace {

void BindScreens(engine::Container& container) {
    container.BindSingle<MainUIContextController>();
    container.BindSingle<MainUIContext>();

    // pending: container.BindInstance(FindInScene<MainUIModaleContextController>(container));
    // pending: container.BindSingle<MainUIModaleContext>();

    container.BindSingle<MainMenuUIContextController>();
    container.BindSingle<MainMenuUIContext>();

    container.BindInstance(FindInScene<InGameUIContextController>(container));
    container.BindSingle<InGameUIContext>();

    container.BindInstance(FindInScene<VehicleMenuUIContextController>(container));
    container.BindSingle<VehicleMenuUIContext>();

    container.BindSingle<GameOverUIContextController>();
    container.BindSingle<GameOverUIContext>();

    container.BindSingle<PauseUIContextController>();
    container.BindSingle<PauseUIContext>();

    container.BindInstance(FindInScene<PatientTabletUIContextController>(container));
    container.BindSingle<PatientTabletUIContext>();

    container.BindInstance(FindInScene<HeaderUIContextController>(container));
    container.BindSingle<HeaderUIContext>();

    // pending: container.BindInstance(FindInScene<StoreUIContextController>(container));
    container.BindSingle<StoreUIContext>();

    container.BindInstance(FindInScene<ReanimationUIContextController>(container));
    container.BindSingle<ReanimationUIContext>();

    container.BindSingle<TutorialUIContextController>();
    container.BindSingle<TutorialUIContext>();
}

void BindWindows([[maybe_unused]] engine::Container& container) {
    // pending: container.BindSingle<ModaleWindowShowDisptacher>();

    // pending: container.BindSingle<VehicleBuyUIModaleContextController>();
    // pending: container.BindSingle<VehicleBuyUIModaleContext>();

    // pending: container.BindSingle<FlasherBuyUIModaleContextController>();
    // pending: container.BindSingle<FlasherBuyUIModaleContext>();

    // pending: container.BindSingle<SettingsUIModaleContextController>();
    // pending: container.BindSingle<SettingsUIModaleContext>();

    // pending: container.BindSingle<PlayerProfileUIModaleContextController>();
    // pending: container.BindSingle<PlayerProfileUIModaleContext>();

    // pending: container.BindSingle<FlashersGiftUIModaleContextController>();
    // pending: container.BindSingle<FlashersGiftUIModaleContext>();

    // pending: container.BindSingle<SuccessfulPurchaseUIModaleContextController>();
    // pending: container.BindSingle<SuccessfulPurchaseUIModaleContext>();

    // pending: container.BindSingle<ResourceRewardUIModaleContextController>();
    // pending: container.BindSingle<ResourceRewardUIModaleContext>();

    // pending: container.BindSingle<AchievementsUIModaleContextController>();
    // pending: container.BindSingle<AchievementsUIModaleContext>();
}

} // namespace

void BindMenuClasses(engine::Container& container) {
    BindScreens(container);
    BindWindows(container);
}

} // namespace game
