/*
 * Registers the vehicle components in two groups: first the car, its wheels, the rider, the
 * patient and the road effects, then the highlights.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "vehicle/RoadKick.h"
#include "vehicle/VehiclePatientView.h"
#include "vehicle/WheelDust.h"
#include "vehicle/car/CarView.h"
#include "vehicle/car/CarWheelView.h"
#include "vehicle/highlights/VHCImpactDiseaseHighlightView.h"
#include "vehicle/highlights/VHCSpawnTabletsHighlightView.h"
#include "vehicle/highlights/VHCTakeDamageHighlightView.h"
#include "vehicle/rider/HumanView.h"

namespace game {

void RegisterVehicleComponents(engine::ComponentRegistry& registry) {
    registry.Add<CarView, CarWheelView, HumanView, VehiclePatientView, RoadKick, WheelDust>();
    // The three highlight views are separate types, so a new highlight has to be added to this
    // list as well.
    registry.Add<VHCSpawnTabletsHighlightView, VHCImpactDiseaseHighlightView, VHCTakeDamageHighlightView>();
}

} // namespace game
