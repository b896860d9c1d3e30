#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The vehicles of the garage. Saves hold both the names and the numbers: add at the end, never rename.
ENGINE_ENUM(VehicleType, Ambulance, Medbox, Wheelchair, Gurney, Lowambulance, VetCabriolet, Tractorambulance,
            BicycleNurse, SWATAmbulance, LuxAmbulance, HippieAmbulance, KioskAmbulance, HellsAmbulance,
            AmbulanceWithTrail, RacingAmbulance, RacingMinivanAmbulance, RacingJeepAmbulance, RacingPickupAmbulance,
            BusAmbulance, MilitaryHummerAmbulance, TouristAmbulance, CartingAmbulance, PoliceAmbulance,
            IceCreamAmbulance, TankAmbulance, SportAmbulance, ElectricAmbulance, LamborghiniAmbulance, TaxiAmbulance,
            CatsMopedAmbulance);

} // namespace game
