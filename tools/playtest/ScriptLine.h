#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace playtest {

/// A script line that is malformed, or that did not come true.
class ScriptError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Takes one line of a script apart, word by word. What is missing or malformed throws `ScriptError`.
class ScriptLine final {
public:
    explicit ScriptLine(std::string_view text);

    /// Nothing is left. A line that is blank or begins with "#" has nothing to begin with.
    bool IsFinished() const { return _rest.empty(); }

    std::string_view Word();
    /// All that is left, which may hold spaces, without the quotes around it.
    std::string Rest();
    float Seconds();
    int Finger();
    engine::Vec2 Place();

private:
    float Number(float min, float max);

    std::string_view _rest;
};

} // namespace playtest
