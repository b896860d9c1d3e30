/*
 * Keeps a list of models sorted by execution order and drives them through their phases on every
 * tick. Adding or removing a model must not happen inside a tick, since both change the list being
 * walked.
 */
#include "core/systems/SystemsExecutioner.h"

#include <algorithm>

#include "core/systems/ISystemsModel.h"
#include "engine/base/Log.h"

namespace game {

void SystemsExecutioner::Tick() {
    for (ISystemsModel* model : _systemsModels)
        model->PreExecute();
    for (ISystemsModel* model : _systemsModels)
        model->Execute();
    for (auto model = _systemsModels.rbegin(); model != _systemsModels.rend(); ++model)
        (*model)->Cleanup();
}

void SystemsExecutioner::AddSystemsModels(const std::vector<ISystemsModel*>& systemsModels) {
    for (ISystemsModel* model : systemsModels) {
        model->Initialize();
        _systemsModels.push_back(model);
    }
    // Sorts the whole list again, so a new model of order -1 moves ahead of an earlier one of
    // order 0.
    std::ranges::stable_sort(_systemsModels, {}, &ISystemsModel::ExecutionOrder);
}

void SystemsExecutioner::RemoveSystemsModel(ISystemsModel& systemsModel) {
    const auto found = std::ranges::find(_systemsModels, &systemsModel);
    if (found == _systemsModels.end()) {
        _log.Error("There is no registered systemsModel {} in SystemsExecutioner.", systemsModel.Name());
        return;
    }
    systemsModel.Dispose();
    _systemsModels.erase(found);
}

} // namespace game
