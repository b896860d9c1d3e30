/*
 * Declares the link between the player's data and the main menu's context. It reads progress,
 * settings and sprites through const references and writes only to the context. Everything passed
 * to the constructor is kept by reference or subscribed to, so it must outlive this object's use.
 */
#pragma once

#include <vector>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "progress/vehicles/VehicleType.h"

namespace game {

class MainMenuUIContext;
class PlayerData;
class PlayerLevelsData;
class SpritesContainerView;
struct GameControllerSettings;
struct MainMenuNotificationPrefsData;
struct SignalMenuStateChange;

/// Keeps the main menu's level card, garage button and badges current.
class MainMenuUIContextController final : public engine::Initializable, public engine::Disposable {
public:
    MainMenuUIContextController(MainMenuUIContext& context, engine::SignalBus& signalBus,
                                const SpritesContainerView& sprites, const PlayerData& playerData,
                                const PlayerLevelsData& levelsData, const GameControllerSettings& settings);

    /// The level's name has to wait for the first choice of a language.
    void Initialize() override;
    // The handlers capture this object, so they must be cleared while it is still alive.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnMenuStateChange(const SignalMenuStateChange& change);
    void ShowLevelFields();
    void ShowLevelName();
    // The caller decides the lock state, as only browsing in the garage needs to look it up.
    void ShowVehicle(VehicleType vehicleType, bool isLocked);
    void ShowVehiclesCount();
    void ShowBadges(const std::vector<MainMenuNotificationPrefsData>& badges);

    MainMenuUIContext& _context;
    const SpritesContainerView& _sprites;
    const PlayerData& _playerData;
    const PlayerLevelsData& _levelsData;
    const GameControllerSettings& _settings;
    engine::Subscriptions _subscriptions;
};

} // namespace game
