#pragma once

#include "core/systems/BaseSystemsModel.h"

namespace game {

/// The model that holds all of the game's systems.
class ProjectSystemsModel final : public BaseSystemsModel {
public:
    using BaseSystemsModel::BaseSystemsModel;

    std::string_view Name() const override { return "ProjectSystemsModel"; }
    int ExecutionOrder() const override { return -1; }
};

} // namespace game
