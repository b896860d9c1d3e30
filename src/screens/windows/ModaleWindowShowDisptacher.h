#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "progress/ResourceType.h"
#include "progress/vehicles/VehicleType.h"
#include "screens/BaseUIContextType.h"
#include "services/purchases/InappType.h"

namespace engine {
class Log;
class Tweens;
} // namespace engine

namespace game {

class LocalizationManager;
class PlayerData;
class SpritesContainerView;
class StringExtensions;
struct AchievementData;
struct CoreStateData;
struct GameControllerSettings;
struct PurchaserMobileControllerSettings;
struct TutorialData;

/// Decides which window an event or a click opens, and asks for it with its texts, counts and icons.
class ModaleWindowShowDisptacher final : public engine::Disposable {
public:
    ModaleWindowShowDisptacher(engine::SignalBus& signalBus, const PurchaserMobileControllerSettings& purchaserSettings,
                               const SpritesContainerView& sprites, const GameControllerSettings& gameSettings,
                               const PlayerData& playerData, const StringExtensions& texts,
                               const LocalizationManager& localization, const CoreStateData& coreStateData,
                               const TutorialData& tutorialData, engine::Tweens& tweens, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    template <class Record>
    void Show(Record record);
    void OnPurchaseSuccessful(InappType inappType);
    /// The gift waits for a screen where no run plays, and is offered on each such screen until it is taken.
    void OfferGiftOn(BaseUIContextType screen);
    void OnClickVehicleItem(VehicleType vehicleType);
    void OnAchievementAward(const AchievementData& achievement);
    void FireSignalResourceReward(ResourceType resourceType, int count);

    engine::SignalBus& _signalBus;
    const PurchaserMobileControllerSettings& _purchaserSettings;
    const SpritesContainerView& _sprites;
    const GameControllerSettings& _gameSettings;
    const PlayerData& _playerData;
    const StringExtensions& _texts;
    const LocalizationManager& _localization;
    const CoreStateData& _coreStateData;
    const TutorialData& _tutorialData;
    engine::Tweens& _tweens;
    engine::Log& _log;
    engine::Tween _giftCall;
    engine::Subscriptions _subscriptions;
};

} // namespace game
