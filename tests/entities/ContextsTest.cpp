/*
 * Checks the rules by which entities, their components and the views on them change together. A
 * context creates entities and reuses destroyed ones; groups hold the entities that match at the
 * moment, while collectors gather those that changed since they were last cleared. Unique
 * components are also reached through the context, which creates their holder when needed. The
 * last test runs a system that collects from two contexts through one shared interface.
 */
#include "entities/Contexts.h"

#include <gtest/gtest.h>

#include "engine/ecs/EntityError.h"
#include "engine/ecs/MultiReactiveSystem.h"

namespace game {
namespace {

using engine::EntityError;
using engine::GroupEvent;

// Checked at compile time, so a shift in the numbering of components stops the build. The same
// component can have different numbers in different contexts, as Position does: 8 and 14.
static_assert(PlayerComponentsLookup::MoveComplete == 1 && PlayerComponentsLookup::Move == 2);
static_assert(ItemComponentsLookup::ItemsMagnetAffected == 5 && ItemComponentsLookup::ItemView == 6);
static_assert(PlayerComponentsLookup::Position == 8 && BonusComponentsLookup::Position == 14);
// Without this interface, input entities can't be handed to a system such as Destroyer below.
static_assert(!std::is_base_of_v<IDestroyableEntity, InputEntity>);

class ContextsTest : public testing::Test {
protected:
    // Must be declared before the two references, which are taken from it.
    Contexts _contexts;
    GameContext& _game = _contexts.Game();
    BonusContext& _bonus = _contexts.Bonus();
};

TEST_F(ContextsTest, MisusingAComponentThrowsAndChangesNothing) {
    BonusEntity& entity = _bonus.CreateEntity();
    EXPECT_THROW(entity.Elapsed(), EntityError);
    EXPECT_THROW(entity.RemoveElapsed(), EntityError);

    entity.AddElapsed(1);
    // The failed call must leave the old value in place, which the next line confirms.
    EXPECT_THROW(entity.AddElapsed(2), EntityError);
    EXPECT_EQ(entity.Elapsed().Value, 1);

    entity.Destroy();
    // Replacing would add a missing component to a living entity, but it must not bring a
    // destroyed one back.
    EXPECT_THROW(entity.ReplaceElapsed(3), EntityError);
    EXPECT_THROW(entity.Destroy(), EntityError);
    EXPECT_EQ(_bonus.Count(), 0);
}

TEST_F(ContextsTest, AUniqueValueHasOneHolder) {
    EXPECT_THROW(_game.Size(), EntityError);
    _game.ReplaceSize({1, 2});
    // The first call creates the holder and the second reuses it, so there is still one entity.
    _game.ReplaceSize({3, 4});
    EXPECT_EQ(_game.Size().Value, engine::Vec2(3, 4));
    EXPECT_EQ(_game.Count(), 1);

    try {
        _game.SetSize({5, 6});
        // Reached only if nothing was thrown, which would otherwise pass unnoticed.
        FAIL();
    } catch (const EntityError& error) {
        EXPECT_TRUE(std::string_view(error.what())
                        .starts_with("Could not set Size!\nGame already has an entity with SizeComponent!"));
    }
    // Adding the component straight to an entity gets past the check for a single holder. The
    // error appears only when the context is asked for the one holder.
    _game.CreateEntity().AddSize({7, 8});
    EXPECT_THROW(_game.SizeEntity(), EntityError);
}

TEST_F(ContextsTest, ClearingAUniqueFlagDestroysItsWholeHolder) {
    PlayerContext& player = _contexts.Player();
    player.SetPlayer(true);
    // Setting the flag again must not create a second holder, or one would be left over when the
    // flag is cleared.
    player.SetPlayer(true);
    player.PlayerEntity()->AddSize({2, 1});

    player.SetPlayer(false);
    EXPECT_EQ(player.Count(), 0);
    EXPECT_FALSE(player.HasSize());
}

TEST_F(ContextsTest, GroupsFollowTheComponentsOfOldAndNewEntities) {
    BonusEntity& early = _bonus.CreateEntity();
    early.AddElapsed(0);
    early.AddDuration(8);
    // The groups are made between the two entities, so one is found by searching what exists and
    // the other by following later changes.
    auto& all = _bonus.GetGroup(BonusMatcher::AllOf(BonusMatcher::Elapsed, BonusMatcher::Duration));
    auto& any = _bonus.GetGroup(BonusMatcher::AnyOf(BonusMatcher::Elapsed, BonusMatcher::Duration));
    BonusEntity& late = _bonus.CreateEntity();
    late.AddDuration(2);
    EXPECT_EQ(all.GetEntities(), std::vector{&early});

    early.RemoveElapsed();
    EXPECT_EQ(all.Count(), 0);
    // The early entity still matches through its duration, and it keeps its place in front of the
    // later one.
    EXPECT_EQ(any.GetEntities(), (std::vector{&early, &late}));

    early.Destroy();
    EXPECT_EQ(any.GetEntities(), std::vector{&late});
}

TEST_F(ContextsTest, CollectorsTakeEachChangeByItsKind) {
    // Added and Removed are the numbers of entities collected, not of changes. Replacing a value
    // counts as both kinds, and doing it twice still yields 1, because a collector holds an entity
    // once.
    const struct {
        const char* Name;
        void (*Change)(BonusEntity&);
        int Added;
        int Removed;
    } cases[] = {
        {"complete again", [](BonusEntity& e) { e.SetActive(false), e.SetActive(true); }, 1, 1},
        {"replace twice", [](BonusEntity& e) { e.ReplaceElapsed(1), e.ReplaceElapsed(2); }, 1, 1},
        {"remove", [](BonusEntity& e) { e.RemoveElapsed(); }, 0, 1},
        {"destroy", [](BonusEntity& e) { e.Destroy(); }, 0, 1},
        {"set a set flag", [](BonusEntity& e) { e.SetActive(true); }, 0, 0},
        {"another component", [](BonusEntity& e) { e.ReplaceId(1), e.ReplaceId(2); }, 0, 0},
    };
    const auto running = BonusMatcher::AllOf(BonusMatcher::Active, BonusMatcher::Elapsed);
    for (const auto& each : cases) {
        BonusEntity& entity = _bonus.CreateEntity();
        entity.SetActive(true);
        entity.AddElapsed(0);
        // The collectors are made after the entity is complete, so its setup isn't counted.
        // Entities of earlier rounds stay in the context but don't change any more.
        const auto added = _bonus.CreateCollector(running);
        const auto removed = _bonus.CreateCollector(running, GroupEvent::Removed);
        const auto either = _bonus.CreateCollector(running, GroupEvent::AddedOrRemoved);

        each.Change(entity);
        EXPECT_EQ(added.Count(), each.Added) << each.Name;
        EXPECT_EQ(removed.Count(), each.Removed) << each.Name;
        // The bitwise "or" gives 1 for 1 and 1, where a sum would give 2: both changes concern the
        // same entity.
        EXPECT_EQ(either.Count(), each.Added | each.Removed) << each.Name;
    }
}

TEST_F(ContextsTest, ADestroyedEntityIsReusedOnlyOnceNoCollectorHoldsIt) {
    auto starts = _game.CreateCollector(GameMatcher::GameStart);
    GameEntity& entity = _game.CreateEntity();
    entity.SetGameStart(true);
    entity.Destroy();
    // The collector still refers to the destroyed entity, so its memory must not be handed out as
    // a new one yet.
    EXPECT_NE(&_game.CreateEntity(), &entity);

    starts.ClearCollectedEntities();
    // Comparing addresses shows that the object is the same one, now free of the flag it had
    // before.
    EXPECT_EQ(&_game.CreateEntity(), &entity);
    EXPECT_FALSE(entity.IsGameStart());
}

class Destroyer final : public engine::MultiReactiveSystem<IDestroyableEntity> {
public:
    explicit Destroyer(Contexts& contexts) {
        Watch(contexts.Game(), GameMatcher::Destroy);
        Watch(contexts.Game(), GameMatcher::GameOver);
        Watch(contexts.Bonus(), BonusMatcher::Destroy);
    }

