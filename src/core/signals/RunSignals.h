#pragma once

#include <functional>

#include "core/state/CoreStateType.h"
#include "core/state/GameType.h"
#include "engine/tween/TweenClock.h"
#include "level/MissionType.h"
#include "level/time/TimeScalePriorityType.h"
#include "level/tutorial/TutorialStepType.h"
#include "progress/ReanimationPriceType.h"
#include "world/items/ItemType.h"

namespace game {

class GameComplexityState;

/// The core state was entered; also published when it is the same as the last one.
struct SignalCoreStateChange {
    game::CoreStateType CoreStateType{};
    game::CoreStateType LastCoreStateType{};
};

/// A run is about to start: counters are zeroed and the vehicle is placed.
struct SignalCorePreGameStart {
    game::GameType GameType{};
    bool IsFirstLaunch = false;
    bool IsRestart = false;
};

/// The run starts, one frame after `SignalCorePreGameStart`.
struct SignalCoreGameStart {
    game::GameType GameType{};
    bool IsRestart = false;
};

/// The health is over or the vehicle has left the screen: the slow-down begins.
struct SignalCoreStartGameOverPrepare {};

/// The slow-down has finished; the revive offer may open.
struct SignalCoreGameOverPrepare {};

/// A game-over preparation was stopped by a revive, the end of the offer, a completed level or a game over.
struct SignalCoreCancelGameOverPrepare {};

/// The patient is revived and the run goes on.
struct SignalCoreReanimate {
    ReanimationPriceType PriceType{};
};

/// The revive offer ended without a revive: timed out, skipped or never made.
struct SignalCoreReanimationFinish {};

/// The run is over and the game returns to the main menu.
struct SignalCoreGameOver {
    TutorialStepType CurrentTutorialStepType{};
    bool IsRestart = false;
};

/// The level's pathogen target was reached. The stored level has already moved on unless `IsFinal`.
struct SignalCoreLevelComplete {
    bool IsFinal = false;
};

/// Another level was selected; `IsFinal` when it is the last one.
struct SignalCoreChangeLevel {
    bool IsFinal = false;
};

/// Asks for a tween of the time scale to `Value`, replacing the one that runs. Times are in seconds.
struct SignalCoreChangeTimeScale {
    engine::TweenClock UpdateType{};
    TimeScalePriorityType PriorityType{};
    float Value = 0;
    float Duration = 0;
    float StartDelay = 0;
    /// The wait between the end of the change and `CompleteCallback`.
    float CompleteDelay = 0;
    /// May be empty.
    std::function<void()> CompleteCallback{};
};

/// The run's score changed; published with all zero before each run.
struct SignalCoreUpdateScore {
    int Score = 0;
    /// Whole metres driven.
    int MoveScore = 0;
    /// This update reached a new whole metre.
    bool IsIncreaseMoveScore = false;
};

/// A tablet or panacea reached the HUD; `Count` is the run's count of that item.
struct SignalCoreUpdateCurrentItems {
    game::ItemType ItemType{};
    int Count = 0;
};

/// The run entered another difficulty stage.
struct SignalCoreUpdateGameComplexity {
    const GameComplexityState* ComplexityState = nullptr;
};

/// The patient tablet was dismissed at the start of a level: the mission and its reward are announced.
struct SignalGameShowMission {
    game::MissionType MissionType{};
    int TabletsReward = 0;
    int PanaceaReward = 0;
    bool IsShowMissionPanel = false;
};

/// The hospital has scrolled out of view.
struct SignalGameHpStationInvisible {};

} // namespace game
