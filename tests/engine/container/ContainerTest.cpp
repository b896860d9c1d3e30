/*
 * The container is tested with tiny types that write one letter when they are made and a marked
 * letter when initialized or disposed, so one string tells the order of everything. Template
 * parameters name the letter and the services a type needs. The last test joins the container to
 * an object pool whose copies need the service that itself needs the pool.
 */
#include <gtest/gtest.h>

#include "engine/container/Container.h"
#include "engine/container/ObjectPool.h"
#include "engine/data/Assets.h"
#include "support/TestEngine.h"

namespace probe {

struct Trace {
    std::string Text;
};

// Needs are taken only as constructor parameters, which forces the container to make them first.
// Their letters therefore come before this one.
template <char Name, class... Needs>
struct Plain {
    explicit Plain(Trace& trace, Needs&...) : Calls(trace.Text) { Calls += Name; }
    std::string& Calls;
};

template <char Name, class... Needs>
struct Disposing : Plain<Name, Needs...>, engine::Disposable {
    using Plain<Name, Needs...>::Plain;
    void Dispose() override { this->Calls += {'~', Name}; }
};

template <char Name, class... Needs>
struct Initializing : Disposing<Name, Needs...>, engine::Initializable {
    using Disposing<Name, Needs...>::Disposing;
    void Initialize() override { this->Calls += {'!', Name}; }
};

// Hen and Egg each need the other in their constructors, so neither can be made first.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

struct Pebble;
using PebblePool = engine::ObjectPool<Pebble>;

struct Quarry {
    explicit Quarry(PebblePool& pool) : Pool(pool) {}
    PebblePool& Pool;
};

struct Pebble final : engine::Component {
    // The owner is injected here and not in a constructor, so the two types can refer to each
    // other without the deadlock of Hen and Egg.
    void Construct(engine::Container& container) override { container.Inject(Owner); }
    engine::Injected<Quarry> Owner;
};

} // namespace probe

namespace {

using namespace probe;

TEST(ContainerTest, CreatesInPassesAndListsInBindingOrder) {
    Trace trace;
    engine::Container container;
    container.BindAsIs(trace);
    container.BindSingle<Plain<'a'>>();
    container.BindSingle<Disposing<'b'>>();
    container.BindSingle<Initializing<'c', Initializing<'e'>, Plain<'d'>>>();
    container.BindSingle<Plain<'d'>>();
    container.BindSingle<Initializing<'e'>>();
    container.BindCached<Disposing<'f'>>();

    container.CreateSingles();
    // The bindings were a to e, and c finds e and d already made. The cached f is missing, as it
    // is made only when resolved.
    EXPECT_EQ(std::exchange(trace.Text, ""), "edcba");
    container.Resolve<Disposing<'f'>>();
    container.Lifecycle().Initialize();
    container.Lifecycle().Dispose();
    // Initializing follows the binding order, c before e, although e was made first, and disposing
    // goes the other way. The f is never disposed here.
    EXPECT_EQ(trace.Text, "f!c!e~e~c~b");
}

TEST(ContainerTest, RefusesWhatCannotBeMade) {
    engine::Container container;
    container.BindSingle<Hen>();
    // Trace is not bound. A type bound twice is refused at once, but the circle of Hen and Egg
    // only shows when they are created.
    EXPECT_THROW(container.Resolve<Trace>(), std::logic_error);
    EXPECT_THROW(container.BindSingle<Hen>(), std::logic_error);
    container.BindSingle<Egg>();
    EXPECT_THROW(container.CreateSingles(), std::logic_error);
}

TEST(ContainerTest, PooledCopiesReachTheServiceThatIsWaitingForTheirPool) {
    TestEngine test;
    test.Engine.Components().Add<Pebble>();
    const engine::Template source{&test.Engine.Assets().Parse(R"({"Pebble": {}})", "pebble")};
    engine::Container& container = test.Engine.Container();
    container.BindSingle<Quarry>();
    container.BindSingle<PebblePool>([&](auto&) {
        return std::make_unique<PebblePool>(engine::PoolOptions{source, 1, "Pebbles"});
    });

    // Resolving the Quarry makes the pool first, so the pool comes into being while its owner is
    // still unfinished.
    PebblePool& pool = container.Resolve<Quarry>().Pool;
    Pebble& pebble = pool.Spawn();
    EXPECT_EQ(&pebble.Owner->Pool, &pool);

    pool.Despawn(pebble);
    pool.Despawn(pebble);
    EXPECT_NE(&pool.Spawn(), &pool.Spawn()) << "a copy that is returned twice must not be handed out twice";
    // Two copies are out at once from a pool set up with 1.
    EXPECT_TRUE(pool.HasGrown());
}

} // namespace
