#pragma once

#include <vector>

#include "level/LevelData.h"
#include "level/stages/GameComplexityData.h"
#include "progress/vehicles/VehicleData.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// The tuning of a run, the levels and the vehicle catalogue, from assets/settings/game.json.
struct GameControllerSettings {
    /// The camera's lead ahead of the vehicle, in half screen widths.
    float CameraToPlayerHalfScreenOffsetFactor = 0.68f;
    /// Screen widths from the road's first point to the line that the camera stays right of, and behind which world
    /// objects return to their pools.
    float FirstWorldPointLimitViewOffsetScreenFactor = 0.8f;
    /// The camera's highest position and largest zoom-out, in screen heights.
    float MaxUpCameraOffsetScreenFactor = 0.2f;
    /// Seconds off the screen that end the run.
    float CarLeftScreenDelay = 1;
    /// Seconds that the revive offer lasts.
    int GameOverReanimationDelay = 8;
    float MedicineSpawnRate = 1;
    /// Tablets for one flasher.
    int FlasherPrice = 10;
    /// The flashers of one pack, and of the tutorial's gift.
    int FlashersPackAmount = 10;
    /// The score of a jump's first spin; its second scores twice that, and so on.
    int SpinPointsReward = 5;
    /// A factor of every health drain.
    float PlayerDamageRate = 1;
    /// The tablets that a hit disease drops in place of one panacea.
    int CurrentTabletsPerPanacea = 5;
    /// Seconds before a first drain starts, while the death hand enters the health display.
    float DeathHandStartDelay = 0.3f;
    /// The reward for the store's video.
    int RewardedVideoAwardTabletsCount = 50;
    /// Seconds.
    float ItemsMagnetDuration = 8;
    /// World units.
    float ItemsMagnetRadius = 4;
    /// Seconds for which a syringe turns the controls round.
    float SyringeInverseDuration = 3;
    /// Never empty. A level's id is its index.
    std::vector<LevelData> LevelsDataList{};
    /// The impulse that knocks a hit disease away.
    float DiseaseImpactForce = 10;
    /// The stages of an endless run; never empty.
    std::vector<GameComplexityData> EndlessComplexityDataList{};
    /// The stages of the tutorial; never empty.
    std::vector<GameComplexityData> TutorialComplexityDataList{};
    std::vector<VehicleData> VehiclesDataList{};

    /// The first catalogue row of the vehicle, or null.
    const VehicleData* FindVehicle(VehicleType vehicleType) const;

    void Load(engine::Fields& fields);
};

} // namespace game
