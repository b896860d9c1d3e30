/*
 * Turns main menu buttons into signals and shows the chosen vehicle and level. The click handlers
 * go through `Request`, which checks the state, logs the command and publishes the signal. The two
 * setters work in the opposite direction and just write bound properties.
 */
#include "screens/menu/MainMenuUIContext.h"

#include "core/signals/MenuSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/text/Utf8.h"
#include "progress/language/LocalizationManager.h"

namespace game {

MainMenuUIContext::MainMenuUIContext(engine::SignalBus& signalBus, const CoreStateData& coreStateData,
                                     const LocalizationManager& localization, engine::Log& log)
    : _signalBus(signalBus), _coreStateData(coreStateData), _localization(localization), _log(log) {
    AddCommand("OnClickStartLevelGame", &MainMenuUIContext::OnClickStartLevelGame);
    AddCommand("OnClickStartEndlessGame", &MainMenuUIContext::OnClickStartEndlessGame);
    AddCommand("OnClickVehicleMenu", &MainMenuUIContext::OnClickVehicleMenu);
    AddCommand("OnClickStore", &MainMenuUIContext::OnClickStore);
    AddCommand("OnClickChangeLevel", &MainMenuUIContext::OnClickChangeLevel);
}

// Drops the click without a log entry unless the main menu is the current state, so a late click
// cannot start something once the menu has been left. The template is defined here because its
// callers are in this file.
template <class Signal>
void MainMenuUIContext::Request(std::string_view command, const Signal& signal) {
    if (_coreStateData.StateType != CoreStateType::MainMenu)
        return;
    _log.Info("MainMenuUIContext->{}", command);
    _signalBus.Publish(signal);
}

void MainMenuUIContext::OnClickStartLevelGame() {
    Request("OnClickStartLevelGame", SignalMenuClickPlay{.GameType = GameType::Level});
}

void MainMenuUIContext::OnClickStartEndlessGame() {
    Request("OnClickStartEndlessGame", SignalMenuClickPlay{.GameType = GameType::Endless});
}

void MainMenuUIContext::OnClickVehicleMenu() {
    Request("OnClickVehicleMenu", SignalMenuClickVehicleMenu{});
}

void MainMenuUIContext::OnClickStore() {
    Request("OnClickStore", SignalMenuClickStore{});
}

void MainMenuUIContext::OnClickChangeLevel(bool isNext) {
    // The text is for the log only; the direction travels in the signal.
    Request(fmt::format("OnClickChangeLevel. isNext: {}", isNext ? "True" : "False"),
            SignalMenuClickChangeLevel{.IsNext = isNext});
}

void MainMenuUIContext::SetVehicleIcon(const engine::Sprite* sprite, bool isLocked) {
    SpriteVehicleIcon.Set(sprite);
    IsShowVehicleLock.Set(isLocked);
}

void MainMenuUIContext::SetLevelName(DiseaseType diseaseType, bool isMaxLevel) {
    // Capitals are applied after the translation, so they are made from the localized name and not
    // from its key.
    TextCurrentLevel.Set(engine::ToUpper(_localization.GetDiseaseName(diseaseType)));
    IsShowTextMaxLevel.Set(isMaxLevel);
}

} // namespace game
