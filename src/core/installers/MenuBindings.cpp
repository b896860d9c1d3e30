#include "core/installers/MenuBindings.h"

#include "core/installers/FindInScene.h"
#include "engine/container/Container.h"

// pending includes: screen state machine and main menu

// pending includes: header

// pending includes: HUD

// pending includes: patient tablet and revive

// pending includes: pause and results

// pending includes: tutorial

// pending includes: garage and store

// pending includes: windows

namespace game {

namespace {

void BindScreens([[maybe_unused]] engine::Container& container) {
    // pending: container.BindSingle<MainUIContextController>();
    // pending: container.BindSingle<MainUIContext>();

    // pending: container.BindInstance(FindInScene<MainUIModaleContextController>(container));
    // pending: container.BindSingle<MainUIModaleContext>();

    // pending: container.BindSingle<MainMenuUIContextController>();
    // pending: container.BindSingle<MainMenuUIContext>();

    // pending: container.BindInstance(FindInScene<InGameUIContextController>(container));
    // pending: container.BindSingle<InGameUIContext>();

    // pending: container.BindInstance(FindInScene<VehicleMenuUIContextController>(container));
    // pending: container.BindSingle<VehicleMenuUIContext>();

    // pending: container.BindSingle<GameOverUIContextController>();
    // pending: container.BindSingle<GameOverUIContext>();

    // pending: container.BindSingle<PauseUIContextController>();
    // pending: container.BindSingle<PauseUIContext>();

    // pending: container.BindInstance(FindInScene<PatientTabletUIContextController>(container));
    // pending: container.BindSingle<PatientTabletUIContext>();

    // pending: container.BindInstance(FindInScene<HeaderUIContextController>(container));
    // pending: container.BindSingle<HeaderUIContext>();

    // pending: container.BindInstance(FindInScene<StoreUIContextController>(container));
    // pending: container.BindSingle<StoreUIContext>();

    // pending: container.BindInstance(FindInScene<ReanimationUIContextController>(container));
    // pending: container.BindSingle<ReanimationUIContext>();

    // pending: container.BindSingle<TutorialUIContextController>();
    // pending: container.BindSingle<TutorialUIContext>();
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
