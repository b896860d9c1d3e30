#pragma once

#include <stdexcept>

namespace engine {

/// A missing or broken asset. The message names the file and the place in it.
class AssetError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
