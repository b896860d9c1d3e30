/*
 * Registers in the container what the rest of the game builds on: objects taken from or added to
 * the scene, long-lived services, the Android play services and the data records. BindCoreClasses
 * runs these groups one after another, and the sequence of the calls matters because it fixes the
 * lifecycle order. The scene, the preferences, the device and the settings are resolved while
 * binding, so they have to be in the container beforehand.
 */
#include "core/installers/CoreBindings.h"

#include "core/input/InputController.h"
#include "core/installers/CoreInstallerSettings.h"
#include "core/installers/FindInScene.h"
#include "core/state/CoreStateController.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/CustomEventDelegate.h"
#include "core/utils/LogsLogger.h"
#include "core/utils/StringExtensions.h"
#include "engine/base/Device.h"
#include "engine/container/Container.h"
#include "engine/ui/Canvas.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "level/pools/PoolController.h"
#include "level/time/TimeScaleController.h"
#include "level/tutorial/CoreTutorialController.h"
#include "level/tutorial/DoctorScript.h"
#include "level/tutorial/TutorialData.h"
#include "progress/PlayerData.h"
#include "progress/PlayerDataController.h"
#include "progress/language/LocalizationManager.h"
#include "progress/levels/PlayerLevelsData.h"
#include "progress/prefs/PrefsManager.h"
#include "screens/SpritesContainerView.h"
#include "screens/badges/MainMenuNotificationsData.h"
#include "services/advertising/AdvertisementController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsDispatcher.h"
#include "services/play/GPS_CloudManager.h"
#include "services/play/GooglePlayLeaderboardController.h"
#include "services/play/GooglePlayServicesController.h"
#include "services/purchases/InappsData.h"
#include "services/purchases/PurchaserMobileController.h"
#include "services/rating/GameServicesController.h"
#include "services/sound/SoundManager.h"
#include "vehicle/health/DrainPlayerHpData.h"
#include "vehicle/health/PlayerHpDrainStateController.h"
#include "vehicle/status/PlayerStatusesListData.h"

namespace game {
namespace {

// Adds the log viewer when the switch is on and a template is set. The canvas is looked up inside
// the condition, so a scene without one stops the start here only if the viewer is wanted.
void BindLogViewer(engine::Container& container) {
    const auto& settings = container.Resolve<CoreInstallerSettings>();
    if (settings.IsReportedEnabled && settings.ReportedObject)
        container.Resolve<engine::Scene>().Instantiate(settings.ReportedObject, "LogViewer",
                                                       &FindInScene<engine::Canvas>(container).Object());
}

void BindStoredLevels(engine::Container& container) {
    // The number of levels comes from the settings list, so twelve entries there give a count of
    // 12, and adding a level needs no change here. The record is built at once, which is why
    // GameControllerSettings must be bound earlier.
    const auto levelsCount = static_cast<int>(container.Resolve<GameControllerSettings>().LevelsDataList.size());
    container.BindValue(PlayerLevelsData(container.Resolve<engine::Preferences>(), levelsCount));
}

void BindFoundations(engine::Container& container) {
    BindLogViewer(container);
    BindStoredLevels(container);
    // This component already lives in the scene and is bound as it is. If the scene has none,
    // FindInScene throws and nothing after this line gets bound.
    container.BindInstance(FindInScene<SpritesContainerView>(container));
    // Unlike the sprites container, this component is not expected in the scene: an object is
    // created to carry it, and the new component is then bound as an existing instance.
    container.BindInstance(
        container.Resolve<engine::Scene>().CreateObject("AsyncProcessor").AddComponent<AsyncProcessor>());
    container.BindSingle<StringExtensions>();
    container.BindSingle<LogsLogger>();
    container.BindSingle<CustomEventDelegate>();
}

// A service's place in this list is also its place in the initialize steps and ticks, and in
// reverse in the dispose steps. PrefsManager, for one, comes before LocalizationManager at the
// start and after it at the end. Before moving a line, check which neighbours rely on the earlier
// one having run.
void BindCoreServices(engine::Container& container) {
    container.BindSingle<PrefsManager>();
    container.BindSingle<LocalizationManager>();
    container.BindSingle<CoreStateController>();
    container.BindSingle<PoolController>();
    container.BindSingle<PurchaserMobileController>();
    container.BindSingle<PlayerDataController>();
    container.BindSingle<InputController>();
    container.BindSingle<AnalyticsDispatcher>();
    container.BindSingle<AnalyticsController>();
    container.BindSingle<SoundManager>();
    container.BindSingle<PlayerHpDrainStateController>();
    container.BindSingle<AdvertisementController>();
    container.BindSingle<TimeScaleController>();
    container.BindSingle<GameServicesController>();
}

void BindPlayServices(engine::Container& container) {
    // On other platforms these three types get no binding here, so code that runs everywhere must
    // not demand them from the container without checking the platform first.
    if (!container.Resolve<const engine::Device>().IsAndroid)
        return;
    container.BindSingle<GooglePlayServicesController>();
    container.BindSingle<GooglePlayLeaderboardController>();
    container.BindSingle<GPS_CloudManager>();
}

void BindCoreRecords(engine::Container& container, const std::string& versionText) {
    container.BindSingle<PlayerData>();
    // Bound as a finished value because it takes the version text, a plain argument of this
    // function. The text may be empty when the version could not be read.
    container.BindValue(CoreStateData(versionText));
    container.BindSingle<PlayerStatusesListData>();
    container.BindSingle<DrainPlayerHpData>();
    container.BindSingle<GameCountersData>();
    container.BindSingle<InappsData>();
    container.BindSingle<DoctorScript>();
    container.BindSingle<CoreTutorialController>();
    container.BindSingle<TutorialData>();
    container.BindSingle<MainMenuNotificationsData>();
}

} // namespace

// Foundations come first, so their lifecycle steps precede those of the services, and the records
// come last. Disposal runs the other way round, from the records back to the foundations.
void BindCoreClasses(engine::Container& container, const std::string& versionText) {
    BindFoundations(container);
    BindCoreServices(container);
    BindPlayServices(container);
    BindCoreRecords(container, versionText);
}

} // namespace game
