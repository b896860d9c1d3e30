#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A misuse of the entity world. `what()` is the message and, on the next line, a hint at the remedy.
class EntityError final : public std::logic_error {
public:
    EntityError(const std::string& message, const std::string& hint) : std::logic_error(message + "\n" + hint) {}
};

} // namespace engine
