#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "vehicle/PlayerPartType.h"

namespace engine {
class Clock;
class Collider;
class Log;
class SignalBus;
class Transform;
struct Collision;
} // namespace engine

namespace game {

class BonusView;
class Contexts;
class DiseaseView;
class ItemView;
class ObstacleView;
class View;
struct CoreStateData;

enum class ImpactOutcome {
    Harmless,    ///< A pickup, a disease, or an obstacle that does not count any more.
    ObstacleHit, ///< An obstacle's hit has been published.
    Unknown,     ///< Something that makes no impact, such as the road.
};

/// Turns what the vehicle's body, its patient and its flasher touch into impact signals and event entities.
class ImpactReporter final {
public:
    ImpactReporter(engine::SignalBus& signalBus, engine::Log& log, engine::Clock& clock, CoreStateData& coreStateData,
                   Contexts& contexts);

    /// Contacts count in `Play` and `PreparingGameOver`, until the run is over. Ask before reporting one.
    bool IsListening() const;

    ImpactOutcome ReportCollision(const engine::Collision& collision, View& other, PlayerPartType part);
    /// An item is reported at `itemPoint`, or else where it is.
    ImpactOutcome ReportTrigger(engine::Collider& otherCollider, View& other, PlayerPartType part,
                                std::optional<engine::Vec2> itemPoint = {});
    /// The whole handling of a collision of the body or the patient: asks, logs and reports.
    void ReportBodyCollision(const engine::Collision& collision, View& other);
    /// These two pass over any view but a booster area.
    void ReportBoosterEnter(View& other);
    void ReportBoosterExit(View& other);

private:
    ImpactOutcome ReportObstacle(ObstacleView& obstacle, engine::Collider& collider, PlayerPartType part, bool isDone);
    ImpactOutcome ReportItem(ItemView& item, engine::Vec2 point, engine::Transform* colliderTransform);
    ImpactOutcome ReportBonus(BonusView& bonus);
    ImpactOutcome ReportDisease(DiseaseView& disease, engine::Vec2 point);

    engine::SignalBus& _signalBus;
    engine::Log& _log;
    engine::Clock& _clock;
    CoreStateData& _coreStateData;
    Contexts& _contexts;
};

} // namespace game
