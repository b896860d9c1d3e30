#pragma once

#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "core/state/CoreStateType.h"
#include "core/state/GameType.h"
#include "screens/BaseUIContextType.h"

namespace game {

/// The state of the application. Every per-frame step of a run checks `StateType` before it does anything.
struct CoreStateData {
    explicit CoreStateData(std::string gameVersion) : TextGameVersion(std::move(gameVersion)) {}

    /// The world moves and contacts count: in `Play`, and while the end of a run is being prepared.
    bool IsRunMoving() const {
        return StateType == CoreStateType::Play || StateType == CoreStateType::PreparingGameOver;
    }

    /// A level run waits, paused, beneath the patient tablet that opens it.
    bool IsOpeningTabletUp() const { return GameType == game::GameType::Level && !IsPatientTabletDeactivated; }

    /// Written only by `CoreStateController`.
    CoreStateType StateType = CoreStateType::MainMenu;
    /// The screen now shown. Written only by `MainUIContextController`.
    BaseUIContextType CurrentUIContext = BaseUIContextType::none;
    /// The kind of the current run, or of the last one.
    game::GameType GameType = game::GameType::Level;
    /// Written only by `MainUIModaleContextController`.
    bool IsShowModaleWindow = false;
    /// Empty when the version could not be read.
    std::string TextGameVersion;
    /// The screens that a back request returns to.
    std::stack<BaseUIContextType, std::vector<BaseUIContextType>> UIContextsStack;
    /// From the start of a game-over preparation until a revive or the next run.
    bool IsPatientDead = false;
    /// Set and cleared together with `IsPatientDead`.
    bool IsStartGameOverPrepare = false;
    /// This run has passed the best score.
    bool IsNewRecord = false;
    /// The results of this run are counted: from the end of the revive offer until the next run, nothing that the
    /// vehicle meets counts any more.
    bool IsRunOver = false;
    /// The patient tablet of this run has been swiped away.
    bool IsPatientTabletDeactivated = false;
    /// The vehicle is beyond the left or the bottom edge of the screen.
    bool IsCarLeftScreen = false;
};

} // namespace game
