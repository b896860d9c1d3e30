#pragma once

#include <string>

namespace engine {

/// The code of the language that the user's environment asks for, such as "ru" for ru_RU.UTF-8; empty when it names
/// none.
std::string SystemLanguage();

} // namespace engine
