#pragma once

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/TypeInfo.h"

namespace game {

/// Writes lines of the form "[Class] message", named after the class of the object that speaks: pass `*this`.
class LogsLogger final {
public:
    explicit LogsLogger(engine::Log& log) : _log(log) {}

    void Log(const auto& caller, std::string_view message) { _log.Info("{}", GetMessage(caller, message)); }
    void LogWarning(const auto& caller, std::string_view message) { _log.Warning("{}", GetMessage(caller, message)); }
    void LogError(const auto& caller, std::string_view message) { _log.Error("{}", GetMessage(caller, message)); }

private:
    template <class Caller>
    static std::string GetMessage(const Caller&, std::string_view message) {
        return fmt::format("[{}] {}", engine::TypeName<Caller>(), message);
    }

    engine::Log& _log;
};

} // namespace game
