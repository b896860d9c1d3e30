#pragma once

#include "core/systems/SystemsExecutioner.h"

namespace game {

/// Keeps the systems model running from the scene's last initialize step to its first dispose step.
class SystemsSubscriber final : public engine::Initializable, public engine::Disposable {
public:
    SystemsSubscriber(SystemsExecutioner& executioner, ISystemsModel& systemsModel)
        : _executioner(executioner), _systemsModel(systemsModel) {}

    void Initialize() override { _executioner.AddSystemsModels({&_systemsModel}); }
    void Dispose() override { _executioner.RemoveSystemsModel(_systemsModel); }

private:
    SystemsExecutioner& _executioner;
    ISystemsModel& _systemsModel;
};

} // namespace game
