#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/base/Enum.h"

namespace game {

/// An enumeration value as it is spelled inside a text key: its name in capitals.
template <class Enum>
std::string KeyName(Enum value) {
    std::string name(engine::EnumName(value));
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return name;
}

} // namespace game
