#pragma once

#include <limits>
#include <map>

namespace engine {

/// Runs once, after every object has its services and before the first tick.
struct Initializable {
    virtual ~Initializable() = default;
    virtual void Initialize() = 0;
};

/// Runs in every frame.
struct Tickable {
    virtual ~Tickable() = default;
    virtual void Tick() = 0;
};

/// Runs in every physics step.
struct FixedTickable {
    virtual ~FixedTickable() = default;
    virtual void FixedTick() = 0;
};

/// Runs after every frame's ticks and hooks.
struct LateTickable {
    virtual ~LateTickable() = default;
    virtual void LateTick() = 0;
};

/// Runs once, when the scene ends.
struct Disposable {
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
};

/// The roles that one object has.
struct Roles {
    Initializable* Initialize = nullptr;
    Disposable* Dispose = nullptr;
    Tickable* Tick = nullptr;
    FixedTickable* FixedTick = nullptr;
    LateTickable* LateTick = nullptr;
};

/// The members of each role, in binding order. Objects that the container does not list can add themselves; they come
/// after the bound ones, and must live as long as the scene.
class Lifecycle final {
public:
    void AddFixedTickable(FixedTickable& member) { _fixedTickables.emplace(Last, &member); }
    void AddDisposable(Disposable& member) { _disposables.emplace(Last, &member); }
    void Add(const Roles& roles, int bindingIndex);

    void Initialize();
    void Tick();
    void FixedTick();
    void LateTick();
    /// Bound members go in the reverse of their binding order.
    void Dispose();

private:
    static constexpr int Last = std::numeric_limits<int>::max();

    std::multimap<int, Initializable*> _initializables;
    std::multimap<int, Tickable*> _tickables;
    std::multimap<int, FixedTickable*> _fixedTickables;
    std::multimap<int, LateTickable*> _lateTickables;
    std::multimap<int, Disposable*> _disposables;
};

} // namespace engine
