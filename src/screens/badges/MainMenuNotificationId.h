#pragma once

#include "engine/base/Enum.h"

namespace game {

/// What a badge of the main menu points at. The vehicle badges follow the order of `VehicleType`.
ENGINE_ENUM(MainMenuNotificationId, None, AwardAchievement, RewardedVideo, NewVehicleAmbulance, NewVehicleMedbox,
            NewVehicleWheelchair, NewVehicleGurney, NewVehicleLowambulance, NewVehicleVetCabriolet,
            NewVehicleTractorambulance, NewVehicleBicycleNurse, NewVehicleSWATAmbulance, NewVehicleLuxAmbulance,
            NewVehicleHippieAmbulance, NewVehicleKioskAmbulance, NewVehicleHellsAmbulance, NewVehicleAmbulanceWithTrail,
            NewVehicleRacingAmbulance, NewVehicleRacingMinivanAmbulance, NewVehicleRacingJeepAmbulance,
            NewVehicleRacingPickupAmbulance, NewVehicleBusAmbulance, NewVehicleMilitaryHummerAmbulance,
            NewVehicleTouristAmbulance, NewVehicleCartingAmbulance, NewVehiclePoliceAmbulance,
            NewVehicleIceCreamAmbulance, NewVehicleTankAmbulance, NewVehicleSportAmbulance, NewVehicleElectricAmbulance,
            NewVehicleLamborghiniAmbulance, NewVehicleTaxiAmbulance, NewVehicleCatsMopedAmbulance);

} // namespace game
