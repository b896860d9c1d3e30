/*
 * Fills the tuning values from named fields and looks up vehicles in the loaded catalogue. Each
 * key is spelled exactly like the member that it fills, so renaming one without the other breaks
 * the link to the settings. The pointers that the lookup returns aim into the loaded list itself.
 */
#include "level/GameControllerSettings.h"

#include <algorithm>

#include "engine/data/Fields.h"

namespace game {

// The result holds only while VehiclesDataList is neither loaded again nor resized, so callers
// should not keep it across a load.
const VehicleData* GameControllerSettings::FindVehicle(VehicleType vehicleType) const {
    const auto row = std::ranges::find(VehiclesDataList, vehicleType, &VehicleData::VehicleType);
    return row == VehiclesDataList.end() ? nullptr : &*row;
}

void GameControllerSettings::Load(engine::Fields& fields) {
    fields.Read("CameraToPlayerHalfScreenOffsetFactor", CameraToPlayerHalfScreenOffsetFactor);
    fields.Read("FirstWorldPointLimitViewOffsetScreenFactor", FirstWorldPointLimitViewOffsetScreenFactor);
    fields.Read("MaxUpCameraOffsetScreenFactor", MaxUpCameraOffsetScreenFactor);
    fields.Read("CarLeftScreenDelay", CarLeftScreenDelay);
    fields.Read("GameOverReanimationDelay", GameOverReanimationDelay);
    fields.Read("MedicineSpawnRate", MedicineSpawnRate);
    fields.Read("FlasherPrice", FlasherPrice);
    fields.Read("FlashersPackAmount", FlashersPackAmount);
    fields.Read("SpinPointsReward", SpinPointsReward);
    fields.Read("PlayerDamageRate", PlayerDamageRate);
    fields.Read("CurrentTabletsPerPanacea", CurrentTabletsPerPanacea);
    fields.Read("DeathHandStartDelay", DeathHandStartDelay);
    fields.Read("RewardedVideoAwardTabletsCount", RewardedVideoAwardTabletsCount);
    fields.Read("ItemsMagnetDuration", ItemsMagnetDuration);
    fields.Read("ItemsMagnetRadius", ItemsMagnetRadius);
    fields.Read("SyringeInverseDuration", SyringeInverseDuration);
    fields.Read("LevelsDataList", LevelsDataList);
    fields.Read("DiseaseImpactForce", DiseaseImpactForce);
    fields.Read("EndlessComplexityDataList", EndlessComplexityDataList);
    fields.Read("TutorialComplexityDataList", TutorialComplexityDataList);
    fields.Read("VehiclesDataList", VehiclesDataList);
    // This check stands behind the promise that these three lists are never empty, so it has to
    // follow their reads. VehiclesDataList is left out of it: with no rows, FindVehicle simply
    // finds nothing and returns null.
    if (LevelsDataList.empty() || EndlessComplexityDataList.empty() || TutorialComplexityDataList.empty())
        fields.Node().Fail("the lists of levels, endless stages and tutorial stages each need a row");
}

} // namespace game
