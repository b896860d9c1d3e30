/*
 * Sets up an endless run that behaves the same way each time, so that tests can wait for a road
 * state or a position. The constructor edits the live settings before it publishes the play
 * signal, because the run is to start with them. The remaining methods read the game's data afresh
 * on each call, which lets them serve as conditions while the game advances.
 */
#include "road/RoadRun.h"

#include "core/signals/MenuSignals.h"
#include "engine/render/Camera.h"
#include "level/GameControllerSettings.h"
#include "level/camera/MainCameraView.h"
#include "level/tutorial/TutorialData.h"
#include "progress/PlayerData.h"
#include "road/states/RoadStateData.h"
#include "vehicle/records/PlayerPositionData.h"

using namespace game;

RoadRun::RoadRun(RoadRunOptions options) : TestGame({.Seed = options.Seed, .Size = options.Size}) {
    auto& settings = Get<GameControllerSettings>();
    settings.PlayerDamageRate = 0;
    settings.MedicineSpawnRate = 0;
    settings.EndlessComplexityDataList = {{.BasePlayerSpeed = options.Speed,
                                           .ComplexityDistanceEnd = 100000,
                                           .RoadChancesList = {{options.Road, 1}},
                                           .RoadRandomizeMagnitudeStrength = options.Roughness}};
    Get<TutorialData>().CurrentStepType = TutorialStepType::Complete;
    // A first stage takes its time to reach its speed, so it is over after a metre.
    settings.EndlessComplexityDataList.push_back(settings.EndlessComplexityDataList.front());
    // Shortened only after the copy was added, so the second stage keeps its end at 100000 and
    // carries the rest of the run.
    settings.EndlessComplexityDataList.front().ComplexityDistanceEnd = 1;
    Get<PlayerData>().SetCurrentVehicleType(options.Vehicle);
    RunFrame();
    Publish(SignalMenuClickPlay{.GameType = GameType::Endless});
    Wait(0.1f);
}

RoadStateType RoadRun::RoadState() {
    return Get<RoadStateData>().RoadStateType;
}

engine::Vec2 RoadRun::VehiclePosition() {
    return Get<PlayerPositionData>().Position;
}

// The answer holds for the camera as it stands now, so ask again after the game has moved on.
engine::Vec2 RoadRun::PlaceOf(engine::Vec2 worldPosition) {
    return ToPlace(Get<MainCameraView>().Camera().WorldToScreen(worldPosition));
}

bool RoadRun::DriveInto(RoadStateType state) {
    return WaitUntil(60, [&] { return RoadState() == state; });
}
