#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The steps that a safe save is made of. Each reports its failure instead of throwing.
class Disk {
public:
    virtual ~Disk() = default;

    virtual bool Exists(const std::string& path) = 0;
    virtual std::error_code Read(const std::string& path, std::string& content) = 0;
    /// Creates or empties the file first. A failure may leave a part of the content behind.
    virtual std::error_code Write(const std::string& path, std::string_view content) = 0;
    /// Returns once the file, or the directory's list of names, would survive a power cut.
    virtual std::error_code Sync(const std::string& path) = 0;
    /// Replaces `to` in one indivisible step.
    virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
};

} // namespace engine
