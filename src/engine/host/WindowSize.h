#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// Reads a size in pixels such as "1280x720". Throws `std::invalid_argument` for another form or an absurd side.
glm::ivec2 ParseWindowSize(std::string_view text);

} // namespace engine
