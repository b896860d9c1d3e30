#pragma once

#include "engine/storage/Disk.h"

namespace engine {

/// The machine's file system. Holds no state, so any thread may use it.
class LocalDisk final : public Disk {
public:
    bool Exists(const std::string& path) override;
    std::error_code Read(const std::string& path, std::string& content) override;
    std::error_code Write(const std::string& path, std::string_view content) override;
    std::error_code Sync(const std::string& path) override;
    std::error_code Rename(const std::string& from, const std::string& to) override;
};

} // namespace engine
