#pragma once

#include <vector>

#include "engine/ecs/System.h"

namespace engine {

/// A list of systems that is itself a system: each step runs on the members in the order in which they were added.
class Feature : public System {
public:
    /// The system must outlive the feature's last step.
    void Add(System& system) { _systems.push_back(&system); }

    void Initialize() final { RunStep(&System::Initialize); }
    void Execute() final { RunStep(&System::Execute); }
    void Cleanup() final { RunStep(&System::Cleanup); }
    void Clear() final { RunStep(&System::Clear); }
    void Deactivate() final { RunStep(&System::Deactivate); }

private:
    void RunStep(void (System::*step)()) {
        for (System* system : _systems)
            (system->*step)();
    }

    std::vector<System*> _systems;
};

} // namespace engine
