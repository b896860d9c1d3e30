/*
 * Registers the controller and the context of every listed screen and modal window with the
 * container, as one shared object per class. The calls only run down a list, but the list carries
 * meaning: the order of the bindings is the order in which the bound objects go through their
 * lifecycle steps. Controllers come from two sources. Some are left to the container, others are
 * components looked up in the scene and handed over ready. Contexts and all the window classes are
 * left to the container. The scene therefore has to be loaded before this code runs.
 */
#include "core/installers/MenuBindings.h"

#include "core/installers/FindInScene.h"
#include "engine/binding/ContextHolder.h"
#include "engine/container/Container.h"
#include "screens/MainUIContext.h"
#include "screens/MainUIContextController.h"
#include "screens/garage/VehicleMenuUIContext.h"
#include "screens/garage/VehicleMenuUIContextController.h"
#include "screens/header/HeaderUIContext.h"
#include "screens/header/HeaderUIContextController.h"
#include "screens/hud/InGameUIContext.h"
#include "screens/hud/InGameUIContextController.h"
#include "screens/menu/MainMenuUIContext.h"
#include "screens/menu/MainMenuUIContextController.h"
#include "screens/patient/PatientTabletUIContext.h"
#include "screens/patient/PatientTabletUIContextController.h"
#include "screens/pause/PauseUIContext.h"
#include "screens/pause/PauseUIContextController.h"
#include "screens/results/GameOverUIContext.h"
#include "screens/results/GameOverUIContextController.h"
#include "screens/revive/ReanimationUIContext.h"
#include "screens/revive/ReanimationUIContextController.h"
#include "screens/store/StoreUIContext.h"
#include "screens/store/StoreUIContextController.h"
#include "screens/tutorial/TutorialUIContext.h"
#include "screens/tutorial/TutorialUIContextController.h"
#include "screens/windows/MainUIModaleContext.h"
#include "screens/windows/MainUIModaleContextController.h"
#include "screens/windows/ModaleWindowShowDisptacher.h"
#include "screens/windows/achievements/AchievementsUIModaleContext.h"
#include "screens/windows/achievements/AchievementsUIModaleContextController.h"
#include "screens/windows/flashers/FlasherBuyUIModaleContext.h"
#include "screens/windows/flashers/FlasherBuyUIModaleContextController.h"
#include "screens/windows/profile/PlayerProfileUIModaleContext.h"
#include "screens/windows/profile/PlayerProfileUIModaleContextController.h"
#include "screens/windows/rewards/FlashersGiftUIModaleContext.h"
#include "screens/windows/rewards/FlashersGiftUIModaleContextController.h"
#include "screens/windows/rewards/ResourceRewardUIModaleContext.h"
#include "screens/windows/rewards/ResourceRewardUIModaleContextController.h"
#include "screens/windows/rewards/SuccessfulPurchaseUIModaleContext.h"
#include "screens/windows/rewards/SuccessfulPurchaseUIModaleContextController.h"
#include "screens/windows/settings/SettingsUIModaleContext.h"
#include "screens/windows/settings/SettingsUIModaleContextController.h"
#include "screens/windows/vehicle/VehicleBuyUIModaleContext.h"
#include "screens/windows/vehicle/VehicleBuyUIModaleContextController.h"

namespace game {
namespace {

// Binds twelve pairs, and in each the controller stands before its context, so the controller
// takes its lifecycle steps first. Keep a new pair in that order, and place it by when it has to
// start relative to the others, not by name. Whether a controller is bound with BindSingle or
// looked up depends on where it lives: a class that sits in the scene as a component must be
// looked up, or the scene's own copy would not be the one that gets resolved.
void BindScreens(engine::Container& container) {
    container.BindSingle<MainUIContextController>();
    container.BindSingle<MainUIContext>();

    // The lookup is an argument, so it runs at once, before the binding is made. Whatever
    // FindInScene takes from the container must already be bound at this point, unlike the needs
    // of a class that is bound by type alone.
    container.BindInstance(FindInScene<MainUIModaleContextController>(container));
    container.BindSingle<MainUIModaleContext>();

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

    // From here to the reanimation screen the controllers are scene components again. Changing one
    // of them to a plain class means changing its line to BindSingle as well, and the reverse.
    container.BindInstance(FindInScene<PatientTabletUIContextController>(container));
    container.BindSingle<PatientTabletUIContext>();

    container.BindInstance(FindInScene<HeaderUIContextController>(container));
    container.BindSingle<HeaderUIContext>();

    container.BindInstance(FindInScene<StoreUIContextController>(container));
    container.BindSingle<StoreUIContext>();

    container.BindInstance(FindInScene<ReanimationUIContextController>(container));
    container.BindSingle<ReanimationUIContext>();

    container.BindSingle<TutorialUIContextController>();
    container.BindSingle<TutorialUIContext>();
}

// Nothing is looked up in the scene here, so this half depends on the scene only through what the
// bound classes ask for themselves. The dispatcher leads the list and thus takes its lifecycle
// steps before the eight window pairs that follow. Each pair keeps the controller before the
// context, as the screens do.
void BindWindows(engine::Container& container) {
    container.BindSingle<ModaleWindowShowDisptacher>();

    container.BindSingle<VehicleBuyUIModaleContextController>();
    container.BindSingle<VehicleBuyUIModaleContext>();

    container.BindSingle<FlasherBuyUIModaleContextController>();
    container.BindSingle<FlasherBuyUIModaleContext>();

    container.BindSingle<SettingsUIModaleContextController>();
    container.BindSingle<SettingsUIModaleContext>();

    container.BindSingle<PlayerProfileUIModaleContextController>();
    container.BindSingle<PlayerProfileUIModaleContext>();

    container.BindSingle<FlashersGiftUIModaleContextController>();
    container.BindSingle<FlashersGiftUIModaleContext>();

    container.BindSingle<SuccessfulPurchaseUIModaleContextController>();
    container.BindSingle<SuccessfulPurchaseUIModaleContext>();

    container.BindSingle<ResourceRewardUIModaleContextController>();
    container.BindSingle<ResourceRewardUIModaleContext>();

    container.BindSingle<AchievementsUIModaleContextController>();
    container.BindSingle<AchievementsUIModaleContext>();
}

} // namespace

// Screens go first, which puts MainUIModaleContext and its controller ahead of the dispatcher and
// of each single window in the lifecycle order. Swapping the two calls would still compile but
// would reverse that.
void BindMenuClasses(engine::Container& container) {
    BindScreens(container);
    BindWindows(container);
}

} // namespace game