    std::vector<std::string_view> Destroyed;

private:
    // GameOver is watched as well, so an entity can be collected without being marked for
    // destruction.
    bool Filter(const IDestroyableEntity& entity) const override { return entity.IsDestroy(); }

    void Execute(const Entities& entities) override {
        for (IDestroyableEntity* entity : entities) {
            // The name is noted while the entity is still alive.
            Destroyed.push_back(entity->ContextInfo().Name);
            entity->Destroy();
        }
    }
};

TEST_F(ContextsTest, OneSystemServesSeveralContextsInTheOrderOfItsTriggers) {
    Destroyer destroyer(_contexts);
    // The system is run through its base class, because the private Execute of Destroyer hides the
    // one without arguments.
    engine::System& system = destroyer;
    _bonus.CreateEntity().SetDestroy(true);
    GameEntity& collectedTwice = _game.CreateEntity();
    // Both triggers collect this entity, but it must be passed on once: destroying it a second
    // time would throw.
    collectedTwice.SetGameOver(true);
    collectedTwice.SetDestroy(true);
    _game.CreateEntity().SetGameOver(true);
    system.Execute();

    system.Deactivate();
    _bonus.CreateEntity().SetDestroy(true);
    system.Execute();
    // The bonus was marked first, yet "Game" leads because its triggers were registered first. The
    // entity with only GameOver is filtered out, and the bonus marked after Deactivate is never
    // collected.
    EXPECT_EQ(destroyer.Destroyed, (std::vector<std::string_view>{"Game", "Bonus"}));
}

} // namespace
} // namespace game
