#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/storage/BackgroundWriter.h"

namespace engine {
class Storage;
} // namespace engine

namespace platform {

/// A JSON file of the data directory, written as safely as the preferences and never in a frame's time.
class LocalRecord final {
public:
    /// Takes the file's content, and throws `nlohmann::json::exception` when that is not in its form.
    using Reader = std::function<void(const nlohmann::json&)>;

    /// Calls `read` unless there is no file. A damaged one is logged and set aside, and its last good copy is tried.
    LocalRecord(engine::Storage& storage, const std::string& fileName, const Reader& read, engine::Log& log);

    void Write(const nlohmann::json& content);
    /// As `Write`, and no copy of what the file held before is kept.
    void Rewrite(const nlohmann::json& content);
    /// An earlier write did not reach the disk.
    bool HasFailed() const { return static_cast<bool>(_writer.FirstError()); }

private:
    engine::BackgroundWriter _writer;
};

} // namespace platform
