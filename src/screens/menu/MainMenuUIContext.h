/*
 * Holds what the main menu displays as named properties and offers the commands its buttons call.
 * MainMenuUIContextController fills the level fields, the vehicle fields and the badges, partly
 * through SetVehicleIcon and SetLevelName. The context keeps references to the signal bus, state,
 * localization and log, so all four must outlive it.
 */
#pragma once

#include "screens/BaseUIContext.h"
#include "world/diseases/DiseaseType.h"

namespace engine {
class Log;
class SignalBus;
} // namespace engine

namespace game {

class LocalizationManager;
class MainMenuContextButtonView;
struct CoreStateData;

/// The main menu between runs. Its commands do nothing once a run has started.
class MainMenuUIContext final : public BaseUIContext {
public:
    MainMenuUIContext(engine::SignalBus& signalBus, const CoreStateData& coreStateData,
                      const LocalizationManager& localization, engine::Log& log);

    BaseUIContextType ContextType() const override { return BaseUIContextType::MainMenuContext; }

    void OnClickStartLevelGame();
    void OnClickStartEndlessGame();
    void OnClickVehicleMenu();
    void OnClickStore();
    void OnClickChangeLevel(bool isNext);

    // The controller passes isLocked as true only for a vehicle browsed in the garage that the
    // player data reports as locked. The current vehicle and a newly bought one are passed as
    // unlocked.
    void SetVehicleIcon(const engine::Sprite* sprite, bool isLocked);
    void SetLevelName(DiseaseType diseaseType, bool isMaxLevel);

    // The selected level.
    engine::TextProperty TextCurrentLevel{*this, "TextCurrentLevel"};
    engine::SpriteProperty SpriteLevelIcon{*this, "SpriteLevelIcon"};
    engine::TextProperty TextLevelsCountProgress{*this, "TextLevelsCountProgress"};
    engine::TextProperty TextLevelCompleteTabletsRewardCount{*this, "TextLevelCompleteTabletsRewardCount"};
    engine::Property<bool> IsShowTextMaxLevel{*this, "IsShowTextMaxLevel"};
    // False on the last level of the player's own level list, which is a different list from the
    // one that gives the total in TextLevelsCountProgress.
    engine::Property<bool> IsShowNextLevelButton{*this, "IsShowNextLevelButton"};
    engine::Property<bool> IsShowPrevLevelButton{*this, "IsShowPrevLevelButton"};

    // The garage button: the current vehicle, or the one that is centred in the garage.
    engine::Property<MainMenuContextButtonView*> ButtonViewVehicleMenu{*this, "ButtonViewVehicleMenu"};
    engine::SpriteProperty SpriteVehicleIcon{*this, "SpriteVehicleIcon"};
    engine::Property<bool> IsShowVehicleLock{*this, "IsShowVehicleLock"};
    engine::TextProperty TextVehiclesCountProgress{*this, "TextVehiclesCountProgress"};

    // One flag for the whole garage: a badge on a single vehicle is enough to raise it.
    engine::Property<bool> IsShowNewVehicleNotification{*this, "IsShowNewVehicleNotification"};
    engine::Property<bool> IsShowRewardedVideoNotification{*this, "IsShowRewardedVideoNotification"};

private:
    // The body is not in the header, so calls belong in the source file that defines it.
    template <class Signal>
    void Request(std::string_view command, const Signal& signal);

    engine::SignalBus& _signalBus;
    const CoreStateData& _coreStateData;
    const LocalizationManager& _localization;
    engine::Log& _log;
};

} // namespace game
