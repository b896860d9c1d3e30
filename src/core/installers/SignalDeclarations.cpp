/*
 * Tells the signal bus which signal types the game uses, in three lists split by area. Signals are
 * given purely as template arguments, so a declaration passes no values and subscribes nobody. The
 * three functions share no state but the bus passed to them and do not depend on one another's
 * order. A type that is missing from the lists goes unnoticed by the compiler here, so a new
 * signal needs both its struct and an entry.
 */
#include "core/installers/SignalDeclarations.h"

#include "core/signals/AchievementSignals.h"
#include "core/signals/ContactSignals.h"
#include "core/signals/EconomySignals.h"
#include "core/signals/FlasherSignals.h"
#include "core/signals/HealthSignals.h"
#include "core/signals/InputSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/ModaleWindowSignals.h"
#include "core/signals/PlayServicesSignals.h"
#include "core/signals/RoadSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/signals/TutorialSignals.h"
#include "core/signals/VehicleSignals.h"
#include "engine/signals/SignalBus.h"

namespace game {

// The type itself is the key, so signals with similar names are separate entries.
// SignalCoreChangeLanguage and SignalCoreInputChangeLanguage are two signals, and so are
// SignalCoreGameOverPrepare, SignalCoreStartGameOverPrepare and SignalCoreCancelGameOverPrepare:
// declaring one says nothing about the others. Keep the entries in name order, which makes a
// missing or doubled one easy to spot in a list of this length.
void DeclareCoreSignals(engine::SignalBus& signalBus) {
    signalBus.Declare<
        SignalCoreAchievement, SignalCoreAchievementAward, SignalCoreAchievementComplete, SignalCoreAchievementUpdate,
        SignalCoreBackEvent, SignalCoreBestScore, SignalCoreBuyVehicle, SignalCoreBuyVehicleSuccess,
        SignalCoreCancelGameOverPrepare, SignalCoreChangeLanguage, SignalCoreChangeLevel, SignalCoreChangeTimeScale,
        SignalCoreClickRateUs, SignalCoreCriticalHp, SignalCoreEraseProgress, SignalCoreFlasherBuy, SignalCoreGameOver,
        SignalCoreGameOverPrepare, SignalCoreGameServicesAvailable, SignalCoreGameStart, SignalCoreGoToTutorialStep,
        SignalCoreHpOver, SignalCoreInappsInitialized, SignalCoreInputChangeLanguage,
        SignalCoreInputConnectPlayServices, SignalCoreInputDoubleTap, SignalCoreInputDrag, SignalCoreInputLongPress,
        SignalCoreLevelComplete, SignalCoreLoadFromPlayServicesCloud, SignalCoreLoadedCloudData,
        SignalCoreMusicChangeValue, SignalCorePlayServicesConnected, SignalCorePreGameStart,
        SignalCorePurchaseSuccessful, SignalCoreReanimate, SignalCoreReanimationFinish, SignalCoreRewardedVideoFinished,
        SignalCoreSFXChangeValue, SignalCoreSaveToPlayServicesCloud, SignalCoreSetDrainPlayerHp,
        SignalCoreStartGameOverPrepare, SignalCoreStateChange, SignalCoreUpdateCurrentItems, SignalCoreUpdateFlashers,
        SignalCoreUpdateGameComplexity, SignalCoreUpdatePanaceas, SignalCoreUpdateScore, SignalCoreUpdateTablets,
        SignalCoreVehicleBuyFail>();
}

// Several entries form sets that are easy to break when one is removed: entering and leaving the
// booster area are two signals, and the flasher has separate ones for setup, activation,
// disabling, crash and running out of time. SignalGamePlayerAir and SignalGamePlayerAirChange are
// likewise distinct types. Signals about the run as a whole, such as SignalCoreGameStart and
// SignalCoreGameOver, are declared with the core ones instead.
void DeclareGameSignals(engine::SignalBus& signalBus) {
    signalBus.Declare<
        SignalGameCarWheelsCollideRoad, SignalGameControlRoadGapPoint, SignalGameEnemaStayCollideCar,
        SignalGameEnemaStayCollideRoad, SignalGameHpStationInvisible, SignalGameInputMoveRoadPoint,
        SignalGameItemCollideUIHpDisplay, SignalGameLandCollectedItems, SignalGameMedicineCollideHpDisplay,
        SignalGamePlayerAir, SignalGamePlayerAirChange, SignalGamePlayerEnterBoosterArea,
        SignalGamePlayerExitBoosterArea, SignalGamePlayerFlasherActivate, SignalGamePlayerFlasherCrash,
        SignalGamePlayerFlasherDisable, SignalGamePlayerFlasherTimeFinish, SignalGamePlayerImpactBonus,
        SignalGamePlayerImpactDisease, SignalGamePlayerImpactItem, SignalGamePlayerImpactObstacle,
        SignalGamePlayerImpactObstacleHammerButton, SignalGamePlayerImpactSyringeBlood, SignalGamePlayerLeftScreen,
        SignalGamePlayerMoveWarning, SignalGamePlayerSpin, SignalGameRoadChangeState, SignalGameRoadControllersReset,
        SignalGameRoadRemoveInputPoint, SignalGameRoadSwitchForward, SignalGameRoadViewsReset,
        SignalGameSetupNewFlasher, SignalGameShowMission>();
}

// SignalMenuShowModaleWindow is a template, and each data type makes a signal type of its own.
// Declaring it for ShowModaleWindowSettingsData, for example, does not cover
// ShowModaleWindowVehicleBuyData. A window that is to be shown through this template with a new
// data struct therefore needs another entry at the end of the list, with the struct's full
// definition or declaration included above.
void DeclareMenuSignals(engine::SignalBus& signalBus) {
    signalBus.Declare<SignalMenuClickAchievementItem, SignalMenuClickAchievements, SignalMenuClickChangeFlashers,
                      SignalMenuClickChangeLevel, SignalMenuClickEraseProgress, SignalMenuClickFlasherBuyMenu,
                      SignalMenuClickFlashersBuy, SignalMenuClickGetGiftFlashers, SignalMenuClickInappItem,
                      SignalMenuClickMainMenu, SignalMenuClickOpenSocialNetworkGroup, SignalMenuClickPlay,
                      SignalMenuClickProfile, SignalMenuClickReanimateSkip, SignalMenuClickRestart,
                      SignalMenuClickRewardVideo, SignalMenuClickSettings, SignalMenuClickShowLeaderboards,
                      SignalMenuClickStore, SignalMenuClickStorePanaceas, SignalMenuClickStoreTablets,
                      SignalMenuClickVehicleItem, SignalMenuClickVehicleMenu, SignalMenuPatientTabletDismiss,
                      SignalMenuPatientTabletDeactivate, SignalMenuSetActiveModaleWindow, SignalMenuStateChange,
                      SignalMenuTutorialHide, SignalMenuTutorialShow, SignalMenuUpdateMainMenuNotifications,
                      SignalMenuVehicleItemChange, SignalMenuShowModaleWindow<ShowModaleWindowVehicleBuyData>,
                      SignalMenuShowModaleWindow<ShowModaleWindowFlashersGiftData>,
                      SignalMenuShowModaleWindow<ShowModaleWindowResourceRewardData>,
                      SignalMenuShowModaleWindow<ShowModaleWindowSuccessfulPurchaseData>,
                      SignalMenuShowModaleWindow<ShowModaleWindowFlasherBuyData>,
                      SignalMenuShowModaleWindow<ShowModaleWindowPlayerProfileData>,
                      SignalMenuShowModaleWindow<ShowModaleWindowSettingsData>>();
}

} // namespace game
