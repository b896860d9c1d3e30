/*
 * Turns the state of the running game into a `Sight`, the snapshot that the stroke planner scores.
 * The constructor gathers the pickup and hazard views from the scene, and later calls filter those
 * same lists by each view's current state. `Watch` has to follow the frames, because it measures
 * the pathogens' velocities from one call to the next; `Look` combines those tracks with values
 * read afresh. Pickups and hazards become marks, each with a height range and a worth, and the
 * moving ones are placed where the vehicle is expected to meet them.
 */
#include "playtest/bot/Eyes.h"

#include "engine/base/Clock.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "level/camera/MainCameraView.h"
#include "playtest/Session.h"
#include "progress/PlayerData.h"
#include "road/states/RoadStateData.h"
#include "road/states/RoadStateTraits.h"
#include "vehicle/records/PlayerPositionData.h"
#include "vehicle/records/PlayerSizeData.h"
#include "vehicle/records/PlayerVelocityData.h"
#include "world/bonuses/BonusView.h"
#include "world/diseases/DiseaseView.h"
#include "world/items/ItemView.h"
#include "world/obstacles/ObstacleEnemaView.h"
#include "world/obstacles/flying/ObstacleWarningChasePlayerView.h"
#include "world/obstacles/lasers/ObstacleLaserScopeAbstractView.h"

