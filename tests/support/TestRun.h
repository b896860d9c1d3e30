#pragma once

#include "core/signals/MenuSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/signals/SignalBus.h"
#include "entities/Contexts.h"
#include "level/tutorial/TutorialData.h"
#include "support/TestGame.h"

/// The real game, for tests that begin inside a run rather than at the menu.
class TestRun : public TestGame {
public:
    using TestGame::TestGame;

    /// Returns once the vehicle is driving.
    void Start(game::GameType type) {
        Get<game::TutorialData>().CurrentStepType = game::TutorialStepType::Complete;
        Publish(game::SignalMenuClickPlay{.GameType = type});
        if (type == game::GameType::Level) {
            Wait(0.5f);
            Publish(game::SignalMenuPatientTabletDeactivate{.CoreStateType = game::CoreStateType::Pause});
        }
        Wait(1);
    }

    void Publish(const auto& signal) { Get<engine::SignalBus>().Publish(signal); }
    game::Contexts& Entities() { return Get<game::Contexts>(); }
    engine::Vec3 VehiclePosition() { return Get<game::PlayerEntity>().SyncPosition().Value; }
};
