#pragma once

#include <string>

namespace engine {

/// What tweens that are killed together have in common: a name, or the address of their owner.
class TweenId final {
public:
    TweenId() = default;
    TweenId(std::string name) : _name(std::move(name)) {}
    TweenId(const char* name) : _name(name) {}
    TweenId(const void* owner) : _owner(owner) {}

    bool operator==(const TweenId&) const = default;

private:
    std::string _name;
    const void* _owner = nullptr;
};

} // namespace engine
