/*
 * Sorts contacts by the type of the touched view and publishes the matching signal; diseases and
 * booster areas also get entities. ReportCollision serves solid contacts and ReportTrigger serves
 * triggers, and both hand over to one method for each kind of view. The outcome tells the caller
 * whether an obstacle was hit, the contact was harmless, or the view was of no kind handled there.
 * The done flags that hold back repeated reports are only read here, not set. Apart from
 * ReportBodyCollision, the methods do not ask IsListening, so that is up to their callers.
 */
#include "vehicle/ImpactReporter.h"

#include "core/signals/ContactSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/signals/SignalBus.h"
#include "entities/Contexts.h"
#include "level/run/ImpactEntitiesCreatorUtils.h"
#include "world/bonuses/BonusView.h"
#include "world/boosters/BoosterAreaView.h"
#include "world/diseases/DiseaseView.h"
#include "world/items/ItemView.h"
#include "world/obstacles/lasers/ObstacleLaserScopeAbstractView.h"

namespace game {
namespace {

/// Seconds after a hit in which a disease cannot be hit again.
constexpr float DiseaseContactInterval = 0.3f;

/// A laser that has only met the flasher can still hurt the body.
bool IsTriggerImpactDone(const ObstacleView& obstacle) {
    // The cast gives null for obstacles that are not laser scopes, and those fall back to the
    // general flag.
    const auto* laser = dynamic_cast<const ObstacleLaserScopeAbstractView*>(&obstacle);
    return laser ? laser->IsBodyImpactDone() : obstacle.IsImpactDoneFlag();
}

} // namespace

ImpactReporter::ImpactReporter(engine::SignalBus& signalBus, engine::Log& log, engine::Clock& clock,
                               CoreStateData& coreStateData, Contexts& contexts)
    : _signalBus(signalBus), _log(log), _clock(clock), _coreStateData(coreStateData), _contexts(contexts) {}

bool ImpactReporter::IsListening() const {
    return _coreStateData.IsRunMoving() && !_coreStateData.IsRunOver;
}

// The first matching type wins. Bonuses are not looked for here and give Unknown, as diseases do
// in ReportTrigger.
ImpactOutcome ImpactReporter::ReportCollision(const engine::Collision& collision, View& other, PlayerPartType part) {
    if (auto* obstacle = dynamic_cast<ObstacleView*>(&other))
        return ReportObstacle(*obstacle, collision.Other, part, obstacle->IsImpactDoneFlag());
    if (auto* disease = dynamic_cast<DiseaseView*>(&other))
        return ReportDisease(*disease, collision.Point);
    // The touched collider's transform goes along only when the flasher made the contact. For
    // other parts it is null, so listeners to the item signal must expect that.
    if (auto* item = dynamic_cast<ItemView*>(&other))
        return ReportItem(*item, collision.Point,
                          part == PlayerPartType::Flasher ? &collision.Other.Transform() : nullptr);
    return ImpactOutcome::Unknown;
}

ImpactOutcome ImpactReporter::ReportTrigger(engine::Collider& otherCollider, View& other, PlayerPartType part,
                                            std::optional<engine::Vec2> itemPoint) {
    if (auto* obstacle = dynamic_cast<ObstacleView*>(&other))
        return ReportObstacle(*obstacle, otherCollider, part, IsTriggerImpactDone(*obstacle));
    // The caller may have no contact point for a trigger; the item's own position then stands in
    // for it.
    if (auto* item = dynamic_cast<ItemView*>(&other))
        return ReportItem(*item, itemPoint.value_or(item->Transform().Position()), &otherCollider.Transform());
    if (auto* bonus = dynamic_cast<BonusView*>(&other))
        return ReportBonus(*bonus);
    return ImpactOutcome::Unknown;
}

// Checks IsListening itself and drops the outcome, so a caller can pass on contacts at any time;
// outside a moving run they are neither logged nor reported.
void ImpactReporter::ReportBodyCollision(const engine::Collision& collision, View& other) {
    if (!IsListening())
        return;
    _log.Info("PlayerView->OnRendererCollisionEnter. objName: {}", other.Object().Name());
    ReportCollision(collision, other, PlayerPartType::Body);
}

// Announces the entry twice, as a flagged entity in the game context and as a signal with the
// area. Other views are ignored.
void ImpactReporter::ReportBoosterEnter(View& other) {
    if (auto* area = dynamic_cast<BoosterAreaView*>(&other)) {
        _contexts.Game().CreateEntity().SetPlayerEnterBoosterArea(true);
        _signalBus.Publish(SignalGamePlayerEnterBoosterArea{area});
    }
}

// Mirrors ReportBoosterEnter, except that the signal also carries the booster's type.
void ImpactReporter::ReportBoosterExit(View& other) {
    if (auto* area = dynamic_cast<BoosterAreaView*>(&other)) {
        _contexts.Game().CreateEntity().SetPlayerExitBoosterArea(true);
        _signalBus.Publish(SignalGamePlayerExitBoosterArea{area, area->BoosterType()});
    }
}

// A bonus already taken is still Harmless rather than Unknown, so the caller can tell it from a
// view that was not recognised.
ImpactOutcome ImpactReporter::ReportBonus(BonusView& bonus) {
    if (!bonus.IsImpactDone())
        _signalBus.Publish(SignalGamePlayerImpactBonus{&bonus});
    return ImpactOutcome::Harmless;
}

ImpactOutcome ImpactReporter::ReportItem(ItemView& item, engine::Vec2 point, engine::Transform* colliderTransform) {
    if (!item.IsImpactDone())
        _signalBus.Publish(SignalGamePlayerImpactItem{&item, point, colliderTransform});
    return ImpactOutcome::Harmless;
}

// The caller works out `isDone`, because the two kinds of contact differ: a collision uses the
// plain flag, a trigger goes through IsTriggerImpactDone.
ImpactOutcome ImpactReporter::ReportObstacle(ObstacleView& obstacle, engine::Collider& collider, PlayerPartType part,
                                             bool isDone) {
    // Ignored colliders are compared by address, so only the very colliders listed by the obstacle
    // are skipped, not others like them.
    if (isDone || std::ranges::count(obstacle.ImpactIgnoredCollidersList(), &collider) > 0)
        return ImpactOutcome::Harmless;
    _signalBus.Publish(SignalGamePlayerImpactObstacle{&obstacle, part, &collider.Transform()});
    return ImpactOutcome::ObstacleHit;
}

// Whichever part touches a disease, it counts as the body.
ImpactOutcome ImpactReporter::ReportDisease(DiseaseView& disease, engine::Vec2 point) {
    // With the last contact at 10 seconds, a touch at 10.2 is ignored and one at 10.4 counts,
    // unless the disease is already done.
    if (disease.IsImpactDone() || _clock.Time() <= disease.LastContactTimestamp() + DiseaseContactInterval)
        return ImpactOutcome::Harmless;
    // Gathered once, so that the entities and the signal describe the same hit. The flat contact
    // point gets a depth of 0.
    const SignalGamePlayerImpactDisease impact{&disease, PlayerPartType::Body, engine::Vec3(point, 0),
                                               disease.IsFirstImpactFlag()};
    // The entities come before the signal, so they already exist when listeners hear of the hit.
    ImpactEntitiesCreatorUtils::CreateDiseaseImpact(_contexts, disease, impact.CollisionPoint, impact.PlayerPartType,
                                                    impact.IsFirstImpact);
    _signalBus.Publish(impact);
    // Even a fresh hit gives Harmless: ObstacleHit is kept for obstacles, and the disease's hit
    // travels by the signal and the entities.
    return ImpactOutcome::Harmless;
}

} // namespace game
