/*
 * Plays many endless runs in one session and compares object, tween and entity counts before and
 * after, to find anything a run leaves behind. Both counts are taken at the same moment of a fresh
 * run, so that they can be compared. At the end it also checks that no object pool had to grow.
 */
#include "engine/container/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "support/TestRun.h"

namespace {

int CountEntities(const game::Contexts& all) {
    return all.Bonus().Count() + all.Booster().Count() + all.Camera().Count() + all.Disease().Count() +
           all.Effect().Count() + all.Game().Count() + all.Hospita().Count() + all.Input().Count() +
           all.Item().Count() + all.Obstacle().Count() + all.Player().Count() + all.Road().Count();
}

/// Counted a second into a run, before anything has come up by chance.
struct Census {
    explicit Census(TestRun& game)
        : Objects(game.Engine().Scene().ObjectCount()),
          Tweens(game.Engine().Tweens().Count()),
          Entities(CountEntities(game.Entities())) {}

    std::size_t Objects;
    std::size_t Tweens;
    std::size_t Entities;
};

// A failed ASSERT here leaves only this helper; the calling test goes on.
void PlayAndRestart(TestRun& game, int seconds) {
    ASSERT_TRUE(game.Run(fmt::format("bot {}", seconds)));
    // The bot may have lost by now. A lost run goes through the results and the menu, a live one
    // through pause and restart, and both end a second into a new run.
    const bool isLost = game.Get<game::CoreStateData>().StateType != game::CoreStateType::Play;
    ASSERT_TRUE(game.Run(isLost ? "until 30 screen == GameOverContext\nwait 5\nclick OnClickContinue\n"
                                  "wait 1\nclick OnClickStartEndlessGame\nwait 1"
                                : "back\nwait 1\nclick OnClickRestart\nwait 1"));
}

TEST(EnduranceTest, RunsLeaveNothingBehindAndNoPoolGrows) {
    TestRun game;
    game.Start(game::GameType::Endless);
    // A short run first, so that things made once on the first restart belong to the baseline.
    PlayAndRestart(game, 3);
    const Census early(game);

    for (const int seconds : {120, 5, 10, 20, 7, 3})
        PlayAndRestart(game, seconds);

    const Census late(game);
    // Fewer than before is fine; only growth points to something left behind.
    EXPECT_LE(late.Objects, early.Objects);
    EXPECT_LE(late.Tweens, early.Tweens);
    EXPECT_LE(late.Entities, early.Entities);
    for (const engine::ObjectPoolBase* pool : game.Engine().Container().ListOf<engine::ObjectPoolBase>())
        EXPECT_FALSE(pool->HasGrown()) << pool->GroupName() << " grew to " << pool->TotalCount();
}

} // namespace
