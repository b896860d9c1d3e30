#pragma once

namespace engine {

/// One rule of the entity world. A system overrides the steps it has work in.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Once, before the first tick.
    virtual void Initialize() {}
    /// Every tick, in the order of the systems.
    virtual void Execute() {}
    /// Every tick, after all systems have executed.
    virtual void Cleanup() {}
    /// Last in every tick: forgets the entities collected so far.
    virtual void Clear() {}
    /// Once, after the last tick: stops collecting.
    virtual void Deactivate() {}
};

} // namespace engine
