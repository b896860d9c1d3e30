/*
 * Collects figures from the game's data objects and the engine into JSON whose keys keep the order
 * in which they are added. The state report is built anew at each call, so a waiting script sees
 * current values. The stats report also resets the frame statistics that it reads. Fractions are
 * rounded before they are stored, for printing and for comparing alike.
 */
#include "playtest/Reports.h"

#include <nlohmann/json.hpp>

#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "engine/container/Container.h"
#include "engine/container/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "level/GameCountersData.h"
#include "level/tutorial/TutorialData.h"
#include "playtest/Session.h"
#include "progress/PlayerData.h"
#include "progress/levels/PlayerLevelsData.h"
#include "screens/windows/MainUIModaleContextController.h"
#include "vehicle/records/PlayerPositionData.h"

namespace playtest {
namespace {

// Keeps five decimals. A float 0.1 widened to double is about 0.1000000015, which would not equal
// a script's 0.1; rounded, it does.
double Rounded(double value) {
    return std::round(value * 1e5) / 1e5;
}

// Gives a string even with no active window, so the field keeps its kind and ParseLike can always
// read a wanted value for it.
std::string_view OpenWindow(Session& session) {
    const auto window = session.Get<game::MainUIModaleContextController>().ActiveWindow();
    return window ? engine::EnumName(*window) : "";
}

} // namespace

nlohmann::ordered_json ReportState(Session& session) {
    const auto& core = session.Get<game::CoreStateData>();
    const auto& player = session.Get<game::PlayerData>();
    const auto& counters = session.Get<game::GameCountersData>();
    const engine::Vec2 position = session.Get<game::PlayerPositionData>().Position;

    // Scripts name these keys after `until`, and the kind of each value decides how the wanted one
    // is read: a number for `hp`, true or false for `inAir`, plain text for `state`. Renaming a
    // key or changing its kind breaks scripts that use it.
    nlohmann::ordered_json state;
    state["state"] = engine::EnumName(core.StateType);
    state["screen"] = engine::EnumName(core.CurrentUIContext);
    state["window"] = OpenWindow(session);
    state["vehicle"] = engine::EnumName(player.CurrentVehicleType());
    state["tutorial"] = engine::EnumName(session.Get<game::TutorialData>().CurrentStepType);
    state["level"] = session.Get<game::PlayerLevelsData>().LevelId;
    state["hp"] = Rounded(player.Hp());
    state["score"] = counters.CurrentScore;
    state["metres"] = counters.CurrentMoveScore;
    state["x"] = Rounded(position.x);
    state["y"] = Rounded(position.y);
    state["inAir"] = player.IsAir;
    state["spins"] = counters.SpinsCount;
    state["pathogens"] = counters.PathogensEradicatedCount;
    state["tablets"] = player.TabletsCount();
    state["panaceas"] = player.PanaceasCount();
    state["flashers"] = player.FlashersCount();
    state["bestScore"] = player.BestScore();
    state["timeScale"] = Rounded(session.Engine().Clock().TimeScale());
    // Lets `until 0 errors == 0` fail a script at once if an error has been logged.
    state["errors"] = session.Engine().Log().ErrorCount();
    return state;
}

nlohmann::ordered_json ReportStats(Session& session) {
    // Taken once into a copy, since a second Take would find the times already cleared.
    const FrameStats::Summary frames = session.Stats().Take();

    nlohmann::ordered_json stats;
    stats["frames"] = frames.Frames;
    stats["updateMsMean"] = Rounded(frames.UpdateMsMean);
    stats["updateMsP99"] = Rounded(frames.UpdateMsP99);
    stats["updateCpuMsMean"] = Rounded(frames.UpdateCpuMsMean);
    // Averaged over the drawn frames, not over `frames`, and 0 when none was drawn.
    stats["drawMsMean"] = Rounded(frames.DrawMsMean);
    stats["drawCallsMax"] = frames.DrawCallsMax;
    stats["objects"] = session.Engine().Scene().ObjectCount();
    stats["tweens"] = session.Engine().Tweens().Count();
    stats["residentMb"] = Rounded(ResidentMegabytes());
    return stats;
}

nlohmann::ordered_json ReportPools(Session& session) {
    // Stays null, and prints as null, if there are no pools.
    nlohmann::ordered_json pools;
    for (const engine::ObjectPoolBase* pool : session.Engine().Container().ListOf<engine::ObjectPoolBase>())
        pools[pool->GroupName()] = {{"made", pool->TotalCount()}, {"peak", pool->PeakSpawnedCount()}};
    return pools;
}

} // namespace playtest