namespace playtest {
namespace {

using engine::Vec2;
using game::ObstacleType;

// The sign counts as much as the size: the planner lures the road towards a positive mark, and
// keeps an extra margin around the others.
constexpr float TabletWorth = 1;
constexpr float BonusWorth = 5;
constexpr float MedicineWorth = 40; ///< To a patient with no health left.
constexpr float PathogenWorth = 30;
constexpr float EnemaWorth = -20;
constexpr float WoundWorth = -20;
constexpr float DeathWorth = -60;

// These become a mark's `HalfHeight`, to which the planner adds the vehicle's own half height to
// find the distance at which they touch.
constexpr float PickupRadius = 0.25f;
constexpr float PathogenRadius = 0.45f;
constexpr float LaserRadius = 0.45f;
constexpr float BladeRadius = 0.25f;
constexpr float WideMissileRadius = 0.9f;

/// The heights that an enema sweeps as it bobs.
constexpr float EnemaHeight = 2.5f;
constexpr float EnemaReach = 2.5f;

// Also the floor for the speeds that distances are divided by, so a standing vehicle gives no
// division by zero.
constexpr float Crawl = 4;           ///< Units a second.
constexpr float LongestGuess = 0.7f; ///< Seconds for which a pathogen is expected to keep its course.
constexpr float LaserSpin = 45;      ///< Degrees a second.
constexpr int LaserMarks = 6;

// Seconds in the life of a warning: its sign stops, its missile flies, and passes the vehicle between the last two.
constexpr float SignStops = 3.2f;
constexpr float MissileFlies = 5.2f;
constexpr float EarliestPass = 5.7f;
constexpr float LatestPass = 6.9f;
constexpr float PassStep = 0.2f;

Vec2 PositionOf(const engine::Component& component) {
    return component.Object().Transform().Position();
}

template <class View>
std::vector<View*> FindAll(Session& session) {
    // Searched from the scene's root, and the pointers are kept, so the views must outlive the
    // `Eyes` that hold them.
    return session.Engine().Scene().Root().GetComponentsInChildren<View>();
}

} // namespace

Eyes::Eyes(Session& session)
    : _session(session),
      _items(FindAll<game::ItemView>(session)),
      _bonuses(FindAll<game::BonusView>(session)),
      _enemas(FindAll<game::ObstacleEnemaView>(session)),
      _lasers(FindAll<game::ObstacleLaserScopeAbstractView>(session)),
      _missiles(FindAll<game::ObstacleWarningChasePlayerView>(session)) {
    for (game::DiseaseView* view : FindAll<game::DiseaseView>(session))
        _diseases.push_back({view});
}

void Eyes::Watch() {
    const float seconds = _session.Engine().Clock().DeltaTime();
    for (Track& track : _diseases) {
        // With no time passed there is nothing to divide by, so the track keeps its last velocity.
        if (!track.View->IsActive() || seconds <= 0)
            continue;
        const Vec2 position = track.View->BodyRB().Position();
        track.Velocity = (position - track.Position) / seconds;
        track.Position = position;
    }
}

Sight Eyes::Look() const {
    Sight sight;
    // The vehicle's place, size and speed come first, since the steps below use them to filter and
    // place marks.
    sight.Vehicle = _session.Get<game::PlayerPositionData>().Position;
    sight.VehicleHalfSize = _session.Get<game::PlayerSizeData>().HalfSize;
    const Vec2 velocity = _session.Get<game::PlayerVelocityData>().Velocity;
    sight.Speed = std::max(velocity.x, Crawl);
    sight.Climb = velocity.y;
    SeeRoad(sight);
    SeePickups(sight);
    for (const Track& track : _diseases)
        SeeDisease(sight, track);
    for (const auto* enema : _enemas) {
        if (enema->IsActive() && IsInView(sight, PositionOf(*enema)))
            sight.Marks.push_back({{PositionOf(*enema).x, EnemaHeight}, EnemaReach, EnemaWorth});
    }
    for (const auto* laser : _lasers)
        SeeLaser(sight, *laser);
    for (const auto* missile : _missiles)
        SeeWarning(sight, *missile);
    return sight;
}

bool Eyes::IsInView(const Sight& sight, Vec2 position) const {
    const Vec2 place = _session.ToPlace(_session.Get<game::MainCameraView>().Camera().WorldToScreen(position));
    // Things count until they fall behind the vehicle's rear edge. Height is not tested, just the
    // right edge of the window.
    return position.x > sight.Vehicle.x - sight.VehicleHalfSize.x && place.x < 1;
}

void Eyes::SeeRoad(Sight& sight) const {
    for (const game::RoadPointData& point : _session.Get<game::RoadPointsListData>().RoadPointsDatasList)
        sight.RoadPoints.emplace_back(point.WorldPosition);
    const game::RoadStateType state = _session.Get<game::RoadStateData>().RoadStateType;
    sight.IsRoadFalling = game::IsFallingState(state) || game::IsAfterFallingState(state);
    // Otherwise `GapPoint` stays empty, equals no index in the planner, and adds no gap cost.
    if (game::IsGapState(state))
        sight.GapPoint = game::RoadPointsListData::GAP_POINT_NUMBER;
    // A finger takes the nearest point, and the points lie half a screen apart.
    const engine::Camera& camera = _session.Get<game::MainCameraView>().Camera();
    // With points at 0.65 and 1.15 of the width, a finger at 0.98 is 0.33 from one and 0.17 from
    // the other, so it takes the one off the screen.
    sight.LastPointInReach = camera.ScreenToWorld(_session.ToScreen({1.15f, 0})).x;
}

void Eyes::SeePickups(Sight& sight) const {
    const auto see = [&](const auto& view, float worth) {
        if (view.IsActive() && !view.IsImpactDone() && IsInView(sight, PositionOf(view)))
            sight.Marks.push_back({PositionOf(view), PickupRadius, worth});
    };
    // At 0.75 health medicine is worth 40 * 0.25 = 10, twice a bonus; at full health it is worth
    // nothing.
    const float medicineWorth = MedicineWorth * (1 - _session.Get<game::PlayerData>().Hp());
    for (const game::ItemView* item : _items)
        see(*item, item->ItemType() == game::ItemType::Tablet ? TabletWorth : medicineWorth);
    for (const game::BonusView* bonus : _bonuses)
        see(*bonus, BonusWorth);
}

void Eyes::SeeDisease(Sight& sight, const Track& track) const {
    if (!track.View->IsActive() || !track.View->IsFirstImpactFlag() || !IsInView(sight, track.Position))
        return;
    // Time to close the distance. A pathogen 12 ahead that nears at 2 while the vehicle does 10
    // gives 12 / 12 = 1 second, which the clamp below cuts to 0.7. The floor covers one that flees
    // as fast as the vehicle drives.
    const float seconds = (track.Position.x - sight.Vehicle.x) / std::max(sight.Speed - track.Velocity.x, Crawl);
    const Vec2 meeting = track.Position + track.Velocity * std::clamp(seconds, 0.0f, LongestGuess);
    sight.Marks.push_back({meeting, PathogenRadius, PathogenWorth});
}

void Eyes::SeeLaser(Sight& sight, const game::ObstacleLaserScopeAbstractView& laser) const {
    if (!laser.IsActive() || laser.IsBodyImpactDone())
        return;
    const Vec2 centre = PositionOf(laser);
    // The beam reaches equally far on both sides of its centre, so either end in view is enough.
    const Vec2 arm = Vec2(laser.Renderer().Position()) - centre;
    if (!IsInView(sight, centre + arm) && !IsInView(sight, centre - arm))
        return;
    const float spin = laser.ObstacleType() == ObstacleType::SpinLaserScopes ? glm::radians(LaserSpin) : 0;
    // The angle turned by the time the vehicle arrives: 10 units ahead at speed 10 is one second,
    // or 45 degrees.
    const float turn = spin * std::max(centre.x - sight.Vehicle.x, 0.0f) / sight.Speed;
    const Vec2 turned = arm * std::cos(turn) + Vec2(-arm.y, arm.x) * std::sin(turn);
    for (int mark = 0; mark < LaserMarks; ++mark) {
        // Spreads the marks evenly from one end to the other: -1, -0.6, -0.2, 0.2, 0.6 and 1.
        const float along = 2 * static_cast<float>(mark) / (LaserMarks - 1) - 1;
        sight.Marks.push_back({centre + turned * along, LaserRadius, DeathWorth});
    }
}

void Eyes::SeeWarning(Sight& sight, const game::ObstacleWarningChasePlayerView& missile) const {
    const float now = missile.WarningAge();
    if (!missile.IsActive() || now < SignStops || missile.IsImpactDoneFlag())
        return;
    const ObstacleType type = missile.ObstacleType();
    const bool isWide = type == ObstacleType::Hammer || type == ObstacleType::Scalpels;
    const bool isInFlight = now > MissileFlies && type != ObstacleType::Scalpels;
    // In flight the height is read from the missile itself; before that, and for scalpels
    // throughout, it is the launch height.
    const float height = isInFlight ? missile.Renderer().Position().y : missile.LaunchHeight();
    // The moment of passing is uncertain, so marks cover the whole span. At age 4.7 and speed 10
    // they run from 10 units ahead to about 20, whether or not that is on the screen. Past the
    // latest pass there are none.
    for (float age = std::max(now, EarliestPass); age < LatestPass; age += PassStep) {
        sight.Marks.push_back({{sight.Vehicle.x + sight.Speed * (age - now), height},
                               isWide ? WideMissileRadius : BladeRadius,
                               type == ObstacleType::Hammer ? DeathWorth : WoundWorth});
    }
}

} // namespace playtest
