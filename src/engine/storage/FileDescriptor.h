#pragma once

#include <string>

namespace engine {

/// An open file or directory, closed with the object and not inherited by child processes.
class FileDescriptor final {
public:
    /// `flags` are those of open(2). On failure `IsOpen` is false and errno says why.
    FileDescriptor(const std::string& path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

} // namespace engine
