#pragma once

#include <string_view>

namespace game {

/// A set of systems that `SystemsExecutioner` runs once per frame.
class ISystemsModel {
public:
    virtual ~ISystemsModel() = default;

    /// For the log.
    virtual std::string_view Name() const = 0;
    /// Lower runs first.
    virtual int ExecutionOrder() const = 0;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void PreExecute() = 0;
    virtual void Execute() = 0;
    virtual void Cleanup() = 0;
};

} // namespace game
