#pragma once

#include <functional>
#include <optional>

#include "engine/binding/ContextMember.h"
#include "engine/data/DataNode.h"

namespace engine {

/// A method of a context that a button can invoke.
class Command final : public ContextMember {
public:
    using Action = std::function<void()>;

    explicit Command(Action action) : _action(std::move(action)) {}
    /// For a method that takes an argument: `prepare` reads the argument and gives the call.
    explicit Command(std::function<Action(const DataNode&)> prepare) : _prepare(std::move(prepare)) {}

    /// The call with the argument that the scene gives. A missing, surplus or ill-typed one throws `AssetError`.
    Action Prepare(const DataNode& name, const std::optional<DataNode>& argument) const {
        if (argument.has_value() != static_cast<bool>(_prepare))
            name.Fail(argument ? "the command takes no argument" : "the command needs an argument");
        return argument ? _prepare(*argument) : _action;
    }

private:
    Action _action;
    std::function<Action(const DataNode&)> _prepare;
};

} // namespace engine
