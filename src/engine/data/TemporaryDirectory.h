#pragma once

#include <string>

namespace engine {

/// A fresh directory that is removed, with all that is in it, when this object goes.
class TemporaryDirectory final {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace engine
