/*
 * Two tests drive the systems pipeline and compare the order of calls, written as words into a
 * shared trace, with the expected list. The first hands hand-made models straight to an
 * executioner and ticks it. The second lets the container build everything and runs whole engine
 * frames, in which one system changes a position while watchers and a listener note when they
 * learn of it. The trace is emptied between checks, so each expectation covers one tick only.
 */
#include <gtest/gtest.h>

#include "core/installers/DiContainerExtensionsEcs.h"
#include "core/systems/BaseReactiveSystem.h"
#include "core/systems/ProjectSystemsModel.h"
#include "core/systems/SystemsSubscriber.h"
#include "entities/EventSystems.h"
#include "support/TestEngine.h"

namespace game {
namespace {

using Trace = std::vector<std::string>;

class TracedModel final : public ISystemsModel {
public:
    TracedModel(std::string name, int order, Trace& trace) : _name(std::move(name)), _order(order), _trace(trace) {}

    std::string_view Name() const override { return _name; }
    int ExecutionOrder() const override { return _order; }
    void Initialize() override {}
    void Dispose() override { _trace.push_back("dispose " + _name); }
    void PreExecute() override { _trace.push_back("pre " + _name); }
    void Execute() override { _trace.push_back("execute " + _name); }
    void Cleanup() override { _trace.push_back("cleanup " + _name); }

private:
    std::string _name;
    int _order;
    Trace& _trace;
};

TEST(SystemsTest, ModelsRunInTheirOrderAndCleanUpInReverse) {
    TestEngine test;
    Trace trace;
    TracedModel late("B", 1, trace);
    TracedModel early("A", -1, trace);
    SystemsExecutioner executioner(test.Engine.Log());
    // The models go in with the higher order first, so the expected trace also shows that they are
    // sorted: -1 runs before 1.
    executioner.AddSystemsModels({&late, &early});
    executioner.Tick();
    EXPECT_EQ(std::exchange(trace, {}), (Trace{"pre A", "pre B", "execute A", "execute B", "cleanup B", "cleanup A"}));

    executioner.RemoveSystemsModel(late);
    // The second removal finds nothing to remove. It must log an error and not dispose again,
    // which is why "dispose B" stands once in the trace.
    executioner.RemoveSystemsModel(late);
    executioner.Tick();
    EXPECT_EQ(trace, (Trace{"dispose B", "pre A", "execute A", "cleanup A"}));
    EXPECT_EQ(test.LogLines.back(), "[error] There is no registered systemsModel B in SystemsExecutioner.");
}

/// Notes how many moves of the player it has collected.
class Watcher final : public BaseReactiveSystem {
public:
    Watcher(Contexts& contexts, Trace& trace)
        : _moves(contexts.Player().CreateCollector(PlayerMatcher::Position)), _trace(trace) {}

    void Execute() override { _trace.push_back("saw " + std::to_string(_moves.Count())); }

private:
    Collectors GetCollectors() override { return {&_moves}; }

    engine::Collector<PlayerEntity> _moves;
    Trace& _trace;
};

// The system is its own listener. It must register before its first Execute, or the first frame
// would lack the "listener" entry.
class Mover final : public engine::System, public IPlayerPositionListener {
public:
    Mover(Contexts& contexts, Trace& trace) : _player(contexts.Player().CreateEntity()), _trace(trace) {}

    void Initialize() override { _player.AddPlayerPositionListener(*this); }
    void Execute() override { _player.ReplacePosition({}); }
    void OnPosition(PlayerEntity&, engine::Vec3) override { _trace.push_back("listener"); }
    void Cleanup() override { _trace.push_back("cleanup"); }

private:
    PlayerEntity& _player;
    Trace& _trace;
};

template <class... Singles>
void BindSingles(engine::Container& container) {
    (container.BindSingle<Singles>(), ...);
}

TEST(SystemsTest, AChangeReachesOnlyWhatRunsLaterInTheSameTick) {
    Trace trace;
    TestEngine test([&trace](engine::Container& container) {
        container.BindAsIs(trace);
        container.BindCached<ISystemsModel, ProjectSystemsModel>();
        BindSingles<Contexts, SystemsExecutioner, SystemsSubscriber, PlayerEventSystems, ItemEventSystems,
                    ObstacleEventSystems, DiseaseEventSystems, BonusEventSystems, EffectEventSystems>(container);
        BindFeature<PreExecuteFeature>(container);
        BindFeature<ExecuteFeature>(container);
        BindExecuteSystem<Mover>(container);
        BindExecuteSystem<Watcher>(container);
        // The same watcher type is bound in both phases, so one tick is observed both before and
        // after the Mover.
        BindPreExecuteSystem<Watcher>(container);
    });
    for (int frame = 0; frame < 2; ++frame) {
        test.RunFrames(1);
        // The pre-execute watcher runs ahead of the move and counts 0, the later one counts 1, and
        // the listener hears of it after both but before cleanup. The 0 in the second frame shows
        // that the first move is not carried over.
        EXPECT_EQ(std::exchange(trace, {}), (Trace{"saw 0", "saw 1", "listener", "cleanup"}));
    }
}

} // namespace
} // namespace game
