#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "vehicle/PlayerPartType.h"
#include "world/boosters/BoosterAreaType.h"

namespace engine {
class Transform;
struct ParticleCollision;
} // namespace engine

namespace game {

class BonusView;
class BoosterAreaView;
class DiseaseView;
class ItemView;
class ObstacleView;

/// The vehicle, its patient or its flasher touched an item that is not taken yet.
struct SignalGamePlayerImpactItem {
    game::ItemView* ItemView = nullptr;
    engine::Vec2 CollisionPoint{};
    /// The item's collider; null for a solid collision with the body or the patient.
    engine::Transform* ColliderTransform = nullptr;
};

/// The vehicle ran into an obstacle that has not hit it yet.
struct SignalGamePlayerImpactObstacle {
    game::ObstacleView* ObstacleView = nullptr;
    game::PlayerPartType PlayerPartType{};
    /// The obstacle's collider that was touched.
    engine::Transform* ColliderTransform = nullptr;
};

struct SignalGamePlayerImpactDisease {
    game::DiseaseView* DiseaseView = nullptr;
    game::PlayerPartType PlayerPartType{};
    engine::Vec3 CollisionPoint{};
    /// Only the first hit of a disease eradicates a pathogen.
    bool IsFirstImpact = false;
};

struct SignalGamePlayerImpactBonus {
    game::BonusView* BonusView = nullptr;
};

/// A hammer was switched off by its button before it could hit.
struct SignalGamePlayerImpactObstacleHammerButton {};

/// Blood from a syringe hit something. The list is the publisher's and is refilled for its next report.
struct SignalGamePlayerImpactSyringeBlood {
    const std::vector<engine::ParticleCollision>* CollisionEvents = nullptr;
};

/// In every physics step in which an enema presses on the vehicle.
struct SignalGameEnemaStayCollideCar {
    engine::Vec3 ContactPoint{};
    /// The downward push; never positive.
    float MoveDeltaY = 0;
};

/// In every physics step in which an enema presses on the road.
struct SignalGameEnemaStayCollideRoad {
    engine::Vec3 ContactPoint{};
    /// The downward push; never positive.
    float MoveDeltaY = 0;
};

struct SignalGamePlayerEnterBoosterArea {
    BoosterAreaView* BoosterView = nullptr;
};

struct SignalGamePlayerExitBoosterArea {
    BoosterAreaView* BoosterView = nullptr;
    BoosterAreaType BoosterType{};
};

} // namespace game
