#pragma once

#include <vector>

#include "engine/container/Lifecycle.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

class ISystemsModel;

/// Runs the entity world once per frame. It is bound last, so it sees what every controller did in this frame.
class SystemsExecutioner final : public engine::Tickable {
public:
    explicit SystemsExecutioner(engine::Log& log) : _log(log) {}

    /// Every model pre-executes, then every model executes, then they clean up from the last to the first.
    void Tick() override;

    /// Initializes the models. Those of equal execution order run in the order in which they were added.
    void AddSystemsModels(const std::vector<ISystemsModel*>& systemsModels);
    /// Disposes of the model.
    void RemoveSystemsModel(ISystemsModel& systemsModel);

private:
    engine::Log& _log;
    std::vector<ISystemsModel*> _systemsModels;
};

} // namespace game
